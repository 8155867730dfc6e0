#pragma once
#include <cstdint>
#include <vector>

#include "VoskaDuel.h"
#include "fighters/voska/ProjectileVoska.h"
#include "support/ObjectsFixture.h"

namespace voskatest {

// A voska with her own objects on her own animations.
struct VoskaOwner : Voska {
  explicit VoskaOwner(int8_t newSide) : Voska(newSide, false) {}
};

// Two voskas facing each other; player 1's objects are spawned and updated
// by hand.
struct VoskaObjects : testsupport::ObjectsTest<VoskaOwner> {
  Projectile* Spawn(int16_t action, float a = 0.0f, float b = 0.0f, float atY = 100.0f, int8_t facing = 1) {
    return SpawnObject(action, 480.0f, atY, a, b, facing);
  }
  // The objects of `action` put out during the last update: none of them has
  // run its first update, which sets its render block up.
  std::vector<const Projectile*> Fresh(int16_t action) const {
    std::vector<const Projectile*> fresh;
    for (const Projectile* p : Live(action))
      if (p->renderBlockOn == 0) fresh.push_back(p);
    return fresh;
  }
};

}  // namespace voskatest
