#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/FighterValues.h"

// The rows the classes' computer programs are made of, so that a program
// reads as its class's table: the writes, the opponent's states, the plans
// of dash and hold, the card declaration, the leave after a shot, the jab,
// and the moving about that every program runs with its own numbers; and
// the groups and lists every class's programs are laid out in.

// The chances and distances of a class's moving about (cpu::MovingAbout).
struct CpuMoving {
  CpuTerm jumpChance{};         // the high jump up, then back
  CpuTerm forwardJumpChance{};  // the forward one, from beyond 400
  int airDashForward = 0;       // chances of the dashes in the air
  int airDashBack = 0;
  int stepJump = 0;             // from beyond 120: forward, mostly taken back, and up
  int airRushDx = 0;            // the dash in, airborne, from beyond airRushDx
  int airRushChance = 0;
  int groundRushDx = 0;         // the same on the ground
  int groundRushChance = 0;
  int backDashDx = 0;           // the back dash within backDashDx
  int backDashChance = 0;
};

namespace cpu {

inline constexpr CpuAct kForward = {.stickX = CpuStickX::Forward};
inline constexpr CpuAct kDown = {.stickY = CpuStickY::Down};
inline constexpr CpuAct kLevel = {.stickY = CpuStickY::Zero};

constexpr CpuAct PressForward(uint8_t buttons) { return {.press = buttons, .stickX = CpuStickX::Forward}; }
constexpr CpuAct PressLevel(uint8_t buttons) { return {.press = buttons, .stickY = CpuStickY::Zero}; }
constexpr CpuAct PressDown(uint8_t buttons) { return {.press = buttons, .stickY = CpuStickY::Down}; }
constexpr CpuAct Plan(int8_t plan) { return {.plan = plan}; }
// Press `button` now; the plan (a hold) keeps it pressed for a drawn number
// of frames below `frames`.
constexpr CpuAct Charge(int8_t plan, int16_t frames, uint8_t button) {
  return {.press = button, .plan = plan, .planTime = frames};
}

// The opponent cannot answer: hit, but not down or rolling.
inline constexpr CpuTerm kOpponentHelpless = Opponent(Span(50, 92), Span(100, 149));
// The opponent is not down (93..99), nor rolling (93, 94).
inline constexpr CpuTerm kOpponentStanding = OpponentNot(Span(93, 99));
inline constexpr CpuTerm kOpponentNotRolling = OpponentNot(93, 94);

// 1 holds C and 6 holds A while cpuTimer lasts; 2 to 5 dash in and attack
// out of the dash. A class without hold A takes the first five.
inline constexpr CpuPlan kHoldAndDashPlans[] = {
    {.kind = CpuPlanKind::Hold, .buttons = CPU_C},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_B, .endAction = 391},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_A, .endAction = 390},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_A, .endAction = 392, .down = true},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_B, .endAction = 393, .down = true},
    {.kind = CpuPlanKind::Hold, .buttons = CPU_A},
};

// After a rule fired: the stick forward on one draw, down on another.
constexpr std::array<CpuFollow, 2> ForwardAndDown(int chance) {
  return {CpuFollow{.when = Chance(chance), .then = kForward}, CpuFollow{.when = Chance(chance), .then = kDown}};
}
// High more often than low, never low against a jumper.
inline constexpr std::array<CpuFollow, 2> kMostlyHigh = {
    CpuFollow{.when = ChanceAbove(20000), .then = kDown, .otherwise = kLevel},
    CpuFollow{.when = OpponentAirborne(), .then = kLevel}};
// The jab at close range.
inline constexpr CpuRule kJab = {.when = {DxBelow(80), Chance(5000)}, .then = Press(CPU_A), .follow = kMostlyHigh};

// After the light jab (300) connected: the jab again up close, else B or A
// with a step forward, each on its own draw.
constexpr std::array<CpuRule, 3> AfterJab(int kickChance, int jabChance) {
  return {{
      {.when = {Own(300), Chance(20000), DxBelow(80)}, .then = Press(CPU_A)},
      {.when = {Own(300), Chance(kickChance)}, .then = PressForward(CPU_B)},
      {.when = {Own(300), Chance(jabChance)}, .then = PressForward(CPU_A)},
  }};
}

