#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameState.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of dranet on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kDranet = 2, kTovan = 0;

// Two players, both dranet, each fighting clumsily out of step with the
// other in a match of one round a side; the first saves the replay from the
// end menu. The file played back from a fresh start on another seed keeps
// in step through the knock-out.
TEST(DranetMatch, AVersusMatchOfTwoDranetsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_PLAYER, kDranet, kDranet, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2026}, 3, kMaxFrames);
}

// A computer dranet against a computer tovan, one difficulty a case (so
// that the cases run side by side), in the attract demo's match of one
// round a side (F3 as the fight begins) with a quarter of the life each:
// it plays to its knock-out with no action running past its frames, and
// the streams it recorded, played back on another seed, end it with the
// same life, rounds left and score.
class DranetAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(DranetAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kDranet, kTovan, difficulty, difficulty, 900u + difficulty},
                                            kMaxFrames);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, DranetAgainstTovan, testsupport::EachDifficulty(), testsupport::DifficultyName);

}  // namespace
