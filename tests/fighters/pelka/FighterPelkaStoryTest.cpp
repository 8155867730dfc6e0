#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PelkaDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(PelkaStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<pelkatest::Pelka>(),
            (std::vector<int>{-1, 3, 2, 4, 6, 0, 8, 9, 9, 9, 9, -1}));
}

using PelkaStoryTest = testsupport::StorySceneTest<pelkatest::Pelka>;

TEST_F(PelkaStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  // The last stage opens on a clear screen.
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 3, 50000, 120, 0, 1280, 3, 255},      {2, 10, 10, 100000, 120, 0, 1280, 3, 255},
      {3, 20, 4, 200000, 120, 0, 1280, 5, 255},    {4, 30, 6, 400000, 120, 0, 1280, 5, 255},
      {5, 40, 0, 600000, 120, 0, 1280, 6, 255},    {6, 50, 20, 800000, 120, 0, 1280, 7, 255},
      {7, 60, 9, 1000000, 320, 480, 800, 8, 0},
  };
  p1.storyScene.overlayAlpha[2] = 99;
  ExpectStageSetUps(cases);
  EXPECT_EQ(g_screenFadeColour, 0u);
  EXPECT_EQ(p1.storyScene.overlayAlpha[2], 0);
  // The endings: their first step and their first picture shown.
  ExpectEndingSetUps();
}

// The story table's card lists, but the fourth stage's last card has 7500
// life.
TEST_F(PelkaStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 4, 1, 7500));
}

TEST_F(PelkaStoryTest, TheFirstTitleLeapsHerInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(); }

TEST_F(PelkaStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, bothOut, {"self in 5 speaking", "opponent in 8"}, {}, 2, 10},
      {2, {101, 3, 4}, {5}, bothOut, {"self in 3 speaking", "opponent in 8"}, {}, 3, 20},
      {3, {102, 6, 7}, {8}, bothOut, {"self in 0", "opponent in 8 speaking"}, {}, 4, 30},
      {4, {103, 9, 10}, {11}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 5, 40},
      {5, {104, 12}, {13}, bothOut, {"self in 6", "opponent in 8 speaking"}, {}, 6, 50},
      {6, {105, 14, 15}, {16}, {"self out", "self out", "opponent out"}, {"self in 1", "opponent in 8 speaking"},
       {8}, 7, 60},
      {7, {106, 17}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

// The sixth stage's white flash: the ground changes and both are placed
// while the screen is white, then it clears.
TEST_F(PelkaStoryTest, TheSixthStageChangesGroundUnderAWhiteFlash) {
  SetUpStage(6);
  int loadedAt = 0, clearAt = 0;
  RunScene([&](int frame) {
    if (p1.talkPhase == 53 && loadedAt == 0 && !services.loadedStages.empty()) {
      loadedAt = frame;
      EXPECT_EQ(services.fadeAtLoad, 255);
      EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
      EXPECT_EQ(g_stageId, 8);
      EXPECT_EQ(p2.x, 800.0f);
      EXPECT_EQ(p1.x, 480.0f);
      EXPECT_FALSE(services.windowOn);
    }
    if (loadedAt != 0 && clearAt == 0 && p1.talkPhase == 54) clearAt = frame;
  });
  EXPECT_GT(loadedAt, 0);
  // t from 60 to 90, and in that frame the first of the 51 steps of 5 that
  // clear the screen.
  EXPECT_EQ(clearAt - loadedAt, 29 + 50);
}

TEST_F(PelkaStoryTest, ASpentContinueEndsTheRunEarly) {
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {13}, {"self in 6", "opponent in 8 speaking"}, {}},
      {6, 3, 33, 7, 60, {16}, {"self in 1", "opponent in 8 speaking"}, {}},
  };
  ExpectContinueEndings(cases);
}

}  // namespace
