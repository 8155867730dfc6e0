#include <span>

#include "battle/fighter/CpuInput.h"
#include "engine/GameState.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

using namespace cpu;

constexpr CpuAct PressForward(uint8_t buttons) { return {.press = buttons, .stickX = CpuStickX::Forward}; }
constexpr CpuAct Plan(int8_t plan) { return {.plan = plan}; }
// Hold C (plan 1) for a drawn number of frames.
constexpr CpuAct ChargeC(int16_t frames) { return {.press = CPU_C, .plan = 1, .planTime = frames}; }

constexpr CpuAct kForward = {.stickX = CpuStickX::Forward};
constexpr CpuAct kDown = {.stickY = CpuStickY::Down};
constexpr CpuAct kLevel = {.stickY = CpuStickY::Zero};

// The opponent cannot answer: hit, but not down or rolling.
constexpr CpuTerm kHelpless = Opponent(Span(50, 92), Span(100, 149));
constexpr CpuTerm kOpponentStanding = OpponentNot(Span(93, 99));
constexpr CpuTerm kOpponentNotRolling = OpponentNot(93, 94);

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

// 1 charges C; 2 to 5 dash in and attack out of the dash.
constexpr CpuPlan kPlans[] = {
    {.kind = CpuPlanKind::Hold, .buttons = CPU_C},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_B, .endAction = 391},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_A, .endAction = 390},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_A, .endAction = 392, .down = true},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_B, .endAction = 393, .down = true},
};

// Declared only while no card ran this round and none runs.
constexpr CpuRule kDeclarations[] = {
    {.when = {GaugeAbove(300), DxAbove(560), Chance(3)}, .then = Command(103)},
    {.when = {GaugeAbove(300), Opponent(98), Chance(20)}, .then = Command(103)},
    {.when = {GaugeAbove(100), HealthBelow(4000), DxAbove(560), Chance(50)}, .then = Command(103)},
    {.when = {GaugeAbove(100), HealthBelow(4000), Chance(5)}, .then = Command(103)},
    {.when = {GaugeAbove(100), Opponent(Span(50, 149)), HealthBelow(3000)}, .then = Command(103)},
};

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

// Follow-ups against a helpless opponent; the first six play the card.
constexpr CpuRule kFollowUps[] = {
    CardFollowUp(Own(500, 501, 309), 1, 1),
    CardFollowUp(Own(500, 501, 307, 308, 309, Span(522, 525)), 1, 2),
    OptionsFollowUp(1),
    OptionsFollowUp(2),
    CardFollowUp(Own(500, 501, 308, 309), 0, 1),
    CardFollowUp(Own(500, 501, 308, 309), 0, 2),
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = ChargeC(45)},
    {.when = {Own(307), Chance(10000)}, .then = Command(20)},
    {.when = {DxBelow(200), Own(301, 308), Chance(20000)}, .then = Command(20)},
    {.when = {DxBelow(100), Own(301, 308), Chance(5000), Landed()}, .then = Command(31)},
    {.when = {Own(300), Chance(20000), DxBelow(80)}, .then = Press(CPU_A)},
    {.when = {Own(300), Chance(20000)}, .then = PressForward(CPU_B)},
    {.when = {Own(300), Chance(1000)}, .then = PressForward(CPU_A)},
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
// The story computer plays no cards of its own from here.
constexpr std::span<const CpuRule> kStoryFollowUps = std::span(kFollowUps).subspan(6);

constexpr CpuRule kSpacing[] = {
    {.when = {SpiritChance(0.8f), DxAbove(320), SpiritAbove(350)},
     .then = ChargeC(45),
     .follow = {CpuFollow{.when = Chance(16000), .then = kForward}, CpuFollow{.when = Chance(16000), .then = kDown}}},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(250), DyBelow(100)}, .then = Press(CPU_A)},
    {.when = {SpiritChance(0.1f), DxAbove(560), SpiritAbove(250)},
     .then = Press(CPU_B),
     .follow = {CpuFollow{.when = Chance(10000), .then = kForward}}},
    {.when = {Chance(50)}, .then = {.stickY = CpuStickY::Up}, .goOn = true},
    {.when = {Grounded(), Chance(500)}, .then = Command(CMD_HIGH_JUMP_UP)},
    {.when = {Grounded(), Chance(500)}, .then = Command(CMD_HIGH_JUMP_BACK)},
    {.when = {Grounded(), DxAbove(400), Chance(500)}, .then = Command(CMD_HIGH_JUMP_FORWARD)},
    {.when = {Airborne(), Chance(1000)}, .then = DashForward()},
    {.when = {Airborne(), Chance(1000)}, .then = DashBack()},
    // A jump, straight up a little more often than forward.
    {.when = {DxAbove(120), Chance(100)},
     .then = {.stickX = CpuStickX::Forward, .stickY = CpuStickY::Up},
     .follow = {CpuFollow{.when = Chance(18000), .then = {.stickX = CpuStickX::Zero}}}},
    {.when = {DxAbove(120), Airborne(), Chance(300)}, .then = DashForward()},
    {.when = {DxAbove(350), Grounded(), Chance(100)}, .then = DashForward()},
    {.when = {DxBelow(100), Chance(10)}, .then = DashBack()},
};

