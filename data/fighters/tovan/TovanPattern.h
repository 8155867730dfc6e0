#pragma once
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderFighter.h"

// Tovan's rows on the placeholder-fighter kit: its colours, shots and
// animations.
extern const FighterRows kTovanRows;

// Its animations ("data\character\tovan\tovan.pat"): every action of the
// fighter and of its shots and objects, with the frames, durations, boxes,
// hit data and cancel levels its action code counts on. The default data set
// stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> TovanPatternActions();
