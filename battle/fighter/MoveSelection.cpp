/*
 * Turns a fighter's input into a command and then into a started action by walking class tables in
 * order. RecogniseCommandsFrom sets `command` from the first matching notation, and
 * SelectMoveByRules reads it, so recognition must run first for Command rules to see this frame's
 * input. A rule passes input, place, state, cancellable-frame, level and connected tests in that
 * order. The first rule to pass them all picks a target, starts it as its MoveStart says, runs
 * `then` and ends the walk.
 */
#include "battle/fighter/MoveSelection.h"

#include <cmath>

#include "battle/fighter/Fighter.h"

void RecogniseCommandsFrom(Fighter& fighter, std::span<const CommandNotation> notations) {
  // Reset first, so a frame with no match leaves CMD_NONE rather than an older code; an earlier
  // row wins over any later row that also matches.
  fighter.command = CMD_NONE;
  for (const CommandNotation& row : notations) {
    if (fighter.MatchCommand(row.notation, row.length, row.window) != 0) {
      fighter.command = row.code;
      return;
    }
  }
}

namespace {

// The action record of `number`, or null when the table has none.
const PatternAction* ActionRecord(const Fighter& fighter, int number) {
  // The sign is checked before the cast, so -1 cannot wrap to a huge index.
  if (number < 0 || static_cast<size_t>(number) >= fighter.actions.size()) return nullptr;
  return fighter.actions[static_cast<size_t>(number)].get();
}

// Makes the stick facing-relative: facing -1 with stickX -1 gives 1, forward.
int Forwardness(const Fighter& fighter, int32_t stick) { return fighter.facing * stick; }

// A value of 1 is read as the press itself and any other nonzero value as a hold; slot 3 of the
// buffer is D.
bool DHeld(const Fighter& fighter) { return fighter.buttonD != 0 || fighter.bufferedButtons[3] != 0; }
bool DPressed(const Fighter& fighter) { return fighter.buttonD == 1 || fighter.bufferedButtons[3] == 1; }

bool InputHolds(const Fighter& f, const MoveRule& rule) {
  const int toward = Forwardness(f, f.stickX);
  // These read only the live D, while the air-dash cases below also accept buffered D through
  // DHeld and DPressed.
  const bool dHeld = f.buttonD != 0;
  const bool dPressed = f.buttonD == 1;
  switch (rule.input) {
    case MoveInput::Always:
      return true;
    case MoveInput::Command:
      return f.command == rule.code;
    case MoveInput::DashForward:
      // Example: facing -1, stickX -1, buttonD 2 gives toward 1 with D held, so a forward dash
      // holds.
      return (f.command == CMD_DASH_RIGHT && f.facing == 1) || (f.command == CMD_DASH_LEFT && f.facing == -1) ||
             (dHeld && toward == 1) || (dPressed && toward > 0);
    case MoveInput::DashBack:
      return (f.command == CMD_DASH_LEFT && f.facing == 1) || (f.command == CMD_DASH_RIGHT && f.facing == -1) ||
             (dHeld && toward == -1) || (dPressed && toward < 0);
    case MoveInput::HighJumpUp:
      // A held D needs stickY exactly -1, a fresh press needs it below -1, and stickX 0 keeps it
      // straight up.
      return f.command == CMD_HIGH_JUMP_UP || (dHeld && f.stickY == -1 && f.stickX == 0) ||
             (dPressed && f.stickY < -1 && f.stickX == 0);
    case MoveInput::HighJumpBack:
      return f.command == CMD_HIGH_JUMP_BACK || (dHeld && f.stickY == -1 && toward < 0) ||
             (dPressed && f.stickY < -1 && toward < 0);
    case MoveInput::HighJumpForward:
      return f.command == CMD_HIGH_JUMP_FORWARD || (dHeld && f.stickY == -1 && toward > 0) ||
             (dPressed && f.stickY < -1 && toward > 0);
    case MoveInput::ButtonA:
      return f.buttonA == 1 || f.bufferedButtons[0] != 0;
    case MoveInput::ButtonB:
      return f.buttonB == 1 || f.bufferedButtons[1] != 0;
    case MoveInput::ButtonC:
      return f.buttonC == 1 || f.bufferedButtons[2] != 0;
    case MoveInput::AirDashForward:
      return DHeld(f) && toward == 1;
    case MoveInput::AirDashBack:
      return DHeld(f) && toward == -1;
    case MoveInput::AirDashPressForward:
      return DPressed(f) && toward > 0;
    case MoveInput::AirDashPressBack:
      return DPressed(f) && toward < 0;
  }
  // Reached only for a value outside the listed enumerators.
  return false;
}

bool Down(const Fighter& f) { return f.stickY > 0 || f.bufferedStickY > 0; }

bool PlaceHolds(const Fighter& f, MovePlace place, const MoveLimits& limits) {
  // Ground is y exactly 0; a negative y is neither Ground nor Air.
  const bool ground = f.y == 0.0f;
  switch (place) {
    case MovePlace::Any:
      return true;
    case MovePlace::Ground:
      return ground;
    case MovePlace::Air:
      return f.y > 0.0f;
    case MovePlace::Crouching:
      return ground && Down(f);
    case MovePlace::Standing:
      // stickY 0 with bufferedStickY 1 counts as standing by default, but not with oneNormalBlock.
      return ground && f.stickY == 0 && !(limits.oneNormalBlock && Down(f));
  }
  return false;
}

bool StateHolds(const Fighter& f, const MoveRule& rule, const MoveLimits& limits) {
  // Each test is skipped at its unset default. spiritAbove is strict: 50 fails at spirit 50.
  if (rule.spiritAbove >= 0 && f.spirit <= rule.spiritAbove) return false;
  // A distance rule with no opponent fails.
  if (rule.far > 0 && (f.opponent == nullptr || !(std::fabs(f.x - f.opponent->x) > static_cast<float>(rule.far))))
    return false;
  if (rule.forward && !(Forwardness(f, f.stickX) > 0 || Forwardness(f, f.bufferedStickX) > 0)) return false;
  if (rule.down && !Down(f)) return false;
  // Fails only while below 60 with a positive speedY.
  if (rule.heightRule && !(f.y >= 60.0f || f.speedY <= 0.0f)) return false;
  if (rule.cardDeclarable && !(f.skillGauge >= 100.0f && f.cardEnded == 0 && f.cardTimer <= 0)) return false;
  if (rule.cardRunning && !(f.cardTimer > 0 && f.skillGauge >= 100.0f)) return false;
  if (rule.stock && f.stock <= 0) return false;
  if (rule.roundsLeft >= 0 && f.roundsLeft != rule.roundsLeft) return false;
  if (rule.choice1 >= 0 && f.selectChoice1 != rule.choice1) return false;
  if (rule.choice2 >= 0 && f.selectChoice2 != rule.choice2) return false;
  if (rule.actionIs >= 0 && f.action != rule.actionIs) return false;
  if (rule.actionNot >= 0 && f.action == rule.actionNot) return false;
  if (rule.actionBelow > 0 && f.action >= rule.actionBelow) return false;
  // Counts dashes already taken against the class limit; with airDashes 2 a third fails. The
  // AirDash start raises the count.
  if (rule.start == MoveStart::AirDash && f.airDashCount >= limits.airDashes) return false;
  return rule.when == nullptr || rule.when(f);
}

bool LevelHolds(const Fighter& f, const MoveRule& rule) {
  // levelFrom actions pass; the air forms also pass at cancelLevel 49 or 99, and Air39 at 39.
  if (rule.level == MoveLevel::None) return true;
  if (rule.levelFrom[0] == f.action || rule.levelFrom[1] == f.action) return true;
  // The caller has already checked that patternAction is not null.
  const int16_t cancelLevel = f.patternAction->cancelLevel;
  if (rule.level != MoveLevel::Target && (cancelLevel == 49 || cancelLevel == 99)) return true;
  if (rule.level == MoveLevel::Air39 && cancelLevel == 39) return true;
  // The moveLevel tested is levelOf's or rule.target's, never the alternative ChooseTarget may
  // pick. A missing record fails, and cancelLevel 20 passes a moveLevel of 30 but not 10.
  const PatternAction* target = ActionRecord(f, rule.levelOf != 0 ? rule.levelOf : rule.target);
  return target != nullptr && target->moveLevel >= cancelLevel;
}

// Any outcome of hit resolution but a clash lets an attack be cancelled.
bool Connected(const Fighter& f) {
  // Non-attack actions always count as connected.
  return f.action < ACTION_ATTACK_FIRST || (f.hitResult != HIT_NONE && f.hitResult != HIT_CLASH);
}

int16_t ChooseTarget(const Fighter& f, const MoveRule& rule) {
  // pick overrides all; then guard, attack and air in that order, each only when nonzero, so an
  // attack in the air takes attackTarget.
  if (rule.pick != nullptr) return rule.pick(f);
  if (rule.guardTarget != 0 && f.action >= ACTION_GUARD_FIRST && f.action <= 158) return rule.guardTarget;
  if (rule.attackTarget != 0 && f.action >= ACTION_ATTACK_FIRST) return rule.attackTarget;
  if (rule.airTarget != 0 && f.y > 0.0f) return rule.airTarget;
  return rule.target;
}

}  // namespace

