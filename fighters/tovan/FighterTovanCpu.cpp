/*
 * Drives this fighter as a computer opponent by handing rule tables to RunCpuProgram. Nine tables
 * (after a shot, follow-ups, from afar, moving about, ground and air attacks, cards, specials) are
 * joined in that order into kTovanCpuGroups, which yields a versus rule set and a story rule set.
 * The story program also runs, before its plans, five groups picked by the running card's
 * behaviour number, each entered with kCountDown. Both programs share kHoldAndDashPlans; they
 * differ in hit reaction, rule set and the walk slot flag.
 */
#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/tovan/TovanCpuGroups.h"

using namespace cpu;

namespace {

// After a shot, when it did not jump or dash off: another move.
constexpr CpuRule kAfterShot[] = {
    {.when = {DxBelow(300), SpiritAbove(500), Chance(100)}, .then = Command(20)},
    {.when = {DxAbove(600), SpiritAbove(500), Chance(100)}, .then = Command(21)},
    {.when = {DxBelow(300), SpiritAbove(500), Chance(100)}, .then = Command(10)},
    {.when = {DxAbove(600), SpiritAbove(500), Chance(100)}, .then = Command(11)},
    {.when = {DxBelow(450), Chance(200)}, .then = Command(20)},
    {.when = {DxAbove(300), DxBelow(700), Chance(100)}, .then = Command(21)},
};

// Follow-ups against a helpless opponent: first the card after a connected
// move, then the combo.
constexpr CpuRule kCardFollowUps[] = {
    {.when = {Own(501, 309, 393), Chance(10000), CardReady(), Choice1(1), RoundsLeft(2)}, .then = Command(13)},
    {.when = {Own(500, 501, 309, 308, 307, 390, 392, 393), Chance(10000), CardReady(), Choice2(1), RoundsLeft(2)},
     .then = Command(13)},
    {.when = {Own(500, 501, 309, 310, 390, 393), Chance(10000), CardReady(), Choice2(2), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {Own(393, 392, 506, 301, 308, 307), Chance(10000), CardReady(), Choice1(2), RoundsLeft(2)},
     .then = Command(13)},
    {.when = {Own(393, 392, 506, 301, 303), Chance(10000), CardReady(), Choice2(0), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {Own(393, 392, 506, 301, 303), Chance(10000), CardReady(), Choice1(0), RoundsLeft(2)},
     .then = Command(13)},
};
// Follow-ups to this fighter's own 307, 301 and 308. For 307, the leap of kLeapAttacks, the rows
// cover a C charge, 214A (20), 2N2A (100), 2N2B (101, only beyond 150), 421A and 421B (40, 41) and
// a close C charge. 301 and 308 lead to 214A, or, within 100 and once landed, to 623B (31).
constexpr CpuRule kComboBeforeJab[] = {
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = Charge(6, 45, CPU_C)},
    {.when = {Own(307), Chance(1000), SpiritAbove(500)}, .then = Command(20)},
    {.when = {Own(307), Chance(500)}, .then = Command(100)},
    {.when = {Own(307), DxAbove(150), Chance(500)}, .then = Command(101)},
    {.when = {Own(307), Chance(500)}, .then = Command(40)},
    {.when = {Own(307), Chance(200)}, .then = Command(41)},
    {.when = {Own(307), DxBelow(100), Chance(5000), SpiritAbove(300)}, .then = Charge(1, 30, CPU_C)},
    {.when = {Own(301, 308), DxBelow(200), Chance(20000)}, .then = Command(20)},
    {.when = {Own(301, 308), DxBelow(100), Chance(5000), Landed()}, .then = Command(31)},
};
// Mostly the jab strings: 301 and 302 press forward A or take plan 3, 5 or 4; 303 goes on with
// 2N2A or 2N2B, forward B or a C charge. The last row names no own move, so any state within 60
// may press A.
constexpr CpuRule kComboAfterJab[] = {
    {.when = {Own(301), Chance(15000)}, .then = PressForward(CPU_A)},
    {.when = {Own(303), Chance(550)}, .then = Command(100)},
    {.when = {Own(303), DxAbove(150), Chance(300)}, .then = Command(101)},
    {.when = {Own(301), DxBelow(100), Chance(1000)}, .then = Command(30)},
    {.when = {Own(303), Chance(200)}, .then = Command(100)},
    {.when = {Own(303), DxAbove(150), Chance(200)}, .then = Command(101)},
    {.when = {Own(301), Chance(1000)}, .then = Plan(3)},
    {.when = {Own(301), Chance(1000)}, .then = Plan(5)},
    {.when = {Own(302), Chance(15000)}, .then = PressForward(CPU_A)},
    {.when = {Own(302), Chance(1000)}, .then = Plan(3)},
    {.when = {Own(302), Chance(1000)}, .then = Plan(5)},
    {.when = {Own(302), Chance(1000)}, .then = Plan(4)},
    {.when = {Own(303), DxBelow(100), Chance(15000)}, .then = PressForward(CPU_B)},
    {.when = {Own(303), DxBelow(100), Chance(5000), SpiritAbove(300)}, .then = Charge(1, 30, CPU_C)},
    {.when = {Own(308), Chance(10000), SpiritAbove(300)}, .then = Charge(1, 30, CPU_C)},
    {.when = {Own(308), Chance(10000), SpiritAbove(300)}, .then = Command(10)},
    {.when = {Own(308), Chance(200)}, .then = Command(20)},
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
};
// Rows keeps this order, putting the AfterJab(100, 10000) row between the rows for 307, 301 and
// 308 and the jab strings.
constexpr auto kFollowUps = Rows(kComboBeforeJab, AfterJab(100, 10000), kComboAfterJab);

// From afar: charge C or A, or throw B, on the spirit it has.
constexpr CpuRule kFromAfar[] = {
    {.when = {SpiritChance(0.8f), DxAbove(320), SpiritAbove(350)},
     .then = Charge(1, 45, CPU_C),
     .follow = ForwardAndDown(1000)},
    {.when = {SpiritChance(1.0f), DxAbove(560), SpiritAbove(250), DyBelow(100)},
     .then = Charge(6, 45, CPU_A),
     .follow = ForwardAndDown(2000)},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(250)}, .then = Press(CPU_B)},
};

