#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/tovan/FighterTovan.h"
#include "support/CharacterMatches.h"

// Whole matches of nolwen on the default data set, recorded and played back.
namespace {

constexpr uint8_t kNolwen = FighterNolwen::kCharacterId;

// Two players, both nolwen, fight a round each, save the replay and play it
// back from its file on another seed, in step through the knock-out.
TEST(NolwenMatch, AVersusMatchOfTwoNolwensPlaysBackFromItsFile) {
  testsupport::ExpectVersusReplayOfTwo(kNolwen, 2026);
}

// A computer nolwen against a computer tovan, one difficulty a case, plays
// to its end and its replay ends it the same.
class NolwenAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(NolwenAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  testsupport::ExpectComputerMatchReplays(kNolwen, FighterTovan::kCharacterId, GetParam(), 900 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, NolwenAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

// Her story from its first stage to the final ending, against the
// opponents there are, her third stage's closing giving a life; the saved
// file played back stage after stage, as the replay list plays it.
TEST(NolwenStoryRun, EveryStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectStoryRunReplays(kNolwen, FighterNolwen::kStoryOpponents, 3);
}

}  // namespace
