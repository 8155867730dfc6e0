#include <gtest/gtest.h>

#include "fighters/dranet/FighterDranet.h"
#include "support/StoryRun.h"

// Dranet's story on the default data set, headless, where it asks most of
// the data (testsupport::ExpectSixthStageWonAndPlayedBack). The run's first
// stage is recorded and played back by the suite over every character, and
// the whole run's order of stages, blocks and endings is checked scene by
// scene in FighterDranetStoryTest.
namespace {

constexpr uint8_t kDranet = FighterDranet::kCharacterId;

TEST(DranetStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectSixthStageWonAndPlayedBack(kDranet, FighterDranet::kStoryOpponents[5]);
}

TEST(DranetStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kDranet); }

}  // namespace
