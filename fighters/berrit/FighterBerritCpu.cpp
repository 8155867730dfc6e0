#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/berrit/FighterBerrit.h"

using namespace cpu;

namespace {

const FighterBerrit& Berrit(const CpuContext& c) { return static_cast<const FighterBerrit&>(c.self); }
bool CompanionFree(CpuContext& c) { return Berrit(c).doubleActive == 0; }
bool NoDoubleTime(CpuContext& c) { return Berrit(c).doubleTimer < 1; }

// 2 to 5 dash in and attack out of the dash; it holds no button.
constexpr std::span<const CpuPlan> kPlans = std::span(kHoldAndDashPlans).first(5);

// Out of a shot or a spinner, when it did not jump or dash off: a chain
// step or a lunge.
constexpr CpuRule kAfterShot[] = {
    {.when = {DxBelow(300), Chance(4000)}, .then = Command(20)},
    {.when = {DxAbove(400), DxBelow(500), Chance(500)}, .then = Command(21)},
};

// The card after a connected move, by the round's choice.
constexpr CpuRule CardFollowUp(CpuTerm own, int chance, int choice2, int roundsLeft) {
  return {.when = {own, Chance(chance), CardReady(), Choice2(choice2), RoundsLeft(roundsLeft)}, .then = Command(13)};
}
constexpr CpuRule DoubleFollowUp(int roundsLeft) {
  return {.when = {Own(309, 310, 500, 501, 503, 390), Chance(10000), CardReady(), Choice2(2), RoundsLeft(roundsLeft),
                   Test(NoDoubleTime)},
          .then = Command(13)};
}
constexpr CpuTerm kAfterShotOrSpecial = Own(309, 503, 501, Span(400, 499), Span(600, 699));
constexpr CpuTerm kAfterBlow = Own(301, 307, 309, 391, 308, 502);
constexpr CpuRule kCardFollowUps[] = {
    CardFollowUp(kAfterShotOrSpecial, 5000, 1, 1),
    CardFollowUp(kAfterShotOrSpecial, 10000, 1, 2),
    DoubleFollowUp(1),
    DoubleFollowUp(2),
    CardFollowUp(kAfterBlow, 10000, 0, 1),
    CardFollowUp(kAfterBlow, 10000, 0, 2),
};

// 623A, and 623B on a second draw.
constexpr std::array<CpuFollow, 2> kMaybeStronger = {CpuFollow{.when = Chance(18000), .then = Command(31)}};
constexpr CpuRule Uppercut(std::array<CpuTerm, 6> when) {
  return {.when = when, .then = Command(30), .follow = kMaybeStronger};
}

// Follow-ups while the opponent cannot answer: the combo by the move that
// connected.
constexpr CpuRule kFollowUps[] = {
    {.when = {Own(502), Chance(10000), DxBelow(150)}, .then = Command(20)},
    {.when = {Own(503), Chance(10000)}, .then = Command(20)},
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = Command(20)},
    Uppercut({Own(307), Chance(5000), DxBelow(120), Landed()}),
    {.when = {Own(307), Chance(2000)}, .then = Command(100)},
    {.when = {DxBelow(80), Own(307), Chance(2000)}, .then = Command(101)},
    Uppercut({Own(300), Chance(10000), DxBelow(120), Landed()}),
    {.when = {Own(300), Chance(20000), DxBelow(80)}, .then = Press(CPU_A)},
    {.when = {Own(300), Chance(2000)}, .then = PressForward(CPU_B)},
    {.when = {Own(301), Chance(15000)}, .then = PressForward(CPU_A)},
    {.when = {Own(301), Chance(15000)}, .then = PressForward(CPU_B)},
    {.when = {Own(301), Chance(1500)}, .then = Command(100)},
    {.when = {DxBelow(150), Own(301), Chance(1500)}, .then = Command(101)},
    {.when = {Own(301), Chance(3000), SpiritAbove(350)}, .then = Press(CPU_C)},
    {.when = {Own(301), Chance(8000)}, .then = Plan(2)},
    {.when = {Own(302), Chance(5000)}, .then = PressForward(CPU_B)},
    {.when = {Own(303), Chance(1500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(303), Chance(1500)}, .then = Command(101)},
    {.when = {Own(303), Chance(10000), DxBelow(80)}, .then = PressDown(CPU_B)},
    Uppercut({Own(303), Chance(5000), Landed()}),
    {.when = {Own(308), Chance(10000), SpiritAbove(250)}, .then = Command(20)},
    Uppercut({Own(308), Chance(5000), DxBelow(120), Landed()}),
    {.when = {Own(308), Chance(2500)}, .then = Command(100)},
    {.when = {DxBelow(80), Own(308), Chance(2500)}, .then = Command(101)},
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
};

// From afar, on the spirit it has: the wave, and the far normals when the
// companion is free to fire.
constexpr CpuRule kFromAfar[] = {
    {.when = {SpiritChance(0.8f), DxAbove(200), SpiritAbove(350)}, .then = Press(CPU_C), .follow = ForwardAndDown(2000)},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(750), Test(CompanionFree)},
     .then = Press(CPU_A),
     .follow = ForwardAndDown(4000)},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(750), Test(CompanionFree)},
     .then = Press(CPU_B),
     .follow = {CpuFollow{.when = Chance(15000), .then = kForward}}},
};

