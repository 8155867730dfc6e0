// Whole matches of caspen on the default data set, headless, recorded and
// played back: a versus match saved and played back from its file, the
// computer against the computer's tovan at each difficulty, and her story
// where it asks most of the data (its sixth stage and the final ending). Her
// story's first stage is recorded and played back by the suite over every
// character, and her whole run's order of stages, blocks and endings is
// checked scene by scene in FighterCaspenStoryTest.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "fighters/caspen/FighterCaspen.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"
#include "support/StoryRun.h"

namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kCaspen = FighterCaspen::kCharacterId;
constexpr uint8_t kTovan = 0;

// Two players, both caspen, each fighting clumsily out of step with the
// other in a match of one round a side; the first saves the replay, whose
// file played back on another seed keeps in step through the knock-out.
TEST(CaspenMatch, AVersusMatchOfTwoCaspensPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusMatchPlaysBackFromItsFile(
      {MODE_VS_PLAYER, kCaspen, kCaspen, DIFFICULTY_NORMAL, DIFFICULTY_NORMAL, 2026}, 3, 8000);
}

// A computer caspen against a computer tovan, one difficulty a case (so
// that the cases run side by side), to the knock-out, and its streams
// played back on another seed to the same end.
class CaspenAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(CaspenAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchPlaysBack({MODE_DEMO, kCaspen, kTovan, difficulty, difficulty, 600u + difficulty},
                                            8000);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, CaspenAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

TEST(CaspenStoryRun, TheSixthStageIsWonAndPlaysBackFromItsFile) {
  testsupport::ExpectSixthStageWonAndPlayedBack(kCaspen, FighterCaspen::kStoryOpponents[5]);
}

TEST(CaspenStoryRun, TheFinalEndingLeadsToTheStaffRoll) { testsupport::ExpectFinalEndingLeadsToTheStaffRoll(kCaspen); }

}  // namespace
