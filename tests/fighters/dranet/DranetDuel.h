#pragma once
#include <cstdint>

#include "data/fighters/dranet/DranetPattern.h"
#include "fighters/dranet/FighterDranet.h"
#include "support/FighterDuel.h"

// Two dranet fighters on the class's own pattern table, driven frame by
// frame in the battle's order (testsupport::FighterDuel).
namespace dranettest {

using namespace testsupport::duelinput;
using testsupport::StillObject;
using Dranet = testsupport::DuelFighter<FighterDranet, DranetPatternActions>;
using Duel = testsupport::FighterDuel<Dranet>;

// Falling from a jump at `height` under her jumps' gravity, not yet moving.
void StartFalling(Fighter& f, float height = 200.0f);

// Frames of `duel` until player 1 is in none of `through` (at most `limit`);
// the frames played.
int PlayThrough(Duel& duel, std::initializer_list<int16_t> through, int limit = 2000);

}  // namespace dranettest