// The high jumps come the more often the farther apart.
constexpr const auto& kMoving = kMovingByDistance;

constexpr CpuRule kGroundAttacks[] = {
    {.when = {DxBelow(70), Chance(4000)}, .then = Press(CPU_A)},
    {.when = {DxBelow(120), Chance(4000)}, .then = PressLevel(CPU_B)},
    {.when = {DxBelow(170), Chance(4000)}, .then = PressDown(CPU_B)},
    {.when = {DxBelow(80), DxAbove(0), OpponentGrounded(), Chance(2000)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(100), DxBelow(400), Chance(100)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(300), DxBelow(400), Chance(1000)}, .then = Plan(3)},
    {.when = {DxAbove(200), DxBelow(400), Chance(2000)}, .then = Plan(2)},
    {.when = {OpponentGrounded(), DxAbove(200), DxBelow(400), Chance(1000)}, .then = Plan(4)},
    {.when = {OpponentGrounded(), DxAbove(100), DxBelow(300), Chance(500)}, .then = Plan(5)},
};

// Against a jumper it strikes twice as often.
constexpr const auto& kAirAttacks = kAirJabs;

// The card in neutral; the third round's spinner card and the fan card are
// taken on a first draw and left for a later rule to replace.
float DoubleCardChance(const CpuContext& c) { return c.opponent.action == 98 ? 3000.0f : 100.0f; }
float SpinnerCardChance(const CpuContext& c) {
  return (c.dx < 500.0f ? 1500.0f : 500.0f) + (c.opponent.y > 0.0f ? 3000.0f : 0.0f);
}
float CloseCardChance(const CpuContext& c) { return 3000.0f - 4.0f * c.dx; }
float VeryCloseCardChance(const CpuContext& c) { return 3000.0f - 10.0f * c.dx; }
constexpr CpuRule DoubleCard(int roundsLeft) {
  return {.when = {ChanceOf(DoubleCardChance), CardReady(), Choice2(2), RoundsLeft(roundsLeft), Test(NoDoubleTime)},
          .then = Command(13)};
}
constexpr CpuRule SpinnerCard(int roundsLeft) {
  return {.when = {ChanceOf(SpinnerCardChance), CardReady(), Choice2(1), RoundsLeft(roundsLeft)},
          .then = Command(13),
          .goOn = true};
}
constexpr CpuRule kCards[] = {
    DoubleCard(1),
    SpinnerCard(1),
    {.when = {ChanceOf(CloseCardChance), DxBelow(600), DyBelow(100), CardReady(), Choice2(0), RoundsLeft(1)},
     .then = Command(13)},
    DoubleCard(2),
    {.when = {ChanceOf(VeryCloseCardChance), DxBelow(200), DyBelow(100), CardReady(), Choice2(0), RoundsLeft(1)},
     .then = Command(13)},
    SpinnerCard(2),
};

