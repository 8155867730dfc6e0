#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "fighters/dranet/FighterDranet.h"
#include "fighters/tovan/FighterTovan.h"
#include "support/CharacterMatches.h"

// Whole matches of dranet on the default data set, recorded and played back.
namespace {

constexpr uint8_t kDranet = FighterDranet::kCharacterId;

// Two players, both dranet, fight a round each, save the replay and play it
// back from its file on another seed, in step through the knock-out.
TEST(DranetMatch, AVersusMatchOfTwoDranetsPlaysBackFromItsFile) {
  testsupport::ExpectVersusReplayOfTwo(kDranet, 2026);
}

// A computer dranet against a computer tovan, one difficulty a case (so
// that the cases run side by side), plays to its end and its replay ends it
// the same.
class DranetAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(DranetAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  testsupport::ExpectComputerMatchReplays(kDranet, FighterTovan::kCharacterId, GetParam(), 900 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, DranetAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
