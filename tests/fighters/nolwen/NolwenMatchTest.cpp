#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/tovan/FighterTovan.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"
#include "support/StoryRun.h"

// Whole matches and story runs of nolwen on the default data set, recorded
// and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kNolwen = FighterNolwen::kCharacterId;

// Two players, both nolwen, fight a round each, save the replay and play it
// back from its file on another seed, in step through the knock-out.
TEST(NolwenMatch, AVersusMatchOfTwoNolwensPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_PLAYER, kNolwen, kNolwen, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2026}, 3, 8000);
}

// A computer nolwen against a computer tovan, one difficulty a case, plays
// to its end and its replay ends it the same.
class NolwenAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(NolwenAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack(
      {MODE_DEMO, kNolwen, FighterTovan::kCharacterId, GetParam(), GetParam(), 900u + GetParam()}, 8000);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, NolwenAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

// Her story where it asks most of the data: the sixth stage, its opponent
// lying until the white flash, won and played back, and its short ending.
TEST(NolwenStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectSixthStageWonAndPlayedBack(kNolwen, FighterNolwen::kStoryOpponents[5]);
}

}  // namespace
