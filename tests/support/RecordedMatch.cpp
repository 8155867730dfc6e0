/*
 * Plays whole matches through a MatchDriver and collects what they left, finds the knock-out frame
 * in the digests, scripts a human's keys from the battle scene's state, and plays back one match
 * of a replay file. PlayBackReplayFile fills the replay globals and runs the match set-up, then
 * hands over to PlayMatch with an empty script. PlayMatch reads both fighters through g_player1
 * and g_player2, so it needs the match set-up to have made them first.
 */
#include "support/RecordedMatch.h"

#include <algorithm>
#include <cstdio>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/DefaultDataGame.h"

namespace testsupport {

MatchOutcome PlayMatch(MatchDriver& driver, const MatchDriver::Script& script, int maxFrames,
                       const MatchDriver::Condition& until) {
  // Lives until the function returns, so the whole run happens under the half-rate option.
  const HalfFrameRate halfRate;
  driver.Start();
  MatchOutcome outcome;
  // The code the scene left with, whether it left by itself, by `until` or at `maxFrames`.
  outcome.code = driver.Run(maxFrames, script, until);
  outcome.digests = driver.digests;
  outcome.winnerSide = driver.scene().winnerSide;
  // Read after the run, so these are the end values; side 0 is g_player1.
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = side == 0 ? *g_player1 : *g_player2;
    outcome.life[side] = f.health;
    outcome.roundsLeft[side] = f.roundsLeft;
    outcome.score[side] = f.score;
  }
  return outcome;
}

// Digests are searched in order, so the earliest knock-out wins: phases fight, fight, KO at
// counters 10, 11, 12 give 12.
int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

// Keys are pressed only on odd frames and released on even ones, so each frame pair is one
// separate press; a paused scene outside the quotes phase gets no keys.
MatchDriver::Keys ClumsyHumanKeys(const BattleScene& battle, int frame, int side, bool menus) {
  using Keys = MatchDriver::Keys;
  const FightKeys& k = kFightKeys[side];
  if (battle.paused) {
    if (!menus || battle.phase != BATTLE_PHASE_QUOTES) return {};
    if (battle.menuCursor == 1) return frame % 2 ? Keys{k.down} : Keys{};
    return frame % 2 ? Keys{k.a} : Keys{};
  }
  // The winner's lines, one press each.
  if (battle.phase == BATTLE_PHASE_QUOTES) return menus && frame % 2 ? Keys{k.a} : Keys{};
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  // F3 once as the fight begins: one round each, so the first knock-out ends
  // the match.
  if (battle.frameCounter < 200) return menus ? Keys{DIK_F3} : Keys{};
  return ClumsyFighting(side, frame);
}

std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int index,
                                               const std::function<void()>& setUp) {
  // The background option is the player's, kept across the fresh start as
  // the replay list keeps it.
  const uint8_t backgrounds = g_fullBackgrounds;
  DefaultDataGame::FreshStart(seed);
  g_fullBackgrounds = backgrounds;
  g_replayState = REPLAY_PLAYBACK;
  // snprintf cuts a path longer than the buffer and always ends it with a terminator.
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = static_cast<int16_t>(index);
  // Returns before `setUp`, so `setUp` runs only on a match the set-up accepted.
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  if (setUp) setUp();
  MatchDriver driver;
  // Empty script and the default limit of 8000 frames.
  return PlayMatch(driver, {});
}

}  // namespace testsupport
