#pragma once

#include "data/fighters/lotrin/LotrinPattern.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "support/FighterDuel.h"

// Two lotrin fighters on the class's own pattern table, driven frame by
// frame in the battle's order (testsupport::FighterDuel).
namespace lotrintest {

using namespace testsupport::duelnames;
using Lotrin = testsupport::DuelFighter<FighterLotrin, LotrinPatternActions>;
using Duel = testsupport::FighterDuel<Lotrin>;

}  // namespace lotrintest
