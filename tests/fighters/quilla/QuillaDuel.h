#pragma once

#include "data/fighters/quilla/QuillaPattern.h"
#include "fighters/quilla/FighterQuilla.h"
#include "support/FighterDuel.h"

// Two quilla fighters on the class's own pattern table, driven frame by
// frame in the battle's order (testsupport::FighterDuel).
namespace quillatest {

using namespace testsupport::duelnames;
using Quilla = testsupport::DuelFighter<FighterQuilla, QuillaPatternActions>;
using Duel = testsupport::FighterDuel<Quilla>;

}  // namespace quillatest
