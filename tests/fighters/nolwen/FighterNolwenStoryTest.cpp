#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NolwenDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(NolwenStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<nolwentest::Nolwen>(),
            (std::vector<int>{-1, 5, 1, 0, 2, 6, 8, 9, 9, 9, 9, -1}));
}

using NolwenStoryTest = testsupport::StorySceneTest<nolwentest::Nolwen>;

// Stages 1, 2, 4 and 6 find the opponent already standing (in stage 6 in
// its pose 137); she stands from the start in stages 3 and 7; the last
// stage keeps the screen as it was, under a high camera.
TEST_F(NolwenStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 5, 50000, 120, 0, 800, 3, 255},         {2, 10, 0, 100000, 120, 0, 800, 3, 255},
      {3, 20, 0, 200000, 120, 480, 1280, 5, 255},    {4, 30, 12, 400000, 120, 0, 800, 5, 255},
      {5, 40, 6, 600000, 120, 0, 1280, 6, 255},      {6, 50, 20, 800000, 120, 0, 800, 7, 255, 137},
      {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  p1.storyScene.overlayAlpha[1] = 99;
  ExpectStageSetUps(cases);
  EXPECT_EQ(p1.storyScene.overlayAlpha[1], 0);
  for (int stage : {8, 9, 10}) {
    SetUpStage(stage);
    EXPECT_EQ(p1.talkPhase, 10 * (stage - 1));
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 255);
    EXPECT_EQ(p1.storyScene.overlayAlpha[2], 0);
  }
}

// Her opponents play the common card lists, the fifth stage's last card
// with 5000 life.
TEST_F(NolwenStoryTest, TheCardListsFollowTheDifficulty) { ExpectCardLists(testsupport::StoryCardRows()); }

// She leaps in at frame 230 of the title in every stage but 3 and 7, landing
// at 480; in stages 3 and 5 the opponent leaps in after the title (at 7.75
// and 7.8), in the others it stands from the start.
TEST_F(NolwenStoryTest, TitlesBringHerInAndSomeOpponents) {
  struct Case {
    int stage;
    bool leaps;
    float opponentLeap;  // 0: none
  };
  for (const Case& c : {Case{1, true, 0.0f}, Case{3, false, 7.75f}, Case{5, true, 7.8f}, Case{6, true, 0.0f}}) {
    SCOPED_TRACE(c.stage);
    SetUpStage(c.stage);
    int leapAt = 0;
    float opponentLeap = 0.0f;
    RunScene([&](int frame) {
      if (leapAt == 0 && p1.action == 9) leapAt = frame;
      if (opponentLeap == 0.0f && p2.action == 9) opponentLeap = p2.speedX;
    });
    EXPECT_EQ(leapAt, c.leaps ? 231 : 0);
    EXPECT_EQ(opponentLeap, c.opponentLeap);
    EXPECT_EQ(p1.x, 480.0f);
    EXPECT_EQ(p2.x, 800.0f);
    EXPECT_EQ(g_cameraFixed, 0);
  }
}

// The last ending closes stepping its final block once more each frame as
// the screen turns white.
TEST_F(NolwenStoryTest, TheLastEndingStepsItsFinalBlockTwice) { ExpectFinalBlockSteppedTwice(); }

TEST_F(NolwenStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const std::vector<std::string> twiceOut = {"self out", "opponent out", "self out", "opponent out"};
  auto closing = [](int face) {
    return std::vector<std::string>{"self in " + std::to_string(face) + " speaking", "opponent in 8"};
  };
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0}, {1}, bothOut, closing(2), {}, 2, 10},
      {2, {101, 2}, {3}, bothOut, closing(3), {}, 3, 20},
      {3, {102, 4}, {5}, bothOut, closing(0), {}, 4, 30},
      {4, {103, 6}, {7}, bothOut, closing(3), {}, 5, 40},
      {5, {104, 8}, {9}, bothOut, closing(0), {}, 6, 50},
      {6, {105, 10, 11}, {12}, twiceOut, closing(0), {8}, 7, 60},
      {7, {106, 13}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

// In the sixth stage, after her first talk, the ground changes under a white
// flash and both are put back in their places, the opponent standing.
TEST_F(NolwenStoryTest, TheSixthStageChangesGroundUnderAWhiteFlash) {
  SetUpStage(6);
  EXPECT_EQ(p2.action, 137);
  bool loaded = false;
  RunScene([&](int) {
    if (loaded || services.loadedStages.empty()) return;
    loaded = true;
    EXPECT_EQ(p1.talkPhase, 53);
    EXPECT_EQ(services.fadeAtLoad, 255);
    EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
    EXPECT_EQ(g_stageId, 8);
    EXPECT_EQ(p2.action, 0);
    EXPECT_EQ(p2.x, 800.0f);
    EXPECT_EQ(p1.x, 480.0f);
    EXPECT_FALSE(services.windowOn);
  });
  EXPECT_TRUE(loaded);
  EXPECT_EQ(services.started, (std::vector<int16_t>{105, 10, 11}));
}

// A spent continue (or a run started at a chosen stage) ends the run after
// stage 5 with ending 8, or after stage 6 with ending 9; with continues to
// spare the run goes on.
TEST_F(NolwenStoryTest, ASpentContinueEndsTheRunEarly) {
  const std::vector<std::string> closing = {"self in 0 speaking", "opponent in 8"};
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {9}, closing, {}},
      {6, 3, 33, 7, 60, {12}, closing, {}},
  };
  ExpectContinueEndings(cases);
}

}  // namespace
