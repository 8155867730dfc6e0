#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovanDuel.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(TovanStoryOrder, TheOpponentsComeInTheRunsOrder) {
  EXPECT_EQ(testsupport::StoryOpponentsByStage<tovantest::Tovan>(),
            (std::vector<int>{-1, 1, 3, 5, 2, 6, 8, 9, 9, 9, 9, -1}));
}

using TovanStoryTest = testsupport::StorySceneTest<tovantest::Tovan>;

TEST_F(TovanStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  const testsupport::StoryStageSetUp cases[] = {
      {1, 0, 1, 50000, 120, 0, 1280, 3, 255},      {2, 10, 13, 100000, 120, 0, 1280, 3, 255},
      {3, 20, 0, 200000, 120, 0, 1280, 5, 255},    {4, 30, 6, 400000, 120, 0, 1280, 5, 255},
      {5, 40, 6, 600000, 120, 0, 1280, 6, 255},    {6, 50, 20, 800000, 120, 0, 1280, 7, 255},
      {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
  };
  ExpectStageSetUps(cases);
}

// The story table's card lists, but the third stage's middle plain round is
// as long as its others.
TEST_F(TovanStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 3, 3, 5000));
}

TEST_F(TovanStoryTest, TheFirstTitleLeapsTheFighterInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(); }

TEST_F(TovanStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  struct StageRun {
    int stage;
    std::vector<int16_t> before, after;  // blocks started before and after the fight
    std::vector<int> grounds;            // backgrounds loaded during the scene
    int8_t nextStage;
    uint8_t nextStep;
  };
  const std::vector<StageRun> run = {
      {1, {100, 0, 1}, {2}, {}, 2, 10},      {2, {101, 3, 4}, {5}, {}, 3, 20},
      {3, {102, 6, 7}, {8}, {}, 4, 30},      {4, {103, 9, 10, 11}, {12}, {12}, 5, 40},
      {5, {104, 13, 14}, {15}, {}, 6, 50},   {6, {105, 16, 17}, {18}, {8}, 7, 60},
      {7, {106, 19}, {}, {}, 10, 64},
  };
  g_storyContinues = 3;
  g_storyLives = 2;
  for (const StageRun& s : run) {
    SCOPED_TRACE(s.stage);
    ASSERT_EQ(p1.storyStage, s.stage);
    SetUpStage(s.stage);
    services.started.clear();
    services.loadedStages.clear();
    ASSERT_GT(RunScene(), 0);
    EXPECT_EQ(services.started, s.before);
    EXPECT_EQ(services.loadedStages, s.grounds);
    EXPECT_EQ(p1.x, 480.0f);
    EXPECT_EQ(p2.x, 800.0f);
    EXPECT_EQ(g_cameraFixed, 0);
    // The fight, won; the battle comes back to the scene.
    services.started.clear();
    ASSERT_GT(RunScene(), 0);
    EXPECT_EQ(services.started, s.after);
    EXPECT_EQ(p1.storyStage, s.nextStage);
    EXPECT_EQ(p1.talkPhase, s.nextStep);
  }
  EXPECT_EQ(g_storyLives, 3);  // the third stage's closing gave one
  EXPECT_EQ(g_screenFadeColour, 0xFFFFFFu);
  EXPECT_EQ(g_screenFadeAlpha, 255);

  // The ending scene: three pictures under black, the last one out to white.
  SetUpStage(10);
  services.started.clear();
  ASSERT_GT(RunScene(), 0);
  EXPECT_EQ(services.started, (std::vector<int16_t>{109, 22, 23, 24}));
  EXPECT_EQ(p1.storyScene.overlayAlpha[0], 0);
  EXPECT_EQ(p1.storyScene.overlayAlpha[1], 0);
  EXPECT_EQ(p1.storyScene.overlayAlpha[2], 255);
  EXPECT_EQ(g_screenFadeAlpha, 255);
  EXPECT_FALSE(services.windowOn);
}

TEST_F(TovanStoryTest, ASpentContinueEndsTheRunEarly) {
  struct Case {
    int stage;
    int8_t continues;
    int frames;  // after the fight
    int8_t nextStage;
    uint8_t nextStep;
    std::vector<int16_t> closing;
    std::vector<std::string> slides;
    std::vector<int16_t> ending;  // the ending's blocks
  };
  const std::vector<Case> cases = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {15}, {"self in 1", "opponent in 8 speaking"}, {}},
      {6, 3, 33, 7, 60, {18}, {"self in 4", "opponent in 8 speaking"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " continues " << int{c.continues});
    SetUpStage(c.stage);
    ASSERT_GT(RunScene(), 0);
    g_storyContinues = c.continues;
    services.started.clear();
    services.slides.clear();
    EXPECT_EQ(RunScene(), c.frames);
    EXPECT_EQ(p1.storyStage, c.nextStage);
    EXPECT_EQ(p1.talkPhase, c.nextStep);
    EXPECT_EQ(services.started, c.closing);
    EXPECT_EQ(services.slides, c.slides);
    if (c.ending.empty()) continue;

    // Its ending: one picture, faded out after the block.
    SetUpStage(c.nextStage);
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 255);
    services.started.clear();
    const int frames = RunScene();
    EXPECT_EQ(services.started, c.ending);
    EXPECT_EQ(frames, 3 + 1 + 51);  // opening, picture and block start, the block, the fade
    EXPECT_EQ(p1.storyScene.overlayAlpha[0], 0);
    EXPECT_FALSE(services.windowOn);
  }
}

}  // namespace
