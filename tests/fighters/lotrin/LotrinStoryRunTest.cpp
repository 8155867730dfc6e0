#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "support/StoryRun.h"

// Lotrin's story on the default data set, headless: the second stage, which
// opens with the opponent's leap, its scenes read through, its three rounds
// won, recorded and played back from the saved file, on to the third stage;
// and the final ending a won last stage leads to. The first stage is recorded
// and played back by the suite over every character, and the whole course
// with its early endings stage by stage on the story scene fixture.
namespace {

constexpr uint8_t kLotrin = FighterLotrin::kCharacterId;

TEST(LotrinStoryRun, TheSecondStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectStoryStageWonAndPlayedBack(
      kLotrin, 2, FighterLotrin::kStoryOpponents[1], [] { EXPECT_EQ(g_player2->roundsLeft, 3); },
      [] { EXPECT_EQ(g_player1->storyStage, 3); });
}

TEST(LotrinStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kLotrin); }

}  // namespace
