#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"
#include "fighters/dranet/FighterDranet.h"
#include "support/DefaultDataGame.h"
#include "support/StoryRun.h"

// Dranet's story on the default data set, headless, where it asks most of
// the data: the sixth stage, whose opponent (the run's, or the nearest one
// in the program) lies until the white flash, its scenes read through, its
// fight won, recorded and played back from the saved file, and the short
// ending the run goes on to; and the final ending a won last stage leads to.
// The run's first stage is recorded and played back by the suite over every
// character, and the whole run's order of stages, blocks and endings is
// checked scene by scene in FighterDranetStoryTest.
namespace {

using testsupport::MatchOutcome;

constexpr uint8_t kDranet = FighterDranet::kCharacterId;

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending.
TEST(DranetStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  constexpr int kStage = 6;
  testsupport::DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(testsupport::BeginStoryRun(kDranet, kStage));
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  EXPECT_EQ(g_player1->storyOpponent, opponent);
  const int named = FighterDranet::kStoryOpponents[kStage - 1];
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
  EXPECT_EQ(g_player2->action, 137) << "lying as the stage opens";
  const MatchOutcome recorded = testsupport::WinStoryStage();
  ASSERT_EQ(recorded.code, testsupport::kToStageResult);
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_EQ(g_player1->storyStage, 9);
  testsupport::ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  const SceneCode ending = testsupport::PlayEnding();
  EXPECT_TRUE(ending == testsupport::kToNameEntry || ending == testsupport::kToTitle)
      << "a short ending, left at " << ending;
  testsupport::ExpectStoryStagePlaysBackFromItsFile(recorded, opponent, score);
}

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
TEST(DranetStoryRun, TheFinalEndingLeadsToTheStaffRoll) {
  testsupport::DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(testsupport::BeginStoryRun(kDranet, 7));
  g_player1->storyStage = 10;
  EXPECT_EQ(testsupport::PlayEnding(), testsupport::kToStaffRoll);
}

}  // namespace
