#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/dranet/FighterDranet.h"
#include "support/StoryStageRun.h"

// Dranet's story on the default data set, headless, where it asks most of
// the data: the sixth stage, whose opponent (the run's, or the nearest one
// in the program) lies until the white flash, its scenes read through, its
// fight won, recorded and played back from the saved file, and the short
// ending the run goes on to; and the final ending a won last stage leads to.
// The run's first stage is recorded and played back by the suite over every
// character, and the whole run's order of stages, blocks and endings is
// checked scene by scene in FighterDranetStoryTest.
namespace {

constexpr uint8_t kDranet = FighterDranet::kCharacterId;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending.
TEST(DranetStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectStoryStageWonAndPlayedBack(
      kDranet, FighterDranet::kStoryOpponents, 6,
      [] { EXPECT_EQ(g_player2->action, 137) << "lying as the stage opens"; },
      [] {
        EXPECT_EQ(g_player1->storyStage, 9);
        const SceneCode ending = testsupport::PlayStoryEnding();
        EXPECT_TRUE(ending == kToNameEntry || ending == kToTitle) << "a short ending, left at " << ending;
      });
}

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
TEST(DranetStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kDranet); }

}  // namespace
