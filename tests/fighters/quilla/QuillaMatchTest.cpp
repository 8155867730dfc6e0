#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/GameState.h"
#include "fighters/quilla/FighterQuilla.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"
#include "support/StoryRun.h"

// Whole matches of quilla on the default data set, recorded and played
// back: a versus replay through its file, computer matches against tovan,
// and the parts of her story the default data asks most of.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kQuilla = FighterQuilla::kCharacterId;
constexpr uint8_t kTovan = 0;

// Two quillas, the human on player 1's side against the computer, in a
// match of one round a side saved from the end menu; the file played back
// from another seed runs through the same frames to the knock-out.
TEST(QuillaMatch, AVersusMatchOfTwoQuillasPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const MatchOutcome recorded =
      testsupport::RecordSavedMatch({MODE_VS_CPU, kQuilla, kQuilla, DIFFICULTY_NORMAL, 0, 3}, 1, kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  testsupport::ExpectNoMissingFrames();

  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep", 77, kMaxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_CPU);
  EXPECT_EQ(g_selectedCharacter[0], kQuilla);
  EXPECT_EQ(g_selectedCharacter[1], kQuilla);
  EXPECT_EQ(played->code, testsupport::kToReplaySelect) << "back to the replay list";
  testsupport::ExpectPlaybackInStep(recorded, *played);
}

// A computer quilla against a computer tovan, one difficulty a case (so that
// the cases run side by side), on the stage of that number.
class QuillaAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(QuillaAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kQuilla, kTovan, difficulty, difficulty, 3100u + difficulty},
                                            kMaxFrames);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, QuillaAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

// The sixth stage, whose opponent she knocks in after the first talk,
// played through and back from its file.
TEST(QuillaStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectSixthStageWonAndPlayedBack(kQuilla, FighterQuilla::kStoryOpponents);
}

TEST(QuillaStoryRun, TheFinalEndingLeadsToTheStaffRoll) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kQuilla);
}

}  // namespace
