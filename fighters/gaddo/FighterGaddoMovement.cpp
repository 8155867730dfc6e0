#include "battle/fighter/FreeMovement.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: he takes off
// as a jump steps into frame 2 (a high jump into 4), and the rising jumps
// (all but the two back jumps) show frame 5 once they slow below 4.
constexpr JumpStyle kJumps{
    .up = {2, 0.0f, 16.0f, 0.75f, 4, false, false},
    .forward = {2, 8.0f, 16.0f, 0.75f, 4, false, false},
    .back = {2, -8.0f, 16.0f, 0.75f, -1, false, false},
    .highUp = {4, 0.0f, 21.0f, 0.75f, 4},
    .highForward = {4, 10.0f, 16.0f, 0.7f, 4},
    .highBack = {4, -10.0f, 16.0f, 0.7f},
};

// The air dashes hang until frame 2 (forward) or 1 (back), kick off as frame
// 2 begins without a puff, and play frames 3 to 6 twice.
constexpr DashPuffs kNoPuffs{.shown = false};
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .speedX = 8.5f, .speedY = 4.5f, .gravity = 0.45f, .puffs = kNoPuffs,
                .gravityFrom = 2, .clearsCounter = true, .replayAt = 7, .replayTo = 3, .replays = 1},
    .back = {.kickFrame = 2, .speedX = -7.5f, .speedY = 4.0f, .gravity = 0.45f, .puffs = kNoPuffs,
             .gravityFrom = 1, .clearsCounter = true, .replayAt = 7, .replayTo = 3, .replays = 1}};

// A landing stands up through the rising frames, or crouches with the stick
// held up or down.
constexpr LandingStyle kLanding{.stand = ACTION_STAND_UP, .crouch = ACTION_CROUCH, .sound = true};

constexpr int16_t kRunStop = 207;
constexpr float kRunSpeed = 9.0f;
constexpr int8_t kRunRepeats = 4;

}  // namespace

// His runs are his own (FighterGaddo::UpdateRun); the turn in the air loops
// from frame 5.
constexpr MovementStyle kGaddoMovement{.walkForward = 5.5f,
                                       .walkBack = -5.5f,
                                       .jumps = kJumps,
                                       .fallLoop = 0,
                                       .turnLoop = 5,
                                       .landing = kLanding,
                                       .dash = {},
                                       .backHop = {},
                                       .airDash = kAirDash};

// 200 forward and 201 back: he runs at 9 from the first frame; past frame 5
// letting go of the direction ends the run, and held to its end it goes on
// from frame 5 (forward) or 6 (back) four times more. Only the forward run
// carries its momentum into the next move and can turn into a high jump.
void FighterGaddo::UpdateRun() {
  const bool forward = action == ACTION_DASH_FORWARD;
  DashTrail();
  if (forward) dashMomentum = 1;
  if (AtFrameStart(0)) {
    actionCounter0 = 0;
    speedX = forward ? kRunSpeed : -kRunSpeed;
  }
  if (forward && speedX > 10.0f) {
    speedX -= 0.5f;
    if (speedX < 10.0f) speedX = 10.0f;
  }
  const int32_t toward = facing * stickX;
  if (forward && stickY < 0) {
    SetAction(toward > 0 ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
    return;
  }
  const bool held = forward ? toward > 0 : toward < 0;
  if (frameIndex > 5 && !held) {
    SetAction(kRunStop);
    return;
  }
  if (!Step()) return;
  if (held && actionCounter0 < kRunRepeats) {
    SetFrame(forward ? 5 : 6);
    ++actionCounter0;
  } else {
    SetAction(kRunStop);
  }
}
