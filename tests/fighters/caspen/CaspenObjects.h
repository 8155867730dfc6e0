#pragma once
#include <vector>

#include "CaspenDuel.h"
#include "battle/fighter/Projectile.h"
#include "battle/objects/PatternFile.h"
#include "fighters/caspen/ProjectileCaspen.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"

namespace caspentest {

// Every object action 800..998 as `frames` frames of `duration` ticks, and
// the owner poses her objects watch as long plain actions.
inline std::vector<PatternFileAction> ObjectActions(int frames = 40, uint16_t duration = 1) {
  return testsupport::ObjectTestActions({150u, 154u, 158u, 304u, 307u, 309u, 310u, 502u, 503u, 504u, 510u, 511u,
                                            600u, 700u, 703u, 705u, 708u, 709u, 741u, 751u, 752u, 753u},
                                           frames, duration);
}

// A caspen whose objects are caspen's own, on the table of actions given
// (by default the plain one above), back at her round start.
inline void UseActions(Caspen& fighter, const std::vector<PatternFileAction>& actions = ObjectActions()) {
  testsupport::UseObjectActions(fighter, actions);
}

struct CaspenOwner : Caspen {
  explicit CaspenOwner(int8_t newSide) : Caspen(newSide, false) { UseActions(*this); }
};

// Two caspens facing each other; player 1's objects are spawned and updated
// by hand.
struct CaspenObjects : testsupport::ObjectsTest<CaspenOwner> {};

}  // namespace caspentest
