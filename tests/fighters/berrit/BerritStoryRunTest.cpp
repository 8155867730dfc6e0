#include <gtest/gtest.h>

#include "fighters/berrit/FighterBerrit.h"
#include "support/StoryRun.h"

// Berrit's story on the default data set, headless, where it asks most of
// the data (testsupport::ExpectSixthStageWonAndPlayedBack): its companion
// comes out once the sixth stage's talk is over. The run's first stage is
// recorded and played back by the suite over every character, and the whole
// run's order of stages, blocks and endings is checked scene by scene in
// FighterBerritStoryTest.
namespace {

constexpr uint8_t kBerrit = FighterBerrit::kCharacterId;

TEST(BerritStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectSixthStageWonAndPlayedBack(kBerrit, FighterBerrit::kStoryOpponents[5]);
}

TEST(BerritStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kBerrit); }

}  // namespace
