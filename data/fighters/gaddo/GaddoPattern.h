#pragma once
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderFighter.h"

// Gaddo's rows on the placeholder-fighter kit: his colours, shots and
// animations.
extern const FighterRows kGaddoRows;

// His animations ("data\character\gaddo\gaddo.pat"): every action of the
// fighter and of his shots and card objects, with the frames, durations,
// boxes, hit data and levels his action code counts on. The default data set
// stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> GaddoPatternActions();
