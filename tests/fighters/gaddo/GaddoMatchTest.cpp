#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of gaddo on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kGaddo = 9, kTovan = 0;

// Two players, both gaddo, in a match of one round a side saved from the end
// menu; the file played back on another seed keeps in step through the
// knock-out.
TEST(GaddoMatch, AVersusMatchOfTwoGaddosPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_PLAYER, kGaddo, kGaddo, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 909}, 3, 8000);
}

// A computer gaddo against a computer tovan, one difficulty a case: to its
// knock-out without an action running past its frames, and the same end in
// its playback.
class GaddoAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(GaddoAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kGaddo, kTovan, difficulty, difficulty, 900u + difficulty},
                                            8000);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, GaddoAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
