#include "battle/fighter/FreeMovement.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: all take off
// as they enter frame 2; the rising high jumps 204 and 205 skip to frame 5
// once they slow down.
constexpr JumpStyle kJumps{.up = {2, 0.0f, 12.5f, 0.55f}, .forward = {2, 4.0f, 12.5f, 0.55f},
                           .back = {2, -4.0f, 12.5f, 0.55f}, .highUp = {2, 0.0f, 20.0f, 0.65f, 4},
                           .highForward = {2, 9.0f, 15.0f, 0.65f, 4}, .highBack = {2, -9.0f, 15.0f, 0.65f}};

// The run kicks off at 11 entering frame 3 and bleeds to 9, repeating from
// frame 5 three times at most.
constexpr ForwardDashStyle kDash{.brakeAbove = 8.0f, .floor = 9.0f, .kickFrame = 3, .kickSpeed = 11.0f,
                                 .puffs = {}, .loopFrame = 5, .repeats = 3};
// Kicked off as frame 2 begins, frames 3 and 4 repeat in the air.
constexpr BackHopStyle kBackHop{.kickFrame = 2, .kickBeforeStep = true, .speedX = -10.0f, .speedY = 5.0f,
                                .gravity = 0.6f, .puffs = {.burstDx = 0.0f}, .airFirst = 2, .airLast = 4,
                                .landFrame = 5, .loopAt = 5, .loopTo = 3};
// The air dashes hang until frame 3 (forward) or 1 (back) and loop their
// last frames until they land.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 3, .kickBeforeStep = true, .speedX = 9.0f, .speedY = 5.0f, .gravity = 0.45f,
                .puffs = {.dy = 110.0f}, .gravityFrom = 2, .endLoop = 9},
    .back = {.kickFrame = 1, .speedX = -9.0f, .speedY = 5.0f, .gravity = 0.45f,
             .puffs = {.burstDx = 0.0f, .dy = 120.0f}, .gravityFrom = 1, .endLoop = 8}};

}  // namespace

// Walks at 4.5; the turn in the air loops from frame 4; the landing ends
// standing; the spirit drain puts out the ring 997.
constexpr MovementStyle kTovanMovement{4.5f, -4.5f, kJumps, 0, 4, LandingStyle{}, kDash, kBackHop, kAirDash, 997};
