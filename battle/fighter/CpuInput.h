#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter/FighterValues.h"

class Fighter;
class CpuContext;

// The computer's input as an ordered list of rules. A rule's terms are tested
// left to right and stop at the first that fails, so a random number is drawn
// only when every term before it held: the draws of a frame are part of the
// behaviour. Draws come from the game's own rand and Fighter::RandomUnsynced;
// the replay keeps the resulting input, never these numbers.
//
// A frame of a program: the distances are taken and cpuTimer counts down;
// the class's answer to being hit comes first; the groups before the plans
// run (the story card pacing); the running plan, if any, writes the frame and
// ends it; the rule groups follow; when no rule ended the frame, the walk
// takes its step.

// What a term tests.
enum class CpuTest : uint8_t {
  None,              // the end of a rule's terms
  Chance,            // rand() < a
  ChanceAbove,       // rand() > a
  SpiritChance,      // rand() < spirit * f, in float
  ChanceOf,          // rand() < limit(context), in float
  Roll,              // RandomUnsynced(0, 100) < a
  DxBelow,           // |opponent x - x| < a
  DxAbove,
  DyBelow,           // |opponent y - y| < a
  DyAbove,
  Grounded,          // y == 0
  Airborne,          // y > 0
  OpponentGrounded,
  OpponentAirborne,
  Action,            // the own action lies in one of the spans
  OpponentAction,
  OpponentActionNot,
  SpiritAbove,       // spirit > a
  HealthBelow,       // health < a
  GaugeAbove,        // skill gauge > a
  CardReady,         // a card runs and skill gauge >= 100
  MayDeclare,        // no card ended this round and none runs
  CardRunning,       // cardTimer > 0
  Choice1,           // selectChoice1 == a
  Choice2,
  RoundsLeft,
  Landed,            // the attack hit: hitResult 1, or 7 through armour
  CardBehaviour,     // the running story card's behaviour == a
  DelayAtMost,       // cpuCardDelay <= a
  Difficulty,        // Difficulty() == a
  Custom,            // custom(context)
};

struct ActionSpan {
  int16_t first = 0;
  int16_t last = -1;
};

struct CpuTerm {
  CpuTest test = CpuTest::None;
  bool negate = false;  // holds when the test does not (its draw is still made)
  int32_t a = 0;
  float f = 0.0f;
  std::array<ActionSpan, 8> actions{};
  uint8_t actionCount = 0;
  float (*limit)(const CpuContext&) = nullptr;
  bool (*custom)(CpuContext&) = nullptr;
};

// What the command becomes.
enum class CpuCommand : uint8_t {
  Keep,
  Code,          // the act's code
  DashForward,   // the double tap toward the facing side
  DashBack,
  CardMove,      // 205 + RandomUnsynced(0, 2)
};
enum class CpuStickX : uint8_t { Keep, Forward, Right, Left, Zero };
enum class CpuStickY : uint8_t { Keep, Up, Down, Zero };

// Button bits of an act.
enum : uint8_t { CPU_A = 0x1, CPU_B = 0x2, CPU_C = 0x4, CPU_D = 0x8 };

// The writes of a rule, in this order: the plan length is drawn, the card
// move code is drawn, the fields are written, the follow-ups run, the wall
// escape turns the command, the class's own act runs.
struct CpuAct {
  CpuCommand command = CpuCommand::Keep;
  uint8_t code = 0;
  uint8_t press = 0;  // these buttons := 1
  uint8_t hold = 0;   // these buttons := 5 (still a press for the input step)
  CpuStickX stickX = CpuStickX::Keep;
  CpuStickY stickY = CpuStickY::Keep;
  int8_t plan = -1;        // cpuPlan := plan
  int16_t planTime = 0;    // > 0: cpuTimer := RandomUnsynced(0, planTime)
  int8_t delayStep = 0;    // cpuCardDelay += delayStep
  bool wallEscape = false; // a card move code turned away from a near wall
  void (*custom)(CpuContext&) = nullptr;
};

// A second test after a rule fired, with what it writes either way.
struct CpuFollow {
  CpuTerm when{};
  CpuAct then{};
  CpuAct otherwise{};
};

struct CpuRule {
  std::array<CpuTerm, 6> when{};
  CpuAct then{};
  std::array<CpuFollow, 2> follow{};
  bool goOn = false;       // the group's next rule is tried after this one fired
  bool nextGroup = false;  // the rest of the group is passed over; the next group is tried
};

