#include "battle/fighter/FreeMovement.h"
#include "fighters/voska/FighterVoska.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: all take off
// as they enter frame 2; the forward jump and the rising high jumps 204 and
// 205 show their apex frame 5 early once they slow down.
constexpr JumpStyle kJumps{.up = {2, 0.0f, 15.0f, 0.65f}, .forward = {2, 5.0f, 15.0f, 0.65f, 4},
                           .back = {2, -5.0f, 15.0f, 0.65f}, .highUp = {2, 0.0f, 19.0f, 0.65f, 4},
                           .highForward = {2, 9.0f, 15.0f, 0.65f, 4}, .highBack = {2, -9.0f, 15.0f, 0.65f}};

// The run kicks off at 10 entering frame 2 and bleeds to 9, repeating from
// frame 3 six times at most.
constexpr ForwardDashStyle kDash{.brakeAbove = 9.0f, .floor = 9.0f, .kickFrame = 2, .kickSpeed = 10.0f,
                                 .puffs = {}, .loopFrame = 3, .repeats = 6};
// A low hop back kicked off entering frame 2; frames 9 and 10 repeat in the
// air until the landing sets 11.
constexpr BackHopStyle kBackHop{.kickFrame = 2, .speedX = -10.0f, .speedY = 4.5f, .gravity = 0.6f,
                                .puffs = {.burstDx = -80.0f}, .airFirst = 3, .airLast = 10, .landFrame = 11,
                                .loopAt = 11, .loopTo = 9};
// The forward air dash hangs until frame 2, the back one kicks off entering
// frame 1 and plays frames 2 and 3 twice; both fall out of their end.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .kickBeforeStep = true, .speedX = 8.5f, .speedY = 5.0f, .gravity = 0.6f,
                .puffs = {.dy = 100.0f}, .gravityFrom = 2},
    .back = {.kickFrame = 1, .speedX = -8.5f, .speedY = 5.0f, .gravity = 0.6f,
             .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 1, .clearsCounter = true, .replayAt = 4,
             .replayTo = 2, .replays = 1}};

// With the stick held up or down she lands into the crouching-down frames.
constexpr LandingStyle kLanding{.stand = ACTION_STAND, .crouch = ACTION_CROUCH_DOWN, .sound = true};

}  // namespace

// She walks at 6, turns in the air looping from frame 5, and her spirit
// charge puts out the aura 998.
constexpr MovementStyle kVoskaMovement{6.0f, -6.0f, kJumps, 0, 5, kLanding, kDash, kBackHop, kAirDash, 998};
