#pragma once

#include "data/fighters/berrit/BerritPattern.h"
#include "fighters/berrit/FighterBerrit.h"
#include "support/FighterDuel.h"

// Two berrit fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace berrittest {

using namespace testsupport::duelnames;
using Berrit = testsupport::DuelFighter<FighterBerrit, BerritPatternActions>;
using Duel = testsupport::FighterDuel<Berrit>;

// A berrit whose objects are its own, not still ones.
struct BerritOwner : Berrit {
  explicit BerritOwner(int8_t newSide) : Berrit(newSide, false) {}
};
using LiveDuel = testsupport::FighterDuel<BerritOwner>;

}  // namespace berrittest
