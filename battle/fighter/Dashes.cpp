#include "battle/fighter/Dashes.h"

#include "battle/fighter/Fighter.h"

namespace {

constexpr int kSoundDash = 31;
constexpr int16_t kEffectDashBurst = 125;
constexpr int16_t kEffectDashDust = 126;
constexpr int16_t kDashStop = 207;

void KickOff(Fighter& f, float speedX, float speedY, float gravity) {
  f.speedX = speedX;
  f.speedY = speedY;
  f.gravity = gravity;
}

// A dash that comes down stops dead, on the ground.
void StopOnGround(Fighter& f) {
  f.speedX = f.speedY = f.gravity = f.y = 0.0f;
  f.tick = 0;
}

}  // namespace

void SpawnDashPuffs(Fighter& f, float burstDx, float dy, bool behind, float dustDx) {
  const int8_t puffFacing = behind ? static_cast<int8_t>(-f.facing) : f.facing;
  f.SpawnEffectAt(kEffectDashBurst, burstDx, dy, 1, puffFacing);
  f.SpawnEffectAt(kEffectDashDust, dustDx, dy, 1, puffFacing);
  f.PlaySystemSound(kSoundDash);
}

void UpdateForwardDash(Fighter& f, const ForwardDashStyle& dash) {
  f.dashMomentum = 1;
  f.DashTrail();
  if (f.AtFrameStart(0)) {
    f.speedX = 0.0f;
    f.Counter() = 0;
  }
  if (f.speedX > dash.brakeAbove) {
    f.speedX -= dash.brake;
    if (f.speedX < dash.floor) f.speedX = dash.floor;
  }
  const bool forwardHeld = f.facing * f.stickX > 0;
  if (f.stickY < 0) {
    f.SetAction(forwardHeld ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
    return;
  }
  if (f.Counter() > 0 && !forwardHeld) {
    f.SetAction(kDashStop);
    return;
  }
  if (f.Step()) {
    if (forwardHeld && f.Counter() < dash.repeats) {
      f.SetFrame(dash.loopFrame);
      ++f.Counter();
    } else {
      f.SetAction(kDashStop);
    }
  } else if (f.AtEvent(dash.kickFrame)) {
    f.speedX = dash.kickSpeed;
    SpawnDashPuffs(f, 80.0f, 80.0f, false);
  }
}

void UpdateBackHop(Fighter& f, const BackHopStyle& hop) {
  f.DashTrail();
  if (f.AtFrameStart(0)) f.speedX = 0.0f;
  if (f.AtFrameStart(2)) {
    KickOff(f, hop.kickSpeed, 5.0f, 0.6f);
    SpawnDashPuffs(f, hop.burstDx, 80.0f, true);
  }
  if (f.y > 0.0f && f.frameIndex >= 2 && f.frameIndex <= 4 && f.GravityStep()) {
    StopOnGround(f);
    f.SetFrame(5);
    return;
  }
  if (f.Step()) {
    f.SetAction(ACTION_STAND);
    return;
  }
  if (f.AtEvent(5)) f.SetFrame(3);
}

void UpdateAirDash(Fighter& f, const AirDashStyle& dash) {
  const bool forward = f.action == 202;
  f.DashTrail();
  if (f.AtFrameStart(0)) {
    if (forward ? dash.forwardClearsCounter : dash.backReplays > 0) f.Counter() = 0;
    f.speedX = f.speedY = f.gravity = 0.0f;
  }
  if (forward && f.AtFrameStart(dash.forwardKickFrame)) {
    KickOff(f, dash.speedX, dash.speedY, dash.gravity);
    SpawnDashPuffs(f, dash.forwardBurstDx, dash.forwardDy, false);
  }
  if (f.y > 0.0f && f.frameIndex > (forward ? 1 : 0) && f.GravityStep()) {
    StopOnGround(f);
    f.SetAction(10);
    return;
  }
  if (f.Step()) {
    const int16_t loop = forward ? dash.forwardLoop : dash.backLoop;
    if (loop >= 0) f.SetFrame(loop);
    else f.SetAction(9);
    return;
  }
  if (forward) return;
  if (f.AtEvent(dash.backKickFrame)) {
    KickOff(f, -dash.speedX, dash.speedY, dash.gravity);
    SpawnDashPuffs(f, dash.backBurstDx, dash.backDy, true, dash.backDustAtBurst ? dash.backBurstDx : 0.0f);
  }
  if (f.frameIndex == 3 && f.Counter() < dash.backReplays) {
    ++f.Counter();
    f.SetFrame(1);
  }
}
