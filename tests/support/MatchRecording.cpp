/*
 * Drives whole matches on the default data through a MatchDriver and gathers what they leave. It
 * can record a versus match with a scripted human and save its replay, play a replay file back,
 * and check that the playback matches the recording. RecordVersusMatch and PlayBackReplayFile each
 * set the game globals and call SetUpMatch before PlayMatch reads g_player1 and g_player2.
 * PlayMatch therefore needs a match already set up.
 */
#include "support/MatchRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/DefaultDataGame.h"

namespace testsupport {

MatchOutcome PlayMatch(MatchDriver& driver, int maxFrames, const MatchDriver::Script& script,
                       const MatchDriver::Condition& until) {
  // The half-rate setting holds only for this run, while the object lives.
  const HalfFrameRate halfRate;
  driver.Start();
  MatchOutcome outcome;
  outcome.code = driver.Run(maxFrames, script, until);
  // Digests, winner and fighter state are read after Run, so they are the last frame's.
  outcome.digests = driver.digests;
  outcome.winnerSide = driver.scene().winnerSide;
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = side == 0 ? *g_player1 : *g_player2;
    outcome.life[side] = f.health;
    outcome.roundsLeft[side] = f.roundsLeft;
    outcome.score[side] = f.score;
  }
  return outcome;
}

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  // Returns the scene's frame counter, not the digest's index.
  return ko == digests.end() ? -1 : ko->frameCounter;
}

MatchDriver::Keys RecordingHumanKeys(const BattleScene& battle, int frame, int side) {
  const FightKeys& k = kFightKeys[side];
  // In the end menu (paused during the quotes) the human presses down while the cursor is on item
  // 1 and A on any other item; other pauses get no keys.
  if (battle.paused) {
    if (battle.phase != BATTLE_PHASE_QUOTES) return {};
    // Keys go on odd frames only, so each press is released before the next one.
    if (battle.menuCursor == 1) return frame % 2 ? MatchDriver::Keys{k.down} : MatchDriver::Keys{};
    return frame % 2 ? MatchDriver::Keys{k.a} : MatchDriver::Keys{};
  }
  // The winner's lines, one press each.
  if (battle.phase == BATTLE_PHASE_QUOTES) return frame % 2 ? MatchDriver::Keys{k.a} : MatchDriver::Keys{};
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  // F3 is held through the fight's first 200 frames.
  if (battle.frameCounter < 200) return {DIK_F3};
  return ClumsyFighting(side, frame);
}

MatchOutcome RecordVersusMatch(const VersusRecording& match, uint32_t seed, int maxFrames) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = MODE_VS_CPU;
  g_humanSide = match.humanSide;
  g_difficulty = match.difficulty;
  g_selectedCharacter[0] = match.characters[0];
  g_selectedCharacter[1] = match.characters[1];
  // A mirror match puts player 2 in palette 1, as the select screen would.
  g_palette[1] = match.characters[0] == match.characters[1] ? 1 : 0;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = match.damageIndex;
  g_stageId = match.stage;
  g_replayState = REPLAY_RECORD;
  MatchOutcome outcome;
  // If the recorder cannot begin or the set-up fails, the outcome comes back with code 0 and no
  // digests.
  if (!g_replayRecorder.Begin() || !DefaultDataGame::SetUpMatch()) return outcome;
  MatchDriver driver;
  const uint8_t human = match.humanSide;
  outcome = PlayMatch(driver, maxFrames,
                      [&driver, human](int frame) { return RecordingHumanKeys(driver.scene(), frame, human); });
  // Reaching the save item is not enough: a failed save also turns the code to 0.
  if (outcome.code == kToReplaySave && !g_replayRecorder.Save()) outcome.code = 0;
  return outcome;
}

std::optional<MatchOutcome> PlayBackReplayFile(const char* path, int maxFrames) {
  // Seed 77 differs from any recording seed, so the playback cannot depend on the fresh start's
  // random state.
  DefaultDataGame::FreshStart(77);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = 1;
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  MatchDriver driver;
  return PlayMatch(driver, maxFrames);
}

void ExpectPlaybackFollows(const MatchOutcome& played, const MatchOutcome& recorded) {
  ASSERT_GE(played.digests.size(), 2u);
  ASSERT_LE(played.digests.size(), recorded.digests.size());
  // The last two playback digests are left out; with 500 digests, frames 1 to 498 are compared.
  const size_t same = played.digests.size() - 2;
  // Frames are reported counted from 1.
  for (size_t i = 0; i < same; ++i) ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(KnockOutFrame(played.digests), KnockOutFrame(recorded.digests));
  EXPECT_EQ(played.winnerSide, recorded.winnerSide);
  EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
  EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
            std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
}

}  // namespace testsupport
