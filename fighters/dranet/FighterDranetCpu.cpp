#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/dranet/FighterDranet.h"

using namespace cpu;

namespace {

// Hold C (plan 1) for a drawn number of frames.
constexpr CpuAct ChargeC(int16_t frames) { return Charge(1, frames, CPU_C); }

// 1 holds C; 2 to 5 dash in and attack out of the dash. She has no hold A.
constexpr std::span<const CpuPlan> kPlans = std::span(kHoldAndDashPlans).first(5);

// A special after a connected move: each of four draws may pick its own
// (the later wins), a fifth adds C.
void SpecialPick(CpuContext& c) {
  if (c.Rand() < 2000) c.self.command = 10;
  if (c.Rand() < 2000) c.self.command = 11;
  if (c.Rand() < 2000) c.self.command = 20;
  if (c.Rand() < 2000) c.self.command = 21;
  if (c.Rand() < 2000) c.self.buttonC = 1;
}
constexpr CpuAct kSpecialPick = {.custom = SpecialPick};

// The air A comes twice as often against a jumping opponent.
float AirJabChance(const CpuContext& c) { return c.opponent.y > 0.0f ? 8000.0f : 4000.0f; }

// The time cards come more often from afar and against an opponent lying
// down.
float TimeCardChance(const CpuContext& c) {
  float limit = 1000.0f;
  if (c.dx > 400.0f) limit += 1000.0f;
  if (c.opponent.action == 98) limit += 4000.0f;
  return limit;
}

// Out of a shot, when she did not jump or dash off: a special on the spirit
// she has.
constexpr CpuRule kAfterShot[] = {
    {.when = {DxBelow(300), SpiritAbove(350), Chance(500)}, .then = Command(20)},
    {.when = {DxAbove(300), DxBelow(900), SpiritAbove(350), Chance(500)}, .then = Command(21)},
    {.when = {DxBelow(450), Chance(100)}, .then = Command(10)},
    {.when = {DxAbove(300), DxBelow(700), Chance(100)}, .then = Command(11)},
};

// The card after a connected move; the time cards may turn into the
// slow-down.
constexpr CpuFollow kOrSlowDown = {.when = Chance(2000), .then = Command(23)};
constexpr CpuRule TimeFollowUp(CpuTerm own, int chance, int roundsLeft) {
  return {.when = {own, Chance(chance), CardReady(), Choice2(1), RoundsLeft(roundsLeft)},
          .then = Command(13),
          .follow = {kOrSlowDown}};
}
constexpr CpuRule CardFollowUp(CpuTerm own, int choice2, int roundsLeft) {
  return {.when = {own, Chance(10000), CardReady(), Choice2(choice2), RoundsLeft(roundsLeft)}, .then = Command(13)};
}
constexpr CpuTerm kShotMoves = Own(301, 307, Span(400, 499), Span(600, 699));
constexpr CpuRule kCardFollowUps[] = {
    TimeFollowUp(kShotMoves, 5000, 1),
    TimeFollowUp(Own(301, 307, Span(400, 499), Span(600, 699), Span(523, 525)), 10000, 2),
    CardFollowUp(Own(301, 307, 302, 303, 309, 310, 390, 393), 2, 1),
    CardFollowUp(Own(301, 307, 302, 303, 309, 310, 390, 393), 2, 2),
    CardFollowUp(Own(301, 307, 309, 393, Span(400, 499), Span(600, 699)), 0, 1),
    CardFollowUp(Own(301, 307, 309, 393, Span(400, 499), Span(600, 699)), 0, 2),
};

// The combo against a helpless opponent.
constexpr CpuRule kFollowUps[] = {
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = Press(CPU_C)},
    {.when = {Own(307), Chance(5000), DxBelow(120)}, .then = Command(30)},
    {.when = {Own(300), Chance(20000), DxBelow(80)}, .then = Press(CPU_A)},
    {.when = {Own(300), Chance(5000)}, .then = PressForward(CPU_B)},
    {.when = {Own(300), Chance(10000)}, .then = PressForward(CPU_A)},
    {.when = {Own(301), Chance(10000)}, .then = PressForward(CPU_A)},
    {.when = {DxBelow(150), Own(301), Chance(10000)}, .then = PressForward(CPU_B)},
    {.when = {Own(301), Chance(500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(301), Chance(500)}, .then = Command(101)},
    {.when = {Own(301), Chance(10000), SpiritAbove(350)}, .then = kSpecialPick},
    {.when = {Own(301), Chance(3000)}, .then = Plan(3)},
    {.when = {Own(301), Chance(3000)}, .then = Plan(5)},
    {.when = {Own(301), Chance(1000)}, .then = Command(30)},
    {.when = {DxBelow(120), Own(303), Chance(5000)}, .then = PressForward(CPU_B)},
    {.when = {Own(303), Chance(500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(303), Chance(500)}, .then = Command(101)},
    {.when = {Own(303), Chance(1000)}, .then = Command(30)},
    {.when = {Own(303), Chance(10000), SpiritAbove(350)}, .then = kSpecialPick},
    {.when = {Own(308), Chance(10000), SpiritAbove(300)}, .then = ChargeC(30)},
    {.when = {Own(308), Chance(1000)}, .then = Command(30)},
    {.when = {Own(307), DxBelow(150), Chance(500)}, .then = Command(30)},
    {.when = {Own(307), Chance(10000), SpiritAbove(350)}, .then = kSpecialPick},
    {.when = {Own(307), Chance(500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(307), Chance(500)}, .then = Command(101)},
};

// From afar: C, A or B on the spirit she has.
constexpr CpuRule kFromAfar[] = {
    {.when = {SpiritChance(0.8f), DxAbove(200), SpiritAbove(350)},
     .then = Press(CPU_C),
     .follow = ForwardAndDown(4000)},
    {.when = {SpiritChance(1.0f), DxAbove(560), SpiritAbove(250)},
     .then = Press(CPU_A),
     .follow = ForwardAndDown(4000)},
    {.when = {SpiritChance(0.4f), DxAbove(560), SpiritAbove(350)},
     .then = Press(CPU_B),
     .follow = {CpuFollow{.when = Chance(15000), .then = kForward}}},
};

constexpr auto kMoving = MovingAbout({.jumpChance = Chance(400), .forwardJumpChance = Chance(400),
                                      .airDashForward = 1300, .airDashBack = 1300, .stepJump = 150, .airRushDx = 150,
                                      .airRushChance = 200, .groundRushDx = 300, .groundRushChance = 150,
                                      .backDashDx = 150, .backDashChance = 100});

constexpr CpuRule kGroundAttacks[] = {
    {.when = {DxBelow(70), Chance(5000)}, .then = Press(CPU_A)},
    {.when = {DxBelow(150), Chance(2000)}, .then = PressLevel(CPU_B)},
    {.when = {DxBelow(170), Chance(2000)}, .then = PressDown(CPU_B)},
    {.when = {DxAbove(60), DxBelow(120), OpponentGrounded(), Chance(200)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(60), DxBelow(1000), Chance(400)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(150), DxBelow(250), Chance(600)}, .then = Plan(3)},
    {.when = {DxAbove(350), DxBelow(500), Chance(200)}, .then = Plan(2)},
    {.when = {OpponentGrounded(), DxAbove(300), DxBelow(400), Chance(100)}, .then = Plan(4)},
    {.when = {OpponentGrounded(), DxAbove(100), DxBelow(500), Chance(600)}, .then = Plan(5)},
};

constexpr CpuRule kAirAttacks[] = {
    {.when = {DxBelow(150), ChanceOf(AirJabChance), DyBelow(200)}, .then = Press(CPU_A)},
    {.when = {DxBelow(150), Chance(6000), DyAbove(80), DyBelow(200)}, .then = PressLevel(CPU_B)},
};

// The card in neutral, by this round's choice.
constexpr CpuRule kCards[] = {
    {.when = {Chance(2000), DxAbove(100), CardReady(), Choice2(2), RoundsLeft(1)}, .then = Command(13)},
    {.when = {ChanceOf(TimeCardChance), CardReady(), Choice2(1), RoundsLeft(1)},
     .then = Command(13),
     .follow = {CpuFollow{.when = Chance(20000), .then = Command(23)}}},
    {.when = {Chance(3000), CardReady(), Choice2(0), RoundsLeft(1)}, .then = Command(13)},
    {.when = {Chance(2000), DxAbove(100), CardReady(), Choice1(2), RoundsLeft(2)}, .then = Command(13)},
    {.when = {Chance(3000), CardReady(), Choice1(0), RoundsLeft(2)}, .then = Command(13)},
    {.when = {ChanceOf(TimeCardChance), CardReady(), Choice1(1), RoundsLeft(2), DyBelow(100)}, .then = Command(13)},
};

constexpr CpuRule kSpecials[] = {
    {.when = {Grounded(), DyBelow(150), OpponentAirborne(), Chance(1000), kOpponentNotRolling}, .then = Command(42)},
    {.when = {DxAbove(100), DxBelow(240), Chance(200)}, .then = Command(100)},
    {.when = {DxAbove(100), DxBelow(250), OpponentGrounded(), Chance(200)}, .then = Command(101)},
    {.when = {DxAbove(200), Chance(300), SpiritAbove(350)}, .then = Command(21)},
    {.when = {DxBelow(200), Chance(300), SpiritAbove(350)}, .then = Command(20)},
    {.when = {DxAbove(200), Chance(200), SpiritAbove(350)},
     .then = Command(10),
     .follow = {CpuFollow{.when = ChanceAbove(25000), .then = Command(11)}}},
    {.when = {DxBelow(400), Chance(100), kOpponentNotRolling}, .then = Command(31)},
    {.when = {Chance(200)},
     .then = Command(40),
     .follow = {CpuFollow{.when = Chance(12000), .then = Command(41)},
                CpuFollow{.when = Chance(12000), .then = Command(42)}}},
};

constexpr CpuGroups kGroups({kAfterShot, kCardFollowUps, kFollowUps, kFromAfar, kMoving, kGroundAttacks, kAirAttacks,
                             kCards, kSpecials});

// A hit drops her plan; she goes on choosing in the same frame.
constexpr CpuProgram kProgram = {.hit = kHitDropsPlan, .plans = kPlans, .rules = kGroups.versus,
                                 .walkSlot = CpuWalkSlot(2, false)};

// The story computer plays the card of its running entry once the wait
// before it is over and it stands on the ground: the wait counts down only
// while the card runs.
constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuTerm kReady = DelayAtMost(0);
constexpr CpuRule kCardMoves[] = {
    {.when = {CardBehaviour(2)}, .then = kCountDown, .goOn = true},
    {.when = {CardBehaviour(2), kReady, Grounded(), Roll(50)}, .then = Command(221)},
    {.when = {CardBehaviour(2), kReady, Grounded()}, .then = Command(220)},
    {.when = {CardBehaviour(1)}, .then = kCountDown, .goOn = true},
    {.when = {CardBehaviour(1), kReady, Grounded()}, .then = Command(211)},
    {.when = {CardBehaviour(0)}, .then = kCountDown, .goOn = true},
    {.when = {CardBehaviour(0), kReady, Grounded(), Roll(50)}, .then = Command(201)},
    {.when = {CardBehaviour(0), kReady, Grounded()}, .then = Command(200)},
};
constexpr CpuGroup kCardMoveGroup = GroupOf(kCardMoves, {CardRunning()});
constexpr const CpuGroup* kStoryBeforePlans[] = {&kCardMoveGroup};

// Hit, the story computer also starts the wait before its next card, when
// none was pending; there is no wiggle.
constexpr CpuHitReaction kStoryHit = {.dropPlan = true, .stopTimer = true, .delayFrom = 0, .delayTo = 60};

constexpr CpuProgram kStoryProgram = {.hit = kStoryHit, .beforePlans = kStoryBeforePlans, .plans = kPlans,
                                      .rules = kGroups.story, .walkSlot = CpuWalkSlot(2, true)};

}  // namespace

void FighterDranet::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterDranet::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
