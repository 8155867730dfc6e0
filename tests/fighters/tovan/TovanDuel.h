#pragma once
#include <cstdint>
#include <vector>

#include "battle/fighter/FighterValues.h"
#include "data/TovanPattern.h"
#include "fighters/tovan/FighterTovan.h"
#include "support/FighterDuel.h"

// Two tovan fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace tovantest {

// Raw input bytes of player 1, who faces right.
constexpr uint8_t N = 0;
constexpr uint8_t F = INPUT_RIGHT;
constexpr uint8_t B = INPUT_LEFT;
constexpr uint8_t U = INPUT_UP;
constexpr uint8_t D = INPUT_DOWN;
constexpr uint8_t A = INPUT_A;
constexpr uint8_t Bt = INPUT_B;
constexpr uint8_t C = INPUT_C;
constexpr uint8_t Dt = INPUT_D;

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
