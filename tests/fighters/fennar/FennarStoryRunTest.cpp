#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fennar/FighterFennar.h"
#include "support/StoryRun.h"

// Fennar's whole story on the default data set, headless: every battle stage
// won against the opponents the game finds among the classes there are (a
// missing one is met by the next, or the last, that exists), the final
// ending read through, and each stage of the run's file played back.
namespace {

constexpr uint8_t kFennar = FighterFennar::kCharacterId;

// Each battle stage: its ground as it begins and as it ends, the opponent's
// rounds and where the run goes on. No stage asks about a spent continue:
// the seventh always leads to the final ending.
constexpr testsupport::StoryStageRow kStages[] = {{6, 6, 3, 2}, {3, 3, 3, 3}, {5, 5, 5, 4}, {1, 1, 5, 5},
                                                  {0, 0, 6, 6}, {8, 8, 7, 7}, {9, 9, 8, 10}};

TEST(FennarStoryRun, GoesFromTheFirstStageThroughTheEndingAndEachStagePlaysBack) {
  SceneCode ending = 0;
  const std::vector<testsupport::StoryStagePlayed> run = testsupport::PlayWholeRunAndItsReplay(kFennar, ending);
  testsupport::ExpectStagesPlayed(run, FighterFennar::kStoryOpponents, kStages);
  // The third stage's closing gives a story life.
  for (const testsupport::StoryStagePlayed& played : run) {
    EXPECT_EQ(played.livesGained, played.stage == 3 ? 1 : 0) << "stage " << int{played.stage};
  }
  EXPECT_EQ(ending, testsupport::kToStaffRoll);
}

}  // namespace
