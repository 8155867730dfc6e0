#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "support/ArchiveBuilder.h"
#include "support/TestFighter.h"

namespace testsupport {

// The test fighter playing a character: it knows which one it was made for.
// A test may give every stand-in made from now on its hooks, through onMade.
class StandInFighter : public TestFighter {
 public:
  explicit StandInFighter(int characterId) : character(characterId) {
    if (onMade) onMade(*this);
  }
  int character;
  static inline std::function<void(StandInFighter&)> onMade;
};

// While it lives, the test fighter stands in for these characters (all
// eleven by default), so that the match set-up, the select screen and the
// replays treat them as built; afterwards the ids are given back and the
// stand-ins' hooks dropped.
class FighterStandInScope {
 public:
  FighterStandInScope();
  explicit FighterStandInScope(std::initializer_list<int> characters);
  ~FighterStandInScope();
  FighterStandInScope(const FighterStandInScope&) = delete;
  FighterStandInScope& operator=(const FighterStandInScope&) = delete;

 private:
  std::vector<int> characters_;
};

// The character a fighter made through the factory stands in for; -1 for
// none (or another class).
int StandInCharacter(const Fighter* fighter);

// The test pattern under the name the test fighter's LoadData reads it by
// (mount "datab"), so that a stand-in keeps its actions once loaded.
FixtureEntry StandInPatternEntry();

}  // namespace testsupport