// High more often than low, never low against a jumper.
constexpr std::array<CpuFollow, 2> kMostlyHigh = {
    CpuFollow{.when = ChanceAbove(20000), .then = kDown, .otherwise = kLevel},
    CpuFollow{.when = OpponentAirborne(), .then = kLevel}};
constexpr CpuRule kGroundAttacks[] = {
    {.when = {DxBelow(80), Chance(5000)}, .then = Press(CPU_A), .follow = kMostlyHigh},
    {.when = {DxBelow(80), Chance(2000)}, .then = {.press = CPU_B, .stickY = CpuStickY::Zero}},
    {.when = {DxBelow(140), Chance(2000)}, .then = Press(CPU_B), .follow = kMostlyHigh},
    {.when = {DxAbove(60), DxBelow(120), OpponentGrounded(), Chance(200)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(60), DxBelow(240), Chance(400)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(200), DxBelow(400), Chance(400)}, .then = Plan(3)},
    {.when = {OpponentGrounded(), DxAbove(200), DxBelow(400), Chance(400)}, .then = Plan(4)},
    {.when = {OpponentGrounded(), DxAbove(300), DxBelow(500), Chance(100)}, .then = Plan(5)},
};

constexpr CpuRule kAirAttacks[] = {
    {.when = {DxBelow(150), Chance(2000), DyAbove(100), DyBelow(300), Test(AboveOpponent)}, .then = Press(CPU_A)},
    {.when = {DxBelow(200), Chance(6000), DyAbove(80), DyBelow(250)}, .then = {.press = CPU_B, .stickY = CpuStickY::Zero}},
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

// Groups both generators play, in the order they are tried.
constexpr CpuGroup kJumpOffGroup = GroupOf(kJumpOrDashOff, {Own(Span(400, 499), Span(600, 699))});
constexpr CpuGroup kAfterShotGroup = GroupOf(kAfterShot, {Own(Span(400, 499))});
constexpr CpuGroup kSpacingGroup = GroupOf(kSpacing);
constexpr CpuGroup kGroundGroup = GroupOf(kGroundAttacks, {Grounded(), kOpponentStanding});
constexpr CpuGroup kAirGroup = GroupOf(kAirAttacks, {Airborne(), kOpponentStanding});
constexpr CpuGroup kSpecialsGroup = GroupOf(kSpecials);

constexpr CpuGroup kHitResets[] = {{.rules = std::span(&kDropPlanWhenHit, 1)}};

constexpr CpuGroup kRules[] = {
    GroupOf(kDeclarations, {MayDeclare()}),
    kJumpOffGroup,
    kAfterShotGroup,
    GroupOf(kFollowUps, {kHelpless}),
    kSpacingGroup,
    kGroundGroup,
    kAirGroup,
    GroupOf(kCards),
    kSpecialsGroup,
};

constexpr CpuProgram kProgram = {
    .beforePlans = kHitResets, .plans = kPlans, .rules = kRules, .walkSlot = CpuWalkSlot(1, false)};

// The story computer answers a hit with a wiggle, and while her card runs
// she plays the card's own moves at the pace of cpuCardDelay (the first
// card's move every frame, unpaced).
constexpr CpuTerm kFree = DelayAtMost(-1);
constexpr CpuRule kHitWiggle[] = {kStoryHitWiggle};
constexpr CpuRule kCardMoves[] = {
    {.when = {kFree, CardBehaviour(3)}, .then = Command(230)},
    {.when = {kFree, CardBehaviour(2), Roll(10)}, .then = Command(225)},
    {.when = {kFree, CardBehaviour(2), DifficultyIs(DIFFICULTY_EXTREME)}, .then = Command(221)},
    {.when = {kFree, CardBehaviour(2)}, .then = Command(220)},
    {.when = {kFree, CardBehaviour(1), Roll(50)}, .then = Command(210)},
    {.when = {kFree, CardBehaviour(1)}, .then = Command(211)},
    {.when = {CardBehaviour(0)}, .then = Command(200)},
};

constexpr CpuGroup kStoryBeforePlans[] = {
    {.enter = {.delayStep = -1}},
    {.rules = kHitWiggle},
    GroupOf(kCardMoves, {CardRunning()}),
};

constexpr CpuGroup kStoryRules[] = {
    kJumpOffGroup, kAfterShotGroup, GroupOf(kStoryFollowUps, {kHelpless}), kSpacingGroup, kGroundGroup, kAirGroup,
    kSpecialsGroup,
};

constexpr CpuProgram kStoryProgram = {
    .beforePlans = kStoryBeforePlans, .plans = kPlans, .rules = kStoryRules, .walkSlot = CpuWalkSlot(1, true)};

}  // namespace

void FighterPelka::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterPelka::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
