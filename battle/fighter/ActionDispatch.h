#pragma once
#include <span>

#include "battle/fighter/ActionCase.h"
#include "battle/fighter/Fighter.h"

// One update of a class's state machine: nothing while the action is held
// (own hit-stop, the opponent's freeze), else the first of the class's own
// rows holding the action, else the rows every class shares (movement,
// stock move, card declarations, common reactions), else the default case.
template <class F>
void DispatchAction(F& fighter, std::span<const ActionCase<F>> cases) {
  if (fighter.ActionHeld()) return;
  if (const ActionCase<F>* row = FindActionCase(cases, fighter.action)) {
    (fighter.*row->run)();
    return;
  }
  fighter.RunSharedAction();
}
