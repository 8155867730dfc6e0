/*
 * These tests run Tovan's story mode through the shared story-scene fixture. They check the
 * opponent for each stage, each battle stage's ground, camera places and rounds, the card lists
 * for each difficulty, the opening title and entrances, a full run to the last ending, and the
 * endings a spent continue brings. The expected values come from the course tables in
 * TovanStoryCourseRun.h.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovanDuel.h"
#include "TovanStoryCourseRun.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/StorySceneFixture.h"

namespace {

TEST(TovanStoryOrder, TheOpponentsComeInTheRunsOrder) {
  // Twelve entries, one per stage, so a stage added to or taken out of the run must change this
  // list too.
  EXPECT_EQ(testsupport::StoryOpponentsByStage<tovantest::Tovan>(),
            (std::vector<int>{-1, 1, 3, 5, 2, 6, 8, 9, 9, 9, 9, -1}));
}

using TovanStoryTest = testsupport::StorySceneTest<tovantest::Tovan>;

TEST_F(TovanStoryTest, EachBattleStageIsSetUpWithItsGroundCameraPlacesAndRounds) {
  ExpectStageSetUps(tovantest::kCourseSetUps);
}

// The story table's card lists, but the third stage's middle plain round is
// as long as its others.
TEST_F(TovanStoryTest, TheCardListsFollowTheDifficulty) {
  ExpectCardLists(testsupport::WithRowLife(testsupport::StoryCardRows(), 3, 3, 5000));
}

TEST_F(TovanStoryTest, TheFirstTitleLeapsTheFighterInThenTheOpponentFollows) { ExpectFirstTitleAndEntrances(); }

TEST_F(TovanStoryTest, AFullRunPlaysEveryStagesBlocksAndReachesTheLastEnding) {
  ExpectFullRun(tovantest::kCourseRun, tovantest::kCourseLastEnding);
}

// Each expected early ending comes from kCourseContinueEndings, so changing that table changes
// what this test demands.
TEST_F(TovanStoryTest, ASpentContinueEndsTheRunEarly) { ExpectContinueEndings(tovantest::kCourseContinueEndings); }

}  // namespace
