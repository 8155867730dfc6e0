#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameState.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of berrit on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kBerrit = 5, kTovan = 0;

// Two berrits, the human on side 0 against the computer, one round a side;
// the human saves the replay from the end menu. The file played back from a
// fresh start on another seed keeps in step through the knock-out, the
// companions, their volleys and whatever the computer's cards brought
// included.
TEST(BerritMatch, AVersusMatchOfTwoBerritsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_CPU, kBerrit, kBerrit, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2025}, 1, kMaxFrames);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A computer berrit against a computer tovan, one difficulty a case (so that
// the cases run side by side): the match plays to its end and its replay
// ends it the same (testsupport::ExpectComputerMatchPlaysBack).
class BerritAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(BerritAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kBerrit, kTovan, difficulty, difficulty, 900u + difficulty},
                                            kMaxFrames);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BerritAgainstTovan, testsupport::EachDifficulty(), testsupport::DifficultyName);

}  // namespace
