#include "battle/fighter/Dashes.h"
#include "battle/fighter/FreeMovement.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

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

// The run kicks off at 11 entering frame 3 and bleeds to 9, repeating from
// frame 5 three times at most; the air dashes loop their last frames until
// they land.
constexpr ForwardDashStyle kDash{.brakeAbove = 8.0f, .floor = 9.0f, .kickFrame = 3, .kickSpeed = 11.0f,
                                 .loopFrame = 5, .repeats = 3};
constexpr BackHopStyle kBackHop{.kickSpeed = -10.0f, .burstDx = 0.0f};
constexpr AirDashStyle kAirDash{.forwardKickFrame = 3, .speedX = 9.0f, .speedY = 5.0f, .gravity = 0.45f,
                                .forwardBurstDx = 80.0f, .backBurstDx = 0.0f, .forwardDy = 110.0f,
                                .backDy = 120.0f, .forwardLoop = 9, .backLoop = 8, .backReplays = 0};

}  // namespace

void FighterTovan::UpdateStandOrCrouch() { ::UpdateStandOrCrouch(*this); }

void FighterTovan::UpdateWalk() { ::UpdateWalk(*this, 4.5f); }

// 9 falling; 208 turned round in the air, keeping its course on screen.
void FighterTovan::UpdateFall() { ::UpdateFall(*this, 4); }

void FighterTovan::UpdateLanding() { ::UpdateLanding(*this, ACTION_STAND); }

// Jumps and high jumps; a jump out of a dash, or on the high-jump command,
// becomes its high form before it leaves the ground.
void FighterTovan::UpdateJump() { UpdateJumpBy(*this, kLeaps, 2, 4); }

void FighterTovan::UpdateDash() { UpdateForwardDash(*this, kDash); }

void FighterTovan::UpdateBackHop() { ::UpdateBackHop(*this, kBackHop); }

// 202 forward, 203 back: the fighter hangs, then kicks off.
void FighterTovan::UpdateAirDash() { ::UpdateAirDash(*this, kAirDash); }

void FighterTovan::UpdateDashStop() { ::UpdateDashStop(*this); }

// 209 on the ground, 210 in the air: spirit poured out while D is held.
void FighterTovan::UpdateSpiritDrain() { ::UpdateSpiritCharge(*this, kSpiritDrainRing); }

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
