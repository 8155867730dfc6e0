#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"
#include "support/StoryStageRun.h"

// Lotrin's story on the default data set, headless: the second stage, whose
// opponent is met as the run finds it (the stage's own, or where that class
// is missing the one the set-up puts in its place), its scenes read through,
// its three rounds won, recorded and played back from the saved file, on to
// the third stage; and the final ending a won last stage leads to. The first
// stage is recorded and played back by the suite over every character, and
// the whole course with its early endings stage by stage on the story scene
// fixture.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr uint8_t kLotrin = FighterLotrin::kCharacterId;
constexpr int kMaxFrames = 20000;

TEST(LotrinStoryRun, TheSecondStageIsWonAndPlaysBackFromItsFile) {
  constexpr int kStage = 2;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::StartStoryRun(kLotrin, kStage);
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const int opponent = g_selectedCharacter[1];
  EXPECT_TRUE(IsFighterBuilt(opponent));
  const int named = FighterLotrin::kStoryOpponents[kStage - 1];
  if (IsFighterBuilt(named)) {
    EXPECT_EQ(opponent, named);
  }
  EXPECT_EQ(g_player2->roundsLeft, 3);
  const MatchOutcome recorded = testsupport::PlayMatch(testsupport::ReadAndJab, kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToStoryResult) << "on to the stage result";
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_EQ(g_player1->storyStage, 3);
  testsupport::ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  ASSERT_TRUE(g_replayRecorder.Save());

  ASSERT_TRUE(testsupport::SetUpStoryPlayback(77));
  EXPECT_EQ(g_selectedCharacter[1], opponent);
  const MatchOutcome played = testsupport::PlayMatch(testsupport::CapOpponentLife, kMaxFrames);
  EXPECT_EQ(played.code, testsupport::kToStoryResult);
  EXPECT_EQ(testsupport::FightOf(played.digests), testsupport::FightOf(recorded.digests));
  EXPECT_EQ(g_player1->score, score);
}

TEST(LotrinStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kLotrin); }

}  // namespace
