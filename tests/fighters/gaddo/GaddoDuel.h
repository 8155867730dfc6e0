#pragma once

#include "data/fighters/gaddo/GaddoPattern.h"
#include "fighters/gaddo/FighterGaddo.h"
#include "support/FighterDuel.h"

// Two gaddo fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace gaddotest {

using namespace testsupport::duelnames;
using Gaddo = testsupport::DuelFighter<FighterGaddo, GaddoPatternActions>;
using Duel = testsupport::FighterDuel<Gaddo>;

}  // namespace gaddotest
