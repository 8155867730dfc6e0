/*
 * Fighter::UpdateMovement runs the free-movement actions from the class's MovementStyle: the first
 * kMovementCases row whose range holds the action calls its update with the style, and no style or
 * no matching row falls back to the default action. The updates work directly on the fighter's
 * position, speeds, gravity, frame and dashMomentum; UpdateJump steps its frames by hand through
 * StepHoldingLastTwo.
 */
#include "battle/fighter/FreeMovement.h"

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"
#include "battle/fighter/HeldJumpFrames.h"

namespace movement {

namespace {

// Effect put out where a high jump takes off.
constexpr int16_t kEffectHighJump = 60;

// Each jump, the command that turns it into its high form, and its row.
struct JumpKind {
  int16_t action;
  uint8_t highJumpCode;  // none: a high jump, with no higher form
  int16_t highJump;
  JumpRow JumpStyle::*row;
};

// CMD_NONE marks the three high jumps, which never convert and are treated as high.
constexpr JumpKind kJumpKinds[] = {
    {ACTION_JUMP_UP, CMD_HIGH_JUMP_UP, ACTION_HIGH_JUMP_UP, &JumpStyle::up},
    {ACTION_JUMP_FORWARD, CMD_HIGH_JUMP_FORWARD, ACTION_HIGH_JUMP_FORWARD, &JumpStyle::forward},
    {ACTION_JUMP_BACK, CMD_HIGH_JUMP_BACK, ACTION_HIGH_JUMP_BACK, &JumpStyle::back},
    {ACTION_HIGH_JUMP_UP, CMD_NONE, 0, &JumpStyle::highUp},
    {ACTION_HIGH_JUMP_FORWARD, CMD_NONE, 0, &JumpStyle::highForward},
    {ACTION_HIGH_JUMP_BACK, CMD_NONE, 0, &JumpStyle::highBack},
};

// With apexFrame 3 and speedY 2.5, frame 3 moves on to 4; a negative apexFrame skips the test.
void PassApex(Fighter& f, const JumpRow& jump) {
  if (jump.apexFrame >= 0 && f.frameIndex == jump.apexFrame && f.speedY < 4.0f)
    f.SetFrame(static_cast<int16_t>(jump.apexFrame + 1));
}

}  // namespace

void UpdateStandOrCrouch(Fighter& f) {
  f.SlideBrake();
  // Only when Step reports the animation done do the two transition actions hand over.
  if (!f.Step()) return;
  if (f.action == ACTION_CROUCH_DOWN) f.SetAction(ACTION_CROUCH);
  else if (f.action == ACTION_STAND_UP) f.SetAction(ACTION_STAND);
}

void UpdateWalk(Fighter& f, float forward, float back) {
  // Every action but 4 takes the back speed, set anew each frame.
  f.speedX = f.action == ACTION_WALK_FORWARD ? forward : back;
  f.Step();
}

void UpdateFall(Fighter& f, int16_t fallLoop, int16_t turnLoop) {
  const bool turn = f.action == 208;
  // Negating speedX along with facing keeps the screen course.
  if (turn && f.AtFrameStart(0)) {
    f.facing = static_cast<int8_t>(-f.facing);
    f.speedX = -f.speedX;
  }
  // A zero gravity would leave the fall hanging.
  if (f.gravity == 0.0f) f.gravity = 0.6f;
  if (f.GravityStep()) {
    f.LandTo10();
    return;
  }
  if (f.Step()) f.SetFrame(turn ? turnLoop : fallLoop);
}

void UpdateLanding(Fighter& f, const LandingStyle& landing) {
  if (landing.sound && f.AtFrameStart(0)) f.PlaySystemSound(SYSTEM_SOUND_LANDING);
  f.StopMotion();
  // Any vertical stick, up or down, lands in the crouch action.
  if (f.Step()) f.SetAction(f.stickY != 0 ? landing.crouch : landing.stand);
}

void UpdateDashStop(Fighter& f) {
  // From speed 1.2: 0.7, 0.2, then clamped to 0 with momentum dropped on the third frame.
  f.dashMomentum = 1;
  f.speedX -= 0.5f;
  if (f.speedX < 0.0f) {
    f.speedX = 0.0f;
    f.dashMomentum = 0;
  }
  if (f.Step()) {
    f.SetAction(ACTION_STAND);
    f.dashMomentum = 0;
  }
}

void UpdateSpiritCharge(Fighter& f, int16_t chargeObject, int16_t drain) {
  // 210 is the air charge, ending as a fall (9); 209 ends standing.
  const bool air = f.action == 210;
  const int16_t exit = air ? 9 : ACTION_STAND;
  // Checked before the drain: under 2 spirit the charge ends at once.
  if (f.spirit < 2) {
    f.SetAction(exit);
    return;
  }
  // Straight off the gauge: the regeneration delay is never started.
  f.spirit = static_cast<int16_t>(f.spirit - drain);
  // First frame only: the air charge keeps a quarter of its speed, the ground charge stops.
  if (f.AtFrameStart(0)) {
    if (air) {
      f.speedX *= 0.25f;
      f.speedY *= 0.25f;
    } else {
      f.StopMotion();
    }
    f.PlaySystemSound(SYSTEM_SOUND_SPIRIT_CHARGE);
    f.SpawnProjectileAt(chargeObject, 0.0f, 100.0f);
  }
  if (air) f.speedY -= f.gravity * 0.25f;
  if (f.Step()) {
    // Holding D replays from frame 2, so the charge lasts while D and spirit last.
    if (f.buttonD != 0) f.SetFrame(2);
    else f.SetAction(exit);
  }
}

void UpdateJump(Fighter& f, const JumpStyle& jumps) {
  const JumpKind* kind = FindActionRow(kJumpKinds, f.action);
  if (!kind) return f.RunDefaultAction();
  const JumpRow& jump = jumps.*kind->row;
  const bool high = kind->highJumpCode == CMD_NONE;
  // Only at frame 0's start, before take-off, can a low jump switch to its high form.
  if (!high && f.AtFrameStart(0) && (f.command == kind->highJumpCode || f.dashMomentum >= 1)) {
    f.SetAction(kind->highJump);
    return;
  }
  // A high jump grazes attacks while it rises.
  if (high && (f.y == 0.0f || f.speedY > 0.0f)) {
    f.DashTrail();
    f.actionTimer = 2;
  }
  // A dash's speed carries through the crouch frames only while it slides.
  if (f.frameIndex == 0 && f.dashMomentum == 0) f.StopMotion();
  if (jump.apexBeforeAirStep) PassApex(f, jump);
  // Gravity applies only once airborne, so the crouch frames at y 0 stay grounded.
  if (f.y > 0.0f && f.GravityStep()) {
    f.LandTo10();
    return;
  }
  if (!jump.apexBeforeAirStep) PassApex(f, jump);
  // A step that keeps its frame enters none, and the step past the last
  // frame enters none either (it repeats the last two), whatever the row
  // names.
  const int16_t entered = StepHoldingLastTwo(f);
  // The end action outranks the loop frame.
  if (jump.endAction >= 0 && entered >= f.frameCount) {
    f.SetAction(jump.endAction);
    return;
  }
  if (jump.loopFrame >= 0 && entered != 0 && entered >= f.frameCount) {
    f.SetFrame(jump.loopFrame);
    return;
  }
  // Speeds apply on the step entering takeOffFrame; as entered 0 means no new frame, a
  // takeOffFrame of 0 never fires.
  if (entered == 0 || entered >= f.frameCount || entered != jump.takeOffFrame) return;
  f.speedX = jump.speedX;
  f.speedY = jump.speedY;
  f.gravity = jump.gravity;
  if (jump.clearsMomentum) f.dashMomentum = 0;
  if (high) f.SpawnEffect(kEffectHighJump, f.x, f.y, 1, 1);
}

}  // namespace movement

