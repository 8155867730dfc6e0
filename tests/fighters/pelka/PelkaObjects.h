#pragma once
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
  return testsupport::ObjectPatternActions({209u, 210u, 304u, 305u, 400u, 402u, 404u, 700u, 701u, 703u, 704u, 705u,
                                            706u, 707u, 708u, 712u, 713u, 714u, 715u, 731u, 751u, 752u, 761u},
                                           frames, duration);
}

// A pelka whose objects are pelka's own, on the table of actions given
// (by default the plain one above), back at her round start.
inline void UseActions(Pelka& fighter, const std::vector<PatternFileAction>& actions = ObjectActions()) {
  testsupport::UseObjectActions(fighter, actions);
}

// A pelka with her own objects, on the plain table of actions.
struct PelkaOwner : Pelka {
  explicit PelkaOwner(int8_t newSide) : Pelka(newSide, false) { UseActions(*this); }
};

// Two pelkas facing each other; player 1's objects are spawned and updated
// by hand.
struct PelkaObjects : testsupport::ObjectsTest<PelkaOwner> {};

}  // namespace pelkatest
