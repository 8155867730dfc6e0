/*
 * Tests voska's story mode: which opponent each stage brings, how each stage sets up its ground,
 * camera, places and rounds, the card lists, the opening, a full run to the last ending, continues
 * that end the run early, and stage six. Most cases hand tables to the StorySceneTest fixture's
 * helpers. Stage six builds both fighters by hand with fake story services and steps the scene
 * itself, so it can watch the opponent's pose frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoskaDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "fighters/fennar/FennarDuel.h"
#include "support/StorySceneFixture.h"

namespace {

using voskatest::Voska;

TEST(VoskaStoryOrder, TheOpponentsComeInTheRunsOrder) {
  // The expected list has twelve entries, with -1 at both ends and 9 for four stages in a row.
  EXPECT_EQ(testsupport::StoryOpponentsByStage<Voska>(), (std::vector<int>{-1, 1, 0, 2, 4, 5, 8, 9, 9, 9, 9, -1}));
}

using VoskaStoryTest = testsupport::StorySceneTest<Voska>;

// The sixth stage, whose opponent waits in a pose of its own, has a case of
// its own below.
TEST_F(VoskaStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  // The second number of each row follows the same 10 * (stage - 1) rule checked for stages 8 to
  // 10 below; for stage 7 it gives 60.
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 1, 50000, 120, 0, 1280, 3, 255},      {2, 10, 10, 100000, 120, 0, 1280, 3, 255},
      {3, 20, 2, 200000, 120, 480, 800, 5, 255},   {4, 30, 14, 400000, 120, 480, 800, 5, 255},
      {5, 40, 5, 600000, 120, 480, 800, 6, 255},   {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  ExpectStageSetUps(cases);
  for (int stage : {8, 9, 10}) {
    SetUpStage(stage);
    // For stage 9 this is 80.
    EXPECT_EQ(p1.talkPhase, 10 * (stage - 1));
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 255);
  }
}

// The story table's card lists, but the fourth stage's last card has 7500
// life.
TEST_F(VoskaStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 4, 1, 7500));
}

TEST_F(VoskaStoryTest, TheFirstTitleLeapsHerInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(); }

// Stages 3 to 5 find the opponent in place; stage 6 changes ground; stage 3
// gives a story life.
TEST_F(VoskaStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const std::vector<std::string> normal = {"self in 0 speaking", "opponent in 8"};
  // Stage 6's row lists both exits twice and carries {8}, the same ground the stage-six test
  // expects to be loaded.
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, bothOut, normal, {}, 2, 10},
      {2, {101, 3, 4}, {5}, bothOut, normal, {}, 3, 20},
      {3, {102, 6}, {7}, bothOut, {"self in 1 speaking", "opponent in 8"}, {}, 4, 30},
      {4, {103, 8}, {9}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 5, 40},
      {5, {104, 10}, {11}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 6, 50},
      {6, {105, 12, 13}, {14}, {"self out", "opponent out", "self out", "opponent out"},
       {"self in 4 speaking", "opponent in 8"}, {8}, 7, 60},
      {7, {106, 15}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

TEST_F(VoskaStoryTest, ASpentContinueEndsTheRunEarly) {
  // Rows with 121 expect an ending pair of blocks; rows with 33 expect the same block and
  // entrances that stages 5 and 6 show in the full run.
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {11}, {"self in 2 speaking", "opponent in 8"}, {}},
      {6, 3, 33, 7, 60, {14}, {"self in 4 speaking", "opponent in 8"}, {}},
  };
  ExpectContinueEndings(cases);
}

// The sixth opponent, fennar, waits in its own pose 137 until the change of
// place.
TEST(VoskaStoryStageSix, TheOpponentWaitsInItsPoseUntilTheChangeOfPlace) {
  testsupport::FighterTestScope scope(MODE_STORY);
  testsupport::FakeStoryServices services;
  services.talkLength = 1;
  testsupport::StoryServicesScope installed(services);
  Voska self(0);
  fennartest::Fennar opponent(1);
  // The two fighters are linked both ways before setup, which places and poses the opponent.
  self.SetOpponent(&opponent);
  opponent.SetOpponent(&self);
  g_storyStage = 6;
  self.storyStage = 6;
  self.SetUpStoryStage();
  EXPECT_EQ(self.talkPhase, 50);
  EXPECT_EQ(g_stageId, 20);
  EXPECT_EQ(opponent.action, 137);
  EXPECT_NE(opponent.patternFrame, nullptr);
  EXPECT_EQ(opponent.x, 800.0f);
  EXPECT_EQ(self.x, 0.0f);
  EXPECT_EQ(opponent.roundsLeft, 7);
  bool posed = true;
  // Each frame runs the scene, both actions and then the motion, and stops at phase 54 or after
  // 3000 frames.
  for (int frame = 0; frame < 3000 && self.talkPhase != 54; ++frame) {
    self.RunStoryScene();
    self.UpdateAction();
    opponent.UpdateAction();
    self.IntegrateMotion();
    // The pose is only required before phase 53, when the change of place comes.
    if (self.talkPhase < 53) posed = posed && opponent.action == 137;
  }
  EXPECT_TRUE(posed);
  EXPECT_EQ(services.loadedStages, std::vector<int>{8});
  EXPECT_EQ(opponent.action, 0);
  EXPECT_EQ(opponent.x, 800.0f);
  EXPECT_EQ(self.x, 480.0f);
}

}  // namespace
