#pragma once
#include <vector>

#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderFighter.h"

// Voska's rows on the placeholder-fighter kit: her colours, shots and
// animations.
extern const FighterRows kVoskaRows;

// Her animations ("data\character\voska\voska.pat"): every action of the
// fighter and of her shooters, throws, card objects and the story computer's
// card objects, with the frames, durations, boxes, hit data and levels her
// action code counts on. The default data set stores them; tests load them
// into a fighter the same way.
std::vector<PatternFileAction> VoskaPatternActions();
