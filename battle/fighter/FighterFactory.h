#pragma once
#include <memory>

class Fighter;

// The fighter class of each character id (0 to 10). The battle names no
// fighter class: the table that joins ids to classes lives with the classes.
// An id whose class is not part of the program gives no fighter.
std::unique_ptr<Fighter> CreateFighter(int characterId);

// Whether CreateFighter gives a fighter for this id.
bool IsFighterBuilt(int characterId);

// Tests play a character with a class of their own: while a maker stands in
// for an id, the id counts as built and CreateFighter calls the maker. Null
// gives the id back to its own class (or to none).
using FighterMaker = std::unique_ptr<Fighter> (*)();
void SetFighterStandIn(int characterId, FighterMaker maker);
