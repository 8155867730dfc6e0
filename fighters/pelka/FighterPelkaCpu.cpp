#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "engine/GameState.h"
#include "fighters/pelka/FighterPelka.h"

using namespace cpu;

namespace {

// Hold C (plan 1) for a drawn number of frames.
constexpr CpuAct ChargeC(int16_t frames) { return Charge(1, frames, CPU_C); }

const FighterPelka& Pelka(const CpuContext& c) { return static_cast<const FighterPelka&>(c.self); }
bool NoOptions(CpuContext& c) { return Pelka(c).optionsAlive == 0; }
bool OptionsOut(CpuContext& c) { return Pelka(c).optionsAlive != 0; }
bool AboveOpponent(CpuContext& c) { return c.self.y > c.opponent.y; }

// With options out the card follow-up is the card or an order to the
// options, each on its own draw; the later draw wins, and both may miss.
void CardOrOrder(CpuContext& c) {
  if (c.Rand() < 15000) c.self.command = 13;
  if (c.Rand() < 15000) c.self.command = 23;
}

// 1 charges C; 2 to 5 dash in and attack out of the dash. She has no hold A.
constexpr std::span<const CpuPlan> kPlans = std::span(kHoldAndDashPlans).first(5);

// She looks at the declaration only while no card ran this round and none
// runs, so that she draws nothing for it otherwise.
constexpr CpuGroup kDeclarationsWhenFree = GroupOf(kDeclarations, {MayDeclare()});

// Out of a shot, when she did not jump or dash off: another move.
constexpr CpuRule kAfterShot[] = {
    {.when = {DxBelow(300), SpiritAbove(500), Chance(100)}, .then = Command(50)},
    {.when = {DxAbove(600), DxBelow(900), SpiritAbove(500), Chance(100)}, .then = Command(51)},
    {.when = {DxBelow(450), Chance(200)}, .then = Command(20)},
    {.when = {DxAbove(300), DxBelow(700), Chance(100)}, .then = Command(21)},
};

// The card after a connected move; with the options card of the second
// round she may order the options out instead.
constexpr CpuRule CardFollowUp(CpuTerm own, int choice2, int roundsLeft) {
  return {.when = {own, Chance(10000), CardReady(), Choice2(choice2), RoundsLeft(roundsLeft)}, .then = Command(13)};
}
constexpr CpuRule OptionsFollowUp(int roundsLeft) {
  return {.when = {Own(500, 501, 309, 310, 390, 392), Chance(10000), CardReady(), Choice2(2), RoundsLeft(roundsLeft)},
          .follow = {CpuFollow{.when = Test(OptionsOut), .then = {.custom = CardOrOrder}, .otherwise = Command(13)}}};
}

// Follow-ups against a helpless opponent: first the card after a connected
// move, then the combo.
constexpr CpuRule kCardFollowUps[] = {
    CardFollowUp(Own(500, 501, 309), 1, 1),
    CardFollowUp(Own(500, 501, 307, 308, 309, Span(522, 525)), 1, 2),
    OptionsFollowUp(1),
    OptionsFollowUp(2),
    CardFollowUp(Own(500, 501, 308, 309), 0, 1),
    CardFollowUp(Own(500, 501, 308, 309), 0, 2),
};
constexpr CpuRule kComboBeforeJab[] = {
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = ChargeC(45)},
    {.when = {Own(307), Chance(10000)}, .then = Command(20)},
    {.when = {DxBelow(200), Own(301, 308), Chance(20000)}, .then = Command(20)},
    {.when = {DxBelow(100), Own(301, 308), Chance(5000), Landed()}, .then = Command(31)},
};
constexpr CpuRule kComboAfterJab[] = {
    {.when = {Own(301), Chance(1000)}, .then = PressForward(CPU_A)},
    {.when = {Own(301), Chance(500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(301), Chance(500)}, .then = Command(101)},
    {.when = {DxBelow(150), Own(301), Chance(10000)}, .then = PressForward(CPU_B)},
    {.when = {Own(301), Chance(3000)}, .then = Plan(2)},
    {.when = {DxBelow(100), Own(303), Chance(15000)}, .then = PressForward(CPU_B)},
    {.when = {DxBelow(100), Own(303), Chance(5000), SpiritAbove(300)}, .then = ChargeC(30)},
    {.when = {Own(303), Chance(500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(303), Chance(300)}, .then = Command(101)},
    {.when = {Own(308), Chance(10000), SpiritAbove(300)}, .then = ChargeC(30)},
    {.when = {Own(308), Chance(600)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(308), Chance(600)}, .then = Command(101)},
    {.when = {Own(308), Chance(10000), SpiritAbove(300)}, .then = Command(50)},
    {.when = {Own(308), Chance(500)}, .then = Command(20)},
};
constexpr auto kFollowUps = Rows(kComboBeforeJab, AfterJab(20000, 1000), kComboAfterJab);

// From afar: charge C, or press A or B, on the spirit she has.
constexpr CpuRule kFromAfar[] = {
    {.when = {SpiritChance(0.8f), DxAbove(320), SpiritAbove(350)},
     .then = ChargeC(45),
     .follow = ForwardAndDown(16000)},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(250), DyBelow(100)}, .then = Press(CPU_A)},
    {.when = {SpiritChance(0.1f), DxAbove(560), SpiritAbove(250)},
     .then = Press(CPU_B),
     .follow = {CpuFollow{.when = Chance(10000), .then = kForward}}},
};

