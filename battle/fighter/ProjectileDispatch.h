#pragma once
#include <cstdint>
#include <span>

#include "battle/fighter/Projectile.h"

// One row of a projectile class's behaviour table: the actions first..last
// run `run`.
template <class P>
struct ProjectileCase {
  int16_t first;
  int16_t last;
  void (P::*run)();
};

// One update of a projectile class: nothing while the freezes or its own
// hit-stop hold it (RunsThisFrame), else the first row holding its action;
// an action without a row only animates, and never ends by itself.
template <class P>
void DispatchProjectile(P& projectile, std::span<const ProjectileCase<P>> cases) {
  if (!projectile.RunsThisFrame()) return;
  for (const ProjectileCase<P>& row : cases) {
    if (projectile.action >= row.first && projectile.action <= row.last) {
      (projectile.*row.run)();
      return;
    }
  }
  projectile.AdvanceFrame();
}
