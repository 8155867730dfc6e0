#include "battle/fighter/FreeMovement.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: she takes off
// as a jump enters frame 4, and the rising jumps (all but the two back jumps)
// show their apex frame 5 early once they slow down.
constexpr JumpStyle kJumps{.up = {4, 0.0f, 16.0f, 0.75f, 4}, .forward = {4, 5.0f, 16.0f, 0.75f, 4},
                           .back = {4, -4.0f, 16.0f, 0.75f}, .highUp = {4, 0.0f, 21.0f, 0.75f, 4},
                           .highForward = {4, 10.0f, 16.0f, 0.7f, 4}, .highBack = {4, -10.0f, 16.0f, 0.7f}};

// The run kicks off at 15 entering frame 2 and slows to 10.5, repeating from
// frame 4 twice at most; the back hop kicks off at 11 as frame 2 begins.
constexpr ForwardDashStyle kDash{.brakeAbove = 10.5f, .floor = 10.0f, .kickFrame = 2, .kickSpeed = 15.0f,
                                 .puffs = {}, .loopFrame = 4, .repeats = 2};
constexpr BackHopStyle kBackDash{.kickFrame = 2, .kickBeforeStep = true, .speedX = -11.0f, .speedY = 5.0f,
                                 .gravity = 0.6f, .puffs = {.burstDx = -80.0f}, .airFirst = 2, .airLast = 4,
                                 .landFrame = 5, .loopAt = 5, .loopTo = 3};
// The air dashes hang until frame 2 (forward) or 1 (back, which plays frames
// 1 and 2 twice) and fall out of their last frame.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .kickBeforeStep = true, .speedX = 10.5f, .speedY = 5.0f, .gravity = 0.6f,
                .puffs = {.dy = 100.0f}, .gravityFrom = 2},
    .back = {.kickFrame = 1, .speedX = -10.5f, .speedY = 5.0f, .gravity = 0.6f,
             .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 1, .clearsCounter = true, .replayAt = 3,
             .replayTo = 1, .replays = 1}};

// She walks at 6, turns in the air looping from frame 5, rises from a
// landing through the standing-up frames, and her spirit charge puts out
// the aura 998.
constexpr LandingStyle kLanding{.stand = ACTION_STAND_UP, .crouch = ACTION_CROUCH, .sound = true};

}  // namespace

constexpr MovementStyle kPelkaMovement{6.0f, -6.0f, kJumps, 0, 5, kLanding, kDash, kBackDash, kAirDash, 998};
