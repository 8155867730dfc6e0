#include "support/MatchReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/DefaultDataGame.h"

namespace testsupport {

MatchOutcome PlayMatch(const SceneScript& script, int maxFrames, const MatchDriver::Condition& until) {
  const HalfFrameRate halfRate;
  const PixelsSkipped noPixels;
  MatchDriver driver;
  driver.Start();
  MatchOutcome outcome;
  MatchDriver::Script keys;
  if (script) keys = [&](int frame) { return script(driver.scene(), frame); };
  outcome.code = driver.Run(maxFrames, keys, until);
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

std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int maxFrames, int index,
                                               const std::function<void()>& setUp) {
  DefaultDataGame::FreshStart(seed);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = static_cast<int16_t>(index);
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  if (setUp) setUp();
  return PlayMatch({}, maxFrames);
}

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

void ExpectPlaybackInStep(const MatchOutcome& recorded, const MatchOutcome& played) {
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

MatchDriver::Keys OneRoundThenSave(const BattleScene& battle, int frame, uint8_t humans) {
  using Keys = MatchDriver::Keys;
  const FightKeys& k = kFightKeys[humans & 1 ? 0 : 1];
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
  Keys keys;
  for (int side = 0; side < 2; ++side) {
    if (!(humans >> side & 1)) continue;
    const Keys own = ClumsyFighting(side, humans == 3 && side == 1 ? frame + 41 : frame);
    keys.insert(keys.end(), own.begin(), own.end());
  }
  return keys;
}

}  // namespace testsupport