// Rules that share an entry test, tested once without draws of its own
// beyond its terms; a group that holds applies `enter` first. An `end` group
// ends the frame once entered, whether a rule fired or not. Groups point at
// their rules and programs at their groups, so that a class's program can
// take in another class's groups as they stand.
struct CpuGroup {
  std::array<CpuTerm, 2> when{};
  CpuAct enter{};
  std::span<const CpuRule> rules{};
  bool end = false;
};

// A running plan (cpuPlan 1..n).
enum class CpuPlanKind : uint8_t {
  None,
  Hold,    // while cpuTimer >= 1 the buttons are held; then the plan ends
  DashIn,  // dash toward the opponent, then press out of the dash until endAction
};
struct CpuPlan {
  CpuPlanKind kind = CpuPlanKind::None;
  uint8_t buttons = 0;
  int16_t endAction = 0;
  bool down = false;
};

// What the computer does while it is in a hit reaction (actions 50..149),
// first thing in the frame after the timer's count-down. The refill, the
// drops and the wiggle come in this order; a range whose end is not above
// its start refills nothing.
struct CpuHitReaction {
  bool dropPlan = false;   // cpuPlan := 0
  bool stopTimer = false;  // cpuTimer := 0
  int16_t delayFrom = 0;   // cpuCardDelay below 0 := RandomUnsynced(delayFrom, delayTo)
  int16_t delayTo = 0;
  bool wiggle = false;     // the stick to a random side, A on 5 draws in 100
  bool ends = false;       // nothing else runs in this frame
  int8_t exceptCard = -1;  // no answer while the running story card entry has this behaviour
};

struct CpuProgram {
  CpuHitReaction hit{};
  bool delayEveryFrame = false;  // cpuCardDelay counts down with cpuTimer, before the hit answer
  std::span<const CpuGroup* const> beforePlans{};
  std::span<const CpuPlan> plans{};
  std::span<const CpuGroup* const> rules{};
  int walkSlot = 0;  // its walk counter among the program-wide ones
};

// The program-wide walk counter of one generator of one character: shared by
// every fighter that runs it, kept for the whole run, back to 0 only with the
// battle statics.
constexpr int kCpuWalkSlots = 22;
constexpr int CpuWalkSlot(int character, bool story) { return character * 2 + (story ? 1 : 0); }
int32_t& CpuWalkCounter(int slot);

// One frame of `program` for `fighter`: writes its stick, buttons, command
// and computer state.
void RunCpuProgram(Fighter& fighter, const CpuProgram& program);

// What the class's own terms and acts may use.
class CpuContext {
 public:
  CpuContext(Fighter& fighter, const CpuProgram& program);

  Fighter& self;
  Fighter& opponent;
  const float dx;  // |opponent x - x|, taken at the start of the frame
  const float dy;

  int Rand() const;                       // the game's rand, 0..32767
  int Roll(int a, int b) const;           // Fighter::RandomUnsynced
  // Runs the groups; true when a rule or group ended the frame.
  bool Run(std::span<const CpuGroup* const> groups);
  // The hit answer of the program; true when it ended the frame.
  bool ReactToHit(const CpuHitReaction& reaction);
  void Apply(const CpuAct& act);
  bool Holds(const CpuTerm& term);
  void Walk();
  // The story computer's card move: 205 + RandomUnsynced(0, 2), then turned
  // away from a wall it is near.
  void CardMove();
  void WallEscape();

 private:
  bool Test(const CpuTerm& term);

  const CpuProgram& program_;
};

