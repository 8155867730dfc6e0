#pragma once

#include "GaddoDuel.h"
#include "battle/fighter/Projectile.h"
#include "fighters/gaddo/ProjectileGaddo.h"
#include "support/ObjectsFixture.h"

namespace gaddotest {

// A gaddo fighter on his pattern whose objects are his own.
class GaddoOwner : public Gaddo {
 public:
  explicit GaddoOwner(int8_t newSide) : Gaddo(newSide, false) {}
};

// Two such fighters facing each other; player 1's objects are spawned and
// updated by hand.
struct GaddoObjects : testsupport::ObjectsTest<GaddoOwner> {
  // As the moves spawn them: the spawn record's angle and speed, then the
  // spawn.
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float angle = 0.0f, float speed = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, angle, speed, facing, layer);
  }
};

}  // namespace gaddotest
