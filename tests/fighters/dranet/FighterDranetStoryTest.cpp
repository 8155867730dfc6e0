#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DranetDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(DranetStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<dranettest::Dranet>(),
            (std::vector<int>{-1, 0, 3, 1, 5, 7, 8, 9, 9, 9, 9, -1}));
}

using DranetStoryTest = testsupport::StorySceneTest<dranettest::Dranet>;

// She already stands at 480 when the fifth stage opens; the last stage
// leaves the screen as it found it.
TEST_F(DranetStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 0, 50000, 120, 0, 1280, 3, 255},        {2, 10, 13, 100000, 120, 0, 1280, 3, 255},
      {3, 20, 1, 200000, 120, 0, 1280, 5, 255},      {4, 30, 15, 400000, 120, 0, 1280, 5, 255},
      {5, 40, 7, 600000, 120, 480, 1280, 6, 255},    {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  ExpectStageSetUps(cases);
}

// The sixth opponent lies at 800 from the start.
TEST_F(DranetStoryTest, TheSixthOpponentIsSetUpLyingAtEightHundred) {
  SetUpStage(6);
  EXPECT_EQ(p1.talkPhase, 50);
  EXPECT_EQ(g_stageId, 20);
  EXPECT_EQ(p2.stageClearBonus, 800000);
  EXPECT_EQ(p1.x, 0.0f);
  EXPECT_EQ(p2.x, 800.0f);
  EXPECT_EQ(p2.action, 137);
  EXPECT_EQ(p2.roundsLeft, 7);
}

// The story table's card lists, but the fourth stage's last card has 7500
// life and the fifth stage's 2500.
TEST_F(DranetStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(
      testsupport::WithRowLife(testsupport::WithRowLife(testsupport::StoryCardRows(), 4, 1, 7500), 5, 1, 2500));
}

TEST_F(DranetStoryTest, TheFirstTitleLeapsHerInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(7.8f); }

// No leap at the fifth title: she stands at 480 through it, and the
// opponent leaps in after it.
TEST_F(DranetStoryTest, TheFifthTitleLeavesHerWhereSheStands) {
  SetUpStage(5);
  int opponentLeapAt = 0;
  const int frames = RunScene([&](int frame) {
    EXPECT_NE(p1.action, 9) << "frame " << frame;
    EXPECT_EQ(p1.x, 480.0f) << "frame " << frame;
    if (p2.action == 9 && opponentLeapAt == 0) {
      opponentLeapAt = frame;
      EXPECT_EQ(p2.speedX, 7.8f);
    }
  });
  EXPECT_GT(frames, 0);
  EXPECT_GT(opponentLeapAt, 361);
  EXPECT_EQ(p2.x, 800.0f);
  EXPECT_EQ(services.started, (std::vector<int16_t>{104, 12}));
}

// The sixth opponent lies in 137 through the title and the talk, and gets
// up while the screen is white, as the ground changes under it.
TEST_F(DranetStoryTest, TheSixthOpponentStandsUpUnderTheWhiteFlash) {
  SetUpStage(6);
  int stoodAt = 0, loadedAt = 0;
  RunScene([&](int frame) {
    if (stoodAt == 0 && p2.action != 137) {
      stoodAt = frame;
      EXPECT_EQ(p2.action, 0);
      EXPECT_EQ(p1.talkPhase, 53);
      EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
      EXPECT_EQ(g_screenFadeAlpha, 255);
    }
    if (loadedAt == 0 && !services.loadedStages.empty()) {
      loadedAt = frame;
      EXPECT_EQ(g_stageId, 8);
      EXPECT_EQ(p2.x, 800.0f);
      EXPECT_EQ(p1.x, 480.0f);
    }
  });
  EXPECT_GT(stoodAt, 0);
  EXPECT_EQ(stoodAt, loadedAt);
  // Both left the talk before the flash.
  EXPECT_EQ(services.slides, (std::vector<std::string>{"self out", "opponent out", "self out", "opponent out"}));
}

TEST_F(DranetStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 2, 10},
      {2, {101, 3, 4}, {5}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 3, 20},
      {3, {102, 6, 7}, {8}, bothOut, {"self in 0 speaking", "opponent in 8"}, {}, 4, 30},
      {4, {103, 9, 10}, {11}, bothOut, {"self in 7 speaking", "opponent in 8"}, {}, 5, 40},
      {5, {104, 12}, {13}, bothOut, {"self in 5", "opponent in 8 speaking"}, {}, 6, 50},
      {6, {105, 14, 15}, {16}, {"self out", "opponent out", "self out", "opponent out"},
       {"self in 5 speaking", "opponent in 8"}, {8}, 7, 60},
      {7, {106, 17}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

TEST_F(DranetStoryTest, ASpentContinueEndsTheRunEarly) {
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {13}, {"self in 5", "opponent in 8 speaking"}, {}},
      {6, 3, 33, 7, 60, {16}, {"self in 5 speaking", "opponent in 8"}, {}},
  };
  ExpectContinueEndings(cases);
}

}  // namespace
