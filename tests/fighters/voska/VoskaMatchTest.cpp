#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "fighters/voska/FighterVoska.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of voska on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kVoska = FighterVoska::kCharacterId, kTovan = 0;

// Two players, both voska, each fighting clumsily out of step with the
// other in a match of one round a side; the first saves the replay from the
// end menu. The file played back from a fresh start on another seed keeps
// in step through the knock-out.
TEST(VoskaMatch, AVersusMatchOfTwoVoskasPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_PLAYER, kVoska, kVoska, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2025}, 3, 8000);
}

// A computer voska against a computer tovan, one difficulty a case (so that
// the cases run side by side): it plays to its knock-out with no action
// running past its frames, and its streams played back on another seed end
// it with the same life, rounds left and score.
class VoskaAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(VoskaAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kVoska, kTovan, difficulty, difficulty, 600u + difficulty},
                                            8000);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, VoskaAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
