#pragma once
#include <cstdint>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "fighters/berrit/ProjectileBerrit.h"
#include "support/ObjectsFixture.h"
#include "BerritDuel.h"

namespace berrittest {

// Two berrits facing each other on its own pattern table; player 1's objects
// are its own, spawned and updated by hand. The round's companion is left
// out unless a test brings it.
struct BerritObjects : testsupport::ObjectsTest<BerritOwner> {
  BerritObjects() {
    p1.companionSpawns = p2.companionSpawns = 1;
  }
  // As the moves spawn them: the spawn record's first words, then the spawn.
  Projectile* Spawn(int16_t action, float atX = 480.0f, float atY = 100.0f, float a = 0.0f, float b = 0.0f,
                    int8_t facing = 1, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, a, b, facing, layer);
  }
  // One whole frame: the owner's history and timers after its move, then its
  // objects.
  void Frame() {
    Run();
    p1.UpdateAfterMove();
  }
};

}  // namespace berrittest
