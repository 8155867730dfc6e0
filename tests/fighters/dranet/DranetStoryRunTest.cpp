#include <gtest/gtest.h>

#include "fighters/dranet/FighterDranet.h"
#include "support/DefaultDataGame.h"
#include "support/StoryRun.h"

// Dranet's story on the default data set, headless, where it asks most of
// the data: the sixth stage, whose opponent (the run's, or the nearest one
// in the program) lies until the white flash, its scenes read through, its
// fight won, recorded and played back from the saved file, and the short
// ending the run goes on to; and the final ending a won last stage leads to.
// The run's first stage is recorded and played back by the suite over every
// character, and the whole run's order of stages, blocks and endings is
// checked scene by scene in FighterDranetStoryTest.
namespace {

using testsupport::DefaultDataGame;

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending.
TEST(DranetStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectSixthStageWonAndPlayedBack(FighterDranet::kCharacterId, FighterDranet::kStoryOpponents);
}

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
TEST(DranetStoryRun, TheFinalEndingLeadsToTheStaffRoll) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectFinalEndingLeadsToTheStaffRoll(FighterDranet::kCharacterId);
}

}  // namespace
