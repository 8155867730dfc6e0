#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of dranet on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kDranet = 2, kTovan = 0;

// A match from a fresh start on `seed`, both sides dealing double damage
// for a shorter run.
void SetUpGame(uint8_t mode, uint8_t player1, uint8_t player2, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = mode;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = player1;
  g_selectedCharacter[1] = player2;
  g_palette[1] = player1 == player2 ? 1 : 0;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = difficulty;
}

void ExpectNoMissingFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

// Two players, both dranet, each fighting clumsily out of step with the
// other in a match of one round a side; the first saves the replay from the
// end menu. The file played back from a fresh start on another seed keeps
// in step through the knock-out.
TEST(DranetMatch, AVersusMatchOfTwoDranetsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_VS_PLAYER, kDranet, kDranet, DIFFICULTY_NORMAL, 2026);
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded = testsupport::PlayMatch(
      [](const BattleScene& battle, int frame) { return testsupport::OneRoundThenSave(battle, frame, 3); },
      kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ASSERT_TRUE(g_replayRecorder.Save());
  ExpectNoMissingFrames();

  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep", 77, kMaxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  EXPECT_EQ(played->code, testsupport::kToReplaySelect);
  testsupport::ExpectPlaybackInStep(recorded, *played);
}

// A computer dranet against a computer tovan, one difficulty a case (so
// that the cases run side by side), in the attract demo's match of one
// round a side (F3 as the fight begins) with a quarter of the life each:
// it plays to its knock-out with no action running past its frames, and
// the streams it recorded, played back on another seed, end it with the
// same life, rounds left and score.
class DranetAgainstTovan : public testing::TestWithParam<uint8_t> {};

// Neither side keeps more than a quarter of the full life while they
// fight, in the recording and its playback alike.
void QuarterLife(const BattleScene& battle) {
  constexpr int16_t kLifeCap = Fighter::kFullHealth / 4;
  if (battle.phase != BATTLE_PHASE_FIGHT) return;
  for (Fighter* f : {g_player1, g_player2})
    if (f->health > kLifeCap) f->health = kLifeCap;
}

// Past the knock-out: the winner's lines, or the end of a playback whose
// streams ran out there.
bool KnockedOut(const BattleScene& battle) {
  return battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_END;
}

TEST_P(DranetAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_DEMO, kDranet, kTovan, difficulty, 900 + difficulty);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  // No human side: F3 alone.
  const MatchOutcome recorded = testsupport::PlayMatch(
      [](const BattleScene& battle, int frame) {
        QuarterLife(battle);
        return testsupport::OneRoundThenSave(battle, frame, 0);
      },
      kMaxFrames, KnockedOut);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoMissingFrames();
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0);
  const testsupport::ReplayStreams streams = testsupport::ReplayStreams::Copy();

  SetUpGame(MODE_DEMO, kDranet, kTovan, difficulty, 77);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  const MatchOutcome played = testsupport::PlayMatch(
      [](const BattleScene& battle, int) {
        QuarterLife(battle);
        return testsupport::MatchDriver::Keys{};
      },
      kMaxFrames, KnockedOut);
  testsupport::ExpectPlaybackInStep(recorded, played);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, DranetAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
