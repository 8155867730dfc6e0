#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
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
// presses nothing a playback reads, but may hold the recording's handicaps)
// and `afterSetUp` run once the fighters are loaded; nullopt when the match
// set-up refuses it.
std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int maxFrames, int index = 1,
                                               const SceneScript& script = {},
                                               const std::function<void()>& afterSetUp = {});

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

// A match as the select screens leave it: the game mode, `player1` against
// `player2` on stage `stage` at `difficulty`, from a fresh start on `seed`.
// Both sides deal double damage, for a shorter run; a mirror match puts
// player 2 in the second palette.
struct MatchPlan {
  uint8_t mode;
  uint8_t player1;
  uint8_t player2;
  uint8_t difficulty;
  uint8_t stage;
  uint32_t seed;
};
// The game state as `plan` has it from a fresh start on `seed`; the replay
// state is the caller's.
void SetUpGame(const MatchPlan& plan, uint32_t seed);

// Every action that ran past its frames in the battle so far, as a failure.
void ExpectNoMissingFrames();

// The match of `plan` recorded with the human sides `humans` on
// OneRoundThenSave until the scene leaves (at most `maxFrames`), the replay
// saved from the end menu ("replay\replay000.rep" in a fresh folder): code
// kToReplaySave once the file is written.
MatchOutcome RecordSavedMatch(const MatchPlan& plan, uint8_t humans, int maxFrames);

// Past the knock-out: the winner's lines, or the end of a playback whose
// streams ran out there.
bool KnockedOut(const BattleScene& battle);

// Two computers in the attract demo's match of `plan` (mode MODE_DEMO), one
// round a side (F3 as the fight begins) and neither keeping more than a
// quarter of the full life while they fight: recorded without a file to its
// knock-out, it reaches it with no action running past its frames, and the
// streams it left, played back from a fresh start on another seed, end it
// the same frame by frame, with the same life, rounds left and score.
void ExpectComputerMatchPlaysBack(const MatchPlan& plan, int maxFrames);

// The four difficulties as the cases of a class's computer matches (so that
// they run side by side), each named by its number.
inline auto EachDifficulty() {
  return testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD, DIFFICULTY_EXTREME);
}
std::string DifficultyName(const testing::TestParamInfo<uint8_t>& info);

// The match of `plan` recorded and saved as RecordSavedMatch does, to a
// knock-out with no action running past its frames; the file played back
// from a fresh start on another seed, as the replay list starts it, keeps in
// step through the knock-out and returns to the replay list.
void ExpectVersusMatchPlaysBackFromItsFile(const MatchPlan& plan, uint8_t humans, int maxFrames);

}  // namespace testsupport
