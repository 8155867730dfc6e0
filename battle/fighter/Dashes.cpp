/*
 * Runs the dashes every class shares, one update at a time, from a per-class style struct of
 * speeds and frame numbers. Each Update function reads the fighter's frame, stick and first
 * counter, and either switches action or frame and returns at once, or lets the update go on to
 * the kick and sound events. KickOff sets the launch velocity and gravity, then calls
 * SpawnDashPuffs for the burst, dust, floor mark and sound. StopOnGround ends any airborne phase.
 * Resets at frame 0 come before the landing, high-jump and end-of-animation checks, so a change of
 * action always returns before a kick can fire.
 */
#include "battle/fighter/Dashes.h"

#include "battle/fighter/Fighter.h"

namespace movement {

namespace {

constexpr int16_t kEffectDashBurst = 125;
constexpr int16_t kEffectDashDust = 126;
constexpr int16_t kDashStop = 207;

// The speeds and gravity are set before the puffs, and `backward` only turns the puffs round,
// never the speeds.
void KickOff(Fighter& f, float speedX, float speedY, float gravity, const DashPuffs& puffs, bool backward) {
  f.speedX = speedX;
  f.speedY = speedY;
  f.gravity = gravity;
  SpawnDashPuffs(f, puffs, backward);
}

// A dash that comes down stops dead, on the ground.
void StopOnGround(Fighter& f) {
  // Zeroing y along with every speed pins the fighter to the floor, whatever height the last
  // gravity step left.
  f.speedX = f.speedY = f.gravity = f.y = 0.0f;
  f.tick = 0;
}

}  // namespace

void SpawnDashPuffs(Fighter& f, const DashPuffs& puffs, bool backward) {
  if (!puffs.shown) return;
  // With facing 1 and backward true, the puffs face -1.
  const int8_t puffFacing = backward ? static_cast<int8_t>(-f.facing) : f.facing;
  f.SpawnEffectAt(kEffectDashBurst, puffs.burstDx, puffs.dy, 1, puffFacing);
  f.SpawnEffectAt(kEffectDashDust, puffs.dustDx, puffs.dy, 1, puffFacing);
  // The floor mark sits at the fighter's x on the floor (height 0), on layer 0.
  if (puffs.groundEffect != 0) f.SpawnEffect(puffs.groundEffect, f.x, 0.0f, puffFacing, 0);
  if (puffs.sound) f.PlaySystemSound(SYSTEM_SOUND_DASH);
}

void UpdateForwardDash(Fighter& f, const ForwardDashStyle& dash) {
  // This is set on every update, so an attack started out of the dash can slide on its momentum.
  f.dashMomentum = 1;
  f.DashTrail();
  // Clearing the counter here makes the first run count as 0.
  if (f.AtFrameStart(0)) {
    f.speedX = 0.0f;
    f.Counter() = 0;
  }
  // Worked example with brakeAbove 4, brakeStep 0.5 and floor 4: speed 4.3 drops to 3.8 and is
  // clamped back to 4.
  if (f.speedX > dash.brakeAbove) {
    f.speedX -= dash.brakeStep;
    if (f.speedX < dash.floor) f.speedX = dash.floor;
  }
  // Forward means the stick on the facing side: facing -1 with stickX -3 gives 3 > 0.
  const bool forwardHeld = f.facing * f.stickX > 0;
  // Up is tested before every stop, so a high jump can be entered on any frame of the run.
  if (f.stickY < 0) {
    f.SetAction(forwardHeld ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
    return;
  }
  // The counter is 0 throughout the first run, so this can only stop a repeat.
  if (dash.releaseStops && f.Counter() > 0 && !forwardHeld) {
    f.SetAction(kDashStop);
    return;
  }
  if (dash.heldFrom >= 0 && f.frameIndex >= dash.heldFrom && !forwardHeld) {
    f.SetAction(kDashStop);
    return;
  }
  if (f.Step()) {
    // Worked example with repeats 2: the ends with the counter at 0 and 1 loop, and the third end
    // stops, giving three runs in all.
    if (!forwardHeld || f.Counter() >= dash.repeats) {
      f.SetAction(kDashStop);
      return;
    }
    f.SetFrame(dash.loopFrame);
    ++f.Counter();
    // Returning here skips this update's kick event unless kickOnLoop is set.
    if (!dash.kickOnLoop) return;
  }
  if (f.AtEvent(dash.kickFrame)) {
    f.speedX = dash.kickSpeed;
    SpawnDashPuffs(f, dash.puffs, false);
  }
  for (const ForwardDashStyle::Sound& sound : dash.sounds)
    if (sound.frame >= 0 && f.AtEvent(sound.frame)) f.PlaySound(sound.id);
}

void UpdateHop(Fighter& f, const HopStyle& hop, bool backward) {
  // One lambda serves both kick timings below.
  const auto kick = [&] { KickOff(f, hop.speedX, hop.speedY, hop.gravity, hop.puffs, backward); };
  f.DashTrail();
  if (f.AtFrameStart(0)) {
    if (hop.stopsAtStart) f.StopMotion();
    else f.speedX = 0.0f;
    if (hop.clearsCounter) f.Counter() = 0;
  }
  if (hop.kickBeforeStep && f.AtFrameStart(hop.kickFrame)) kick();
  // This brings a backward speed back toward a standstill on every update.
  f.DecelerateBack(hop.recoverX);
  // Landing is only tested inside the air window, so outside it the hop keeps its height.
  if (f.y > 0.0f && f.frameIndex >= hop.airFirst && f.frameIndex <= hop.airLast && f.GravityStep()) {
    StopOnGround(f);
    f.SetFrame(hop.landFrame);
    return;
  }
  if (f.frameIndex == hop.highJumpFrame && f.stickY < 0) {
    f.SetAction(f.facing * f.stickX > 0 ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
    return;
  }
  // An ended hop always stands.
  if (f.Step()) {
    f.SetAction(ACTION_STAND);
    return;
  }
  if (!hop.kickBeforeStep && f.AtEvent(hop.kickFrame)) kick();
  if (f.AtEvent(hop.loopAt)) f.SetFrame(hop.loopTo);
}

void UpdateAirDash(Fighter& f, const AirDashStyle& dash) {
  // Action 202 takes the forward data; any other action takes the back data, and the puffs are
  // turned round.
  const bool forward = f.action == 202;
  const AirDashDirection& d = forward ? dash.forward : dash.back;
  const auto kick = [&] { KickOff(f, d.speedX, d.speedY, d.gravity, d.puffs, !forward); };
  f.DashTrail();
  if (f.AtFrameStart(0)) {
    if (d.clearsCounter) f.Counter() = 0;
    // Every speed is zeroed, so the fighter hangs in place until the kick.
    f.speedX = f.speedY = f.gravity = 0.0f;
  }
  if (d.kickBeforeStep && f.AtFrameStart(d.kickFrame)) kick();
  // A landing from gravityFrom on ends the dash in action 10.
  if (f.y > 0.0f && f.frameIndex >= d.gravityFrom && f.GravityStep()) {
    StopOnGround(f);
    f.SetAction(10);
    return;
  }
  if (f.Step()) {
    if (d.endLoop >= 0) f.SetFrame(d.endLoop);
    else f.SetAction(9);
    return;
  }
  if (!d.kickBeforeStep && f.AtEvent(d.kickFrame)) kick();
  if (f.AtEvent(d.cruiseFrame)) {
    f.speedX = d.cruiseSpeedX;
    f.speedY = d.cruiseSpeedY;
  }
  // Tested after the step, the replay sends the frame back without repeating the kick.
  if (f.frameIndex == d.replayAt && f.Counter() < d.replays) {
    ++f.Counter();
    f.SetFrame(d.replayTo);
  }
}

}  // namespace movement
