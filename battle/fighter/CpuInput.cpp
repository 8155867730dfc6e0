/*
 * Turns a CpuProgram of rule tables into one frame of a fighter's stick, buttons and command.
 * RunCpuProgram builds a CpuContext, which takes the distances once. It then tries the hit answer,
 * the groups before the plans, the running plan and the rule groups, and stops at the first that
 * ends the frame; if none does, Walk takes its step. Terms are checked through Holds and Test, and
 * a rule that fires writes through Apply and FireRule. Random draws happen only as far as the
 * tests get, so the order of terms and rules decides which numbers are used.
 */
#include "battle/fighter/CpuInput.h"

#include <cassert>
#include <cmath>
#include <tuple>

#include "battle/BattleStatics.h"
#include "battle/fighter/CpuRuleRows.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Random.h"

// Ties the slot count to the statics array's length, so the bounds assert in CpuWalkCounter covers
// exactly that array.
static_assert(kCpuWalkSlots == std::tuple_size_v<decltype(BattleStatics::Values::cpuWalk)>);

int32_t& CpuWalkCounter(int slot) {
  assert(slot >= 0 && slot < kCpuWalkSlots);
  return g_battleStatics.values.cpuWalk[static_cast<size_t>(slot)];
}

// dx and dy stay fixed for the whole frame; writes made later in the frame do not change them. The
// opponent pointer is dereferenced without a check, which is why RunCpuProgram rejects a null
// opponent before building the context.
CpuContext::CpuContext(Fighter& fighter, const CpuProgram& program)
    : self(fighter),
      opponent(*fighter.opponent),
      dx(std::fabs(fighter.opponent->x - fighter.x)),
      dy(std::fabs(fighter.opponent->y - fighter.y)),
      program_(program) {}

int CpuContext::Rand() const { return ::Rand(); }

int CpuContext::Roll(int a, int b) const { return Fighter::RandomUnsynced(a, b); }

namespace {

// Both ends of a span are inclusive, and only the first actionCount spans are read; a default span
// (0, -1) matches nothing.
bool InSpans(const CpuTerm& term, int16_t action) {
  for (int i = 0; i < term.actionCount; ++i) {
    if (action >= term.actions[static_cast<size_t>(i)].first && action <= term.actions[static_cast<size_t>(i)].last)
      return true;
  }
  return false;
}

// Bits other than the four buttons are ignored; value 1 is a press and 5 a hold.
void SetButtons(Fighter& f, uint8_t buttons, int32_t value) {
  if (buttons & CPU_A) f.buttonA = value;
  if (buttons & CPU_B) f.buttonB = value;
  if (buttons & CPU_C) f.buttonC = value;
  if (buttons & CPU_D) f.buttonD = value;
}

// The behaviour of the story card entry of this round; -1 off the list.
int RunningCard(const Fighter& f) {
  if (f.roundsLeft < 0 || f.roundsLeft >= Fighter::kStoryCardEntries) return -1;
  return f.cardBehaviour[f.roundsLeft];
}

// Compares facing with direction. Facing 1 and forward gives right; facing -1 and forward gives
// (false == true), which is false, so left.
uint8_t DashCode(const Fighter& f, bool forward) {
  const bool right = (f.facing == 1) == forward;
  return right ? CMD_DASH_RIGHT : CMD_DASH_LEFT;
}

}  // namespace

// Test runs before the negation is applied, so a negated random term still uses up its draw.
bool CpuContext::Holds(const CpuTerm& term) { return Test(term) != term.negate; }

bool CpuContext::Test(const CpuTerm& term) {
  const Fighter& f = self;
  switch (term.test) {
    case CpuTest::None:
      return true;
    case CpuTest::Chance:
      return Rand() < term.a;
    case CpuTest::ChanceAbove:
      return Rand() > term.a;
    case CpuTest::SpiritChance:
      // The comparison is in float: with spirit 50 and f 100, the term holds when the draw is
      // below 5000.
      return static_cast<float>(Rand()) < static_cast<float>(f.spirit) * term.f;
    case CpuTest::ChanceOf:
      return static_cast<float>(Rand()) < term.limit(*this);
    case CpuTest::Roll:
      return Roll(0, 100) < term.a;
    case CpuTest::DxBelow:
      return dx < static_cast<float>(term.a);
    case CpuTest::DxAbove:
      return dx > static_cast<float>(term.a);
    case CpuTest::DyBelow:
      return dy < static_cast<float>(term.a);
    case CpuTest::DyAbove:
      return dy > static_cast<float>(term.a);
    case CpuTest::Grounded:
      return f.y == 0.0f;
    case CpuTest::Airborne:
      return f.y > 0.0f;
    case CpuTest::OpponentGrounded:
      return opponent.y == 0.0f;
    case CpuTest::OpponentAirborne:
      return opponent.y > 0.0f;
    case CpuTest::Action:
      return InSpans(term, f.action);
    case CpuTest::OpponentAction:
      return InSpans(term, opponent.action);
    case CpuTest::OpponentActionNot:
      return !InSpans(term, opponent.action);
    case CpuTest::SpiritAbove:
      return f.spirit > term.a;
    case CpuTest::HealthBelow:
      return f.health < term.a;
    case CpuTest::GaugeAbove:
      return f.skillGauge > static_cast<float>(term.a);
    case CpuTest::CardReady:
      return f.cardTimer > 0 && f.skillGauge >= 100.0f;
    case CpuTest::MayDeclare:
      return f.cardEnded == 0 && f.cardTimer < 1;
    case CpuTest::CardRunning:
      return f.cardTimer > 0;
    case CpuTest::Choice1:
      return f.selectChoice1 == term.a;
    case CpuTest::Choice2:
      return f.selectChoice2 == term.a;
    case CpuTest::RoundsLeft:
      return f.roundsLeft == term.a;
    case CpuTest::Landed:
      return HitLanded(f.hitResult);
    case CpuTest::CardBehaviour:
      return RunningCard(f) == term.a;
    case CpuTest::DelayAtMost:
      return f.cpuCardDelay <= term.a;
    case CpuTest::Difficulty:
      return Difficulty() == term.a;
    case CpuTest::Custom:
      return term.custom(*this);
  }
  return false;
}

