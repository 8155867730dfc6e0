#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/voska/FighterVoska.h"
#include "support/StoryRun.h"

// Voska's whole story on the default data set, headless: every battle stage
// won against the opponents the game finds among the classes there are (a
// missing one is met by the next, or the last, that exists), the final
// ending read through, and each stage of the run's file played back.
namespace {

constexpr uint8_t kVoska = FighterVoska::kCharacterId;
constexpr SceneCode kToStaffRoll = 0x110B;

// Each battle stage: its ground as it begins and as it ends (the sixth
// changes ground in its opening scenes), the opponent's rounds and where the
// run goes on (the seventh to the final ending).
constexpr testsupport::StoryStageRow kStages[] = {{1, 1, 3, 2},  {10, 10, 3, 3}, {2, 2, 5, 4}, {14, 14, 5, 5},
                                                  {5, 5, 6, 6},  {20, 8, 7, 7},  {9, 9, 8, 10}};

TEST(VoskaStoryRun, GoesFromTheFirstStageThroughTheEndingAndEachStagePlaysBack) {
  SceneCode ending = 0;
  const std::vector<testsupport::StoryStagePlayed> run = testsupport::PlayWholeRunAndItsReplay(kVoska, ending);
  testsupport::ExpectStagesPlayed(run, FighterVoska::kStoryOpponents, kStages);
  EXPECT_EQ(ending, kToStaffRoll);
}

}  // namespace
