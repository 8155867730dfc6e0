#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/BattleStatics.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr uint8_t kGaddo = 9;
constexpr uint8_t kTovan = 0;

// Two gaddos, a clumsy human against the computer, recorded to the end menu
// and saved; the file played back from a fresh start on another seed fights
// the same, frame by frame through the knock-out.
TEST(GaddoMatchReplay, AVersusMatchPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const MatchOutcome recorded =
      testsupport::RecordVersusMatch({.characters = {kGaddo, kGaddo}, .difficulty = DIFFICULTY_HARD}, 909);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep");
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_selectedCharacter[0], kGaddo);
  EXPECT_EQ(played->code, 0x2205) << "back to the replay list";
  testsupport::ExpectSamePlayback(recorded, *played);
}

// A computer gaddo against a computer tovan, one difficulty a case (so that
// the cases run side by side), both starting on 1500 of their life: the
// match plays to its knock-out on the default data without a missing frame
// or a message, and played back from its streams it ends with the same life,
// rounds left and score.
class GaddoComputerMatch : public testing::TestWithParam<uint8_t> {};

TEST_P(GaddoComputerMatch, AgainstTovanToTheEndAndItsReplay) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::MatchSides sides = {.characters = {kGaddo, kTovan}, .difficulty = GetParam(), .stage = 9,
                                             .life = 1500};
  const MatchOutcome recorded = testsupport::RecordComputerMatch(sides, 900 + GetParam());
  ASSERT_FALSE(recorded.digests.empty());
  EXPECT_EQ(recorded.digests.back().phase, BATTLE_PHASE_QUOTES) << "the match did not end";
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
  EXPECT_TRUE(platform::ShownMessages().empty());
  const MatchOutcome played = testsupport::PlayBackComputerMatch(sides, recorded.streams);
  testsupport::ExpectSamePlayback(recorded, played);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, GaddoComputerMatch,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