// A table joined from single rules, tables and the rows of the builders
// above, in the order given.
namespace detail {
template <class T>
inline constexpr size_t kRowCount = 1;
template <size_t N>
inline constexpr size_t kRowCount<std::array<CpuRule, N>> = N;
template <size_t N>
inline constexpr size_t kRowCount<CpuRule[N]> = N;
constexpr void PutRows(CpuRule*& out, const CpuRule& rule) { *out++ = rule; }
constexpr void PutRows(CpuRule*& out, std::span<const CpuRule> rules) {
  for (const CpuRule& rule : rules) *out++ = rule;
}
}  // namespace detail
template <class... Parts>
constexpr auto Rows(const Parts&... parts) {
  std::array<CpuRule, (detail::kRowCount<Parts> + ...)> rows{};
  CpuRule* out = rows.data();
  (detail::PutRows(out, parts), ...);
  return rows;
}

// The card declaration on gauge and health; the test that a card may be
// declared comes after each rule's draw.
inline constexpr CpuRule kDeclarations[] = {
    {.when = {GaugeAbove(300), DxAbove(560), Chance(3), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(300), Opponent(98), Chance(20), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(100), HealthBelow(4000), DxAbove(560), Chance(50), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(100), HealthBelow(4000), Chance(5), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(100), Opponent(Span(50, 149)), HealthBelow(3000), MayDeclare()}, .then = Command(103)},
};
inline constexpr CpuGroup kDeclarationGroup = GroupOf(kDeclarations);

// Out of a shot or a special, most classes leave by a high jump on the
// ground and a dash either way in the air.
inline constexpr CpuRule kJumpOrDashOff[] = {
    {.when = {DxAbove(0), Grounded(), Chance(4000)}, .then = Command(CMD_HIGH_JUMP_UP)},
    {.when = {DxAbove(0), Grounded(), Chance(4000)}, .then = Command(CMD_HIGH_JUMP_BACK)},
    {.when = {DxAbove(0), Grounded(), Chance(4000)}, .then = Command(CMD_HIGH_JUMP_FORWARD)},
    {.when = {DxAbove(0), Airborne(), Chance(4000)}, .then = DashForward()},
    {.when = {DxAbove(0), Airborne(), Chance(4000)}, .then = DashBack()},
};
inline constexpr CpuGroup kJumpOrDashOffGroup = GroupOf(kJumpOrDashOff, {Own(Span(400, 499), Span(600, 699))});

// Moving about: up now and then (and the rules go on), the high jumps on the
// ground and the air dashes, a step forward and a jump, the dashes in on the
// ground and in the air, the back dash up close. The chances and distances
// are the class's.
constexpr std::array<CpuRule, 10> MovingAbout(const CpuMoving& m) {
  return {{
      {.when = {Chance(50)}, .then = {.stickY = CpuStickY::Up}, .goOn = true},
      {.when = {Grounded(), m.jumpChance}, .then = Command(CMD_HIGH_JUMP_UP)},
      {.when = {Grounded(), m.jumpChance}, .then = Command(CMD_HIGH_JUMP_BACK)},
      {.when = {Grounded(), DxAbove(400), m.forwardJumpChance}, .then = Command(CMD_HIGH_JUMP_FORWARD)},
      {.when = {Airborne(), Chance(m.airDashForward)}, .then = DashForward()},
      {.when = {Airborne(), Chance(m.airDashBack)}, .then = DashBack()},
      {.when = {DxAbove(120), Chance(m.stepJump)},
       .then = {.stickX = CpuStickX::Forward, .stickY = CpuStickY::Up},
       .follow = {CpuFollow{.when = Chance(18000), .then = {.stickX = CpuStickX::Zero}}}},
      {.when = {DxAbove(m.airRushDx), Airborne(), Chance(m.airRushChance)}, .then = DashForward()},
      {.when = {DxAbove(m.groundRushDx), Grounded(), Chance(m.groundRushChance)}, .then = DashForward()},
      {.when = {DxBelow(m.backDashDx), Chance(m.backDashChance)}, .then = DashBack()},
  }};
}

