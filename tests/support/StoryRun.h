#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "support/BattleMatchDriver.h"
#include "support/MatchReplay.h"

// A character's story played headless on the default data set (a
// DefaultDataGame), stage after stage as the loading scene sets them up,
// against the opponents the game chooses among the classes there are, on to
// the ending the run reaches; and its stages played back from the replay
// file the run kept.
namespace testsupport {

// A battle stage of a story run: where it was, whom it met, and how it ended.
struct StoryStagePlayed {
  uint8_t stage = 0;
  uint8_t opponent = 0;
  uint8_t ground = 0;
  int8_t rounds = 0;  // the opponent's, as the stage began
  MatchOutcome outcome;
  int8_t nextStage = 0;  // player 1's story stage afterwards
};

// Player 1 in a story battle: A at each line of the scenes, and in the fight
// a walk towards the screen's right with a strike (A) every 8 frames and a
// shot (C) every 24, so that the rounds fall quickly.
MatchDriver::Keys StoryPlayerKeys(const BattleScene& battle, int frame);

// The stage the game state and player 1 stand at (g_storyStage, or
// g_storyStartStage to start there), set up as the loading scene does it and
// played by StoryPlayerKeys until the scene leaves. Player 1's blows weigh
// `strength` times their damage and the opponent's a `strength`th: the script
// must win, and the fight is not what a run checks. nullopt when the set-up
// refuses.
std::optional<StoryStagePlayed> PlayStoryStage(float strength);

// The ending player 1's run has reached, set up as the loading scene does it
// and read through with A at each line: the ending scene's last code (0: it
// did not leave within `maxFrames`).
SceneCode PlayStoryEnding(int maxFrames = 20000);

// Match `index` of the replay file `path` played back from a fresh start on
// `seed`, as the replay list starts it, the blows weighed by `strength` as in
// the recording; nullopt when the match set-up refuses it.
std::optional<MatchOutcome> PlayBackStoryStage(const char* path, int index, uint32_t seed, float strength);

// The digests of a story battle outside its dialogue, without hash and frame
// counter: a playback reads the dialogue at skipping pace, so only the fight
// is the same.
std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests);

}  // namespace testsupport
