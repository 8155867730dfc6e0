#pragma once

#include "LotrinDuel.h"
#include "fighters/lotrin/ProjectileLotrin.h"
#include "support/ObjectsFixture.h"

namespace lotrintest {

// A lotrin with its own objects, on its own table.
struct LotrinOwner : Lotrin {
  explicit LotrinOwner(int8_t newSide) : Lotrin(newSide, false) {}
};

// Two lotrins facing each other; player 1's objects are spawned and updated
// by hand.
struct LotrinObjects : testsupport::ObjectsTest<LotrinOwner> {
  // As the moves spawn them: the spawn record's first words, then the spawn.
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float a = 0.0f, float b = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, a, b, facing, layer);
  }
};

}  // namespace lotrintest
