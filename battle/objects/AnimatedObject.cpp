/*
 * Binds an animated object to one frame of a pattern table, and saves the attack state that a hit
 * step judges it on.
 */
#include "battle/objects/AnimatedObject.h"

void AnimatedObject::BindFromTable(const PatternTable& table, const char* className) {
  const PatternAction* found = FindAction(table, action);
  const PatternFrame* bound = found ? found->Frame(frameIndex) : nullptr;
  // Both lookups must succeed before anything is written, so a failed bind leaves the old frame,
  // action and counts consistent.
  if (!bound) {
    ReportMissingFrame(className, action, frameIndex);
    return;
  }
  patternAction = found;
  patternFrame = bound;
  frame = bound;
  frameDuration = bound->duration;
  frameCount = found->FrameCount();
}

void AnimatedObject::SaveAttackFrame() {
  savedHitResult = hitResult;
  savedFrame = patternFrame;
  savedAction = patternAction;
  savedX = x;
  savedY = y;
  savedFacing = facing;
  savedActionNumber = action;
}
