#include "battle/fighter/Dashes.h"
#include "battle/fighter/FreeMovement.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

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

// The run kicks off at 15 entering frame 2 and slows to 10.5, repeating from
// frame 4 twice at most; the back hop kicks off at 11; the air dashes hang
// until frame 2 (forward) or 1 (back, which plays frames 1 and 2 twice) and
// fall out of their last frame.
constexpr ForwardDashStyle kDash{.brakeAbove = 10.5f, .floor = 10.0f, .kickFrame = 2, .kickSpeed = 15.0f,
                                 .loopFrame = 4, .repeats = 2};
constexpr BackHopStyle kBackDash{.kickSpeed = -11.0f, .burstDx = -80.0f};
constexpr AirDashStyle kAirDash{.forwardKickFrame = 2, .speedX = 10.5f, .speedY = 5.0f, .gravity = 0.6f,
                                .forwardBurstDx = 80.0f, .backBurstDx = -80.0f, .forwardDy = 100.0f,
                                .backDy = 100.0f, .forwardLoop = -1, .backLoop = -1, .backReplays = 1};

}  // namespace

void FighterPelka::UpdateStandOrCrouch() { ::UpdateStandOrCrouch(*this); }

void FighterPelka::UpdateWalk() { ::UpdateWalk(*this, kWalkSpeed); }

void FighterPelka::UpdateJump() { UpdateJumpBy(*this, kJumps, kTakeOffFrame, kTakeOffFrame); }

// 9 falling; 208 turned round in the air, its last frames from 5 on looping.
void FighterPelka::UpdateFall() { ::UpdateFall(*this, 5); }

// She rises from a landing through the standing-up frames.
void FighterPelka::UpdateLanding() { ::UpdateLanding(*this, ACTION_STAND_UP); }

void FighterPelka::UpdateDash() { UpdateForwardDash(*this, kDash); }

void FighterPelka::UpdateBackDash() { UpdateBackHop(*this, kBackDash); }

void FighterPelka::UpdateAirDash() { ::UpdateAirDash(*this, kAirDash); }

void FighterPelka::UpdateDashStop() { ::UpdateDashStop(*this); }

void FighterPelka::UpdateSpiritCharge() { ::UpdateSpiritCharge(*this, kSpiritChargeAura); }
