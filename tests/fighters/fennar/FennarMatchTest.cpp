#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameState.h"
#include "fighters/fennar/FighterFennar.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of fennar on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kFennar = FighterFennar::kCharacterId, kTovan = 0;

// Two fennars, the human on side 0 against the computer, one round a side;
// the human saves the replay from the end menu. The file played back from a
// fresh start on another seed keeps in step through the knock-out, with
// whatever the computer's gaps, barriers and cards brought.
TEST(FennarMatch, AVersusMatchOfTwoFennarsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_CPU, kFennar, kFennar, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2028}, 1, 8000);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A computer fennar against a computer tovan, one difficulty a case (so that
// the cases run side by side): the match plays to its end and its replay
// ends it the same.
class FennarAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(FennarAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kFennar, kTovan, difficulty, difficulty, 900u + difficulty},
                                            8000);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, FennarAgainstTovan, testsupport::EachDifficulty(),
                         testsupport::DifficultyName);

}  // namespace
