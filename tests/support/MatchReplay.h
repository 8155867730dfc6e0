#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "support/BattleMatchDriver.h"

// Whole matches on the default data (DefaultDataGame) recorded and played
// back: what a run left, the file played back as the replay list starts it,
// and the check that a playback kept in step with its recording.
namespace testsupport {

// Where the battle leaves for the replay save, and where a playback returns
// to the replay list.
constexpr SceneCode kToReplaySave = 0x2207;
constexpr SceneCode kToReplaySelect = 0x2205;

struct MatchOutcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
  int32_t score[2] = {};
};

// The keys of a frame from the scene as the last frame left it.
using SceneScript = std::function<MatchDriver::Keys(const BattleScene&, int frame)>;

// The match as set up, run from a new scene at the half-rate option with
// the script's keys for at most `maxFrames` frames, or until `until` holds.
MatchOutcome PlayMatch(const SceneScript& script, int maxFrames, const MatchDriver::Condition& until = {});

// Match `index` of the replay file `path` played back from a fresh start on
// `seed`, as the replay list starts it; `setUp`, when given, runs once the
// match set-up has made the fighters (a recording's own handicaps). nullopt
// when the match set-up refuses it.
std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int maxFrames, int index = 1,
                                               const std::function<void()>& setUp = {});

// The frame counter of the first knock-out frame, or -1.
int KnockOutFrame(const std::vector<BattleDigest>& digests);

// The playback equal to the recording frame by frame up to the frame in
// which it leaves (where the recording went on to the quotes and the end
// menu), with the same knock-out, winner, life and rounds left.
void ExpectPlaybackInStep(const MatchOutcome& recorded, const MatchOutcome& played);

// Human sides (bit n: side n) in a match of one round a side that ends by
// saving its replay: F3 as the fight begins takes a round off both sides,
// then each fights clumsily (a second one out of step with the first); the
// first of them presses A through the winner's lines and, in the end menu,
// goes down to its third item and presses A.
MatchDriver::Keys OneRoundThenSave(const BattleScene& battle, int frame, uint8_t humans);

}  // namespace testsupport
