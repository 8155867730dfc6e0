#pragma once
#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"

// Tovan's animations ("data\character\tovan\tovan.pat"): every action of the
// fighter and of its shots and objects, with the frames, durations, boxes,
// hit data and cancel levels its action code counts on. The default data set
// stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> TovanPatternActions();

// The size of the table the file declares.
constexpr uint32_t kTovanPatternTableSize = 1000;

// The cancel levels of the families of actions: a move may interrupt an
// action whose cancel level is at most its own move level.
enum : uint16_t {
  TOVAN_LEVEL_MOVEMENT = 5,   // dashes, high jumps and air dashes
  TOVAN_LEVEL_NORMAL = 10,    // body attacks; the light ones chain into them
  TOVAN_LEVEL_SHOT = 12,      // shots of the normal attacks
  TOVAN_LEVEL_SPECIAL = 20,   // cancel the normals that connected
  TOVAN_LEVEL_STOCK = 25,     // the stock move, also out of a special's recovery
  TOVAN_LEVEL_CARD = 30,      // declarations and card attacks cancel specials
  TOVAN_LEVEL_GUARD_CUT = 40, // only the guard-cancelling stock move 596 cuts a guard
  TOVAN_LEVEL_CARD_END = 60,  // what a card attack's own frames demand
  TOVAN_LEVEL_LOCKED = 90,    // reactions: nothing cuts them
};
