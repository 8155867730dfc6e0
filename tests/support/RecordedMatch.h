#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "support/BattleMatchDriver.h"

// Whole matches on the default data set (DefaultDataGame) played by scripted
// humans, recorded and played back from their replay files: what every
// character's match tests share.
namespace testsupport {

// What a match left: its digests, the scene's last code, the winner and
// both fighters' life, rounds left and score.
struct MatchOutcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
  int32_t score[2] = {};
};

// A new scene on the fighters set up, run at the half-rate option with the
// script's keys until it leaves, `until` holds after a frame, or `maxFrames`
// have run.
MatchOutcome PlayMatch(MatchDriver& driver, const MatchDriver::Script& script, int maxFrames = 8000,
                       const MatchDriver::Condition& until = {});

// The frame counter of the first digest in the knock-out phase, or -1.
int KnockOutFrame(const std::vector<BattleDigest>& digests);

// A clumsy human on `side` of the keyboard: takes a round off both sides
// with F3, then fights (ClumsyFighting). After it A through the winner's
// lines, and in the end menu down to its third item and A, which saves the
// replay; without `menus` it leaves those to the other side.
MatchDriver::Keys ClumsyHumanKeys(const BattleScene& battle, int frame, int side, bool menus = true);

// Match `index` of the file `path` played back from a fresh start on `seed`
// with the background option as it stands, as the replay list starts it; `setUp`, when given, runs once the match set-up
// has made the fighters. nullopt when the set-up refuses it.
std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int index = 1,
                                               const std::function<void()>& setUp = {});

}  // namespace testsupport
