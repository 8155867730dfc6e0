#include "support/MatchReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/DefaultDataGame.h"

namespace testsupport {

namespace {

using Keys = MatchDriver::Keys;

constexpr int kMaxFrames = 8000;
constexpr uint32_t kPlaybackSeed = 77;

// F3 once as the fight begins: one round each, so the first knock-out ends
// the match.
bool OneRoundEach(const BattleScene& battle) {
  return battle.phase == BATTLE_PHASE_FIGHT && battle.frameCounter < 200;
}

// A clumsy human in the fight, on `side`'s keys: after it, A through the
// winner's lines, and in the end menu down to its third item and A.
Keys HumanKeys(const BattleScene& battle, int frame, int side) {
  const FightKeys& k = kFightKeys[side];
  if (battle.paused) {
    if (battle.phase != BATTLE_PHASE_QUOTES) return {};
    if (battle.menuCursor == 1) return frame % 2 ? Keys{k.down} : Keys{};
    return frame % 2 ? Keys{k.a} : Keys{};
  }
  if (battle.phase == BATTLE_PHASE_QUOTES) return frame % 2 ? Keys{k.a} : Keys{};
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  if (OneRoundEach(battle)) return {DIK_F3};
  return ClumsyFighting(side, frame);
}

MatchOutcome Play(MatchDriver& driver, const MatchDriver::Script& script, const MatchDriver::Condition& until = {}) {
  const HalfFrameRate halfRate;
  driver.Start();
  MatchOutcome outcome;
  outcome.code = driver.Run(kMaxFrames, script, until);
  outcome.digests = driver.digests;
  outcome.winnerSide = driver.scene().winnerSide;
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = side == 0 ? *g_player1 : *g_player2;
    outcome.life[side] = f.health;
    outcome.roundsLeft[side] = f.roundsLeft;
    outcome.score[side] = f.score;
  }
  outcome.streams = ReplayStreams::Copy();
  return outcome;
}

// The sides of a match on `stage` from a fresh start on `seed`, both dealing
// double damage.
void SetUpSides(const MatchSides& sides, uint8_t mode, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = mode;
  g_humanSide = sides.humanSide;
  g_difficulty = sides.difficulty;
  g_selectedCharacter[0] = sides.characters[0];
  g_selectedCharacter[1] = sides.characters[1];
  g_palette[1] = sides.characters[0] == sides.characters[1] ? 1 : 0;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = sides.stage;
}

// The demo stands in the winner's lines until its idle time runs out: the
// match is over once they begin.
bool Decided(const BattleScene& battle) { return battle.phase == BATTLE_PHASE_QUOTES; }

// Both computers start with the sides' life.
void StartLife(const MatchSides& sides) {
  for (Fighter* f : {g_player1, g_player2}) f->health = f->recoverableHealth = sides.life;
}

}  // namespace

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

MatchOutcome RecordVersusMatch(const MatchSides& sides, uint32_t seed) {
  SetUpSides(sides, MODE_VS_CPU, seed);
  g_replayState = REPLAY_RECORD;
  MatchOutcome outcome;
  if (!g_replayRecorder.Begin() || !DefaultDataGame::SetUpMatch()) return outcome;
  MatchDriver driver;
  const int side = sides.humanSide;
  outcome = Play(driver, [&driver, side](int frame) { return HumanKeys(driver.scene(), frame, side); });
  if (outcome.code == kToReplaySave && !g_replayRecorder.Save()) outcome.code = 0;
  return outcome;
}

std::optional<MatchOutcome> PlayBackReplayFile(const char* path) {
  DefaultDataGame::FreshStart(kPlaybackSeed);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = 1;
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  MatchDriver driver;
  return Play(driver, {});
}

MatchOutcome RecordComputerMatch(const MatchSides& sides, uint32_t seed) {
  SetUpSides(sides, MODE_DEMO, seed);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  MatchOutcome outcome;
  if (!DefaultDataGame::SetUpMatch()) return outcome;
  StartLife(sides);
  MatchDriver driver;
  return Play(
      driver, [&driver](int) { return OneRoundEach(driver.scene()) ? Keys{DIK_F3} : Keys{}; }, Decided);
}

MatchOutcome PlayBackComputerMatch(const MatchSides& sides, const ReplayStreams& streams) {
  SetUpSides(sides, MODE_DEMO, kPlaybackSeed);
  g_replayState = REPLAY_OFF;
  MatchOutcome outcome;
  if (!DefaultDataGame::SetUpMatch()) return outcome;
  StartLife(sides);
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  MatchDriver driver;
  return Play(driver, {}, Decided);
}

void ExpectSamePlayback(const MatchOutcome& recorded, const MatchOutcome& played) {
  const int knockOut = KnockOutFrame(recorded.digests);
  ASSERT_GT(knockOut, 0) << "the match ended in a knock-out";
  ASSERT_GE(played.digests.size(), 2u);
  const size_t same = std::min(played.digests.size(), recorded.digests.size()) - 2;
  for (size_t i = 0; i < same; ++i) ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(KnockOutFrame(played.digests), knockOut);
  EXPECT_EQ(played.winnerSide, recorded.winnerSide);
  EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
  EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
            std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

}  // namespace testsupport
