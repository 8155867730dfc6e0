#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/Scene.h"
#include "support/BattleMatchDriver.h"
#include "support/MatchReplay.h"

// A character's story stages on the default data set (DefaultDataGame),
// headless: a run started at a stage as the story's stage choice does (so
// that it has no continue to spend), its scenes read through and its rounds
// won at the first blow, recorded; its file played back; and the ending the
// run goes on to.
namespace testsupport {

// Where a won story battle leaves for the stage result.
constexpr SceneCode kToStoryResult = 0xFF06;

// A run of `character` started at `stage` from a fresh start on a seed of
// the stage, at Normal, recorded.
void StartStoryRun(uint8_t character, int stage);

// Player 1 in a story battle: A in every other frame through the scenes and
// in every sixth in the fight, walking toward the opponent while it is out
// of reach; the opponent keeps at most 1 of life, so that any blow takes its
// round.
MatchDriver::Keys ReadAndJab(const BattleScene& battle, int frame);
// The same cap on the opponent's life with no keys, for a playback.
MatchDriver::Keys CapOpponentLife(const BattleScene& battle, int frame);

// What a story fight shows frame by frame outside its scenes: a playback
// reads the scenes at skipping pace, so only the fight is the same.
using StoryFightFrame = std::tuple<int8_t, int16_t, int16_t, int16_t, int16_t, uint32_t>;
std::vector<StoryFightFrame> FightOf(const std::vector<BattleDigest>& digests);

// The replay file the run saved, "replay\replay000.rep", set up for
// playback of its first match from a fresh start on `seed`, as the replay
// list starts it; false when the set-up refuses it.
bool SetUpStoryPlayback(uint32_t seed);

// The ending the won run goes on to, its lines read, until it leaves: the
// code it leaves with.
SceneCode PlayStoryEnding();

// A run of `character` (whose story meets `opponents`, by stage) started at
// `stage` on the default data set: the opponent is the stage's own or, where
// that class is missing, the one the set-up puts in its place; `atOpening`
// looks at the battle as it opens. Its scenes read through and its rounds won
// by ReadAndJab, it goes on to the stage result with every round of the
// opponent taken, no action run past its frames and a score;
// `afterRecording` looks at the run then (the ending it goes to). The saved
// file, played back from a fresh start on another seed, meets the same
// opponent, fights the same and scores the same.
void ExpectStoryStageWonAndPlayedBack(uint8_t character, const std::array<uint8_t, 10>& opponents, int stage,
                                      const std::function<void()>& atOpening,
                                      const std::function<void()>& afterRecording);

// A run of `character` that won the last stage goes on to the final
// ending, and from it to the staff roll.
void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character);

}  // namespace testsupport
