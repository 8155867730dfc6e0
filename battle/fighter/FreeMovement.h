#pragma once
#include <cstdint>

#include "battle/fighter/Dashes.h"
#include "battle/fighter/FighterValues.h"

class Fighter;

// The free movement every class plays the same way, with its own speeds and
// frames: stand and crouch, walks, jumps and high jumps, falling and turning
// in the air, landing, the dash stop and the spirit charge. A class gives its
// values once, in a MovementStyle; the base runs actions 0..10 and 200..210
// on them (Fighter::UpdateMovement).
namespace movement {

// 0..3: a dash's speed bleeds off (else the fighter stops); the crouch and
// the stand-up end in crouch and stand.
void UpdateStandOrCrouch(Fighter& f);
// 4 forward at `forward`, 5 back at `back` (a negative speed).
void UpdateWalk(Fighter& f, float forward, float back);
// 9 falling, and 208 turned round in the air keeping its course on the
// screen; at its end the fall loops to `fallLoop`, the turn to `turnLoop`.
void UpdateFall(Fighter& f, int16_t fallLoop, int16_t turnLoop);

// 10: where a landing goes once it has played.
struct LandingStyle {
  int16_t stand = ACTION_STAND;    // with the stick vertically neutral
  int16_t crouch = ACTION_CROUCH;  // with it held up or down
  bool sound = true;               // the landing sound on its first update
};
void UpdateLanding(Fighter& f, const LandingStyle& landing);

// 207: a dash's speed braked by 0.5 a frame to a standstill.
void UpdateDashStop(Fighter& f);
// 209 on the ground, 210 in the air: spirit poured out while D is held,
// `drain` a frame, with `chargeObject` put out at the fighter's middle.
void UpdateSpiritCharge(Fighter& f, int16_t chargeObject, int16_t drain = 3);

// The take-off of one jump (6..8) or high jump (204..206) of a class.
struct JumpRow {
  // The animation is stepped by hand; the fighter takes off as it enters
  // this frame.
  int16_t takeOffFrame = 0;
  float speedX = 0.0f;
  float speedY = 0.0f;
  float gravity = 0.0f;
  // Rising slower than 4 in this frame shows the next one (-1: never); the
  // test comes after the air step, or before it.
  int16_t apexFrame = -1;
  bool apexBeforeAirStep = false;
  bool clearsMomentum = true;  // the take-off drops a dash's momentum
  // At the end of its animation the jump goes on as this action (a fall),
  // or else goes back to this frame of its own, instead of repeating its
  // last two frames; -1 for neither.
  int16_t endAction = -1;
  int16_t loopFrame = -1;
};

// 6 up, 7 forward, 8 back, and their high forms 204, 205, 206.
struct JumpStyle {
  JumpRow up;
  JumpRow forward;
  JumpRow back;
  JumpRow highUp;
  JumpRow highForward;
  JumpRow highBack;
};

// The jump of the fighter's action (the default case for any other action).
// Once the last frame has played the last two repeat until the landing (or
// the row's end action or loop frame takes over). A
// jump out of a dash, or on its high-jump command, becomes its high form
// before it leaves the ground; the high forms graze and trail while they
// rise, and put out the take-off effect.
void UpdateJump(Fighter& f, const JumpStyle& jumps);

}  // namespace movement

// Everything a class's actions 0..10 and 200..210 differ by.
struct MovementStyle {
  float walkForward = 0.0f;
  float walkBack = 0.0f;
  movement::JumpStyle jumps;
  int16_t fallLoop = 0;  // 9 at the end of its animation
  int16_t turnLoop = 0;  // 208 at the end of its animation
  movement::LandingStyle landing;
  movement::ForwardDashStyle dash;
  movement::BackHopStyle backHop;
  movement::AirDashStyle airDash;
  int16_t chargeObject = 0;  // 209, 210
  int16_t chargeDrain = 3;   // spirit a frame of 209 and 210
  // A class whose forward dash is a hop gives it here; 200 then runs it
  // instead of `dash`.
  const movement::HopStyle* forwardHop = nullptr;
};
