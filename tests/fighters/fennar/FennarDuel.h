#pragma once

#include "data/fighters/fennar/FennarPattern.h"
#include "fighters/fennar/FighterFennar.h"
#include "support/FighterDuel.h"

// Two fennar fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace fennartest {

using namespace testsupport::duelnames;
using Fennar = testsupport::DuelFighter<FighterFennar, FennarPatternActions>;
using Duel = testsupport::FighterDuel<Fennar>;

// A duel whose fighters put out fennar's own objects.
struct OwnObjectsDuel : Duel {
  explicit OwnObjectsDuel(float apart = 320.0f) : Duel(apart, false) {}
};

}  // namespace fennartest
