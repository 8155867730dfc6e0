#pragma once
#include <cstdint>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "engine/Scene.h"

// A character's whole story run on the default data set (DefaultDataGame),
// headless, as the game's scenes take it from stage to stage: each battle
// stage set up by the match set-up against the opponent its class chooses
// (a missing class skipped, as the set-up does), its scenes read through and
// its fight won by a clumsy human, then the ending the run reaches (the
// result scenes between stages, which only add to the score, are left out).
// The run is recorded and saved as a replay file, and that file plays its
// stages back.
//
// So that a clumsy human wins every stage in few frames, the opponent keeps
// only its last card, which one blow breaks, and its blows deal no damage,
// in the recording and in its playback alike.
namespace testsupport {

// The fight of a story stage frame by frame outside its dialogue, which a
// playback reads at skipping pace: phase, life, actions and projectiles, the
// hash and the clock left out.
std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests);

struct StoryRunStage {
  int stage = 0;     // the story stage fought
  int opponent = 0;  // the character met there
  SceneCode code = 0;
  std::vector<BattleDigest> fight;  // FightFrames of the stage
  int32_t score = 0;                // player 1's as the stage ends
};

struct StoryRun {
  std::vector<StoryRunStage> stages;
  int endingStage = 0;      // the stage the ending scene showed (0: none)
  SceneCode endingCode = 0;  // where the ending left for
  bool saved = false;        // the replay file was written
};

// Character `character`'s run at `difficulty` from stage 1, recorded from a
// fresh start on `seed` through its ending, then saved under the first free
// "replay\replayNNN.rep" (replay000.rep in a fresh folder).
StoryRun RecordStoryRun(int character, uint8_t difficulty, uint32_t seed);

// The replay file `path` played back stage by stage from a fresh start on
// another seed, as the replay list starts it, to its last match.
StoryRun PlayBackStoryRun(const char* path);

}  // namespace testsupport