bool SelectMoveByRules(Fighter& fighter, std::span<const MoveRule> rules, const MoveLimits& limits) {
  // LevelHolds dereferences patternAction, so nothing is tested without one.
  if (fighter.patternAction == nullptr) return false;
  for (const MoveRule& rule : rules) {
    // Tests stop at the first failure, so a `when` hook runs only after the input, place and field
    // tests pass.
    if (!InputHolds(fighter, rule) || !PlaceHolds(fighter, rule.place, limits) || !StateHolds(fighter, rule, limits))
      continue;
    if (rule.cancellable && !fighter.IsFrameCancellable()) continue;
    if (!LevelHolds(fighter, rule)) continue;
    if (rule.connected && !Connected(fighter)) continue;
    const int16_t target = ChooseTarget(fighter, rule);
    // A negative target skips the rule except under ClearFirst, which still clears the buffer and
    // fires without a new action.
    if (target < 0 && rule.start != MoveStart::ClearFirst) continue;
    switch (rule.start) {
      case MoveStart::Flush:
        fighter.FlushInputHistory();
        fighter.SetAction(target);
        break;
      case MoveStart::Clear:
        fighter.SetAction(target);
        fighter.ClearInputBuffer();
        break;
      case MoveStart::AirDash:
        fighter.FlushInputHistory();
        // Raised before the start; StateHolds compares it with limits.airDashes.
        fighter.airDashCount += 1;
        fighter.SetAction(target);
        break;
      case MoveStart::ClearFirst:
        fighter.ClearInputBuffer();
        if (target >= 0) fighter.SetAction(target);
        break;
    }
    // Runs only for the firing rule, after its start; returning true leaves later rules untried.
    if (rule.then != nullptr) rule.then(fighter);
    return true;
  }
  return false;
}
