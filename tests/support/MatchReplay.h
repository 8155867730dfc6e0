#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "engine/Scene.h"
#include "support/BattleMatchDriver.h"

// Whole matches of built characters on the default data set (a
// DefaultDataGame must live), recorded and played back: a versus-computer
// match with a clumsy human, saved as a replay file and played back from it,
// and a match between two computers played back from the streams it left.
// Both sides deal double damage and F3 takes a round off both as the fight
// begins, so the first knock-out ends the match.
namespace testsupport {

// The scene code of the end menu's third item: on to the replay save.
inline constexpr SceneCode kToReplaySave = 0x2207;

struct MatchOutcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
  int32_t score[2] = {};
  ReplayStreams streams;  // as the match left them
};

// The frame counter of the knock-out's first frame, -1 without one.
int KnockOutFrame(const std::vector<BattleDigest>& digests);

// Characters 0..10 of both sides, the human's side (versus matches only),
// the difficulty, the stage, and the life both computers start their match
// with (computer matches only: less makes a short match).
struct MatchSides {
  uint8_t characters[2] = {0, 0};
  uint8_t humanSide = 0;
  uint8_t difficulty = 1;
  uint8_t stage = 0;
  int16_t life = 10000;
};

// A versus-computer match recorded from a fresh start on `seed` to the end
// menu, whose third item saves it (replay\replayNNN.rep, the next free
// number); the code is 0 when the save failed.
MatchOutcome RecordVersusMatch(const MatchSides& sides, uint32_t seed);
// A replay file played back from a fresh start on another seed, as the replay
// list starts a versus replay; nullopt when the match set-up refuses it.
std::optional<MatchOutcome> PlayBackReplayFile(const char* path);

// Two computers fight from a fresh start on `seed`, recorded as the attract
// demo records, until the winner's lines begin (the code stays 0); and the
// same match played back from the streams it left, from a fresh start on
// another seed.
MatchOutcome RecordComputerMatch(const MatchSides& sides, uint32_t seed);
MatchOutcome PlayBackComputerMatch(const MatchSides& sides, const ReplayStreams& streams);

// A playback equal to its recording frame by frame through the knock-out
// (where the recording went on to the quotes and the end menu, the playback
// ends), with the same winner, life, rounds left and score.
void ExpectSamePlayback(const MatchOutcome& recorded, const MatchOutcome& played);

}  // namespace testsupport
