#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of berrit on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kBerrit = 5, kTovan = 0;

// Two berrits, the human on side 0 against the computer, one round a side;
// the human saves the replay from the end menu. The file played back from a
// fresh start on another seed keeps in step through the knock-out, the
// companions, their volleys and whatever the computer's cards brought
// included.
TEST(BerritMatch, AVersusMatchOfTwoBerritsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::SetUpMatchGame(MODE_VS_CPU, kBerrit, kBerrit, DIFFICULTY_NORMAL, 2025);
  g_humanSide = 0;
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded = testsupport::PlayMatch(
      [](const BattleScene& battle, int frame) { return testsupport::OneRoundThenSave(battle, frame, 1); },
      kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ASSERT_TRUE(g_replayRecorder.Save());
  testsupport::ExpectNoMissingFrames();

  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep", 77, kMaxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_CPU);
  EXPECT_EQ(played->code, testsupport::kToReplaySelect);
  testsupport::ExpectPlaybackInStep(recorded, *played);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A computer berrit against a computer tovan, one difficulty a case (so that
// the cases run side by side): the match plays to its end and its replay
// ends it the same (testsupport::ExpectComputerMatchAndItsReplay).
class BerritAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(BerritAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchAndItsReplay(kBerrit, kTovan, difficulty, 900 + difficulty);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BerritAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
