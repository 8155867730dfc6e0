#include "battle/fighter/ActionRows.h"
#include "battle/fighter/HeldJumpFrames.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

constexpr int kSoundLanding = 30;
constexpr int kSoundDash = 31;
constexpr int kSoundSpiritDrain = 44;
constexpr int16_t kEffectDashBurst = 125;
constexpr int16_t kEffectDashDust = 126;
constexpr int16_t kEffectHighJump = 60;
constexpr int16_t kSpiritDrainRing = 997;

struct Leap {
  int16_t action;
  uint8_t highJumpCode;  // the command that turns a jump into its high form
  int16_t highJump;
  float speedX;
  float speedY;
  float gravity;
};

// 6..8 and their high forms 204..206 (which have no further form: code 0).
constexpr Leap kLeaps[] = {
    {6, CMD_HIGH_JUMP_UP, ACTION_HIGH_JUMP_UP, 0.0f, 12.5f, 0.55f},
    {7, CMD_HIGH_JUMP_FORWARD, ACTION_HIGH_JUMP_FORWARD, 4.0f, 12.5f, 0.55f},
    {8, CMD_HIGH_JUMP_BACK, ACTION_HIGH_JUMP_BACK, -4.0f, 12.5f, 0.55f},
    {ACTION_HIGH_JUMP_UP, 0, 0, 0.0f, 20.0f, 0.65f},
    {ACTION_HIGH_JUMP_FORWARD, 0, 0, 9.0f, 15.0f, 0.65f},
    {ACTION_HIGH_JUMP_BACK, 0, 0, -9.0f, 15.0f, 0.65f},
};

}  // namespace

void FighterTovan::UpdateStandOrCrouch() {
  SlideBrake();
  if (!Step()) return;
  if (action == ACTION_CROUCH_DOWN) SetAction(ACTION_CROUCH);
  else if (action == ACTION_STAND_UP) SetAction(ACTION_STAND);
}

void FighterTovan::UpdateWalk() {
  speedX = action == ACTION_WALK_FORWARD ? 4.5f : -4.5f;
  Step();
}

// 9 falling; 208 turned round in the air, keeping its course on screen.
void FighterTovan::UpdateFall() {
  const bool turn = action == 208;
  if (turn && AtFrameStart(0)) {
    facing = static_cast<int8_t>(-facing);
    speedX = -speedX;
  }
  if (gravity == 0.0f) gravity = 0.6f;
  if (GravityStep()) {
    LandTo10();
    return;
  }
  if (Step()) SetFrame(turn ? 4 : 0);
}

void FighterTovan::UpdateLanding() {
  if (AtFrameStart(0)) PlaySystemSound(kSoundLanding);
  StopMotion();
  if (Step()) SetAction(stickY != 0 ? ACTION_CROUCH : ACTION_STAND);
}

// Jumps and high jumps; a jump out of a dash, or on the high-jump command,
// becomes its high form before it leaves the ground.
void FighterTovan::UpdateJump() {
  const Leap* row = FindActionRow(kLeaps, action);
  if (!row) return RunDefaultAction();
  const Leap& leap = *row;
  const bool high = leap.highJumpCode == 0;
  if (!high && AtFrameStart(0) && (command == leap.highJumpCode || dashMomentum >= 1)) {
    SetAction(leap.highJump);
    return;
  }
  if (high && (y == 0.0f || speedY > 0.0f)) {
    DashTrail();
    actionTimer = 2;
  }
  if (frameIndex == 0 && dashMomentum == 0) StopMotion();
  if (y > 0.0f && GravityStep()) {
    LandTo10();
    return;
  }
  // The rising high jumps skip to the apex frame once they slow down.
  if (high && action != ACTION_HIGH_JUMP_BACK && frameIndex == 4 && speedY < 4.0f) SetFrame(5);
  if (StepHoldingLastTwo(*this) != 2) return;
  speedX = leap.speedX;
  speedY = leap.speedY;
  gravity = leap.gravity;
  dashMomentum = 0;
  if (high) SpawnEffect(kEffectHighJump, x, y, 1, 1);
}