// The high jumps of the classes that take them the more often the farther
// apart: up and back below d / 2 + 100, forward below d + 100 (in the draw's
// 32768).
inline float ChanceHalfDistance(const CpuContext& c) { return c.dx / 2.0f + 100.0f; }
inline float ChanceFullDistance(const CpuContext& c) { return c.dx + 100.0f; }

// Their moving about, with the dashes they share: in the air forward at
// 1500 and back at 100, a step jump at 200, the dash in from beyond 150 in
// the air (500) and 300 on the ground (2500), the back dash within 200 (100).
inline constexpr std::array<CpuRule, 10> kMovingByDistance =
    MovingAbout({.jumpChance = ChanceOf(ChanceHalfDistance), .forwardJumpChance = ChanceOf(ChanceFullDistance),
                 .airDashForward = 1500, .airDashBack = 100, .stepJump = 200, .airRushDx = 150,
                 .airRushChance = 500, .groundRushDx = 300, .groundRushChance = 2500, .backDashDx = 200,
                 .backDashChance = 100});

// In the air against an opponent within 150 across and 200 up or down: A,
// twice as often against a jumper (8000, else 4000); B level at 6000 when
// more than 100 apart in height.
float AirJabChance(const CpuContext& c);
inline constexpr CpuRule kAirJabs[] = {
    {.when = {DxBelow(150), ChanceOf(AirJabChance), DyBelow(200)}, .then = Press(CPU_A)},
    {.when = {DxBelow(150), Chance(6000), DyBelow(200), DyAbove(100)}, .then = PressLevel(CPU_B)},
};

}  // namespace cpu

// A class's rule tables, in the places every program gives them.
struct CpuTables {
  std::span<const CpuRule> afterShot{};      // out of a shot (400..499) when it did not leave
  std::span<const CpuRule> cardFollowUps{};  // the card after a connected move
  std::span<const CpuRule> followUps{};      // the combo while the opponent cannot answer
  std::span<const CpuRule> fromAfar{};       // the first neutral rules, on spirit and distance
  std::span<const CpuRule> moving{};         // MovingAbout
  std::span<const CpuRule> groundAttacks{};  // on the ground, against an opponent not down
  std::span<const CpuRule> airAttacks{};     // in the air, the same
  std::span<const CpuRule> cards{};          // the card in neutral
  std::span<const CpuRule> specials{};       // the specials, last before the walk
};

// A class's groups, each behind its entry test, and the two lists a class's
// programs try them in: the versus computer's, and the story computer's
// without a card of its own, neither declared nor played. A class whose
// declaration is tested another way passes its own group for it. Another
// class may take in the lists or single groups as they stand.
struct CpuGroups {
  constexpr explicit CpuGroups(const CpuTables& t, const CpuGroup* declarations = &cpu::kDeclarationGroup)
      : afterShot(cpu::GroupOf(t.afterShot, {cpu::Own(cpu::Span(400, 499))})),
        cardFollowUps(cpu::GroupOf(t.cardFollowUps, {cpu::kOpponentHelpless})),
        followUps(cpu::GroupOf(t.followUps, {cpu::kOpponentHelpless})),
        fromAfar(cpu::GroupOf(t.fromAfar)),
        moving(cpu::GroupOf(t.moving)),
        groundAttacks(cpu::GroupOf(t.groundAttacks, {cpu::Grounded(), cpu::kOpponentStanding})),
        airAttacks(cpu::GroupOf(t.airAttacks, {cpu::Airborne(), cpu::kOpponentStanding})),
        cards(cpu::GroupOf(t.cards)),
        specials(cpu::GroupOf(t.specials)),
        versus{declarations, &cpu::kJumpOrDashOffGroup, &afterShot, &cardFollowUps, &followUps, &fromAfar,
               &moving,      &groundAttacks,            &airAttacks, &cards,        &specials},
        story{&cpu::kJumpOrDashOffGroup, &afterShot, &followUps, &fromAfar,
              &moving,                   &groundAttacks, &airAttacks, &specials} {}
  // The lists point into the object itself.
  CpuGroups(const CpuGroups&) = delete;
  CpuGroups& operator=(const CpuGroups&) = delete;

  CpuGroup afterShot, cardFollowUps, followUps, fromAfar, moving, groundAttacks, airAttacks, cards, specials;
  const CpuGroup* versus[11];
  const CpuGroup* story[8];
};

