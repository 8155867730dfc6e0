#include "support/VersusReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"

namespace testsupport {

namespace {

using Keys = MatchDriver::Keys;

constexpr int kMaxFrames = 8000;

// A clumsy human in the fight: takes a round off both sides with F3, then
// walks in and back, strikes, crouches and now and then throws a 236A. After
// it A through the winner's lines, and in the end menu down to its third
// item and A, which saves the replay.
Keys HumanKeys(const BattleScene& battle, int frame, int side) {
  const FightKeys& k = kFightKeys[side];
  if (battle.paused) {
    if (battle.phase != BATTLE_PHASE_QUOTES) return {};
    if (battle.menuCursor == 1) return frame % 2 ? Keys{k.down} : Keys{};
    return frame % 2 ? Keys{k.a} : Keys{};
  }
  // The winner's lines, one press each.
  if (battle.phase == BATTLE_PHASE_QUOTES) return frame % 2 ? Keys{k.a} : Keys{};
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  // F3 once as the fight begins: one round each, so the first knock-out ends
  // the match.
  if (battle.frameCounter < 200) return {DIK_F3};
  return ClumsyFighting(side, frame);
}

VersusOutcome Play(MatchDriver& driver, const MatchDriver::Script& script) {
  const HalfFrameRate halfRate;
  driver.Start();
  const SceneCode code = driver.Run(kMaxFrames, script);
  return OutcomeOf(driver, code);
}

}  // namespace

VersusOutcome OutcomeOf(MatchDriver& driver, SceneCode code) {
  VersusOutcome outcome;
  outcome.code = code;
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

VersusOutcome RecordVersusMatch(const VersusMatch& match, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = MODE_VS_CPU;
  g_humanSide = match.humanSide;
  g_difficulty = match.difficulty;
  g_selectedCharacter[0] = g_selectedCharacter[1] = match.character;
  g_palette[1] = 1;
  // Both sides deal double damage: a short match.
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = 0;
  g_replayState = REPLAY_RECORD;
  VersusOutcome outcome;
  if (!g_replayRecorder.Begin() || !DefaultDataGame::SetUpMatch()) return outcome;
  MatchDriver driver;
  outcome = Play(driver, [&driver, &match](int frame) { return HumanKeys(driver.scene(), frame, match.humanSide); });
  if (outcome.code == kToReplaySaveScene && !g_replayRecorder.Save()) outcome.code = 0;
  return outcome;
}

std::optional<VersusOutcome> PlayBackVersusReplay(const char* path) {
  DefaultDataGame::FreshStart(77);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = 1;
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  MatchDriver driver;
  return Play(driver, {});
}

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

void ExpectPlaybackFollowsTheRecording(const VersusOutcome& recorded, const VersusOutcome& played) {
  EXPECT_EQ(played.code, 0x2205) << "back to the replay list";
  ASSERT_GE(played.digests.size(), 2u);
  ASSERT_LE(played.digests.size(), recorded.digests.size());
  const size_t same = played.digests.size() - 2;
  for (size_t i = 0; i < same; ++i) ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(KnockOutFrame(played.digests), KnockOutFrame(recorded.digests));
  EXPECT_EQ(played.winnerSide, recorded.winnerSide);
  EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
  EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
            std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
}

}  // namespace testsupport
