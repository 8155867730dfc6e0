#include "support/FighterMatches.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

namespace testsupport {

namespace {

constexpr int kMaxFrames = 8000;
constexpr uint8_t kTovan = 0;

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

}  // namespace

void ExpectNoMissingFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

void ExpectVersusReplayPlaysBack(uint8_t character) {
  SetUpGame(MODE_VS_PLAYER, character, character, DIFFICULTY_NORMAL, 2026);
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded =
      PlayMatch([](const BattleScene& battle, int frame) { return OneRoundThenSave(battle, frame, 3); }, kMaxFrames);
  ASSERT_EQ(recorded.code, kToReplaySave);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ASSERT_TRUE(g_replayRecorder.Save());
  ExpectNoMissingFrames();

  const std::optional<MatchOutcome> played = PlayBackReplayFile("replay\\replay000.rep", 77, kMaxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  EXPECT_EQ(played->code, kToReplaySelect);
  ExpectPlaybackInStep(recorded, *played);
}

void ExpectComputerMatchAgainstTovan(uint8_t character, uint8_t difficulty, uint32_t seed) {
  SetUpGame(MODE_DEMO, character, kTovan, difficulty, seed);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  // No human side: F3 alone.
  const MatchOutcome recorded = PlayMatch(
      [](const BattleScene& battle, int frame) {
        QuarterLife(battle);
        return OneRoundThenSave(battle, frame, 0);
      },
      kMaxFrames, KnockedOut);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoMissingFrames();
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0);
  const ReplayStreams streams = ReplayStreams::Copy();

  SetUpGame(MODE_DEMO, character, kTovan, difficulty, 77);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  const MatchOutcome played = PlayMatch(
      [](const BattleScene& battle, int) {
        QuarterLife(battle);
        return MatchDriver::Keys{};
      },
      kMaxFrames, KnockedOut);
  ExpectPlaybackInStep(recorded, played);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

}  // namespace testsupport
