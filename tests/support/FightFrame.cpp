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
    f->freezeTimePrevious = f->freezeTime;
    if (f->freezeTime > 0) --f->freezeTime;
  }
  for (Fighter* f : both) f->UpdateAfterMove();
}

void GenerateCpuFrame(Fighter& f, bool story) {
  f.stickX = f.stickY = 0;
  f.buttonA = f.buttonB = f.buttonC = f.buttonD = 0;
  f.command = CMD_NONE;
  if (story) {
    f.GenerateStoryCpuInput();
  } else {
    f.GenerateCpuInput();
  }
}

void MoveDummy(Fighter& dummy, int frame) {
  const int phase = frame % 400;
  dummy.stickX = phase < 180 ? 1 : phase < 360 ? -1 : 0;
  dummy.stickY = frame % 97 < 3 ? -1 : 0;
  if (frame % 250 == 100) dummy.SetAction(static_cast<int16_t>(50 + frame % 4));
  if (frame % 1100 == 700) {
    dummy.hitSpeedY = 8.0f;
    dummy.SetAction(70);
  }
}

}  // namespace testsupport
