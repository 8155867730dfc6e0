#include "battle/fighter/Dashes.h"
#include "battle/fighter/FreeMovement.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

constexpr int16_t kSpiritChargeAura = 998;
constexpr float kWalkSpeed = 6.0f;
constexpr int16_t kApexFrame = 4;

// She leaves the ground as the jump enters frame 2, lower and heavier than
// most; the forward high jump too, while the others crouch one frame more.
// The rising jumps show their apex frame 5 early once they slow down.
constexpr JumpRow kQuickJumps[] = {
    {ACTION_JUMP_UP, CMD_HIGH_JUMP_UP, ACTION_HIGH_JUMP_UP, 0.0f, 15.0f, 0.7f, true},
    {ACTION_JUMP_FORWARD, CMD_HIGH_JUMP_FORWARD, ACTION_HIGH_JUMP_FORWARD, 5.0f, 15.0f, 0.7f, true},
    {ACTION_JUMP_BACK, CMD_HIGH_JUMP_BACK, ACTION_HIGH_JUMP_BACK, -4.0f, 15.0f, 0.7f, false},
    {ACTION_HIGH_JUMP_FORWARD, 0, 0, 10.0f, 15.0f, 0.7f, true},
};
constexpr JumpRow kCrouchedJumps[] = {
    {ACTION_HIGH_JUMP_UP, 0, 0, 0.0f, 20.0f, 0.7f, true},
    {ACTION_HIGH_JUMP_BACK, 0, 0, -10.0f, 15.0f, 0.7f, false},
};

// The run kicks off at 14.5 entering frame 3 and brakes by 0.75 to 11,
// repeating from frame 4 twice at most; the air dashes hang until they kick
// off (forward entering frame 2, back entering frame 3, its puffs together
// behind her) and fall out of their last frame.
constexpr ForwardDashStyle kDash{.brakeAbove = 11.0f, .floor = 11.0f, .kickFrame = 3, .kickSpeed = 14.5f,
                                 .loopFrame = 4, .repeats = 2, .brake = 0.75f};
constexpr AirDashStyle kAirDash{.forwardKickFrame = 2, .speedX = 11.0f, .speedY = 5.0f, .gravity = 0.6f,
                                .forwardBurstDx = 80.0f, .backBurstDx = 68.0f, .forwardDy = 70.0f, .backDy = 70.0f,
                                .forwardLoop = -1, .backLoop = -1, .backReplays = 0, .backKickFrame = 3,
                                .backDustAtBurst = true, .forwardClearsCounter = true};

}  // namespace

void FighterDranet::UpdateStandOrCrouch() { ::UpdateStandOrCrouch(*this); }

void FighterDranet::UpdateWalk() { ::UpdateWalk(*this, kWalkSpeed); }

void FighterDranet::UpdateJump() {
  if (action == ACTION_HIGH_JUMP_UP || action == ACTION_HIGH_JUMP_BACK) {
    UpdateJumpBy(*this, kCrouchedJumps, 3, kApexFrame);
  } else {
    UpdateJumpBy(*this, kQuickJumps, 2, kApexFrame);
  }
}

// 9 falling; 208 turned round in the air, its last frames from 5 on looping.
void FighterDranet::UpdateFall() { ::UpdateFall(*this, 5); }

// She lands straight into standing, or into the crouch with the stick held.
void FighterDranet::UpdateLanding() { ::UpdateLanding(*this, ACTION_STAND, ACTION_CROUCH_DOWN); }

void FighterDranet::UpdateDash() { UpdateForwardDash(*this, kDash); }

// 201: a step of 50 back in one frame as frame 2 begins, a stand, then a hop
// back at 30 for one frame and 10 after it; frame 5 repeats until she lands
// on 6.
void FighterDranet::UpdateBackDash() {
  DashTrail();
  if (AtFrameStart(0)) StopMotion();
  if (AtFrameStart(2)) speedX = 0.0f;
  if (AtFrameStart(4)) speedX = -10.0f;
  if (y > 0.0f && (frameIndex == 4 || frameIndex == 5) && GravityStep()) {
    speedX = speedY = gravity = y = 0.0f;
    SetFrame(6);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) speedX = -50.0f;
  if (AtEvent(4)) {
    speedY = 4.0f;
    gravity = 0.6f;
    speedX = -30.0f;
    SpawnDashPuffs(*this, 0.0f, 100.0f, true);
  }
  if (AtEvent(6)) SetFrame(5);
}

void FighterDranet::UpdateAirDash() { ::UpdateAirDash(*this, kAirDash); }

void FighterDranet::UpdateDashStop() { ::UpdateDashStop(*this); }

void FighterDranet::UpdateSpiritCharge() { ::UpdateSpiritCharge(*this, kSpiritChargeAura); }
