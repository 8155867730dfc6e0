#pragma once
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderFighter.h"

// Lotrin's rows on the placeholder-fighter kit: its colours, shots and
// animations.
extern const FighterRows kLotrinRows;

// Its animations ("data\character\lotrin\lotrin.pat"): every action of the
// fighter and of its shots, rings and card objects, with the frames,
// durations, boxes, hit data and levels its action code counts on. The
// default data set stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> LotrinPatternActions();