// The two checks exclude each other, and between 320 and 960 the command is left as it was. Each
// wall picks between 205 and 206 by facing, with the choice reversed for the other wall.
void CpuContext::WallEscape() {
  Fighter& f = self;
  if (f.x < 320.0f) f.command = f.facing == 1 ? 205 : 206;
  if (f.x > 960.0f) f.command = f.facing == 1 ? 206 : 205;
}

void CpuContext::CardMove() { Apply({.command = CpuCommand::CardMove, .wallEscape = true}); }

// The counter is shared by every fighter whose program has this walkSlot. A nonzero counter pushes
// the stick toward its sign and steps one toward 0. At 0, no stick is written this frame and a new
// run is drawn instead: draws 125 and 3 give 125 % 90 + 10 = 45 and sign -1, so the counter
// becomes -45.
void CpuContext::Walk() {
  Fighter& f = self;
  int32_t& counter = CpuWalkCounter(program_.walkSlot);
  if (counter > 0) {
    f.stickX = 1;
    counter -= 1;
  } else if (counter < 0) {
    f.stickX = -1;
    counter += 1;
  } else {
    const int32_t length = Rand() % 90 + 10;
    const int32_t sign = Rand() % 2 == 0 ? 1 : -1;
    counter = length * sign;
  }
}

void CpuContext::Apply(const CpuAct& act) {
  Fighter& f = self;
  // This draw comes before the card move draw in the switch below, so when both are set their
  // draws always come in that order.
  if (act.planTime > 0) f.cpuTimer = static_cast<int16_t>(Roll(0, act.planTime));
  switch (act.command) {
    case CpuCommand::Keep:
      break;
    case CpuCommand::Code:
      f.command = act.code;
      break;
    case CpuCommand::DashForward:
      f.command = DashCode(f, true);
      break;
    case CpuCommand::DashBack:
      f.command = DashCode(f, false);
      break;
    case CpuCommand::CardMove:
      f.command = static_cast<uint8_t>(205 + Roll(0, 2));
      break;
  }
  SetButtons(f, act.press, 1);
  SetButtons(f, act.hold, 5);
  switch (act.stickX) {
    case CpuStickX::Keep:
      break;
    case CpuStickX::Forward:
      f.stickX = f.facing;
      break;
    case CpuStickX::Right:
      f.stickX = 1;
      break;
    case CpuStickX::Left:
      f.stickX = -1;
      break;
    case CpuStickX::Zero:
      f.stickX = 0;
      break;
  }
  switch (act.stickY) {
    case CpuStickY::Keep:
      break;
    case CpuStickY::Up:
      f.stickY = -1;
      break;
    case CpuStickY::Down:
      f.stickY = 1;
      break;
    case CpuStickY::Zero:
      f.stickY = 0;
      break;
  }
  // A negative plan leaves the running plan alone, and 0 clears it. The delay step, by contrast,
  // is added every time an act applies.
  if (act.plan >= 0) f.cpuPlan = act.plan;
  f.cpuCardDelay = static_cast<int16_t>(f.cpuCardDelay + act.delayStep);
  if (act.wallEscape) WallEscape();
  if (act.custom != nullptr) act.custom(*this);
}