namespace {

using namespace movement;

// Actions 0..10 and 200..210 by the class's values.
struct MovementCase {
  int16_t first;
  int16_t last;
  void (*run)(Fighter&, const MovementStyle&);
};

constexpr MovementCase kMovementCases[] = {
    {0, 3, [](Fighter& f, const MovementStyle&) { UpdateStandOrCrouch(f); }},
    {4, 5, [](Fighter& f, const MovementStyle& m) { UpdateWalk(f, m.walkForward, m.walkBack); }},
    {6, 8, [](Fighter& f, const MovementStyle& m) { UpdateJump(f, m.jumps); }},
    {9, 9, [](Fighter& f, const MovementStyle& m) { UpdateFall(f, m.fallLoop, m.turnLoop); }},
    {10, 10, [](Fighter& f, const MovementStyle& m) { UpdateLanding(f, m.landing); }},
    {200, 200,
     [](Fighter& f, const MovementStyle& m) {
       // A given hop replaces the dash values for 200.
       if (m.forwardHop) UpdateHop(f, *m.forwardHop, false);
       else UpdateForwardDash(f, m.dash);
     }},
    {201, 201, [](Fighter& f, const MovementStyle& m) { UpdateBackHop(f, m.backHop); }},
    {202, 203, [](Fighter& f, const MovementStyle& m) { UpdateAirDash(f, m.airDash); }},
    {204, 206, [](Fighter& f, const MovementStyle& m) { UpdateJump(f, m.jumps); }},
    {207, 207, [](Fighter& f, const MovementStyle&) { UpdateDashStop(f); }},
    {208, 208, [](Fighter& f, const MovementStyle& m) { UpdateFall(f, m.fallLoop, m.turnLoop); }},
    {209, 210, [](Fighter& f, const MovementStyle& m) { UpdateSpiritCharge(f, m.chargeObject, m.chargeDrain); }},
};

}  // namespace

void Fighter::UpdateMovement() {
  const MovementStyle* values = Style().movement;
  if (values) {
    for (const MovementCase& row : kMovementCases) {
      if (action >= row.first && action <= row.last) return row.run(*this, *values);
    }
  }
  RunDefaultAction();
}
