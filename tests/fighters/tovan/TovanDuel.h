#pragma once
#include <cstdint>
#include <vector>

#include "data/fighters/tovan/TovanPattern.h"
#include "fighters/tovan/FighterTovan.h"
#include "support/FighterDuel.h"

// Two tovan fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace tovantest {

using namespace testsupport::duelinput;
using testsupport::StillObject;

class Tovan : public testsupport::DuelFighter<FighterTovan, TovanPatternActions> {
 public:
  using DuelFighter::DuelFighter;
  // Parameter A of each live projectile of `action`, in spawn order.
  std::vector<float> ParametersA(int16_t action) const;
};

using Duel = testsupport::FighterDuel<Tovan>;

// Falling from a jump at `height`, not yet moving.
void StartFalling(Tovan& f, float height = 200.0f);

}  // namespace tovantest