// Last before the walk: the uppercut up close, the grab, and the specials
// by distance.
float UppercutChance(const CpuContext& c) { return c.opponent.y > 0.0f ? 3000.0f : 500.0f; }
float WaveChance(const CpuContext& c) { return c.dx + 200.0f; }
float StrongWaveChance(const CpuContext& c) { return c.dx * 0.3f + 100.0f; }
constexpr CpuRule kSpecials[] = {
    {.when = {DyBelow(150), DxBelow(110), ChanceOf(UppercutChance), kOpponentNotRolling}, .then = Command(30)},
    {.when = {OpponentGrounded(), DxBelow(50), Chance(500), Not(Opponent(Span(50, 149)))},
     .then = Command(50),
     .follow = {CpuFollow{.when = Chance(18000), .then = Command(51)}}},
    {.when = {DxAbove(100), DxBelow(240), Chance(200)}, .then = Command(100)},
    {.when = {DxBelow(100), OpponentGrounded(), Chance(200)}, .then = Command(101)},
    {.when = {DxAbove(250), DxBelow(350), Chance(300)}, .then = Command(21)},
    {.when = {DxAbove(100), DxBelow(200), Chance(300)}, .then = Command(20)},
    {.when = {DxAbove(300), ChanceOf(WaveChance), SpiritAbove(350)}, .then = Command(10)},
    {.when = {DxAbove(300), ChanceOf(StrongWaveChance), SpiritAbove(600)}, .then = Command(11)},
};

constexpr CpuGroups kGroups({kAfterShot, kCardFollowUps, kFollowUps, kFromAfar, kMoving, kGroundAttacks,
                             kAirAttacks, kCards, kSpecials});

constexpr CpuProgram kProgram = {
    .hit = kHitDropsPlan, .plans = kPlans, .rules = kGroups.versus, .walkSlot = CpuWalkSlot(5, false)};

// The story computer plays the running card's moves, paced by its card
// delay, which counts down only while a card of its own runs. Each
// behaviour's group counts it down first; the draws are never synced, so a
// replay, which keeps the commands, plays the same.
bool PickSweepOrDash(CpuContext& c) {
  Fighter& f = c.self;
  if (c.Roll(0, 100) < 50 && c.dx < 240.0f) {
    f.command = 201;
    return true;
  }
  if (c.Roll(0, 100) < 50) {
    f.command = c.Roll(0, 100) < 50 ? 200 : 202;
    return true;
  }
  // A card move the later rules may still replace.
  f.command = static_cast<uint8_t>(200 + c.Roll(0, 3));
  return false;
}

constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuRule kFinalCard[] = {{.when = {DelayAtMost(0), Grounded()}, .then = Command(230)}};
constexpr CpuRule kShooterCard[] = {
    {.when = {Roll(75), DelayAtMost(-180), Grounded(), Roll(50)}, .then = Command(220)}};
constexpr CpuRule kBlastCard[] = {
    {.when = {DelayAtMost(0), Grounded(), DxBelow(240), Roll(30)}, .then = Command(210), .goOn = true}};
constexpr CpuRule kFighterCard[] = {{.when = {Roll(75), DelayAtMost(0), Grounded(), Test(PickSweepOrDash)}}};

constexpr CpuGroup CardBehaviourGroup(int behaviour, std::span<const CpuRule> rules) {
  return {.when = {CardBehaviour(behaviour), CardRunning()}, .enter = kCountDown, .rules = rules};
}
constexpr CpuGroup kCardGroups[] = {CardBehaviourGroup(3, kFinalCard), CardBehaviourGroup(2, kShooterCard),
                                    CardBehaviourGroup(1, kBlastCard), CardBehaviourGroup(0, kFighterCard)};
constexpr const CpuGroup* kStoryCardMoves[] = {&kCardGroups[0], &kCardGroups[1], &kCardGroups[2], &kCardGroups[3]};

constexpr CpuProgram kStoryProgram = {
    .hit = kStoryHitWiggle, .beforePlans = kStoryCardMoves, .plans = kPlans, .rules = kGroups.story,
    .walkSlot = CpuWalkSlot(5, true)};

}  // namespace

void FighterBerrit::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterBerrit::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
