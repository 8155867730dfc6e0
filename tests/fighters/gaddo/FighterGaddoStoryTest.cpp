#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GaddoDuel.h"
#include "battle/objects/Camera.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(GaddoStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<gaddotest::Gaddo>(),
            (std::vector<int>{-1, 2, 3, 5, 4, 1, 6, 0, 0, 0, 0, -1}));
}

using GaddoStoryTest = testsupport::StorySceneTest<gaddotest::Gaddo>;

// Every battle is fought on ground 9; the last one keeps the screen as it
// was, under a high camera, the opponent already at 800.
TEST_F(GaddoStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 9, 50000, 120, 480, 1280, 3, 255},   {2, 10, 9, 100000, 120, 480, 1280, 3, 255},
      {3, 20, 9, 200000, 120, 480, 1280, 5, 255}, {4, 30, 9, 400000, 120, 480, 1280, 5, 255},
      {5, 40, 9, 600000, 120, 480, 1280, 6, 255}, {6, 50, 9, 800000, 120, 480, 1280, 7, 255},
      {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  p1.storyScene.overlayAlpha[2] = 99;
  ExpectStageSetUps(cases);
  EXPECT_EQ(p1.storyScene.overlayAlpha[2], 0);
  ExpectEndingSetUps();
  // Outside 1..10 nothing is set up.
  for (int stage : {0, 11}) {
    p1.SetTalkPhase(33);
    SetUpStage(stage);
    EXPECT_EQ(p1.talkPhase, 33);
  }
}

// The story table's card lists, but every card lasts 2400 frames and the
// last stage's third and last rounds have 5000 life.
TEST_F(GaddoStoryTest, TheCardListsFollowTheDifficulty) {
  std::vector<testsupport::StoryCardStageRows> rows =
      testsupport::WithRowLife(testsupport::WithRowLife(testsupport::StoryCardRows(), 7, 6, 5000), 7, 1, 5000);
  rows[6].rows.back().time = 2400;
  ExpectCardLists(rows);
}

// The first stage's title: from black the screen clears from t = 50, the
// camera comes down from 145; at t = 230 the opponent leaps in and, once
// down, stands at 800; after t = 360 the pre-battle block starts, and when
// it has played the fight starts with the camera free.
TEST_F(GaddoStoryTest, TheFirstTitleBringsTheOpponentIn) {
  SetUpStage(1);
  int leapAt = 0, landedAt = 0, blockAt = 0;
  const int frames = RunScene([&](int frame) {
    if (frame == 1) {
      EXPECT_EQ(g_cameraFixedY, 145.0f);
      EXPECT_EQ(services.started, std::vector<int16_t>{100});
    }
    if (frame == 51) {
      EXPECT_EQ(g_screenFadeAlpha, 250);
    }
    if (frame == 101) {
      EXPECT_EQ(g_screenFadeAlpha, 0);
    }
    if (p2.action == 9 && leapAt == 0) {
      leapAt = frame;
      EXPECT_EQ(p2.speedX, 7.75f);
    }
    if (leapAt != 0 && p2.action != 9 && landedAt == 0) landedAt = frame;
    if (landedAt != 0 && frame > landedAt && frame < 362) {
      EXPECT_EQ(p2.x, 800.0f);
    }
    if (services.started.size() == 2 && blockAt == 0) blockAt = frame;
    EXPECT_EQ(p1.action, 0);
    EXPECT_EQ(p1.x, 480.0f);
  });
  EXPECT_EQ(leapAt, 231);
  EXPECT_GT(landedAt, leapAt);
  EXPECT_EQ(blockAt, 363);
  EXPECT_EQ(services.started, (std::vector<int16_t>{100, 0}));
  EXPECT_EQ(g_cameraFixed, 0);
  EXPECT_EQ(p1.talkPhase, 6);
  EXPECT_GT(frames, blockAt + 30);
}

TEST_F(GaddoStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const std::vector<std::string> opponentFirst = {"opponent out", "self out", "opponent out"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0}, {1}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 2, 10},
      {2, {101, 2}, {3}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 3, 20},
      {3, {102, 4}, {5}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 4, 30},
      {4, {103, 6}, {7}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 5, 40},
      {5, {104, 8, 9}, {10}, opponentFirst, {"self in 0 speaking", "opponent in 8"}, {}, 6, 50},
      {6, {105, 11, 12}, {13}, opponentFirst, {"self in 3 speaking", "opponent in 8"}, {}, 7, 60},
      {7, {106, 14}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

// After the last battle the screen turns white one step a frame while both
// HUD parts fade with it; once white the run goes on to the final ending.
TEST_F(GaddoStoryTest, TheLastWhiteOutTakesTheHud) {
  SetUpStage(7);
  ASSERT_GT(RunScene(), 0);
  ASSERT_EQ(p1.talkPhase, 64);
  g_upperHudAlpha = 255;
  g_lowerHudAlpha = 100;
  g_screenFadeAlpha = 0;
  int frame = 0;
  RunScene([&](int n) {
    frame = n;
    EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
    EXPECT_EQ(g_screenFadeAlpha, n);
    EXPECT_EQ(g_upperHudAlpha, 255 - n);
    EXPECT_EQ(g_lowerHudAlpha, n < 100 ? 100 - n : 0);
  });
  EXPECT_EQ(frame, 255);
  EXPECT_EQ(p1.storyStage, 10);
}

// The last ending closes stepping its final block once more each frame as
// the screen turns white.
TEST_F(GaddoStoryTest, TheLastEndingStepsItsFinalBlockTwice) { ExpectFinalBlockSteppedTwice(); }

// The short endings: the opening block unseen, the picture faded in, the
// ending's block, the picture faded out.
TEST_F(GaddoStoryTest, TheShortEndings) {
  struct Case {
    int stage;
    std::vector<int16_t> blocks;
  };
  for (const Case& c : {Case{8, {107, 20}}, Case{9, {108, 21}}}) {
    SCOPED_TRACE(c.stage);
    SetUpStage(c.stage);
    p1.storyScene.overlayAlpha[0] = 0;
    ClearNotes();
    const int frames = RunScene();
    EXPECT_EQ(services.started, c.blocks);
    EXPECT_EQ(frames, 1 + 51 + 1 + 1 + 51);
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 0);
    EXPECT_FALSE(services.windowOn);
  }
}

}  // namespace
