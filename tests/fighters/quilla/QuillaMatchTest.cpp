#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameState.h"
#include "fighters/quilla/FighterQuilla.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"
#include "support/StoryRun.h"

// Whole matches of quilla on the default data set, recorded and played
// back: a versus replay through its file, computer matches against tovan,
// and the parts of her story the default data asks most of.
namespace {

using testsupport::DefaultDataGame;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kQuilla = FighterQuilla::kCharacterId;
constexpr uint8_t kTovan = 0;

// Two quillas, the human on player 1's side against the computer, in a
// match of one round a side saved from the end menu; the file played back
// from another seed runs through the same frames to the knock-out.
TEST(QuillaMatch, AVersusMatchOfTwoQuillasPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile({MODE_VS_CPU, kQuilla, kQuilla, DIFFICULTY_NORMAL, 0, 3}, 1,
                                                    kMaxFrames);
  EXPECT_EQ(g_selectedCharacter[0], kQuilla);
  EXPECT_EQ(g_selectedCharacter[1], kQuilla);
}

// A computer quilla against a computer tovan, one difficulty a case (so that
// the cases run side by side), on the stage of that number.
class QuillaAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(QuillaAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kQuilla, kTovan, difficulty, difficulty, 3100u + difficulty},
                                            kMaxFrames);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, QuillaAgainstTovan, testsupport::EachDifficulty(), testsupport::DifficultyName);

// The sixth stage, whose opponent she knocks in after the first talk,
// played through and back from its file.
TEST(QuillaStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectSixthStageWonAndPlayedBack(kQuilla, FighterQuilla::kStoryOpponents[5]);
}

TEST(QuillaStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kQuilla); }

}  // namespace