namespace {

// A rule's terms, lazily: an unset term ends the list.
bool AllHold(CpuContext& context, std::span<const CpuTerm> terms) {
  // The first term that fails returns false, so later terms make no draw; an empty list, or one
  // starting with None, holds.
  for (const CpuTerm& term : terms) {
    if (term.test == CpuTest::None) return true;
    if (!context.Holds(term)) return false;
  }
  return true;
}

void FireRule(CpuContext& context, const CpuRule& rule) {
  const CpuAct& act = rule.then;
  // The follow-ups come between the plain writes and the wall escape.
  CpuAct writes = act;
  // Clearing these keeps Apply from running them early. They run at the end, so the wall escape
  // can still turn a command that a follow-up wrote.
  writes.wallEscape = false;
  writes.custom = nullptr;
  context.Apply(writes);
  for (const CpuFollow& follow : rule.follow) {
    // Each follow-up applies either its then act or its otherwise act; a default otherwise writes
    // nothing.
    if (follow.when.test == CpuTest::None) break;
    context.Apply(context.Holds(follow.when) ? follow.then : follow.otherwise);
  }
  if (act.wallEscape) context.WallEscape();
  if (act.custom != nullptr) act.custom(context);
}

bool RunPlan(Fighter& f, std::span<const CpuPlan> plans) {
  // cpuPlan counts from 1, so plan 1 is plans[0]. A value of 0, or one beyond the list, means no
  // plan, and the frame goes on to the rules.
  if (f.cpuPlan < 1 || static_cast<size_t>(f.cpuPlan) > plans.size()) return false;
  const CpuPlan& plan = plans[static_cast<size_t>(f.cpuPlan - 1)];
  switch (plan.kind) {
    case CpuPlanKind::None:
      return false;
    case CpuPlanKind::Hold:
      // The frame in which a Hold plan clears itself still returns true, so the rules run again
      // only in the next frame.
      if (f.cpuTimer < 1) {
        f.cpuPlan = 0;
      } else {
        SetButtons(f, plan.buttons, 5);
      }
      return true;
    case CpuPlanKind::DashIn:
      // DashIn takes several frames: first the dash command, then, once in ACTION_DASH_FORWARD,
      // the stick forward with a press each frame, until endAction clears the plan.
      if (f.action == plan.endAction) {
        f.cpuPlan = 0;
      } else if (f.action == ACTION_DASH_FORWARD) {
        f.stickX = f.facing;
        SetButtons(f, plan.buttons, 1);
        if (plan.down) f.stickY = 1;
      } else {
        f.command = DashCode(f, true);
      }
      return true;
  }
  return false;
}

}  // namespace

bool CpuContext::ReactToHit(const CpuHitReaction& reaction) {
  Fighter& f = self;
  if (!f.IsInHitState()) return false;
  if (reaction.exceptCard >= 0 && RunningCard(f) == reaction.exceptCard) return false;
  // The refill happens only once the delay is below 0 and the range is not empty: with
  // kStoryHitWiggle, a delay of -1 becomes a Roll between 30 and 90.
  if (f.cpuCardDelay < 0 && reaction.delayTo > reaction.delayFrom)
    f.cpuCardDelay = static_cast<int16_t>(Roll(reaction.delayFrom, reaction.delayTo));
  if (reaction.dropPlan) f.cpuPlan = 0;
  if (reaction.stopTimer) f.cpuTimer = 0;
  if (reaction.wiggle) {
    f.stickX = Roll(0, 100) < 50 ? 1 : -1;
    if (Roll(0, 100) < 5) f.buttonA = 1;
  }
  // All the writes above take effect even when ends is false; the rules then run in the same
  // frame.
  return reaction.ends;
}

bool CpuContext::Run(std::span<const CpuGroup* const> groups) {
  for (const CpuGroup* entry : groups) {
    if (entry == nullptr) continue;
    const CpuGroup& group = *entry;
    if (!AllHold(*this, group.when)) continue;
    Apply(group.enter);
    for (const CpuRule& rule : group.rules) {
      if (!AllHold(*this, rule.when)) continue;
      FireRule(*this, rule);
      // nextGroup skips the group's remaining rules, but end is still checked below. Without
      // nextGroup or goOn, a rule that fires ends the frame.
      if (rule.nextGroup) break;
      if (!rule.goOn) return true;
    }
    // Applies after enter has run, whether or not any rule fired.
    if (group.end) return true;
  }
  return false;
}

void RunCpuProgram(Fighter& fighter, const CpuProgram& program) {
  if (fighter.opponent == nullptr) return;
  CpuContext context(fighter, program);
  // The timer counts down before any test, so a Hold plan with cpuTimer 1 clears itself this
  // frame.
  fighter.cpuTimer = static_cast<int16_t>(fighter.cpuTimer - 1);
  if (program.delayEveryFrame) fighter.cpuCardDelay = static_cast<int16_t>(fighter.cpuCardDelay - 1);
  if (context.ReactToHit(program.hit)) return;
  if (context.Run(program.beforePlans)) return;
  if (RunPlan(fighter, program.plans)) return;
  if (context.Run(program.rules)) return;
  context.Walk();
}

namespace cpu {

// Against a draw in 0..32767, these limits give about one chance in four against an airborne
// opponent and one in eight otherwise.
float AirJabChance(const CpuContext& c) { return c.opponent.y > 0.0f ? 8000.0f : 4000.0f; }

}  // namespace cpu
