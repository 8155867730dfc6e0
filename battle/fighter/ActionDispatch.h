#pragma once
#include <cstdint>
#include <span>

#include "battle/fighter/Fighter.h"

// One row of a fighter class's action table: the actions first..last run
// `run`. A class lists its own cases first; a row may name a shared service
// of the base, such as {50, 199, &Fighter::UpdateCommonReaction}.
template <class F>
struct ActionCase {
  int16_t first;
  int16_t last;
  void (F::*run)();
};

// One update of a class's state machine: nothing while the action is held
// (own hit-stop, the opponent's freeze), else the first row holding the
// action, else the default case.
template <class F>
void DispatchAction(F& fighter, std::span<const ActionCase<F>> cases) {
  if (fighter.ActionHeld()) return;
  for (const ActionCase<F>& row : cases) {
    if (fighter.action >= row.first && fighter.action <= row.last) {
      (fighter.*row.run)();
      return;
    }
  }
  fighter.RunDefaultAction();
}
