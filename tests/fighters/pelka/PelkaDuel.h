#pragma once
#include <cstdint>

#include "data/fighters/pelka/PelkaPattern.h"
#include "fighters/pelka/FighterPelka.h"
#include "support/FighterDuel.h"

// Two pelka fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace pelkatest {

using namespace testsupport::duelinput;
using testsupport::StillObject;
using Pelka = testsupport::DuelFighter<FighterPelka, PelkaPatternActions>;
using Duel = testsupport::FighterDuel<Pelka>;

// Falling from a jump at `height`, not yet moving.
void StartFalling(Pelka& f, float height = 200.0f);

}  // namespace pelkatest
