#pragma once
#include <span>

#include "battle/fighter/ActionCase.h"
#include "battle/fighter/Fighter.h"

// One update of a class's state machine: nothing while the action is held
// (own hit-stop, the opponent's freeze), else the first row holding the
// action, else the default case.
template <class F>
void DispatchAction(F& fighter, std::span<const ActionCase<F>> cases) {
  if (fighter.ActionHeld()) return;
  if (const ActionCase<F>* row = FindActionCase(cases, fighter.action)) {
    (fighter.*row->run)();
    return;
  }
  fighter.RunDefaultAction();
}
