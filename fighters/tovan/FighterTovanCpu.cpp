#include <span>

#include "battle/fighter/CpuInput.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

using namespace cpu;

constexpr CpuAct PressForward(uint8_t buttons) { return {.press = buttons, .stickX = CpuStickX::Forward}; }
constexpr CpuAct Plan(int8_t plan) { return {.plan = plan}; }
// Hold C (plan 1) or A (plan 6) for a drawn number of frames.
constexpr CpuAct Charge(int8_t plan, int16_t frames, uint8_t button) {
  return {.press = button, .plan = plan, .planTime = frames};
}

// The opponent cannot answer: hit, but not down or rolling.
constexpr CpuTerm kHelpless = Opponent(Span(50, 92), Span(100, 149));
constexpr CpuTerm kOpponentStanding = OpponentNot(Span(93, 99));
constexpr CpuTerm kOpponentNotRolling = OpponentNot(93, 94);

// 1 and 6 charge a button; 2 to 5 dash in and attack out of the dash.
constexpr CpuPlan kPlans[] = {
    {.kind = CpuPlanKind::Hold, .buttons = CPU_C},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_B, .endAction = 391},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_A, .endAction = 390},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_A, .endAction = 392, .down = true},
    {.kind = CpuPlanKind::DashIn, .buttons = CPU_B, .endAction = 393, .down = true},
    {.kind = CpuPlanKind::Hold, .buttons = CPU_A},
};

constexpr CpuRule kDeclarations[] = {
    {.when = {GaugeAbove(300), DxAbove(560), Chance(3), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(300), Opponent(98), Chance(20), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(100), HealthBelow(4000), DxAbove(560), Chance(50), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(100), HealthBelow(4000), Chance(5), MayDeclare()}, .then = Command(103)},
    {.when = {GaugeAbove(100), Opponent(Span(50, 149)), HealthBelow(3000), MayDeclare()}, .then = Command(103)},
};

// After a shot, when it did not jump or dash off: another move.
constexpr CpuRule kAfterShot[] = {
    {.when = {DxBelow(300), SpiritAbove(500), Chance(100)}, .then = Command(20)},
    {.when = {DxAbove(600), SpiritAbove(500), Chance(100)}, .then = Command(21)},
    {.when = {DxBelow(300), SpiritAbove(500), Chance(100)}, .then = Command(10)},
    {.when = {DxAbove(600), SpiritAbove(500), Chance(100)}, .then = Command(11)},
    {.when = {DxBelow(450), Chance(200)}, .then = Command(20)},
    {.when = {DxAbove(300), DxBelow(700), Chance(100)}, .then = Command(21)},
};

// Follow-ups against a helpless opponent; the first six play the card.
constexpr CpuRule kFollowUps[] = {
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
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = Charge(6, 45, CPU_C)},
    {.when = {Own(307), Chance(1000), SpiritAbove(500)}, .then = Command(20)},
    {.when = {Own(307), Chance(500)}, .then = Command(100)},
    {.when = {Own(307), DxAbove(150), Chance(500)}, .then = Command(101)},
    {.when = {Own(307), Chance(500)}, .then = Command(40)},
    {.when = {Own(307), Chance(200)}, .then = Command(41)},
    {.when = {Own(307), DxBelow(100), Chance(5000), SpiritAbove(300)}, .then = Charge(1, 30, CPU_C)},
    {.when = {Own(301, 308), DxBelow(200), Chance(20000)}, .then = Command(20)},
    {.when = {Own(301, 308), DxBelow(100), Chance(5000), HitResultIs(1)}, .then = Command(31)},
    {.when = {Own(300), Chance(20000), DxBelow(80)}, .then = Press(CPU_A)},
    {.when = {Own(300), Chance(100)}, .then = PressForward(CPU_B)},
    {.when = {Own(300), Chance(10000)}, .then = PressForward(CPU_A)},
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
// The story computer plays no cards of its own from here.
constexpr std::span<const CpuRule> kStoryFollowUps = std::span(kFollowUps).subspan(6);

