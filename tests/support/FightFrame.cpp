/*
 * Steps two fighters through one frame of fight logic; each phase runs for p1 and then p2 before
 * the next phase begins.
 */
#include "support/FightFrame.h"

#include "battle/fighter/Fighter.h"

namespace testsupport {

void RunFightFrame(Fighter& p1, Fighter& p2, bool readInput) {
  Fighter* both[2] = {&p1, &p2};
  if (readInput)
    for (Fighter* f : both) f->ReadInput();
  for (Fighter* f : both) f->UpdateControl();
  for (Fighter* f : both) f->UpdateAction();
  for (Fighter* f : both) f->projectiles->Update();
  for (Fighter* f : both) f->IntegrateMotion();
  for (Fighter* f : both) f->UpdateGauges();
  for (Fighter* f : both) {
    // The value before the countdown is kept in freezeTimePrevious; the count stops at 0.
    f->freezeTimePrevious = f->freezeTime;
    if (f->freezeTime > 0) --f->freezeTime;
  }
  for (Fighter* f : both) f->UpdateAfterMove();
}

}  // namespace testsupport
