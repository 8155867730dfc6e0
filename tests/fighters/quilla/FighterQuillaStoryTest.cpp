#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuillaDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(QuillaStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<quillatest::Quilla>(),
            (std::vector<int>{-1, 1, 2, 3, 5, 7, 8, 9, 9, 9, 9, -1}));
}

using QuillaStoryTest = testsupport::StorySceneTest<quillatest::Quilla>;

TEST_F(QuillaStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  // She stands at 480 from the second stage on; the last stage keeps the
  // screen as it was.
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 4, 50000, 120, 0, 1280, 3, 255},       {2, 10, 14, 100000, 120, 480, 1280, 3, 255},
      {3, 20, 4, 200000, 120, 480, 1280, 5, 255},   {4, 30, 15, 400000, 120, 480, 800, 5, 255},
      {5, 40, 7, 600000, 120, 480, 1280, 6, 255},   {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  ExpectStageSetUps(cases);
  // The sixth stage's opponent lies in wait.
  SetUpStage(6);
  EXPECT_EQ(p1.talkPhase, 50);
  EXPECT_EQ(g_stageId, 20);
  EXPECT_EQ(p2.stageClearBonus, 800000);
  EXPECT_EQ(p1.x, 0.0f);
  EXPECT_EQ(p2.x, 1280.0f);
  EXPECT_EQ(p2.action, 137);
  EXPECT_EQ(p2.roundsLeft, 7);
}

// The story table's card lists, but the fifth stage's last card has 2500
// life.
TEST_F(QuillaStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 5, 1, 2500));
}

TEST_F(QuillaStoryTest, TheFirstTitleLeapsHerInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(); }

// The third stage's title holds her at 480 from t = 231 on, without a leap.
TEST_F(QuillaStoryTest, TheThirdTitleHoldsHerWithoutALeap) {
  SetUpStage(3);
  p1.x = 300.0f;
  RunScene([&](int frame) {
    EXPECT_NE(p1.action, 9) << frame;
    if (frame <= 362) {
      EXPECT_EQ(p1.x, frame <= 231 ? 300.0f : 480.0f) << frame;
    }
  });
  EXPECT_EQ(services.started, (std::vector<int16_t>{102, 5, 6}));
}

// In the sixth stage, after the first talk, she knocks the waiting opponent
// in: on the first frame the scene finds it out of that action (landed), it
// is set at 800 and the next talk starts.
TEST_F(QuillaStoryTest, TheSixthStageKnocksTheOpponentIn) {
  SetUpStage(6);
  int knockedAt = 0, landedAt = 0;
  int16_t before = p2.action;  // as this frame's scene step finds it
  RunScene([&](int frame) {
    if (knockedAt == 0 && p2.action == 138) {
      knockedAt = frame;
      EXPECT_EQ(p2.speedX, 8.0f);
      EXPECT_EQ(services.started.back(), 12);
    }
    if (knockedAt != 0 && landedAt == 0 && p1.talkPhase == 54) {
      landedAt = frame;
      EXPECT_NE(before, 138);
      EXPECT_EQ(p2.x, 800.0f);
      EXPECT_EQ(services.started.back(), 13);
    }
    if (landedAt == 0 && knockedAt != 0) {
      EXPECT_EQ(services.started.back(), 12) << frame;
    }
    before = p2.action;
  });
  EXPECT_GT(knockedAt, 0);
  EXPECT_GT(landedAt, knockedAt);
  EXPECT_EQ(services.started, (std::vector<int16_t>{105, 12, 13, 14}));
  EXPECT_EQ(services.loadedStages, (std::vector<int>{8}));
}

TEST_F(QuillaStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const std::vector<std::string> won = {"self in 0 speaking", "opponent in 8"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, bothOut, won, {}, 2, 10},
      {2, {101, 3}, {4}, bothOut, won, {}, 3, 20},
      {3, {102, 5, 6}, {7}, bothOut, won, {}, 4, 30},
      {4, {103, 8}, {9}, bothOut, won, {}, 5, 40},
      {5, {104, 10}, {11}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 6, 50},
      {6, {105, 12, 13, 14}, {15}, {"self out", "opponent out", "self out", "opponent out"},
       {"self in 3 speaking", "opponent in 8"}, {8}, 7, 60},
      {7, {106, 16}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

TEST_F(QuillaStoryTest, ASpentContinueEndsTheRunEarly) {
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {11}, {"self in 2 speaking", "opponent in 8"}, {}},
      {6, 3, 33, 7, 60, {15}, {"self in 3 speaking", "opponent in 8"}, {}},
  };
  ExpectContinueEndings(cases);
}

}  // namespace