constexpr CpuAct kForward = {.stickX = CpuStickX::Forward};
constexpr CpuAct kDown = {.stickY = CpuStickY::Down};

constexpr CpuRule kNeutral[] = {
    {.when = {SpiritChance(0.8f), DxAbove(320), SpiritAbove(350)},
     .then = Charge(1, 45, CPU_C),
     .follow = {CpuFollow{.when = Chance(1000), .then = kForward}, CpuFollow{.when = Chance(1000), .then = kDown}}},
    {.when = {SpiritChance(1.0f), DxAbove(560), SpiritAbove(250), DyBelow(100)},
     .then = Charge(6, 45, CPU_A),
     .follow = {CpuFollow{.when = Chance(2000), .then = kForward}, CpuFollow{.when = Chance(2000), .then = kDown}}},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(250)}, .then = Press(CPU_B)},
    {.when = {Chance(50)}, .then = {.stickY = CpuStickY::Up}, .goOn = true},
    {.when = {Grounded(), Chance(1000)}, .then = Command(CMD_HIGH_JUMP_UP)},
    {.when = {Grounded(), Chance(1000)}, .then = Command(CMD_HIGH_JUMP_BACK)},
    {.when = {Grounded(), DxAbove(400), Chance(1000)}, .then = Command(CMD_HIGH_JUMP_FORWARD)},
    {.when = {Airborne(), Chance(1100)}, .then = DashForward()},
    {.when = {Airborne(), Chance(1100)}, .then = DashBack()},
    // A step forward, usually taken back, and a jump.
    {.when = {DxAbove(120), Chance(100)},
     .then = {.stickX = CpuStickX::Forward, .stickY = CpuStickY::Up},
     .follow = {CpuFollow{.when = Chance(18000), .then = {.stickX = CpuStickX::Zero}}}},
    {.when = {DxAbove(200), Airborne(), Chance(80)}, .then = DashForward()},
    {.when = {DxAbove(350), Grounded(), Chance(50)}, .then = DashForward()},
    {.when = {DxBelow(400), Chance(100)}, .then = DashBack()},
};

// A jab, low when a second draw says so; never low against a jumper.
constexpr CpuRule kJab = {
    .when = {DxBelow(80), Chance(5000)},
    .then = Press(CPU_A),
    .follow = {CpuFollow{.when = ChanceAbove(20000), .then = kDown, .otherwise = {.stickY = CpuStickY::Zero}},
               CpuFollow{.when = OpponentAirborne(), .then = {.stickY = CpuStickY::Zero}}}};
// Right on top of the opponent the low kick comes ten times less often.
float LowKickChance(const CpuContext& c) { return c.dx == 0.0f ? 100.0f : 1000.0f; }
constexpr CpuRule kGroundAttacks[] = {
    kJab,
    {.when = {DxBelow(120), Chance(2000)}, .then = {.press = CPU_B, .stickY = CpuStickY::Zero}},
    {.when = {DxBelow(140), ChanceOf(LowKickChance)}, .then = {.press = CPU_B, .stickY = CpuStickY::Down}},
    {.when = {DxAbove(60), DxBelow(120), OpponentGrounded(), Chance(100)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(60), DxBelow(300), Chance(400)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(200), DxBelow(400), Chance(600)}, .then = Plan(3)},
    {.when = {OpponentGrounded(), DxAbove(100), DxBelow(500), Chance(100)}, .then = Plan(2)},
    {.when = {OpponentGrounded(), DxAbove(200), DxBelow(500), Chance(600)}, .then = Plan(4)},
    {.when = {OpponentGrounded(), DxAbove(300), DxBelow(500), Chance(250)}, .then = Plan(5)},
};

constexpr CpuRule kAirAttacks[] = {
    {.when = {DxBelow(300), Chance(6000), DyAbove(0), DyBelow(200)}, .then = Press(CPU_A)},
    {.when = {DxBelow(200), Chance(4000), DyAbove(80), DyBelow(250)},
     .then = {.press = CPU_B, .stickY = CpuStickY::Zero}},
};

