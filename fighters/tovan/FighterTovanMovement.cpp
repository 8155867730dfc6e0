#include "battle/fighter/FreeMovement.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

constexpr int kSoundDash = 31;
constexpr int16_t kEffectDashBurst = 125;
constexpr int16_t kEffectDashDust = 126;
constexpr int16_t kSpiritDrainRing = 997;

// 6..8 and their high forms 204..206 (which have no further form: code 0).
// It takes off as it enters frame 2; the rising high jumps skip to frame 5
// once they slow down.
constexpr JumpRow kLeaps[] = {
    {6, CMD_HIGH_JUMP_UP, ACTION_HIGH_JUMP_UP, 0.0f, 12.5f, 0.55f, false},
    {7, CMD_HIGH_JUMP_FORWARD, ACTION_HIGH_JUMP_FORWARD, 4.0f, 12.5f, 0.55f, false},
    {8, CMD_HIGH_JUMP_BACK, ACTION_HIGH_JUMP_BACK, -4.0f, 12.5f, 0.55f, false},
    {ACTION_HIGH_JUMP_UP, 0, 0, 0.0f, 20.0f, 0.65f, true},
    {ACTION_HIGH_JUMP_FORWARD, 0, 0, 9.0f, 15.0f, 0.65f, true},
    {ACTION_HIGH_JUMP_BACK, 0, 0, -9.0f, 15.0f, 0.65f, false},
};

}  // namespace

void FighterTovan::UpdateStandOrCrouch() { ::UpdateStandOrCrouch(*this); }

void FighterTovan::UpdateWalk() { ::UpdateWalk(*this, 4.5f); }

// 9 falling; 208 turned round in the air, keeping its course on screen.
void FighterTovan::UpdateFall() { ::UpdateFall(*this, 4); }

void FighterTovan::UpdateLanding() { ::UpdateLanding(*this); }

// Jumps and high jumps; a jump out of a dash, or on the high-jump command,
// becomes its high form before it leaves the ground.
void FighterTovan::UpdateJump() { UpdateJumpBy(*this, kLeaps, 2, 4); }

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

void FighterTovan::UpdateDashStop() { ::UpdateDashStop(*this); }

// 209 on the ground, 210 in the air: spirit poured out while D is held.
void FighterTovan::UpdateSpiritDrain() { ::UpdateSpiritCharge(*this, kSpiritDrainRing); }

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
