#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/fighter/FighterFactory.h"
#include "fighters/fennar/FighterFennar.h"
#include "support/StoryRun.h"

// Fennar's whole story on the default data set, headless: every battle stage
// won against the opponents the game finds among the classes there are (a
// missing one is met by the next, or the last, that exists), the final
// ending read through, and each stage of the run's file played back.
namespace {

constexpr uint8_t kFennar = FighterFennar::kCharacterId;

// Each battle stage: its ground as it begins and as it ends, the opponent's
// rounds, the story lives it gives (the third one) and where the run goes
// on. No stage asks about a spent continue: the seventh always leads to the
// final ending.
struct StageRow {
  uint8_t ground, groundAtEnd;
  int8_t rounds, lives, next;
};
constexpr StageRow kStages[] = {{6, 6, 3, 0, 2}, {3, 3, 3, 0, 3}, {5, 5, 5, 1, 4}, {1, 1, 5, 0, 5},
                                {0, 0, 6, 0, 6}, {8, 8, 7, 0, 7}, {9, 9, 8, 0, 10}};

TEST(FennarStoryRun, GoesFromTheFirstStageThroughTheEndingAndEachStagePlaysBack) {
  SceneCode ending = 0;
  const std::vector<testsupport::StoryStagePlayed> run = testsupport::PlayWholeRunAndItsReplay(kFennar, ending);
  ASSERT_EQ(run.size(), std::size(kStages));
  for (size_t i = 0; i < run.size(); ++i) {
    const testsupport::StoryStagePlayed& played = run[i];
    const StageRow& row = kStages[i];
    SCOPED_TRACE(testing::Message() << "stage " << i + 1);
    EXPECT_EQ(played.stage, i + 1);
    const uint8_t planned = FighterFennar::kStoryOpponents[i];
    EXPECT_TRUE(IsFighterBuilt(played.opponent));
    if (IsFighterBuilt(planned)) {
      EXPECT_EQ(played.opponent, planned);
    }
    EXPECT_EQ(played.ground, row.ground);
    EXPECT_EQ(played.groundAtEnd, row.groundAtEnd);
    EXPECT_EQ(played.rounds, row.rounds);
    EXPECT_EQ(played.livesGained, row.lives);
    EXPECT_EQ(played.nextStage, row.next);
  }
  EXPECT_EQ(ending, testsupport::kToStaffRoll);
}

}  // namespace
