#pragma once

#include "data/fighters/dranet/DranetPattern.h"
#include "fighters/dranet/FighterDranet.h"
#include "support/FighterDuel.h"

// Two dranet fighters on the class's own pattern table, driven frame by
// frame in the battle's order (testsupport::FighterDuel).
namespace dranettest {

using namespace testsupport::duelnames;
using Dranet = testsupport::DuelFighter<FighterDranet, DranetPatternActions>;
using Duel = testsupport::FighterDuel<Dranet>;

// Falling from one of her jumps at `height`, under its gravity.
inline void FallingFromHerJump(Fighter& f, float height) {
  StartFalling(f, height);
  f.gravity = 0.7f;
}

}  // namespace dranettest