// The step forward and jump mostly goes straight up.
constexpr auto kMoving = MovingAbout({.jumpChance = Chance(1000), .forwardJumpChance = Chance(1000),
                                      .airDashForward = 1100, .airDashBack = 1100, .stepJump = 100, .airRushDx = 200,
                                      .airRushChance = 80, .groundRushDx = 350, .groundRushChance = 50,
                                      .backDashDx = 400, .backDashChance = 100});

// Right on top of the opponent the low kick comes ten times less often.
float LowKickChance(const CpuContext& c) { return c.dx == 0.0f ? 100.0f : 1000.0f; }
// After the shared kJab row, each row covers a band of distance. Plans 2, 4 and 5 and the forward
// B only come into play while the opponent is grounded.
constexpr CpuRule kGroundAttacks[] = {
    kJab,
    {.when = {DxBelow(120), Chance(2000)}, .then = PressLevel(CPU_B)},
    {.when = {DxBelow(140), ChanceOf(LowKickChance)}, .then = PressDown(CPU_B)},
    {.when = {DxAbove(60), DxBelow(120), OpponentGrounded(), Chance(100)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(60), DxBelow(300), Chance(400)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(200), DxBelow(400), Chance(600)}, .then = Plan(3)},
    {.when = {OpponentGrounded(), DxAbove(100), DxBelow(500), Chance(100)}, .then = Plan(2)},
    {.when = {OpponentGrounded(), DxAbove(200), DxBelow(500), Chance(600)}, .then = Plan(4)},
    {.when = {OpponentGrounded(), DxAbove(300), DxBelow(500), Chance(250)}, .then = Plan(5)},
};

