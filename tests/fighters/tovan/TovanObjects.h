#pragma once
#include <memory>

#include "TovanDuel.h"
#include "battle/fighter/Projectile.h"
#include "engine/Trig.h"
#include "fighters/tovan/ProjectileTovan.h"
#include "support/ObjectsFixture.h"
#include "support/TestFighter.h"

namespace tovantest {

// A tovan fighter on its pattern whose objects are its own.
class TovanOwner : public Tovan {
 public:
  explicit TovanOwner(int8_t newSide) : Tovan(newSide, false) {}
};

// Two such fighters facing each other; player 1's objects are spawned and
// updated by hand.
struct TovanObjects : testsupport::ObjectsTest<TovanOwner> {
  // As the moves spawn them: parameters A and B, then the spawn (facing +1).
  Projectile* Spawn(int16_t action, float a, float b, float atX = 480.0f, float atY = 100.0f, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, a, b, 1, layer);
  }
};

}  // namespace tovantest
