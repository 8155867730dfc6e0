#pragma once
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"

// Every character whose class is built, one row each, for the suites that
// run on all of them (tests/fighters/EveryCharacterTest.cpp): a class that
// joins the game adds its row here, not a copy of the suites.
namespace testsupport {

struct BuiltCharacter {
  int id;
  FighterDescriptor descriptor;           // what the made fighter hands the base
  int firstOpponent;                      // its first story stage's opponent
  std::vector<int16_t> firstStageBlocks;  // the script blocks that stage plays
};

std::span<const BuiltCharacter> BuiltCharacters();

// "tovan", ...: a suite's case name for the row.
std::string CaseName(const BuiltCharacter& character);

// A row as the test framework prints a case's parameter: its name, not its
// bytes.
inline void PrintTo(const BuiltCharacter& character, std::ostream* out) { *out << CaseName(character); }

}  // namespace testsupport
