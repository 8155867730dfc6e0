#include "battle/fighter/FreeMovement.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

using namespace movement;

// She leaves the ground as a jump enters frame 2, lower and heavier than
// most; the high jumps up and back crouch one frame more. The rising jumps
// (all but the two back jumps) show their apex frame 5 early once they slow
// down.
constexpr JumpStyle kJumps{.up = {2, 0.0f, 15.0f, 0.7f, 4},          .forward = {2, 5.0f, 15.0f, 0.7f, 4},
                           .back = {2, -4.0f, 15.0f, 0.7f},          .highUp = {3, 0.0f, 20.0f, 0.7f, 4},
                           .highForward = {2, 10.0f, 15.0f, 0.7f, 4}, .highBack = {3, -10.0f, 15.0f, 0.7f}};

// The run kicks off at 14.5 entering frame 3 and brakes by 0.75 to 11,
// repeating from frame 4 twice at most.
constexpr ForwardDashStyle kDash{.brakeAbove = 11.0f, .floor = 11.0f, .brakeStep = 0.75f, .kickFrame = 3,
                                 .kickSpeed = 14.5f, .puffs = {}, .loopFrame = 4, .repeats = 2};
// The back dash: entering frame 2 a step of 50 (BackDashStep), entering 4 a
// hop at 30 with the puffs turned round at her feet; frame 5 repeats in the
// air until she lands on 6.
constexpr BackHopStyle kBackDash{.kickFrame = 4, .speedX = -30.0f, .speedY = 4.0f, .gravity = 0.6f,
                                 .puffs = {.burstDx = 0.0f, .dustDx = 0.0f, .dy = 100.0f}, .stopsAtStart = true,
                                 .airFirst = 4, .airLast = 5, .landFrame = 6, .loopAt = 6, .loopTo = 5};
// The air dashes hang until they kick off (forward as frame 2 begins, back
// entering frame 3, its puffs together in front of her) and fall out of
// their last frame.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .kickBeforeStep = true, .speedX = 11.0f, .speedY = 5.0f, .gravity = 0.6f,
                .puffs = {.dy = 70.0f}, .gravityFrom = 2, .clearsCounter = true},
    .back = {.kickFrame = 3, .speedX = -11.0f, .speedY = 5.0f, .gravity = 0.6f,
             .puffs = {.burstDx = 68.0f, .dustDx = 68.0f, .dy = 70.0f}, .gravityFrom = 1}};

// She walks at 6, turns in the air looping from frame 5, lands straight into
// standing (or going into the crouch with the stick held), and her spirit
// charge puts out the aura 998.
constexpr LandingStyle kLanding{.stand = ACTION_STAND, .crouch = ACTION_CROUCH_DOWN, .sound = true};

}  // namespace

constexpr MovementStyle kDranetMovement{6.0f, -6.0f, kJumps, 0, 5, kLanding, kDash, kBackDash, kAirDash, 998};

// 201 on the shared back hop, with its step: 50 back as frame 2 begins,
// standing again as the frame after it begins, and from frame 4 on 10 a
// frame after the hop's first 30.
void FighterDranet::UpdateBackDash() {
  if (AtFrameStart(2)) speedX = 0.0f;
  if (AtFrameStart(4)) speedX = -10.0f;
  UpdateBackHop(*this, kBackDash);
  if (AtEvent(2)) speedX = -50.0f;
}
