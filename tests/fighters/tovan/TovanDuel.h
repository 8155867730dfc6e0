#pragma once

#include "data/fighters/tovan/TovanPattern.h"
#include "fighters/tovan/FighterTovan.h"
#include "support/FighterDuel.h"

// Two tovan fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace tovantest {

using namespace testsupport::duelnames;
using Tovan = testsupport::DuelFighter<FighterTovan, TovanPatternActions>;
using Duel = testsupport::FighterDuel<Tovan>;

}  // namespace tovantest
