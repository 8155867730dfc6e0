#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"
#include "fighters/quilla/FighterQuilla.h"
#include "support/DefaultDataGame.h"
#include "support/StoryRun.h"
#include "support/VersusReplay.h"

// Whole matches of quilla on the default data: a versus replay through its
// file, computer matches against tovan and their playback, and the story run
// from its first stage to its ending, replayed.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr uint8_t kQuilla = 4;
constexpr uint8_t kTovan = 0;

// Two quillas, the human on player 1's side against the computer, recorded to the end
// menu and saved; the file played back from another seed runs through the
// same frames to the knock-out.
TEST(QuillaMatch, AVersusMatchOfTwoQuillasPlaysBackFromItsFileFrameByFrame) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const MatchOutcome recorded = testsupport::RecordVersusMatch({kQuilla, 0, DIFFICULTY_NORMAL, 3});
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  const std::optional<MatchOutcome> played = testsupport::PlayBackVersusReplay("replay\\replay000.rep");
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_selectedCharacter[0], kQuilla);
  EXPECT_EQ(g_selectedCharacter[1], kQuilla);
  EXPECT_EQ(played->code, 0x2205) << "back to the replay list";
  testsupport::ExpectSameThroughKnockOut(recorded, *played);
}

// A computer quilla against a computer tovan, one difficulty a case: the
// match reaches its knock-out with every action it asks for in the pattern,
// and its playback from the streams ends it the same.
class QuillaAgainstTovan : public testing::TestWithParam<uint8_t> {};

// A seed for each difficulty whose match is knocked out early.
constexpr uint32_t kSeeds[] = {3600, 4201, 3302, 3403};

TEST_P(QuillaAgainstTovan, AComputerMatchEndsAndItsReplayKeepsLifeRoundsAndScore) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::ComputerMatchPlan plan{kQuilla, kTovan, GetParam(), kSeeds[GetParam()]};
  const testsupport::RecordedComputerMatch recorded = testsupport::RecordComputerMatch(plan);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.outcome.digests), 0) << "the match ended in a knock-out";
  EXPECT_GE(recorded.outcome.winnerSide, 0);
  EXPECT_TRUE(g_battleStatics.values.reportedMissingFrames.empty());
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";

  const MatchOutcome played = testsupport::PlayBackComputerMatch(plan, recorded.streams);
  testsupport::ExpectSameThroughKnockOut(recorded.outcome, played);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, QuillaAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

// The story from stage 1 to its last ending, every stage against the opponent
// the run names or, where that class is missing, the one the set-up puts in
// its place; the saved run played back stage by stage fights the same.
TEST(QuillaStoryRun, RunsFromTheFirstStageToTheEndingAndItsReplayFightsTheSame) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::StoryRun recorded = testsupport::RecordStoryRun(kQuilla, DIFFICULTY_NORMAL, 31);
  ASSERT_EQ(recorded.stages.size(), 7u);
  for (size_t i = 0; i < recorded.stages.size(); ++i) {
    const testsupport::StoryRunStage& stage = recorded.stages[i];
    SCOPED_TRACE(testing::Message() << "stage " << stage.stage);
    EXPECT_EQ(stage.stage, static_cast<int>(i) + 1);
    EXPECT_EQ(stage.code, 0xFF06) << "on to the stage result";
    EXPECT_TRUE(IsFighterBuilt(stage.opponent));
    const int named = FighterQuilla::kStoryOpponents[i];
    if (IsFighterBuilt(named)) {
      EXPECT_EQ(stage.opponent, named);
    }
    if (i > 0) {
      EXPECT_GT(stage.score, recorded.stages[i - 1].score);
    }
  }
  EXPECT_EQ(recorded.endingStage, 10);
  EXPECT_EQ(recorded.endingCode, 0x110B) << "on to the staff roll";
  ASSERT_TRUE(recorded.saved);

  const testsupport::StoryRun played = testsupport::PlayBackStoryRun("replay\\replay000.rep");
  ASSERT_EQ(played.stages.size(), recorded.stages.size());
  for (size_t i = 0; i < played.stages.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "stage " << i + 1);
    EXPECT_EQ(played.stages[i].stage, recorded.stages[i].stage);
    EXPECT_EQ(played.stages[i].opponent, recorded.stages[i].opponent);
    EXPECT_EQ(played.stages[i].code, 0xFF06);
    EXPECT_EQ(played.stages[i].fight, recorded.stages[i].fight);
    EXPECT_EQ(played.stages[i].score, recorded.stages[i].score);
  }
}

}  // namespace
