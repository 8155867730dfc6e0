#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "engine/Scene.h"

// A whole story run of one character on the default data set (a
// DefaultDataGame must live), headless, as the loading, battle and ending
// scenes play it: stage after stage against the opponents the class chooses
// from those the program has, then the ending the run reaches; and the
// replay of the run saved at its end, played back stage by stage.
//
// Player 1 lets the lines pass (Ctrl, as a playback lets them, so that the
// recording and its playback last alike) and fights clumsily; so that a run
// costs little, every blow of player 1 fells the opponent's card entry at
// once, the opponent's blows do no harm, and no pixel is drawn. The run so
// always goes on to the final ending, through every card entry of every
// stage.
namespace testsupport {

// The battle scene leaves a story stage for its result with this code.
inline constexpr SceneCode kStoryStageToResult = 0xFF06;

// What a stage showed as it was set up, and how it ended.
struct StoryStageSeen {
  int stage = 0;             // g_storyStage
  int opponent = -1;         // side 2's character
  int stageId = -1;          // the background set up
  int fadeAlpha = -1;        // the screen's fade as the battle opens
  bool cameraFixed = false;  // the fixed camera as the battle opens
  float cameraY = 0.0f;
  int16_t opponentLife = 0;   // side 2's life as the battle opens
  int16_t firstCardLife = 0;  // the life of its first card entry
  int entries = 0;            // card entries of its list
  SceneCode code = 0;         // how the battle scene left
  int nextStage = 0;          // player 1's storyStage afterwards
  std::vector<BattleDigest> digests;
};

struct StoryRunSeen {
  std::vector<StoryStageSeen> stages;
  int endingStage = 0;
  SceneCode endingCode = 0;  // how the ending scene left (0: it did not)
  std::vector<int16_t> endingBlocks;
};

// The ending player 1's run reached, each line read at a press of A, until
// the ending scene leaves; the code it leaves with. `blocks`, when given,
// takes the script blocks played, in order.
SceneCode PlayEnding(std::vector<int16_t>* blocks = nullptr);

// The run of `character` at `difficulty` from stage 1, recorded on `seed`;
// the replay is saved at its end as the first replay of the game folder.
StoryRunSeen RecordStoryRun(uint8_t character, uint8_t difficulty, uint32_t seed);

// The replay at `path` played back from a fresh start on another seed, its
// matches one after another as the replay list plays a story replay: each
// stage's digests.
std::vector<std::vector<BattleDigest>> PlayBackStoryRun(const char* path, int stages);

// How a stage of the class's table opens: its background, the screen's fade
// and the fixed camera's height.
struct StoryStageOpening {
  int stageId;
  int fadeAlpha;
  float cameraY;
};

// The run went through stages 1 to 7, each opening as `openings` says (by
// stage), against the opponents of `opponents` (the class's table by stage;
// one the program lacks is stood in for by another of the table), each with
// the life of its first card entry, and on into the final ending.
void ExpectStoryStages(const StoryRunSeen& run, std::span<const uint8_t> opponents,
                       std::span<const StoryStageOpening> openings);
// The playback's stages equal the recording's, frame by frame.
void ExpectStoryPlaybackFollows(const StoryRunSeen& run, const std::vector<std::vector<BattleDigest>>& played);

}  // namespace testsupport
