#pragma once
#include <memory>

class Fighter;

// The fighter class of each character id (0 to 10). The battle names no
// fighter class: the table that joins ids to classes lives with the classes.
// An id whose class is not part of the program gives no fighter.
std::unique_ptr<Fighter> CreateFighter(int characterId);

// Whether CreateFighter gives a fighter for this id.
bool IsFighterBuilt(int characterId);