float CardChanceOnJumper(const CpuContext& c) { return c.opponent.y > 0.0f ? 2500.0f : 1000.0f; }
float CardChanceOnJumperClose(const CpuContext& c) { return c.opponent.y > 0.0f ? 2000.0f : 500.0f; }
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

constexpr CpuGroup kHitResets[] = {{.rules = std::span(&kDropPlanWhenHit, 1)}};

// Groups both generators play, in the order they are tried.
constexpr CpuGroup kJumpOffGroup = GroupOf(kJumpOrDashOff, {Own(Span(400, 499), Span(600, 699))});
constexpr CpuGroup kAfterShotGroup = GroupOf(kAfterShot, {Own(Span(400, 499))});
constexpr CpuGroup kNeutralGroup = GroupOf(kNeutral);
constexpr CpuGroup kGroundGroup = GroupOf(kGroundAttacks, {Grounded(), kOpponentStanding});
constexpr CpuGroup kAirGroup = GroupOf(kAirAttacks, {Airborne(), kOpponentStanding});
constexpr CpuGroup kSpecialsGroup = GroupOf(kSpecials);

constexpr CpuGroup kRules[] = {
    GroupOf(kDeclarations), kJumpOffGroup, kAfterShotGroup, GroupOf(kFollowUps, {kHelpless}), kNeutralGroup,
    kGroundGroup,           kAirGroup,     GroupOf(kCards), kSpecialsGroup,
};

constexpr CpuProgram kProgram = {
    .beforePlans = kHitResets, .plans = kPlans, .rules = kRules, .walkSlot = CpuWalkSlot(0, false)};

// The story computer plays its running card's behaviour before anything
// else: card moves paced by cpuCardDelay, hops away from the walls.
constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuAct kCardMove = {.command = CpuCommand::CardMove, .wallEscape = true};
constexpr CpuRule kHitWiggle[] = {kStoryHitWiggle};
constexpr CpuRule kRandomHops[] = {{.when = {Roll(10)}, .then = kCardMove}};
constexpr CpuRule kFinalCard[] = {{.when = {DelayAtMost(0)}, .then = Command(230), .goOn = true}};
constexpr CpuRule kShooter[] = {
    {.when = {DelayAtMost(0), Grounded()}, .then = Command(210)},
    {.when = {Roll(10)},
     .follow = {CpuFollow{.when = Roll(51), .then = Command(207), .otherwise = Command(208)}}},
    {.then = {.wallEscape = true},
     .follow = {CpuFollow{.when = Roll(51), .then = Command(205), .otherwise = Command(206)}}},
};
constexpr CpuRule kDiver[] = {{.when = {DelayAtMost(0)}, .then = Command(220), .goOn = true}};
constexpr CpuRule kSpinner[] = {
    {.when = {DelayAtMost(0)}, .then = Command(200), .goOn = true},
    {.when = {Roll(2)}, .then = kCardMove},
};

constexpr CpuGroup CardBehaviourGroup(int behaviour, std::span<const CpuRule> rules, bool end) {
  return {.when = {CardRunning(), CardBehaviour(behaviour)}, .enter = kCountDown, .rules = rules, .end = end};
}

constexpr CpuGroup kStoryBeforePlans[] = {
    {.rules = kHitWiggle},
    CardBehaviourGroup(4, kRandomHops, true),
    CardBehaviourGroup(3, kFinalCard, false),
    CardBehaviourGroup(2, kShooter, true),
    CardBehaviourGroup(1, kDiver, false),
    CardBehaviourGroup(0, kSpinner, false),
};

constexpr CpuGroup kStoryRules[] = {
    kJumpOffGroup, kAfterShotGroup, GroupOf(kStoryFollowUps, {kHelpless}), kNeutralGroup, kGroundGroup, kAirGroup,
    kSpecialsGroup,
};

constexpr CpuProgram kStoryProgram = {
    .beforePlans = kStoryBeforePlans, .plans = kPlans, .rules = kStoryRules, .walkSlot = CpuWalkSlot(0, true)};

}  // namespace

void FighterTovan::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterTovan::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
