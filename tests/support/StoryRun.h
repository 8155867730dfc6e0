#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "battle/scene/BattleDigest.h"

// A character's story on the default data set (DefaultDataGame), headless,
// where it asks most of the data: the sixth stage, whose opponent lies in
// wait as it opens, played through and played back from its saved file; and
// the final ending a won last stage leads to. The first stage is recorded
// and played back by the suite over every character, and a class's whole
// run of stages, blocks and endings is checked scene by scene on the story
// scene fixture.
namespace testsupport {

// The fight of a story stage frame by frame outside its dialogue, which a
// playback reads at skipping pace: phase, life, actions and projectiles, the
// hash and the clock left out.
std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests);

// Character `character`'s run started at the sixth stage (as the story's
// stage choice does), so that it has no continue to spend: the opponent is
// the run's own (`opponents`, by stage) or, where that class is missing, the
// one the set-up puts in its place, lying in 137 as the stage opens. Its
// scenes read through at a press of A every other frame and its rounds won
// by blows that each take one (the opponent keeps at most 1 of life), the
// stage goes on to its result with no action run past its frames and ends
// the run with a short ending. The saved file played back from a fresh start
// on another seed fights the same and scores the same.
void ExpectSixthStageWonAndPlayedBack(uint8_t character, const std::array<uint8_t, 10>& opponents);

// The run that won the last stage goes on to the final ending, and from it
// to the staff roll.
void ExpectFinalEndingLeadsToTheStaffRoll(uint8_t character);

}  // namespace testsupport
