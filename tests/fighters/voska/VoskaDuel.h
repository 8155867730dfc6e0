#pragma once
#include "data/fighters/voska/VoskaPattern.h"
#include "fighters/voska/FighterVoska.h"
#include "support/FighterDuel.h"

// Two voska fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace voskatest {

using namespace testsupport::duelnames;
using Voska = testsupport::DuelFighter<FighterVoska, VoskaPatternActions>;
using Duel = testsupport::FighterDuel<Voska>;

}  // namespace voskatest
