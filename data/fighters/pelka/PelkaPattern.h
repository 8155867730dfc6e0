#pragma once
#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/FighterPatternRows.h"

// Pelka's animations ("data\character\pelka\pelka.pat"): every action of the
// fighter and of her shots, options and card objects, with the frames,
// durations, boxes, hit data and levels her action code counts on. Her
// cancel levels are the shared ladder (PATTERN_LEVEL_...). The default data
// set stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> PelkaPatternActions();

// The size of the table the file declares.
constexpr uint32_t kPelkaPatternTableSize = 1000;
