/*
 * Collects the first spawn parameter of every object an action spawned, and sets a fighter at a
 * height under action 9.
 */
#include "TovanDuel.h"

namespace tovantest {

std::vector<float> Tovan::ParametersA(int16_t action) const {
  std::vector<float> values;
  for (const Projectile* projectile : SpawnedOf(action)) values.push_back(projectile->SpawnF(0));
  return values;
}

void StartFalling(Tovan& f, float height) {
  f.SetAction(9);
  f.y = height;
  // The fighter starts at rest at that height.
  f.speedY = 0.0f;
}

}  // namespace tovantest
