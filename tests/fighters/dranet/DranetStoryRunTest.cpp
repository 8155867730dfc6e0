#include <gtest/gtest.h>

#include "fighters/dranet/FighterDranet.h"
#include "support/CharacterMatches.h"

// Dranet's story on the default data set, headless, where it asks most of
// the data: the sixth stage, whose opponent lies until the white flash, won,
// recorded and played back from the saved file, and the short ending the
// run started there goes on to; and the final ending a won last stage leads
// to. The run's first stage is recorded and played back by the suite over
// every character, and the whole run's order of stages, blocks and endings
// is checked scene by scene in FighterDranetStoryTest.
namespace {

constexpr uint8_t kDranet = FighterDranet::kCharacterId;

// Started at the sixth stage, the run has no continue to spend and ends
// after it with a short ending.
TEST(DranetStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectStoryStageReplays(kDranet, FighterDranet::kStoryOpponents, 6, 9, 137);
}

TEST(DranetStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEnding(kDranet); }

}  // namespace
