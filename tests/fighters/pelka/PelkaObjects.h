#pragma once
#include <vector>

#include "battle/fighter/Projectile.h"
#include "fighters/pelka/ProjectilePelka.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"
#include "PelkaDuel.h"

namespace pelkatest {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses the objects watch as long plain actions; the rest is the
// test fighter's table.
inline std::vector<PatternFileAction> ObjectActions(int frames = 40, uint16_t duration = 1) {
  return testsupport::ObjectTestActions({209, 210, 304, 305, 400, 402, 404, 700, 701, 703, 704, 705, 706, 707, 708,
                                         712, 713, 714, 715, 731, 751, 752, 761},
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
