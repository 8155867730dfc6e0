#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "fighters/fennar/ProjectileFennar.h"
#include "support/ObjectsFixture.h"
#include "FennarDuel.h"

namespace fennartest {

// A fennar whose objects are fennar's own, on its own default animations:
// the objects' rules count on the frames those give them.
struct FennarOwner : Fennar {
  explicit FennarOwner(int8_t newSide) : Fennar(newSide, false) {}
};

// Two fennars facing each other; player 1's objects are spawned and updated
// by hand.
struct FennarObjects : testsupport::ObjectsTest<FennarOwner> {
  FennarObjects() {
    p1.viewLeft = 160.0f;
    p1.viewRight = 1120.0f;
    p1.viewTop = 480.0f;
    p1.cardTimer = 500;
  }
  // Updates until `p` is gone, at most `limit`; the updates it lived.
  int RunUntilGone(const Projectile* p, int limit = 2000) {
    int updates = 0;
    while (Alive(p) && updates < limit) {
      Run();
      ++updates;
    }
    return updates;
  }
};

}  // namespace fennartest
