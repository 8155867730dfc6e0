#include "battle/fighter/FreeMovement.h"
#include "fighters/quilla/FighterQuilla.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: all take off
// as they leave frame 1; the rising jumps show their apex frame early once
// they slow below 4. A plain jump keeps a dash's momentum; a high jump drops
// it.
constexpr JumpStyle kJumps{.up = {2, 0.0f, 13.0f, 0.4f, 4, false, false},
                           .forward = {2, 3.0f, 13.0f, 0.4f, 4, false, false},
                           .back = {2, -4.0f, 13.0f, 0.4f, -1, false, false},
                           .highUp = {2, 0.0f, 19.0f, 0.6f, 2},
                           .highForward = {2, 8.5f, 15.0f, 0.6f, 2},
                           .highBack = {2, -8.5f, 15.0f, 0.6f}};

// The run kicks off at 8.5 at the start of frame 2 and goes round from there
// (kicking again) up to five times while forward is held; a faster entry
// bleeds to 10.
constexpr ForwardDashStyle kDash{.brakeAbove = 10.0f, .floor = 10.0f, .kickFrame = 2, .kickSpeed = 8.5f,
                                 .puffs = {}, .loopFrame = 2, .repeats = 5, .kickOnLoop = true};
// The step back leaves as frame 1 begins and hangs on frame 8 until it lands
// on 9.
constexpr BackHopStyle kBackStep{.kickFrame = 1, .kickBeforeStep = true, .speedX = -10.0f, .speedY = 3.0f,
                                 .gravity = 0.3f, .puffs = {.burstDx = -80.0f}, .airFirst = 1, .airLast = 8,
                                 .landFrame = 9, .loopAt = 9, .loopTo = 8};
// The forward air dash hangs until frame 2 begins; the back one leaves as
// its step enters frame 1. Both fall out of their last frame.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .kickBeforeStep = true, .speedX = 8.0f, .speedY = 3.0f, .gravity = 0.4f,
                .puffs = {.dy = 100.0f}, .gravityFrom = 2},
    .back = {.kickFrame = 1, .speedX = -8.0f, .speedY = 3.0f, .gravity = 0.4f,
             .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 1, .clearsCounter = true}};

// A landing ends crouching down while the stick is held up or down.
constexpr LandingStyle kLanding{.stand = ACTION_STAND, .crouch = ACTION_CROUCH_DOWN, .sound = true};

}  // namespace

// She walks at 4; the fall goes round from frame 0 and the turn from 5; her
// spirit charge puts out the ring 998.
constexpr MovementStyle kQuillaMovement{4.0f, -4.0f, kJumps, 0, 5, kLanding, kDash, kBackStep, kAirDash, 998};
