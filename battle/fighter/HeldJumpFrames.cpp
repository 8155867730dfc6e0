/*
 * Advances a jump's frame when its tick reaches frameDuration, rebinding the frame and returning
 * the index entered.
 */
#include "battle/fighter/HeldJumpFrames.h"

#include "battle/fighter/Fighter.h"

int16_t StepHoldingLastTwo(Fighter& fighter) {
  fighter.tick = static_cast<int16_t>(fighter.tick + 1);
  if (fighter.tick < fighter.frameDuration) return 0;
  fighter.tick = 0;
  const auto entered = static_cast<int16_t>(fighter.frameIndex + 1);
  fighter.frameIndex = entered;
  // With frameCount 5, entering 5 returns 5 but shows frame 3.
  if (fighter.frameIndex >= fighter.frameCount) {
    // An action of fewer than two frames holds its first.
    fighter.frameIndex = static_cast<int16_t>(fighter.frameIndex - 2);
    if (fighter.frameIndex < 0) fighter.frameIndex = 0;
  }
  fighter.BindFrame();
  return entered;
}
