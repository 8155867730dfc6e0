#include "battle/fighter/FreeMovement.h"

#include "battle/fighter/Fighter.h"
#include "battle/fighter/HeldJumpFrames.h"

namespace {

constexpr int kSoundLanding = 30;
constexpr int kSoundSpiritCharge = 44;
constexpr int16_t kEffectHighJump = 60;

}  // namespace

void UpdateStandOrCrouch(Fighter& f) {
  f.SlideBrake();
  if (!f.Step()) return;
  if (f.action == ACTION_CROUCH_DOWN) f.SetAction(ACTION_CROUCH);
  else if (f.action == ACTION_STAND_UP) f.SetAction(ACTION_STAND);
}

void UpdateWalk(Fighter& f, float speed) {
  f.speedX = f.action == ACTION_WALK_FORWARD ? speed : -speed;
  f.Step();
}

void UpdateFall(Fighter& f, int16_t turnLoop) {
  const bool turn = f.action == 208;
  if (turn && f.AtFrameStart(0)) {
    f.facing = static_cast<int8_t>(-f.facing);
    f.speedX = -f.speedX;
  }
  if (f.gravity == 0.0f) f.gravity = 0.6f;
  if (f.GravityStep()) {
    f.LandTo10();
    return;
  }
  if (f.Step()) f.SetFrame(turn ? turnLoop : 0);
}

void UpdateLanding(Fighter& f, int16_t standAction, int16_t crouchAction) {
  if (f.AtFrameStart(0)) f.PlaySystemSound(kSoundLanding);
  f.StopMotion();
  if (f.Step()) f.SetAction(f.stickY != 0 ? crouchAction : standAction);
}

void UpdateDashStop(Fighter& f) {
  f.dashMomentum = 1;
  f.speedX -= 0.5f;
  if (f.speedX < 0.0f) {
    f.speedX = 0.0f;
    f.dashMomentum = 0;
  }
  if (f.Step()) {
    f.SetAction(ACTION_STAND);
    f.dashMomentum = 0;
  }
}

void UpdateSpiritCharge(Fighter& f, int16_t chargeObject) {
  const bool air = f.action == 210;
  const int16_t exit = air ? 9 : ACTION_STAND;
  if (f.spirit < 2) {
    f.SetAction(exit);
    return;
  }
  // Straight off the gauge: the regeneration delay is never started.
  f.spirit = static_cast<int16_t>(f.spirit - 3);
  if (f.AtFrameStart(0)) {
    if (air) {
      f.speedX *= 0.25f;
      f.speedY *= 0.25f;
    } else {
      f.StopMotion();
    }
    f.PlaySystemSound(kSoundSpiritCharge);
    f.SpawnProjectileAt(chargeObject, 0.0f, 100.0f);
  }
  if (air) f.speedY -= f.gravity * 0.25f;
  if (f.Step()) {
    if (f.buttonD != 0) f.SetFrame(2);
    else f.SetAction(exit);
  }
}

void UpdateJumpBy(Fighter& f, std::span<const JumpRow> rows, int16_t takeOffFrame, int16_t apexFrame) {
  const JumpRow* row = nullptr;
  for (const JumpRow& candidate : rows)
    if (candidate.action == f.action) row = &candidate;
  if (!row) return f.RunDefaultAction();
  const JumpRow& jump = *row;
  const bool high = jump.highJumpCode == 0;
  if (!high && f.AtFrameStart(0) && (f.command == jump.highJumpCode || f.dashMomentum >= 1)) {
    f.SetAction(jump.highJump);
    return;
  }
  // A high jump grazes attacks while it rises.
  if (high && (f.y == 0.0f || f.speedY > 0.0f)) {
    f.DashTrail();
    f.actionTimer = 2;
  }
  // A dash's speed carries through the crouch frames only while it slides.
  if (f.frameIndex == 0 && f.dashMomentum == 0) f.StopMotion();
  if (f.y > 0.0f && f.GravityStep()) {
    f.LandTo10();
    return;
  }
  if (jump.skipsToApex && f.frameIndex == apexFrame && f.speedY < 4.0f) f.SetFrame(static_cast<int16_t>(apexFrame + 1));
  if (StepHoldingLastTwo(f) != takeOffFrame) return;
  f.speedX = jump.speedX;
  f.speedY = jump.speedY;
  f.gravity = jump.gravity;
  f.dashMomentum = 0;
  if (high) f.SpawnEffect(kEffectHighJump, f.x, f.y, 1, 1);
}
