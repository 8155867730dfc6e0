#pragma once

#include "data/fighters/caspen/CaspenPattern.h"
#include "fighters/caspen/FighterCaspen.h"
#include "support/FighterDuel.h"

// Two caspen fighters on the class's own pattern table, driven frame by
// frame in the battle's order (testsupport::FighterDuel).
namespace caspentest {

using namespace testsupport::duelnames;
using Caspen = testsupport::DuelFighter<FighterCaspen, CaspenPatternActions>;
using Duel = testsupport::FighterDuel<Caspen>;

}  // namespace caspentest