// The step forward and jump goes straight up a little more often than
// forward.
constexpr auto kMoving = MovingAbout({.jumpChance = Chance(500), .forwardJumpChance = Chance(500),
                                      .airDashForward = 1000, .airDashBack = 1000, .stepJump = 100, .airRushDx = 120,
                                      .airRushChance = 300, .groundRushDx = 350, .groundRushChance = 100,
                                      .backDashDx = 100, .backDashChance = 10});

constexpr CpuRule kGroundAttacks[] = {
    kJab,
    {.when = {DxBelow(80), Chance(2000)}, .then = PressLevel(CPU_B)},
    {.when = {DxBelow(140), Chance(2000)}, .then = Press(CPU_B), .follow = kMostlyHigh},
    {.when = {DxAbove(60), DxBelow(120), OpponentGrounded(), Chance(200)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(60), DxBelow(240), Chance(400)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(200), DxBelow(400), Chance(400)}, .then = Plan(3)},
    {.when = {OpponentGrounded(), DxAbove(200), DxBelow(400), Chance(400)}, .then = Plan(4)},
    {.when = {OpponentGrounded(), DxAbove(300), DxBelow(500), Chance(100)}, .then = Plan(5)},
};

constexpr CpuRule kAirAttacks[] = {
    {.when = {DxBelow(150), Chance(2000), DyAbove(100), DyBelow(300), Test(AboveOpponent)}, .then = Press(CPU_A)},
    {.when = {DxBelow(200), Chance(6000), DyAbove(80), DyBelow(250)}, .then = PressLevel(CPU_B)},
};

// The slow cards come out rarely against a standing opponent and far more
// often once it attacks.
float SlowCardChance(const CpuContext& c) { return c.opponent.action < 300 ? 50.0f : 550.0f; }
constexpr CpuRule kCards[] = {
    {.when = {Chance(3000), DxAbove(200), CardReady(), Choice2(2), RoundsLeft(1), Test(NoOptions)},
     .then = Command(13)},
    {.when = {Chance(1000), CardReady(), Choice2(2), RoundsLeft(1)}, .then = Command(13)},
    {.when = {Chance(1000), CardReady(), Choice2(2), RoundsLeft(1)}, .then = Command(23)},
    {.when = {Chance(1000), CardReady(), Choice2(1), RoundsLeft(1)}, .then = Command(13)},
    {.when = {ChanceOf(SlowCardChance), CardReady(), Choice2(0), RoundsLeft(1)}, .then = Command(13)},
    {.when = {Chance(2000), DxAbove(200), CardReady(), Choice1(2), RoundsLeft(2), Test(NoOptions)},
     .then = Command(13)},
    {.when = {Chance(2000), CardReady(), Choice2(2), RoundsLeft(2)}, .then = Command(13)},
    {.when = {Chance(2000), CardReady(), Choice2(2), RoundsLeft(2)}, .then = Command(23)},
    {.when = {ChanceOf(SlowCardChance), CardReady(), Choice1(0), RoundsLeft(2)}, .then = Command(13)},
    {.when = {Chance(500), CardReady(), Choice1(1), RoundsLeft(2), DyBelow(100)}, .then = Command(13)},
};

constexpr CpuRule kSpecials[] = {
    {.when = {DyBelow(150), DxBelow(110), Chance(600), kOpponentNotRolling}, .then = Command(30)},
    {.when = {DxAbove(100), DxBelow(240), Chance(200)}, .then = Command(100)},
    {.when = {DxAbove(100), DxBelow(250), OpponentGrounded(), Chance(200)}, .then = Command(101)},
    {.when = {DxAbove(560), Chance(200), SpiritAbove(350)}, .then = Command(51)},
    {.when = {DyAbove(100), DyBelow(250), DxBelow(200), Chance(100), kOpponentNotRolling}, .then = Command(31)},
    {.when = {DyBelow(150), DxAbove(200), Chance(1000)}, .then = Command(20)},
};

constexpr CpuGroups kGroups({kAfterShot, kCardFollowUps, kFollowUps, kFromAfar, kMoving, kGroundAttacks,
                             kAirAttacks, kCards, kSpecials},
                            &kDeclarationsWhenFree);

constexpr CpuProgram kProgram = {
    .hit = kHitDropsPlan, .plans = kPlans, .rules = kGroups.versus, .walkSlot = CpuWalkSlot(1, false)};

// The story computer's card delay counts down every frame, before it
// answers a hit with a wiggle; while her card runs she plays the card's own
// moves at the pace of the delay (the first card's move every frame,
// unpaced).
constexpr CpuTerm kFree = DelayAtMost(-1);
constexpr CpuRule kCardMoves[] = {
    {.when = {kFree, CardBehaviour(3)}, .then = Command(230)},
    {.when = {kFree, CardBehaviour(2), Roll(10)}, .then = Command(225)},
    {.when = {kFree, CardBehaviour(2), DifficultyIs(DIFFICULTY_EXTREME)}, .then = Command(221)},
    {.when = {kFree, CardBehaviour(2)}, .then = Command(220)},
    {.when = {kFree, CardBehaviour(1), Roll(50)}, .then = Command(210)},
    {.when = {kFree, CardBehaviour(1)}, .then = Command(211)},
    {.when = {CardBehaviour(0)}, .then = Command(200)},
};
constexpr CpuGroup kCardMoveGroup = GroupOf(kCardMoves, {CardRunning()});
constexpr const CpuGroup* kStoryBeforePlans[] = {&kCardMoveGroup};

constexpr CpuProgram kStoryProgram = {
    .hit = kStoryHitWiggle, .delayEveryFrame = true, .beforePlans = kStoryBeforePlans, .plans = kPlans,
    .rules = kGroups.story, .walkSlot = CpuWalkSlot(1, true)};

}  // namespace

void FighterPelka::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterPelka::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
