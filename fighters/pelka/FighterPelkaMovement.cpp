#include "battle/fighter/FreeMovement.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

constexpr int kSoundDash = 31;
constexpr int16_t kEffectDashBurst = 125;
constexpr int16_t kEffectDashDust = 126;
constexpr int16_t kSpiritChargeAura = 998;
constexpr float kWalkSpeed = 6.0f;
// She takes off as the jump enters frame 4; the rising jumps show their
// apex frame 5 early once they slow down.
constexpr int16_t kTakeOffFrame = 4;

constexpr JumpRow kJumps[] = {
    {ACTION_JUMP_UP, CMD_HIGH_JUMP_UP, ACTION_HIGH_JUMP_UP, 0.0f, 16.0f, 0.75f, true},
    {ACTION_JUMP_FORWARD, CMD_HIGH_JUMP_FORWARD, ACTION_HIGH_JUMP_FORWARD, 5.0f, 16.0f, 0.75f, true},
    {ACTION_JUMP_BACK, CMD_HIGH_JUMP_BACK, ACTION_HIGH_JUMP_BACK, -4.0f, 16.0f, 0.75f, false},
    {ACTION_HIGH_JUMP_UP, 0, 0, 0.0f, 21.0f, 0.75f, true},
    {ACTION_HIGH_JUMP_FORWARD, 0, 0, 10.0f, 16.0f, 0.7f, true},
    {ACTION_HIGH_JUMP_BACK, 0, 0, -10.0f, 16.0f, 0.7f, false},
};

}  // namespace

void FighterPelka::UpdateStandOrCrouch() { ::UpdateStandOrCrouch(*this); }

void FighterPelka::UpdateWalk() { ::UpdateWalk(*this, kWalkSpeed); }

void FighterPelka::UpdateJump() { UpdateJumpBy(*this, kJumps, kTakeOffFrame, kTakeOffFrame); }

// 9 falling; 208 turned round in the air, its last frames from 5 on looping.
void FighterPelka::UpdateFall() { ::UpdateFall(*this, 5); }

void FighterPelka::UpdateLanding() { ::UpdateLanding(*this); }

// 200: the dash runs its frames once whatever the stick does, then repeats
// from frame 4 at most twice while forward is held, its speed falling from
// 15 by 0.5 a frame to 10. Up turns it into a high jump.
void FighterPelka::UpdateDash() {
  dashMomentum = 1;
  DashTrail();
  if (AtFrameStart(0)) {
    speedX = 0.0f;
    work1 = 0;
  }
  if (speedX > 10.5f) {
    speedX -= 0.5f;
    if (speedX < 10.0f) speedX = 10.0f;
  }
  const bool forwardHeld = facing * stickX > 0;
  if (stickY < 0) {
    SetAction(forwardHeld ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
    return;
  }
  if (work1 > 0 && !forwardHeld) {
    SetAction(207);
    return;
  }
  if (Step()) {
    if (forwardHeld && work1 < 2) {
      SetFrame(4);
      ++work1;
    } else {
      SetAction(207);
    }
  } else if (AtEvent(2)) {
    speedX = 15.0f;
    DashPuffs(80.0f, 80.0f, false);
  }
}

// 201: a hop back; frames 3 and 4 repeat until it lands on frame 5.
void FighterPelka::UpdateBackDash() {
  DashTrail();
  if (AtFrameStart(0)) speedX = 0.0f;
  if (AtFrameStart(2)) {
    speedX = -11.0f;
    speedY = 5.0f;
    gravity = 0.6f;
    DashPuffs(-80.0f, 80.0f, true);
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
  if (AtEvent(5)) SetFrame(3);
}

bool FighterPelka::AirDashFall() {
  if (!GravityStep()) return false;
  speedX = speedY = gravity = y = 0.0f;
  tick = 0;
  SetAction(10);
  return true;
}

// 202: she hangs in the air, then kicks off forward as frame 2 begins.
void FighterPelka::UpdateAirDash() {
  DashTrail();
  if (AtFrameStart(0)) speedX = speedY = gravity = 0.0f;
  if (AtFrameStart(2)) {
    speedX = 10.5f;
    speedY = 5.0f;
    gravity = 0.6f;
    DashPuffs(80.0f, 100.0f, false);
  }
  if (y > 0.0f && frameIndex > 1 && AirDashFall()) return;
  if (Step()) SetAction(9);
}

// 203: back, kicking off as frame 1 is entered; frames 1 and 2 play twice,
// the second time without a kick.
void FighterPelka::UpdateAirBackDash() {
  DashTrail();
  if (AtFrameStart(0)) {
    work1 = 0;
    speedX = speedY = gravity = 0.0f;
  }
  if (y > 0.0f && frameIndex > 0 && AirDashFall()) return;
  if (Step()) {
    SetAction(9);
    return;
  }
  if (AtEvent(1)) {
    speedX = -10.5f;
    speedY = 5.0f;
    gravity = 0.6f;
    DashPuffs(-80.0f, 100.0f, true);
  }
  if (frameIndex == 3 && work1 < 1) {
    ++work1;
    SetFrame(1);
  }
}

void FighterPelka::UpdateDashStop() { ::UpdateDashStop(*this); }

void FighterPelka::UpdateSpiritCharge() { ::UpdateSpiritCharge(*this, kSpiritChargeAura); }

void FighterPelka::DashPuffs(float burstDx, float dy, bool behind) {
  const int8_t puffFacing = behind ? static_cast<int8_t>(-facing) : facing;
  SpawnEffectAt(kEffectDashBurst, burstDx, dy, 1, puffFacing);
  SpawnEffectAt(kEffectDashDust, 0.0f, dy, 1, puffFacing);
  PlaySystemSound(kSoundDash);
}
