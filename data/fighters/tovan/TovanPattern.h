#pragma once
#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/FighterPatternRows.h"

// Tovan's animations ("data\character\tovan\tovan.pat"): every action of the
// fighter and of its shots and objects, with the frames, durations, boxes,
// hit data and cancel levels its action code counts on. The default data set
// stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> TovanPatternActions();

// The size of the table the file declares.
constexpr uint32_t kTovanPatternTableSize = 1000;

// Tovan's cancel levels are the shared ladder of every fighter's table.
enum : uint16_t {
  TOVAN_LEVEL_MOVEMENT = PATTERN_LEVEL_MOVEMENT,
  TOVAN_LEVEL_NORMAL = PATTERN_LEVEL_NORMAL,
  TOVAN_LEVEL_SHOT = PATTERN_LEVEL_SHOT,
  TOVAN_LEVEL_SPECIAL = PATTERN_LEVEL_SPECIAL,
  TOVAN_LEVEL_STOCK = PATTERN_LEVEL_STOCK,
  TOVAN_LEVEL_CARD = PATTERN_LEVEL_CARD,
  TOVAN_LEVEL_GUARD_CUT = PATTERN_LEVEL_GUARD_CUT,
  TOVAN_LEVEL_CARD_END = PATTERN_LEVEL_CARD_END,
  TOVAN_LEVEL_LOCKED = PATTERN_LEVEL_LOCKED,
};
