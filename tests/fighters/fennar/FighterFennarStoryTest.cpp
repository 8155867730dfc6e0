#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FennarDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(FennarStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<fennartest::Fennar>(),
            (std::vector<int>{-1, 6, 3, 5, 1, 0, 7, 9, 9, 9, 9, -1}));
}

using FennarStoryTest = testsupport::StorySceneTest<fennartest::Fennar>;

// Every stage but the last opens black with fennar at 480 and the opponent
// off the stage; the last keeps the screen as it was, under the high camera.
TEST_F(FennarStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 6, 50000, 120, 480, 1280, 3, 255},    {2, 10, 3, 100000, 120, 480, 1280, 3, 255},
      {3, 20, 5, 200000, 120, 480, 1280, 5, 255},  {4, 30, 1, 400000, 120, 480, 1280, 5, 255},
      {5, 40, 0, 600000, 120, 480, 1280, 6, 255},  {6, 50, 8, 800000, 120, 480, 1280, 7, 255},
      {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  ExpectStageSetUps(cases);
}

// The common lists but for the sixth stage's last two rounds.
TEST_F(FennarStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::WithRowLife(testsupport::StoryCardRows(), 6, 2, 2500), 6,
                                           1, 3500));
}

// The title brings nobody in: fennar stands at 480 through it; after the
// first block the opponent leaps in to 800, and after the second the fight
// starts on a clear screen with the camera free.
TEST_F(FennarStoryTest, TheFirstTitleThenTheOpponentLeapsIn) {
  SetUpStage(1);
  int firstBlockAt = 0;
  int opponentLeapAt = 0;
  const int frames = RunScene([&](int frame) {
    EXPECT_EQ(p1.x, 480.0f) << frame;
    EXPECT_NE(p1.action, 9) << frame;
    if (services.started.size() == 2 && firstBlockAt == 0) firstBlockAt = frame;
    if (p2.action == 9 && opponentLeapAt == 0) {
      opponentLeapAt = frame;
      EXPECT_EQ(p2.speedX, 7.75f);
    }
  });
  EXPECT_EQ(firstBlockAt, 363);
  EXPECT_GT(opponentLeapAt, firstBlockAt);
  EXPECT_GT(frames, opponentLeapAt);
  EXPECT_EQ(services.started, (std::vector<int16_t>{100, 0, 1}));
  EXPECT_EQ(p2.x, 800.0f);
  EXPECT_EQ(g_screenFadeAlpha, 0);
  EXPECT_EQ(g_cameraFixed, 0);
  EXPECT_EQ(p1.talkPhase, 6);
}

const std::vector<std::string> kBothOut = {"self out", "opponent out"};

// The last ending closes stepping its final block once more each frame as
// the screen turns white.
TEST_F(FennarStoryTest, TheLastEndingStepsItsFinalBlockTwice) { ExpectFinalBlockSteppedTwice(); }

// The whole run: every stage talks before and after the opponent's
// entrance; the fifth sends the opponent's portrait off after its first
// talk and lets both speak after the fight; the third gives a life; the
// sixth hands over on its closing step, which the last stage moves on; the
// last ends white, into the full ending.
TEST_F(FennarStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, kBothOut, {"self in 2 speaking", "opponent in 8"}, {}, 2, 10},
      {2, {101, 3, 4}, {5}, kBothOut, {"self in 2", "opponent in 8 speaking"}, {}, 3, 20},
      {3, {102, 6, 7}, {8}, kBothOut, {"self in 2 speaking", "opponent in 8"}, {}, 4, 30},
      {4, {103, 9, 10}, {11}, kBothOut, {"self in 0 speaking", "opponent in 8"}, {}, 5, 40},
      {5, {104, 12, 13}, {14}, {"opponent out", "self out", "opponent out"},
       {"self in 0 speaking", "opponent in 8 speaking"}, {}, 6, 50},
      {6, {105, 15, 16}, {17}, kBothOut, {"self in 3 speaking", "opponent in 8"}, {}, 7, 57},
      {7, {106, 18}, {}, kBothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

// Its run has no continue check: a spent continue changes nothing after the
// fifth or the sixth stage.
TEST_F(FennarStoryTest, ASpentContinueChangesNothing) {
  const testsupport::ContinueEnding cases[] = {
      {5, 0, 33, 6, 50, {14}, {"self in 0 speaking", "opponent in 8 speaking"}, {}},
      {6, 2, 33, 7, 57, {17}, {"self in 3 speaking", "opponent in 8"}, {}},
  };
  ExpectContinueEndings(cases);
}

// The sixth stage's closing step hands back in every frame once its block
// has ended, staying where it is.
TEST_F(FennarStoryTest, TheSixthStageHandsBackAgainAndAgain) {
  SetUpStage(6);
  ASSERT_GT(RunScene(), 0);
  ASSERT_GT(RunScene(), 0);
  for (int frame = 0; frame < 3; ++frame) {
    p1.RunStoryScene();
    EXPECT_EQ(p1.storySceneDone, 1);
    EXPECT_EQ(p1.talkPhase, 57);
    EXPECT_EQ(p1.storyStage, 7);
    p1.storySceneDone = 0;
  }
}

}  // namespace
