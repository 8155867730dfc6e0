#pragma once

#include "data/fighters/pelka/PelkaPattern.h"
#include "fighters/pelka/FighterPelka.h"
#include "support/FighterDuel.h"

// Two pelka fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace pelkatest {

using namespace testsupport::duelnames;
using Pelka = testsupport::DuelFighter<FighterPelka, PelkaPatternActions>;
using Duel = testsupport::FighterDuel<Pelka>;

}  // namespace pelkatest
