#include "battle/fighter/FreeMovement.h"
#include "fighters/lotrin/FighterLotrin.h"

namespace {

using namespace movement;

// Every jump takes off as it steps into frame 2; the rising high jumps up
// and forward show frame 4 once they slow below 4.
constexpr JumpStyle kJumps{.up = {2, 0.0f, 14.0f, 0.7f},
                           .forward = {2, 6.0f, 14.0f, 0.7f},
                           .back = {2, -4.0f, 14.0f, 0.7f},
                           .highUp = {2, 0.0f, 21.0f, 0.75f, 3},
                           .highForward = {2, 11.0f, 16.0f, 0.7f, 3},
                           .highBack = {2, -8.0f, 16.0f, 0.7f}};

// The run kicks off at 13 entering frame 2, bleeds to 10 and repeats from
// frame 2 three times at most while forward is held.
constexpr ForwardDashStyle kDash{.brakeAbove = 10.0f, .floor = 10.0f, .kickFrame = 2, .kickSpeed = 13.0f,
                                 .puffs = {}, .loopFrame = 2, .repeats = 3};
// The hop back kicks off entering frame 3; frames 3 and 4 repeat in the air
// until the landing sets 5.
constexpr BackHopStyle kBackHop{.kickFrame = 3, .speedX = -12.0f, .speedY = 7.0f, .gravity = 0.7f,
                                .puffs = {.burstDx = 0.0f}, .airFirst = 3, .airLast = 4, .landFrame = 5,
                                .loopAt = 5, .loopTo = 3};
// The air dashes hang until frame 2 begins (forward) or frame 1 is entered
// (back), and loop from frame 10 until they land.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .kickBeforeStep = true, .speedX = 11.0f, .speedY = 5.0f, .gravity = 0.45f,
                .puffs = {.dy = 110.0f}, .gravityFrom = 2, .endLoop = 10},
    .back = {.kickFrame = 1, .speedX = -11.0f, .speedY = 5.0f, .gravity = 0.45f,
             .puffs = {.burstDx = 0.0f, .dy = 120.0f}, .gravityFrom = 1, .endLoop = 10, .clearsCounter = true}};

}  // namespace

// Walks at 6 forward and 4.5 back; the fall loops its whole animation; the
// landing stands, or crouches with the stick held either way. It has no turn
// in the air and no spirit charge.
constexpr MovementStyle kLotrinMovement{6.0f, -4.5f, kJumps, 0, 0, LandingStyle{}, kDash, kBackHop, kAirDash, 0};
