#include "support/CharacterMatches.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"
#include "support/BattleMatchDriver.h"

namespace testsupport {

namespace {

constexpr int kMatchFrames = 8000;

// A match from a fresh start on `seed` on the stage of the difficulty, both
// sides dealing double damage for a shorter run.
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

void ExpectNoActionPastItsFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

// Past the knock-out: the winner's lines, or the end of a playback whose
// streams ran out there.
bool PastTheKnockOut(const BattleScene& battle) {
  return battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_END;
}

}  // namespace

void ExpectVersusReplayOfTwo(uint8_t character, uint32_t seed) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_VS_PLAYER, character, character, DIFFICULTY_NORMAL, seed);
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded =
      PlayMatch([](const BattleScene& battle, int frame) { return OneRoundThenSave(battle, frame, 3); }, kMatchFrames);
  ASSERT_EQ(recorded.code, kToReplaySave);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ASSERT_TRUE(g_replayRecorder.Save());
  ExpectNoActionPastItsFrames();

  const std::optional<MatchOutcome> played = PlayBackReplayFile("replay\\replay000.rep", seed + 1, kMatchFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  EXPECT_EQ(played->code, kToReplaySelect);
  ExpectPlaybackInStep(recorded, *played);
}

void ExpectComputerMatchReplays(uint8_t character, uint8_t opponent, uint8_t difficulty, uint32_t seed) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  SetUpGame(MODE_DEMO, character, opponent, difficulty, seed);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded = PlayMatch(
      [](const BattleScene& battle, int frame) { return OneRoundThenSave(battle, frame, 0); }, kMatchFrames,
      PastTheKnockOut);
  ASSERT_FALSE(recorded.digests.empty());
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out; frames " << recorded.digests.size() << " last phase " << int{recorded.digests.back().phase} << " life " << recorded.life[0] << "/" << recorded.life[1];
  ExpectNoActionPastItsFrames();
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0);
  const ReplayStreams streams = ReplayStreams::Copy();

  SetUpGame(MODE_DEMO, character, opponent, difficulty, seed + 1);
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  const MatchOutcome played = PlayMatch({}, kMatchFrames, PastTheKnockOut);
  ExpectPlaybackInStep(recorded, played);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

}  // namespace testsupport
