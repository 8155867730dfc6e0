#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "fighters/gaddo/FighterGaddo.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"
#include "support/StoryRun.h"

// Gaddo's last stage on the default data set, headless: its scenes read
// through, its fight won, the white-out that follows it on the real battle
// with its HUD, the final ending and the staff roll; the stage recorded and
// played back from the saved file. The first stage is recorded and played
// back by the suite over every character, and every stage's blocks and
// endings are checked scene by scene in FighterGaddoStoryTest.
namespace {

using testsupport::MatchDriver;

constexpr uint8_t kGaddo = FighterGaddo::kCharacterId;

// The last opponent ends its run high in the air, declaring its final card:
// he goes under it and jumps.
MatchDriver::Keys JumpUpToIt(const BattleScene&, int) {
  if (g_player2->y < 60.0f) return {};
  const float apart = g_player2->x - g_player1->x;
  MatchDriver::Keys keys;
  if (apart > 30.0f || apart < -30.0f) keys.push_back(apart > 0.0f ? P1_RIGHT : P1_LEFT);
  if (apart < 80.0f && apart > -80.0f) keys.push_back(P1_UP);
  return keys;
}

TEST(GaddoStoryRun, TheLastStageIsWonWhitesOutAndPlaysBackFromItsFile) {
  constexpr int kStage = 7;
  testsupport::DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(testsupport::BeginStoryRun(kGaddo, kStage));
  const int opponent = g_selectedCharacter[1];
  EXPECT_EQ(opponent, FighterGaddo::kStoryOpponents[kStage - 1]);
  const testsupport::MatchOutcome recorded = testsupport::WinStoryStage(JumpUpToIt);
  ASSERT_EQ(recorded.code, testsupport::kToStageResult);
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_EQ(g_player1->storyStage, 10);
  EXPECT_EQ(g_screenFadeAlpha, 255);
  EXPECT_EQ(g_upperHudAlpha, 0);
  EXPECT_EQ(g_lowerHudAlpha, 0);
  testsupport::ExpectNoMissingFrames();
  const int32_t score = g_player1->score;
  EXPECT_GT(score, 0);
  EXPECT_EQ(testsupport::PlayEnding(), testsupport::kToStaffRoll);
  testsupport::ExpectStoryStagePlaysBackFromItsFile(recorded, opponent, score);
}

}  // namespace