// A covers a lower, wider band (dx under 300, dy 0 to 200); level B needs a closer, higher
// opponent (dx under 200, dy 80 to 250).
constexpr CpuRule kAirAttacks[] = {
    {.when = {DxBelow(300), Chance(6000), DyAbove(0), DyBelow(200)}, .then = Press(CPU_A)},
    {.when = {DxBelow(200), Chance(4000), DyAbove(80), DyBelow(250)}, .then = PressLevel(CPU_B)},
};

// 2500 while the opponent's y is above zero, else 1000; feeds the Choice2(1) card row.
float CardChanceOnJumper(const CpuContext& c) { return c.opponent.y > 0.0f ? 2500.0f : 1000.0f; }
// The closer form, 2000 against 500, for the Choice1(1) row within 200.
float CardChanceOnJumperClose(const CpuContext& c) { return c.opponent.y > 0.0f ? 2000.0f : 500.0f; }
// Every row issues command 13, the 236D notation. Most pair a Choice2 value with RoundsLeft(1) and
// a Choice1 value with RoundsLeft(2); the fourth row instead pairs Choice2(2) with RoundsLeft(2)
// and needs dx under 300.
constexpr CpuRule kCards[] = {
    {.when = {Chance(1500), CardReady(), Choice2(2), RoundsLeft(1)}, .then = Command(13)},
    {.when = {ChanceOf(CardChanceOnJumper), DxBelow(350), CardReady(), Choice2(1), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {Chance(1500), CardReady(), Choice2(0), RoundsLeft(1)}, .then = Command(13)},
    {.when = {Chance(500), DxBelow(300), CardReady(), Choice2(2), RoundsLeft(2)}, .then = Command(13)},
    {.when = {Chance(1500), CardReady(), Choice1(0), RoundsLeft(2)}, .then = Command(13)},
    {.when = {ChanceOf(CardChanceOnJumperClose), DxBelow(200), CardReady(), Choice1(1), RoundsLeft(2)},
     .then = Command(13)},
};

// Command numbers follow kNotations: 30 and 31 are 623A and 623B, 100 and 101 are 2N2A and 2N2B,
// 10 and 11 are 236A and 236B, 40 and 41 are 421A and 421B, 20 and 21 are 214A and 214B. The 623
// and 421 rows are held back by kOpponentNotRolling.
constexpr CpuRule kSpecials[] = {
    {.when = {DyBelow(150), DxBelow(100), Chance(600), kOpponentNotRolling}, .then = Command(30)},
    {.when = {DxAbove(100), DxBelow(300), Chance(200)}, .then = Command(100)},
    {.when = {DxAbove(400), DxBelow(500), OpponentGrounded(), Chance(200)}, .then = Command(101)},
    {.when = {DxAbove(350), Chance(200), SpiritAbove(350)}, .then = Command(10)},
    {.when = {DxAbove(350), Chance(200), SpiritAbove(350)}, .then = Command(11)},
    {.when = {Chance(250), kOpponentNotRolling}, .then = Command(40)},
    {.when = {Chance(100), kOpponentNotRolling}, .then = Command(41)},
    {.when = {DyAbove(100), DyBelow(250), DxBelow(200), Chance(100), kOpponentNotRolling}, .then = Command(31)},
    {.when = {DyBelow(150), DxAbove(200), SpiritChance(0.1f)}, .then = Command(20)},
    {.when = {DyBelow(150), DxAbove(400), SpiritChance(0.1f)}, .then = Command(21)},
};

}  // namespace

// versus feeds kProgram and story feeds kStoryProgram.
constexpr CpuGroups kTovanCpuGroups({kAfterShot, kCardFollowUps, kFollowUps, kFromAfar, kMoving, kGroundAttacks,
                                     kAirAttacks, kCards, kSpecials});

