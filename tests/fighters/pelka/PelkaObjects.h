#pragma once
#include <span>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "battle/objects/PatternFile.h"
#include "fighters/pelka/ProjectilePelka.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"
#include "PelkaDuel.h"

namespace pelkatest {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses the objects watch as long plain actions; the rest is the
// test fighter's table.
inline std::vector<PatternFileAction> ObjectActions(int frames = 40, uint16_t duration = 1) {
  std::vector<PatternFileAction> actions;
  for (PatternFileAction& a : testsupport::TestPatternActions())
    if (a.number < 800) actions.push_back(std::move(a));
  for (uint32_t n : {209u, 210u, 304u, 305u, 400u, 402u, 404u, 700u, 701u, 703u, 704u, 705u, 706u, 707u, 708u,
                     712u, 713u, 714u, 715u, 731u, 751u, 752u, 761u})
    actions.push_back(testsupport::TestAction(n, 30, 4));
  for (uint32_t n = 800; n <= 998; ++n) actions.push_back(testsupport::TestAction(n, frames, duration));
  return actions;
}

// A pelka whose objects are pelka's own, on the table of actions given
// (by default the plain one above), back at her round start.
inline void UseActions(Pelka& fighter, const std::vector<PatternFileAction>& actions = ObjectActions()) {
  fighter.projectiles->Clear();
  const std::vector<uint8_t> file = testsupport::TestPatternFile(actions);
  ReadPatternFile(std::span<const uint8_t>(file), &fighter.actions);
  fighter.ResetForRound();
}

// A pelka with her own objects, on the plain table of actions.
struct PelkaOwner : Pelka {
  explicit PelkaOwner(int8_t newSide) : Pelka(newSide, false) { UseActions(*this); }
};

// Two pelkas facing each other; player 1's objects are spawned and updated
// by hand.
struct PelkaObjects : testsupport::ObjectsTest<PelkaOwner> {
  // As the moves spawn them: the spawn record's first words, then the spawn.
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float a = 0.0f, float b = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, a, b, facing, layer);
  }
};

}  // namespace pelkatest