// The table builders of the rule lists.
namespace cpu {

constexpr ActionSpan Span(int first, int last) {
  return {static_cast<int16_t>(first), static_cast<int16_t>(last)};
}

namespace detail {
constexpr ActionSpan ToSpan(int number) { return Span(number, number); }
constexpr ActionSpan ToSpan(ActionSpan span) { return span; }
template <class... T>
constexpr CpuTerm Actions(CpuTest test, T... items) {
  static_assert(sizeof...(items) >= 1 && sizeof...(items) <= 8, "one to eight actions or spans");
  CpuTerm term{.test = test};
  ActionSpan spans[] = {ToSpan(items)...};
  for (ActionSpan span : spans) term.actions[term.actionCount++] = span;
  return term;
}
constexpr CpuTerm Value(CpuTest test, int32_t a) { return {.test = test, .a = a}; }
}  // namespace detail

constexpr CpuTerm Chance(int n) { return detail::Value(CpuTest::Chance, n); }
constexpr CpuTerm ChanceAbove(int n) { return detail::Value(CpuTest::ChanceAbove, n); }
constexpr CpuTerm SpiritChance(float factor) { return {.test = CpuTest::SpiritChance, .f = factor}; }
constexpr CpuTerm ChanceOf(float (*limit)(const CpuContext&)) { return {.test = CpuTest::ChanceOf, .limit = limit}; }
constexpr CpuTerm Roll(int n) { return detail::Value(CpuTest::Roll, n); }
constexpr CpuTerm DxBelow(int n) { return detail::Value(CpuTest::DxBelow, n); }
constexpr CpuTerm DxAbove(int n) { return detail::Value(CpuTest::DxAbove, n); }
constexpr CpuTerm DyBelow(int n) { return detail::Value(CpuTest::DyBelow, n); }
constexpr CpuTerm DyAbove(int n) { return detail::Value(CpuTest::DyAbove, n); }
constexpr CpuTerm Grounded() { return {.test = CpuTest::Grounded}; }
constexpr CpuTerm Airborne() { return {.test = CpuTest::Airborne}; }
constexpr CpuTerm OpponentGrounded() { return {.test = CpuTest::OpponentGrounded}; }
constexpr CpuTerm OpponentAirborne() { return {.test = CpuTest::OpponentAirborne}; }
template <class... T>
constexpr CpuTerm Own(T... items) { return detail::Actions(CpuTest::Action, items...); }
template <class... T>
constexpr CpuTerm Opponent(T... items) { return detail::Actions(CpuTest::OpponentAction, items...); }
template <class... T>
constexpr CpuTerm OpponentNot(T... items) { return detail::Actions(CpuTest::OpponentActionNot, items...); }
constexpr CpuTerm SpiritAbove(int n) { return detail::Value(CpuTest::SpiritAbove, n); }
constexpr CpuTerm HealthBelow(int n) { return detail::Value(CpuTest::HealthBelow, n); }
constexpr CpuTerm GaugeAbove(int n) { return detail::Value(CpuTest::GaugeAbove, n); }
constexpr CpuTerm CardReady() { return {.test = CpuTest::CardReady}; }
constexpr CpuTerm MayDeclare() { return {.test = CpuTest::MayDeclare}; }
constexpr CpuTerm CardRunning() { return {.test = CpuTest::CardRunning}; }
constexpr CpuTerm Choice1(int v) { return detail::Value(CpuTest::Choice1, v); }
constexpr CpuTerm Choice2(int v) { return detail::Value(CpuTest::Choice2, v); }
constexpr CpuTerm RoundsLeft(int v) { return detail::Value(CpuTest::RoundsLeft, v); }
constexpr CpuTerm Landed() { return {.test = CpuTest::Landed}; }
constexpr CpuTerm CardBehaviour(int v) { return detail::Value(CpuTest::CardBehaviour, v); }
constexpr CpuTerm DelayAtMost(int v) { return detail::Value(CpuTest::DelayAtMost, v); }
constexpr CpuTerm DifficultyIs(int v) { return detail::Value(CpuTest::Difficulty, v); }
constexpr CpuTerm Not(CpuTerm term) {
  term.negate = !term.negate;
  return term;
}
constexpr CpuTerm Test(bool (*custom)(CpuContext&)) { return {.test = CpuTest::Custom, .custom = custom}; }

constexpr CpuAct Command(int code) { return {.command = CpuCommand::Code, .code = static_cast<uint8_t>(code)}; }
constexpr CpuAct DashForward() { return {.command = CpuCommand::DashForward}; }
constexpr CpuAct DashBack() { return {.command = CpuCommand::DashBack}; }
constexpr CpuAct Press(uint8_t buttons) { return {.press = buttons}; }

// A group of rules behind an entry test.
constexpr CpuGroup GroupOf(std::span<const CpuRule> rules, std::array<CpuTerm, 2> when = {}) {
  return {.when = when, .rules = rules};
}

// The two answers to being hit that most classes give: outside story the
// running plan is dropped and the rules go on; the story computer refills
// its card delay when it has run out, wiggles and does nothing else.
inline constexpr CpuHitReaction kHitDropsPlan = {.dropPlan = true, .stopTimer = true};
inline constexpr CpuHitReaction kStoryHitWiggle = {
    .dropPlan = true, .stopTimer = true, .delayFrom = 30, .delayTo = 90, .wiggle = true, .ends = true};

}  // namespace cpu
