#pragma once
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderFighter.h"

// Caspen's rows on the placeholder-fighter kit: her colours, shots and
// animations.
extern const FighterRows kCaspenRows;

// Her animations ("data\character\caspen\caspen.pat"): every action of the
// fighter and of her shots, glows and card objects, with the frames,
// durations, boxes, hit data and levels her action code counts on. The
// default data set stores them; tests load them into a fighter the same way.
std::vector<PatternFileAction> CaspenPatternActions();
