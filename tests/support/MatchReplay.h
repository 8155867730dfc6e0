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
// `seed`, as the replay list starts it, with `script` run on each frame (it
// presses nothing a playback reads, but may hold the recording's handicaps);
// nullopt when the match set-up refuses it.
std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int maxFrames, int index = 1,
                                               const SceneScript& script = {});

// The frame counter of the first knock-out frame, or -1.
int KnockOutFrame(const std::vector<BattleDigest>& digests);

// The playback equal to the recording frame by frame up to the frame in
// which it leaves (where the recording went on to the quotes and the end
// menu), with the same knock-out, winner, life and rounds left.
void ExpectPlaybackInStep(const MatchOutcome& recorded, const MatchOutcome& played);

// A match of `player1` against `player2` from a fresh start on `seed`, in
// `mode` at `difficulty` (and on the stage of that number), both sides
// dealing double damage for a shorter run.
void SetUpMatchGame(uint8_t mode, uint8_t player1, uint8_t player2, uint8_t difficulty, uint32_t seed);

// Every action the match ran kept within its frames.
void ExpectNoMissingFrames();

// Two fighters of `character` in `mode` (the human sides `humans`, bit n
// for side n) from `seed`, one round a side: recorded to the end menu, where
// the first human saves the replay; the file played back from a fresh start
// on another seed keeps in step through the knock-out.
void ExpectVersusMatchPlaysBackFromItsFile(uint8_t mode, uint8_t character, uint8_t humans, uint32_t seed);

// A computer `player1` against a computer `player2` from `seed` in the
// attract demo's match of one round a side (F3 as the fight begins) with a
// quarter of the life each: it plays to its knock-out with no action running
// past its frames, and the streams it recorded, played back on another seed,
// end it with the same life, rounds left and score.
void ExpectComputerMatchAndItsReplay(uint8_t player1, uint8_t player2, uint8_t difficulty, uint32_t seed);

// Human sides (bit n: side n) in a match of one round a side that ends by
// saving its replay: F3 as the fight begins takes a round off both sides,
// then each fights clumsily (a second one out of step with the first); the
// first of them presses A through the winner's lines and, in the end menu,
// goes down to its third item and presses A.
MatchDriver::Keys OneRoundThenSave(const BattleScene& battle, int frame, uint8_t humans);

}  // namespace testsupport
