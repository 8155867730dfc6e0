#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "support/BattleMatchDriver.h"

// Whole matches on the default data recorded as the game records them and
// played back: what a match leaves, the human of a recorded versus match,
// and the comparison of a playback with its recording.
namespace testsupport {

// What a played match leaves: the digest of every frame and the fighters'
// last state.
struct MatchOutcome {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  int8_t winnerSide = -1;
  int16_t life[2] = {};
  int8_t roundsLeft[2] = {};
  int32_t score[2] = {};
};

// The match set up in g_player1 and g_player2 from a new scene until it
// leaves or `until` holds (at most `maxFrames`), drawn at half rate, with
// the script's keys.
MatchOutcome PlayMatch(MatchDriver& driver, int maxFrames, const MatchDriver::Script& script = {},
                       const MatchDriver::Condition& until = {});

// The scene's frame counter at the knock-out, -1 for none.
int KnockOutFrame(const std::vector<BattleDigest>& digests);

// A clumsy human in a recorded match on side `side`: takes a round off both
// sides with F3 as the fight begins, so that the first knock-out ends the
// match, then fights clumsily; after it A through the winner's lines, and in
// the end menu down to its third item and A, which saves the replay.
MatchDriver::Keys RecordingHumanKeys(const BattleScene& battle, int frame, int side);

// A versus-computer match: the characters of both sides, the human's side,
// the difficulty, both sides' damage index and the stage.
struct VersusRecording {
  uint8_t characters[2];
  uint8_t humanSide;
  uint8_t difficulty;
  uint8_t damageIndex;
  uint8_t stage;
};

// The scene code of the end menu's third item, which saves the replay.
constexpr SceneCode kToReplaySave = 0x2207;

// The match recorded from a fresh start on `seed` to the end menu, whose
// third item saves the replay: the file written (the code is 0 when the
// recorder could not begin or save, or the match not be set up).
MatchOutcome RecordVersusMatch(const VersusRecording& match, uint32_t seed, int maxFrames);

// The replay file `path` played back from a fresh start on another seed, as
// the replay list starts a versus replay; nullopt when the match set-up
// refuses it.
std::optional<MatchOutcome> PlayBackReplayFile(const char* path, int maxFrames);

// The playback equal to its recording frame by frame through the knock-out
// (where the recording went on to the quotes and the end menu, the playback
// ends), with the same winner, life and rounds left.
void ExpectPlaybackFollows(const MatchOutcome& played, const MatchOutcome& recorded);

}  // namespace testsupport
