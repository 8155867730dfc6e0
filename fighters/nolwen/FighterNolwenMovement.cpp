#include "battle/fighter/FreeMovement.h"
#include "fighters/nolwen/FighterNolwen.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: she takes off
// as a jump enters frame 2, and all but the back jumps show frame 3 once they
// slow below 4. No take-off drops a dash's momentum.
constexpr JumpRow Jump(float speedX, float speedY, float gravity, int16_t apex) {
  return {.takeOffFrame = 2, .speedX = speedX, .speedY = speedY, .gravity = gravity, .apexFrame = apex,
          .clearsMomentum = false};
}
constexpr JumpStyle kJumps{.up = Jump(0.0f, 12.0f, 0.4f, 2),
                           .forward = Jump(4.0f, 12.0f, 0.4f, 2),
                           .back = Jump(-4.0f, 12.0f, 0.4f, -1),
                           .highUp = Jump(0.0f, 18.5f, 0.55f, 2),
                           .highForward = Jump(10.0f, 13.5f, 0.5f, 2),
                           .highBack = Jump(-10.0f, 13.5f, 0.5f, -1)};

// The run kicks off at 15 entering frame 1, slows to 6 and runs on from
// frame 2 while forward is held, five times at most; no dash puts out puffs.
constexpr DashPuffs kNoPuffs{.shown = false};
constexpr ForwardDashStyle kDash{.brakeAbove = 5.0f, .floor = 6.0f, .kickFrame = 1, .kickSpeed = 15.0f,
                                 .puffs = kNoPuffs, .loopFrame = 2, .repeats = 5, .releaseStops = false};
// The back hop leaves as frame 1 begins; 3 and 4 repeat in the air until the
// landing sets 5.
constexpr BackHopStyle kBackDash{.kickFrame = 1, .kickBeforeStep = true, .speedX = -10.0f, .speedY = 2.0f,
                                 .gravity = 0.2f, .puffs = kNoPuffs, .airFirst = 1, .airLast = 4,
                                 .landFrame = 5, .loopAt = 5, .loopTo = 3};
// Both air dashes kick off entering frame 2 and fall out of their last
// frame; the back one falls from frame 1 and plays 3 and 4 twice.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .speedX = 7.5f, .speedY = 3.5f, .gravity = 0.45f, .puffs = kNoPuffs,
                .gravityFrom = 2},
    .back = {.kickFrame = 2, .speedX = -7.5f, .speedY = 3.5f, .gravity = 0.45f, .puffs = kNoPuffs,
             .gravityFrom = 1, .clearsCounter = true, .replayAt = 5, .replayTo = 3, .replays = 1}};

// A landing goes straight to standing, or to the crouch with the stick held
// up or down, without a sound; the fall loops from 0, the turn from 5.
constexpr LandingStyle kLanding{.stand = ACTION_STAND, .crouch = ACTION_CROUCH_DOWN, .sound = false};

}  // namespace

constexpr MovementStyle kNolwenMovement{4.0f, -4.0f, kJumps, 0, 5, kLanding, kDash, kBackDash, kAirDash, 0};
