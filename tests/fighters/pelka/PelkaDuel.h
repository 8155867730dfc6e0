#pragma once
#include <cstdint>

#include "battle/fighter/FighterValues.h"
#include "data/PelkaPattern.h"
#include "fighters/pelka/FighterPelka.h"
#include "support/FighterDuel.h"

// Two pelka fighters on the class's own pattern table, driven frame by frame
// in the battle's order (testsupport::FighterDuel).
namespace pelkatest {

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
using Pelka = testsupport::DuelFighter<FighterPelka, PelkaPatternActions>;
using Duel = testsupport::FighterDuel<Pelka>;

// Falling from a jump at `height`, not yet moving.
void StartFalling(Pelka& f, float height = 200.0f);

}  // namespace pelkatest
