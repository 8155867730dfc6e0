#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "engine/Scene.h"
#include "support/BattleMatchDriver.h"

// A versus-computer match on the default data set (DefaultDataGame) with a
// clumsy human on one side, recorded to the end menu and saved as a replay
// file, and that file played back from a fresh start: the whole path a
// player's replay takes, for any character. And a match of two computers,
// recorded and played back from the streams it left.
namespace testsupport {

// The end menu's third item: to the replay save scene.
inline constexpr SceneCode kToReplaySave = 0x2207;

struct MatchOutcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
  int32_t score[2] = {};
};

// The scene's frame counter of the first frame in the knock-out phase; -1
// when there is none.
int KnockOutFrame(const std::vector<BattleDigest>& digests);

// Two fighters of `character` on stage 0, both dealing double damage, the
// human on `humanSide` against the computer at `difficulty`, recorded from a
// fresh start on `seed` to the end menu, whose third item saves the replay
// (code kToReplaySave once the file is written).
struct VersusRecording {
  uint8_t character;
  uint8_t humanSide;
  uint8_t difficulty;
  uint32_t seed;
};
MatchOutcome RecordVersusMatch(const VersusRecording& recording);

// The file `path` played back from a fresh start on another seed, as the
// replay list starts a versus replay; nullopt when the match set-up refuses
// it.
std::optional<MatchOutcome> PlayBackVersusReplay(const char* path);

// The playback equal to its recording frame by frame through the knock-out
// (where the recording went on to the quotes and the end menu, the playback
// ends), with the same winner, life, rounds left and score.
void ExpectSameThroughKnockOut(const MatchOutcome& recorded, const MatchOutcome& played);

// Two computers, `player1` against `player2`, fight the attract demo's match
// on stage 0 at `difficulty`, from a fresh start on `seed`: both deal double
// damage and F3 as the fight begins leaves one round each, so the first
// knock-out ends the match. Recorded without a file up to the winner's lines.
struct ComputerMatchPlan {
  uint8_t player1;
  uint8_t player2;
  uint8_t difficulty;
  uint32_t seed;
};
struct RecordedComputerMatch {
  MatchOutcome outcome;
  ReplayStreams streams;  // what the recording left for its playback
};
RecordedComputerMatch RecordComputerMatch(const ComputerMatchPlan& plan);
// The same match set up again from a fresh start on another seed and played
// back from `streams`; it leaves at the knock-out.
MatchOutcome PlayBackComputerMatch(const ComputerMatchPlan& plan, const ReplayStreams& streams);

}  // namespace testsupport
