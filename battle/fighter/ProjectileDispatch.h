#pragma once
#include <span>

#include "battle/fighter/ActionCase.h"
#include "battle/fighter/Projectile.h"

// One update of a projectile class: nothing while a freeze holds it; then a
// row of `beforeHitStop` holding its action runs instead of everything after
// (a class's step that its own hit-stop does not hold); else nothing while
// its hit-stop counts down; else the first row of `cases` holding its
// action, and an action without a row only animates and never ends by
// itself.
template <class P>
void DispatchProjectile(P& projectile, std::span<const ActionCase<P>> cases,
                        std::span<const ActionCase<P>> beforeHitStop = {}) {
  if (!projectile.PassesFreezeGates()) return;
  if (const ActionCase<P>* row = FindActionCase(beforeHitStop, projectile.action)) {
    (projectile.*row->run)();
    return;
  }
  if (projectile.CountDownHitStop()) return;
  if (const ActionCase<P>* row = FindActionCase(cases, projectile.action)) {
    (projectile.*row->run)();
    return;
  }
  projectile.AdvanceFrame();
}

// The rows of a class whose behaviours work on its owner's fields, or none
// when `ownerOfClass` is null: an object made for an owner of another class
// has no fields to work on and only animates.
template <class P, class F>
std::span<const ActionCase<P>> RowsWithOwner(const F* ownerOfClass, std::span<const ActionCase<P>> rows) {
  return ownerOfClass ? rows : std::span<const ActionCase<P>>();
}
