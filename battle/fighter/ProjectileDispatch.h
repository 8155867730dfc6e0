#pragma once
#include <span>

#include "battle/fighter/ActionCase.h"
#include "battle/fighter/Projectile.h"

// One update of a projectile class: nothing while the freezes or its own
// hit-stop hold it (RunsThisFrame), else the first row holding its action;
// an action without a row only animates, and never ends by itself.
template <class P>
void DispatchProjectile(P& projectile, std::span<const ActionCase<P>> cases) {
  if (!projectile.RunsThisFrame()) return;
  if (const ActionCase<P>* row = FindActionCase(cases, projectile.action)) {
    (projectile.*row->run)();
    return;
  }
  projectile.AdvanceFrame();
}
