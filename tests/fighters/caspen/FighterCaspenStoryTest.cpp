#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaspenDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(CaspenStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<caspentest::Caspen>(),
            (std::vector<int>{-1, 2, 1, 0, 5, 7, 8, 9, 9, 9, 9, -1}));
}

using CaspenStoryTest = testsupport::StorySceneTest<caspentest::Caspen>;

// Stages 1 to 6 open on black, the last one on the screen as it was, under
// a camera at 120 (320 in the last); she and the opponent at their places.
TEST_F(CaspenStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 22, 50000, 120, 480, 1280, 3, 255},   {2, 10, 11, 100000, 120, 0, 1280, 3, 255},
      {3, 20, 10, 200000, 120, 480, 800, 5, 255},  {4, 30, 15, 400000, 120, 0, 1280, 5, 255},
      {5, 40, 7, 600000, 120, 480, 1280, 6, 255},
  };
  p1.storyScene.overlayAlpha[2] = 99;
  ExpectStageSetUps(cases);
  EXPECT_EQ(g_screenFadeColour, 0u);
  EXPECT_EQ(p1.storyScene.overlayAlpha[2], 0);
  // The sixth opponent lies on the ground from the start.
  SetUpStage(6);
  EXPECT_EQ(p1.talkPhase, 50);
  EXPECT_EQ(g_stageId, 20);
  EXPECT_EQ(p2.action, 137);
  EXPECT_EQ(p2.roundsLeft, 7);
  g_screenFadeAlpha = 0;
  SetUpStage(7);
  EXPECT_EQ(g_screenFadeAlpha, 0);
  EXPECT_EQ(g_cameraFixedY, 320.0f);
  EXPECT_EQ(p1.x, 480.0f);
  EXPECT_EQ(p2.x, 800.0f);
  EXPECT_EQ(p2.roundsLeft, 8);
  // The endings: their first step and their first picture shown.
  for (int stage : {8, 9, 10}) {
    SetUpStage(stage);
    EXPECT_EQ(p1.talkPhase, 10 * (stage - 1));
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 255);
    EXPECT_EQ(p1.storyScene.overlayAlpha[1], 0);
  }
}

// The story table's card lists, but the fifth stage's last card has 2500
// life; a card loses its bonus by the truncated bonus / time a frame.
TEST_F(CaspenStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 5, 1, 2500));
}

// The first stage: she stands pinned at 480 under the title, no leap of her
// own; the opponent leaps in at 7.8, then the one block before the fight.
TEST_F(CaspenStoryTest, TheFirstStagePinsHerAndBringsTheOpponentIn) {
  SetUpStage(1);
  int opponentLeapAt = 0;
  const int frames = RunScene([&](int frame) {
    EXPECT_NE(p1.action, 9);
    if (frame > 231) {
      EXPECT_EQ(p1.x, 480.0f);
    }
    if (p2.action == 9 && opponentLeapAt == 0) {
      opponentLeapAt = frame;
      EXPECT_EQ(p2.speedX, 7.8f);
    }
  });
  EXPECT_EQ(opponentLeapAt, 363);
  EXPECT_EQ(services.started, (std::vector<int16_t>{100, 0}));
  EXPECT_EQ(p2.x, 800.0f);
  EXPECT_EQ(g_screenFadeAlpha, 0);
  EXPECT_EQ(g_cameraFixed, 0);
  EXPECT_EQ(p1.talkPhase, 6);
  EXPECT_GT(frames, 363);
}

// The last ending closes stepping its final block once more each frame as
// the screen turns white.
TEST_F(CaspenStoryTest, TheLastEndingStepsItsFinalBlockTwice) { ExpectFinalBlockSteppedTwice(); }

TEST_F(CaspenStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const std::vector<std::string> selfSpeaks = {"self in 0 speaking", "opponent in 8"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0}, {1}, bothOut, selfSpeaks, {}, 2, 10},
      {2, {101, 2, 3}, {4}, bothOut, {"self in 2", "opponent in 8 speaking"}, {}, 3, 20},
      {3, {102, 5}, {6}, bothOut, selfSpeaks, {}, 4, 30},
      {4, {103, 7, 8}, {9}, bothOut, selfSpeaks, {}, 5, 40},
      {5, {104, 10}, {11}, bothOut, selfSpeaks, {}, 6, 50},
      {6, {105, 12, 13}, {14}, {"self out", "opponent out", "self out", "opponent out"},
       {"self in 3 speaking", "opponent in 8"}, {8}, 7, 60},
      {7, {106, 15}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

// The sixth stage's white flash: the ground changes and both are placed
// while the screen is white, then it clears.
TEST_F(CaspenStoryTest, TheSixthStageChangesGroundUnderAWhiteFlash) {
  SetUpStage(6);
  int loadedAt = 0;
  RunScene([&](int frame) {
    if (p1.talkPhase == 54 && loadedAt == 0 && !services.loadedStages.empty()) {
      loadedAt = frame;
      EXPECT_EQ(services.fadeAtLoad, 255);
      EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
      EXPECT_EQ(g_stageId, 8);
      EXPECT_EQ(p2.x, 800.0f);
      EXPECT_EQ(p2.action, 0);
      EXPECT_EQ(p1.x, 480.0f);
    }
  });
  EXPECT_GT(loadedAt, 0);
}

// A spent continue (or a run started at a chosen stage) ends the run after
// stage 5 or 6, 120 frames after the fight, in ending 8 or 9.
TEST_F(CaspenStoryTest, ASpentContinueEndsTheRunEarly) {
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {11}, {"self in 0 speaking", "opponent in 8"}, {}},
      {6, 3, 33, 7, 60, {14}, {"self in 3 speaking", "opponent in 8"}, {}},
  };
  ExpectContinueEndings(cases);
}

}  // namespace
