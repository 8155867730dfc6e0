#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BerritDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(BerritStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<berrittest::Berrit>(),
            (std::vector<int>{-1, 0, 1, 4, 2, 6, 8, 9, 9, 9, 9, -1}));
}

using BerritStoryTest = testsupport::StorySceneTest<berrittest::Berrit>;

// The sixth stage's opponent waits in its pose, so it has a case of its own.
TEST_F(BerritStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 0, 50000, 120, 0, 1280, 3, 255},      {2, 10, 11, 100000, 120, 0, 1280, 3, 255},
      {3, 20, 4, 200000, 120, 0, 1280, 5, 255},    {4, 30, 12, 400000, 120, 480, 1280, 5, 255},
      {5, 40, 6, 600000, 120, 480, 1280, 6, 255},  {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  ExpectStageSetUps(cases);

  g_screenFadeAlpha = 77;
  SetUpStage(6);
  EXPECT_EQ(p1.talkPhase, 50);
  EXPECT_EQ(g_stageId, 20);
  EXPECT_EQ(p2.stageClearBonus, 800000);
  EXPECT_EQ(p1.x, 0.0f);
  EXPECT_EQ(p2.x, 800.0f);
  EXPECT_EQ(p2.action, 137);
  EXPECT_EQ(p2.roundsLeft, 7);
  EXPECT_EQ(g_screenFadeAlpha, 255);
}

TEST_F(BerritStoryTest, TheCardListsFollowTheDifficulty) { ExpectCardLists(testsupport::StoryCardRows()); }

TEST_F(BerritStoryTest, TheFirstTitleLeapsItInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(7.8f); }

TEST_F(BerritStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 2, 10},
      {2, {101, 3, 4}, {5}, bothOut, {"self in 5 speaking", "opponent in 8"}, {}, 3, 20},
      {3, {102, 6, 7}, {8}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 4, 30},
      {4, {103, 9}, {10}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 5, 40},
      {5, {104, 11}, {12}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 6, 50},
      {6, {105, 13, 14}, {15}, {"self out", "opponent out", "self out", "opponent out"},
       {"self in 4 speaking", "opponent in 8"}, {8}, 7, 60},
      {7, {106, 16}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

TEST_F(BerritStoryTest, ASpentContinueEndsTheRunEarly) {
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {12}, {"self in 0 speaking", "opponent in 8"}, {}},
      {6, 3, 33, 7, 60, {15}, {"self in 4 speaking", "opponent in 8"}, {}},
  };
  ExpectContinueEndings(cases);
}

// The title strips drift apart by 0.25 a frame in the first stage and by
// 0.5 from the second on, the last stage's title included.
TEST_F(BerritStoryTest, TheStripsDriftTwiceAsFastFromTheSecondStage) {
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(stage);
    SetUpStage(stage);
    float last[2] = {}, drift[2] = {};
    RunScene(
        [&](int frame) {
          for (int strip = 0; strip < 2; ++strip) {
            const float x = p1.storyScene.overlayX[strip];
            if (frame > 1 && x != last[strip] && drift[strip] == 0.0f) drift[strip] = x - last[strip];
            last[strip] = x;
          }
        },
        200);
    const float expected = stage == 1 ? 0.25f : 0.5f;
    EXPECT_EQ(drift[0], expected);
    EXPECT_EQ(drift[1], -expected);
  }
}

// The talk before a fight takes the title card down to alpha 1: one held at
// full alpha stays there, one fading out is gone on the next drawn frame,
// one not shown yet fades in from 1 once the script asks for it. The last
// stage's talk does so with the camera on the ground.
TEST_F(BerritStoryTest, TheTalkBeforeTheFightTakesTheTitleCardDown) {
  struct Case {
    const char* name;
    int stage;
    uint8_t step;
    uint8_t alpha;
    int16_t hold;
    uint8_t drawnAlpha;
  };
  const Case cases[] = {
      {"held at full alpha", 2, 14, 255, 40, 1},
      {"fading out", 4, 34, 120, 181, 0},
      {"not shown yet", 6, 54, 0, 0, 6},
      {"the last stage's talk", 7, 62, 255, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpStage(c.stage);
    services.started.clear();
    p1.talkPhase = static_cast<int8_t>(c.step);
    p1.storyScene.overlayAlpha[3] = c.alpha;
    p1.storyScene.titleHold = c.hold;
    p1.RunStoryScene();
    EXPECT_EQ(p1.storyScene.overlayAlpha[3], 1);
    EXPECT_EQ(p1.talkPhase, c.step + 1);
    ASSERT_EQ(services.started.size(), 1u);
    if (c.step == 62) {
      EXPECT_EQ(g_cameraFixedY, 0.0f);
      EXPECT_EQ(g_cameraFixedZoom, 320.0f);
    }
    p1.talkFlag = 1;
    p1.DrawStoryOverlay(static_cast<uint8_t>(c.stage));
    EXPECT_EQ(p1.storyScene.overlayAlpha[3], c.drawnAlpha);
  }
}

}  // namespace
