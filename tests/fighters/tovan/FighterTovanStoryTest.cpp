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
  const std::vector<std::string> bothOut = {"self out", "opponent out"};
  const testsupport::StoryStageRun run[] = {
      {1, {100, 0, 1}, {2}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 2, 10},
      {2, {101, 3, 4}, {5}, bothOut, {"self in 4 speaking", "opponent in 8"}, {}, 3, 20},
      {3, {102, 6, 7}, {8}, bothOut, {"self in 2 speaking", "opponent in 8"}, {}, 4, 30},
      {4, {103, 9, 10, 11}, {12}, {"self out", "opponent out", "self out", "opponent out"},
       {"self in 2 speaking", "opponent in 8"}, {12}, 5, 40},
      {5, {104, 13, 14}, {15}, {"opponent out", "self out", "opponent out"}, {"self in 1", "opponent in 8 speaking"},
       {}, 6, 50},
      {6, {105, 16, 17}, {18}, {"self out", "self out", "opponent out"}, {"self in 4", "opponent in 8 speaking"},
       {8}, 7, 60},
      {7, {106, 19}, {}, bothOut, {}, {}, 10, 64},
  };
  ExpectFullRun(run, {109, 22, 23, 24});
}

TEST_F(TovanStoryTest, ASpentContinueEndsTheRunEarly) {
  const testsupport::ContinueEnding cases[] = {
      {5, 2, 121, 8, 70, {}, {}, {107, 20}},
      {6, 0, 121, 9, 80, {}, {}, {108, 21}},
      {5, 3, 33, 6, 50, {15}, {"self in 1", "opponent in 8 speaking"}, {}},
      {6, 3, 33, 7, 60, {18}, {"self in 4", "opponent in 8 speaking"}, {}},
  };
  ExpectContinueEndings(cases);
}

}  // namespace
