#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"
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
struct StageRow {
  uint8_t ground, groundAtEnd;
  int8_t rounds, next;
};
constexpr StageRow kStages[] = {{1, 1, 3, 2},  {10, 10, 3, 3}, {2, 2, 5, 4}, {14, 14, 5, 5},
                                {5, 5, 6, 6},  {20, 8, 7, 7},  {9, 9, 8, 10}};

TEST(VoskaStoryRun, GoesFromTheFirstStageThroughTheEndingAndEachStagePlaysBack) {
  SceneCode ending = 0;
  const std::vector<testsupport::StoryStagePlayed> run = testsupport::PlayWholeRunAndItsReplay(kVoska, ending);
  ASSERT_EQ(run.size(), std::size(kStages));
  for (size_t i = 0; i < run.size(); ++i) {
    const testsupport::StoryStagePlayed& played = run[i];
    const StageRow& row = kStages[i];
    SCOPED_TRACE(testing::Message() << "stage " << i + 1);
    EXPECT_EQ(played.stage, i + 1);
    const uint8_t planned = FighterVoska::kStoryOpponents[i];
    EXPECT_TRUE(IsFighterBuilt(played.opponent));
    if (IsFighterBuilt(planned)) {
      EXPECT_EQ(played.opponent, planned);
    }
    EXPECT_EQ(played.ground, row.ground);
    EXPECT_EQ(played.groundAtEnd, row.groundAtEnd);
    EXPECT_EQ(played.rounds, row.rounds);
    EXPECT_EQ(played.nextStage, row.next);
  }
  EXPECT_EQ(ending, kToStaffRoll);
}

}  // namespace
