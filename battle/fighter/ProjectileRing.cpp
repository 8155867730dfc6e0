/*
 * Spawns `count` projectiles at one point, spawn float 0 spreading them evenly: 0, 120, 240 for
 * three.
 */
#include "battle/fighter/Fighter.h"

void Fighter::SpawnRing(int16_t newAction, int count, float atX, float atY) {
  for (int i = 0; i < count; ++i) {
    SetSpawnF(0, static_cast<float>(i * 360 / count));
    SpawnProjectile(newAction, atX, atY, 1, 1);
  }
}
