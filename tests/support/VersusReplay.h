#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "engine/Scene.h"

// A versus-computer match of one character against itself on the default
// data set (DefaultDataGame), a clumsy human on one side, recorded to its end
// and saved as a replay file; and that file played back from a fresh start,
// as the replay list starts a versus replay.
namespace testsupport {

// The replay save scene, where a recording that ends by the end menu's third
// item leaves.
inline constexpr SceneCode kToReplaySaveScene = 0x2207;

struct VersusOutcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
  int32_t score[2] = {};
};

class MatchDriver;
// What the match the driver ran left, with the scene code it ended on.
VersusOutcome OutcomeOf(MatchDriver& driver, SceneCode code);

struct VersusMatch {
  uint8_t character;
  uint8_t humanSide;
  uint8_t difficulty;
};

// Two fighters of the match's character on stage 0, the human (F3 once, for
// one round each, then fighting clumsily, A through the winner's lines and
// the end menu's third item, which saves) against the computer, recorded from
// a fresh start on `seed` with both sides dealing double damage. The file is
// "replay\replay000.rep" for the first recording of a game folder.
VersusOutcome RecordVersusMatch(const VersusMatch& match, uint32_t seed);
// The replay at `path` played back from a fresh start on another seed;
// nullopt when the match set-up refuses it.
std::optional<VersusOutcome> PlayBackVersusReplay(const char* path);
// The frame counter of the first frame in the knock-out phase, or -1.
int KnockOutFrame(const std::vector<BattleDigest>& digests);
// The playback back at the replay list, equal to the recording frame by
// frame through the knock-out (where the recording went on to the quotes and
// the end menu, the playback leaves), with the same winner, lives and rounds.
void ExpectPlaybackFollowsTheRecording(const VersusOutcome& recorded, const VersusOutcome& played);

}  // namespace testsupport