void FighterTovan::UpdateDash() {
  dashMomentum = 1;
  DashTrail();
  if (AtFrameStart(0)) {
    speedX = 0.0f;
    actionCounter = 0;
  }
  if (speedX > 8.0f) {
    speedX -= 0.5f;
    if (speedX < 9.0f) speedX = 9.0f;
  }
  const bool forwardHeld = facing * stickX > 0;
  if (stickY < 0) {
    SetAction(forwardHeld ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
    return;
  }
  if (actionCounter >= 1 && !forwardHeld) {
    SetAction(207);
    return;
  }
  if (Step()) {
    // Held forward, the run repeats from frame 5 three times.
    if (!forwardHeld || actionCounter > 2) {
      SetAction(207);
    } else {
      SetFrame(5);
      ++actionCounter;
    }
  } else if (AtEvent(3)) {
    speedX = 11.0f;
    DashPuffs(80.0f, 80.0f, false);
  }
}

void FighterTovan::UpdateBackHop() {
  DashTrail();
  if (AtFrameStart(0)) speedX = 0.0f;
  if (AtFrameStart(2)) {
    speedX = -10.0f;
    speedY = 5.0f;
    gravity = 0.6f;
    DashPuffs(0.0f, 80.0f, true);
  }
  if (y > 0.0f && frameIndex >= 2 && frameIndex <= 4 && GravityStep()) {
    speedX = speedY = gravity = y = 0.0f;
    tick = 0;
    SetFrame(5);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  // Frames 3 and 4 repeat while the hop is in the air.
  if (AtEvent(5)) SetFrame(3);
}

// 202 forward, 203 back: the fighter hangs, then kicks off.
void FighterTovan::UpdateAirDash() {
  const bool forward = action == 202;
  DashTrail();
  if (AtFrameStart(0)) speedX = speedY = gravity = 0.0f;
  if (forward && AtFrameStart(3)) {
    speedX = 9.0f;
    speedY = 5.0f;
    gravity = 0.45f;
    DashPuffs(80.0f, 110.0f, false);
  }
  if (y > 0.0f && frameIndex > (forward ? 1 : 0) && GravityStep()) {
    speedX = speedY = gravity = y = 0.0f;
    tick = 0;
    SetAction(10);
    return;
  }
  if (Step()) {
    SetFrame(forward ? 9 : 8);
    return;
  }
  if (!forward && AtEvent(1)) {
    speedX = -9.0f;
    speedY = 5.0f;
    gravity = 0.45f;
    DashPuffs(0.0f, 120.0f, true);
  }
}

void FighterTovan::UpdateDashStop() {
  dashMomentum = 1;
  Brake(0.5f);
  if (Step()) {
    SetAction(ACTION_STAND);
    dashMomentum = 0;
  }
}

// 209 on the ground, 210 in the air: spirit poured out while D is held.
void FighterTovan::UpdateSpiritDrain() {
  const bool air = action == 210;
  const int16_t exit = air ? 9 : ACTION_STAND;
  if (spirit < 2) {
    SetAction(exit);
    return;
  }
  // Straight off the gauge: the regeneration delay is never started.
  spirit = static_cast<int16_t>(spirit - 3);
  if (AtFrameStart(0)) {
    if (air) {
      speedX *= 0.25f;
      speedY *= 0.25f;
    } else {
      StopMotion();
    }
    PlaySystemSound(kSoundSpiritDrain);
    SpawnProjectileAt(kSpiritDrainRing, 0.0f, 100.0f);
  }
  if (air) speedY -= gravity * 0.25f;
  if (Step()) {
    if (buttonD != 0) SetFrame(2);
    else SetAction(exit);
  }
}

void FighterTovan::DashPuffs(float burstDx, float dy, bool behind) {
  const int8_t puffFacing = behind ? static_cast<int8_t>(-facing) : facing;
  SpawnEffectAt(kEffectDashBurst, burstDx, dy, 1, puffFacing);
  SpawnEffectAt(kEffectDashDust, 0.0f, dy, 1, puffFacing);
  PlaySystemSound(kSoundDash);
}

void FighterTovan::Brake(float d) {
  speedX -= d;
  if (speedX < 0.0f) {
    speedX = 0.0f;
    dashMomentum = 0;
  }
}

void FighterTovan::DashSlide(float d) {
  if (dashMomentum > 0) Brake(d);
}