namespace {

// The versus program runs no card-behaviour groups and walks with CpuWalkSlot(0, false).
constexpr CpuProgram kProgram = {
    .hit = kHitDropsPlan, .plans = kHoldAndDashPlans, .rules = kTovanCpuGroups.versus,
    .walkSlot = CpuWalkSlot(0, false)};

// The story computer plays its running card's behaviour before anything
// else: card moves paced by cpuCardDelay, hops away from the walls.
constexpr CpuAct kCountDown = {.delayStep = -1};
// Shared by the hopper and the spinner, so both move with wall escape.
constexpr CpuAct kCardMove = {.command = CpuCommand::CardMove, .wallEscape = true};
// A Roll(10) is this group's only condition.
constexpr CpuRule kRandomHops[] = {{.when = {Roll(10)}, .then = kCardMove}};
// Once the delay is at most 0, command 230, which kStoryCards turns into action 761 on the ground.
constexpr CpuRule kFinalCard[] = {{.when = {DelayAtMost(0)}, .then = Command(230), .goOn = true}};
// Delay out and grounded: 210 (741). Otherwise a Roll(10) row picks 207 (720/722) or 208 (723,
// air) on Roll(51); the last row has no condition and picks 205 (735) or 206 (736), escaping the
// wall.
constexpr CpuRule kShooter[] = {
    {.when = {DelayAtMost(0), Grounded()}, .then = Command(210)},
    {.when = {Roll(10)},
     .follow = {CpuFollow{.when = Roll(51), .then = Command(207), .otherwise = Command(208)}}},
    {.then = {.wallEscape = true},
     .follow = {CpuFollow{.when = Roll(51), .then = Command(205), .otherwise = Command(206)}}},
};
// Delay out: command 220, action 751 on the ground.
constexpr CpuRule kDiver[] = {{.when = {DelayAtMost(0)}, .then = Command(220), .goOn = true}};
// Delay out: command 200, action 731 anywhere; otherwise Roll(2) may make a card move.
constexpr CpuRule kSpinner[] = {
    {.when = {DelayAtMost(0)}, .then = Command(200), .goOn = true},
    {.when = {Roll(2)}, .then = kCardMove},
};

// A group is only live while a card is running with this behaviour number; it enters through
// kCountDown, with a delay step of -1.
constexpr CpuGroup CardBehaviourGroup(int behaviour, std::span<const CpuRule> rules, bool end) {
  return {.when = {CardRunning(), CardBehaviour(behaviour)}, .enter = kCountDown, .rules = rules, .end = end};
}
// Only the hopper and the shooter groups set end; the finisher, diver and spinner pass false.
constexpr CpuGroup kHopper = CardBehaviourGroup(4, kRandomHops, true);
constexpr CpuGroup kFinisher = CardBehaviourGroup(3, kFinalCard, false);
constexpr CpuGroup kShooterCard = CardBehaviourGroup(2, kShooter, true);
constexpr CpuGroup kDiverCard = CardBehaviourGroup(1, kDiver, false);
constexpr CpuGroup kSpinnerCard = CardBehaviourGroup(0, kSpinner, false);

}  // namespace

// Listed from behaviour 4 down to 0 and given to the story program as beforePlans.
constexpr const CpuGroup* kTovanStoryCardMoves[5] = {&kHopper, &kFinisher, &kShooterCard, &kDiverCard,
                                                     &kSpinnerCard};

namespace {

// Against kProgram: kStoryHitWiggle replaces kHitDropsPlan, the card groups go before the plans,
// and the walk slot flag is true.
constexpr CpuProgram kStoryProgram = {.hit = kStoryHitWiggle,
                                      .beforePlans = kTovanStoryCardMoves,
                                      .plans = kHoldAndDashPlans,
                                      .rules = kTovanCpuGroups.story,
                                      .walkSlot = CpuWalkSlot(0, true)};

}  // namespace

// The versus computer input.
void FighterTovan::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

// The story computer input, which tries the running card's group before the plans.
void FighterTovan::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
