#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of lotrin on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kLotrin = FighterLotrin::kCharacterId, kTovan = 0;

// Two players, both lotrin, each fighting clumsily out of step; the replay
// saved from the end menu, played back from its file on another seed, keeps
// in step through the knock-out.
TEST(LotrinMatch, AVersusMatchOfTwoLotrinsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_PLAYER, kLotrin, kLotrin, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2026}, 3, 8000);
}

// A computer lotrin against a computer tovan, one difficulty a case, plays
// to its knock-out with no action past its frames, and its streams played
// back end it the same.
class LotrinAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(LotrinAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kLotrin, kTovan, difficulty, difficulty, 900u + difficulty},
                                            8000);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, LotrinAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
