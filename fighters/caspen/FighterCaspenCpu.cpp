/*
 * Builds the two rule-driven computer players for this fighter, one for versus play and one for
 * story play, and hands each to RunCpuProgram. The constant tables pair conditions (distance,
 * chance, her current action, spirit, card state) with a command or button press. kGroups gathers
 * nine of them and supplies both a versus and a story rule list. The story program also has five
 * card-pattern groups in beforePlans, each gated on the running card's behaviour number and
 * counting the card delay down on entry, and it uses a hit reaction that spares pattern 4.
 */
#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/caspen/FighterCaspen.h"

using namespace cpu;

namespace {

// Out of a spread or far shot, when she did not jump or dash off: a dive.
constexpr CpuRule kAfterShot[] = {
    {.when = {DxBelow(300), Chance(4000)}, .then = Command(20)},
    {.when = {DxAbove(400), DxBelow(500), Chance(500)}, .then = Command(21)},
};

// Follow-ups against a helpless opponent: first the card after a connected
// move (as her table has it, the second choice at either round), then the
// combo.
constexpr CpuTerm kAfterShots = Own(309, 503, 501, Span(400, 499), Span(600, 699));
constexpr CpuTerm kAfterRushes = Own(309, 310, 500, 501, 503, 390);
constexpr CpuTerm kAfterBlows = Own(301, 307, 309, 391, 308, 502);
// Each pair of rows differs only in RoundsLeft(1) or RoundsLeft(2). Shots use Choice2(1), rushes
// Choice2(2) and blows Choice2(0). The first after-shot row alone has half the chance of its
// partner.
constexpr CpuRule kCardFollowUps[] = {
    {.when = {kAfterShots, Chance(5000), CardReady(), Choice2(1), RoundsLeft(1)}, .then = Command(13)},
    {.when = {kAfterShots, Chance(10000), CardReady(), Choice2(1), RoundsLeft(2)}, .then = Command(13)},
    {.when = {kAfterRushes, Chance(10000), CardReady(), Choice2(2), RoundsLeft(1)}, .then = Command(13)},
    {.when = {kAfterRushes, Chance(10000), CardReady(), Choice2(2), RoundsLeft(2)}, .then = Command(13)},
    {.when = {kAfterBlows, Chance(10000), CardReady(), Choice2(0), RoundsLeft(1)}, .then = Command(13)},
    {.when = {kAfterBlows, Chance(10000), CardReady(), Choice2(0), RoundsLeft(2)}, .then = Command(13)},
};

// 623A, and mostly 623B on another draw, once a blow landed up close.
constexpr std::array<CpuFollow, 2> kRisingB = {CpuFollow{.when = Chance(18000), .then = Command(31)}};
// The rows are keyed on her own current action (Own), so each landed move gets its own follow-ups.
// Every Command(30) row carries kRisingB as its follow. The last row has no Own condition and jabs
// with A at any time the opponent is within 60.
constexpr CpuRule kFollowUps[] = {
    {.when = {Own(502), Chance(10000), DxBelow(150)}, .then = Command(20)},
    {.when = {Own(503), Chance(10000)}, .then = Command(20)},
    {.when = {Own(307), Chance(10000), SpiritAbove(250)}, .then = Command(20)},
    {.when = {Own(307), Chance(5000), DxBelow(120), Landed()}, .then = Command(30), .follow = kRisingB},
    {.when = {Own(307), Chance(2000)}, .then = Command(100)},
    {.when = {DxBelow(80), Own(307), Chance(2000)}, .then = Command(101)},
    {.when = {Own(300), Chance(10000), DxBelow(120), Landed()}, .then = Command(30), .follow = kRisingB},
    {.when = {Own(300), Chance(20000), DxBelow(80)}, .then = Press(CPU_A)},
    {.when = {Own(300), Chance(2000)}, .then = PressForward(CPU_B)},
    {.when = {Own(301), Chance(15000)}, .then = PressForward(CPU_A)},
    {.when = {Own(301), Chance(15000)}, .then = PressForward(CPU_B)},
    {.when = {Own(301), Chance(1500)}, .then = Command(100)},
    {.when = {DxBelow(150), Own(301), Chance(1500)}, .then = Command(101)},
    {.when = {Own(301), Chance(3000), SpiritAbove(350)}, .then = Press(CPU_C)},
    {.when = {Own(302), Chance(5000)}, .then = PressForward(CPU_B)},
    {.when = {Own(303), Chance(1500)}, .then = Command(100)},
    {.when = {DxAbove(150), Own(303), Chance(1500)}, .then = Command(101)},
    {.when = {Own(303), Chance(10000), DxBelow(80)}, .then = PressDown(CPU_B)},
    {.when = {Own(303), Chance(5000), Landed()}, .then = Command(30), .follow = kRisingB},
    {.when = {Own(308), Chance(10000), SpiritAbove(250)}, .then = Command(20)},
    {.when = {Own(308), Chance(5000), DxBelow(120), Landed()}, .then = Command(30), .follow = kRisingB},
    {.when = {Own(308), Chance(2500)}, .then = Command(100)},
    {.when = {DxBelow(80), Own(308), Chance(2500)}, .then = Command(101)},
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
};

// From afar, on the spirit she has: the C spread, the A volley or the B
// shot.
constexpr CpuRule kFromAfar[] = {
    {.when = {SpiritChance(0.8f), DxAbove(200), SpiritAbove(350)}, .then = Press(CPU_C),
     .follow = ForwardAndDown(2000)},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(750)}, .then = Press(CPU_A),
     .follow = ForwardAndDown(4000)},
    {.when = {SpiritChance(0.5f), DxAbove(560), SpiritAbove(750)}, .then = Press(CPU_B),
     .follow = {CpuFollow{.when = Chance(15000), .then = kForward}}},
};

// The high jumps come the more often the farther apart.
constexpr const auto& kMoving = kMovingByDistance;

constexpr CpuRule kGroundAttacks[] = {
    {.when = {DxBelow(70), Chance(4000)}, .then = Press(CPU_A)},
    {.when = {DxBelow(120), Chance(4000)}, .then = PressLevel(CPU_B)},
    {.when = {DxAbove(240), DxBelow(360), Chance(4000)}, .then = PressDown(CPU_B)},
    {.when = {DxBelow(80), DxAbove(0), OpponentGrounded(), Chance(2000)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(100), DxBelow(400), Chance(100)}, .then = PressForward(CPU_A)},
};

// Against a jumper it strikes twice as often.
constexpr const auto& kAirAttacks = kAirJabs;

// The card in neutral: more often against one lying down, up close or in
// the air. The two that go on leave the card's code for a later rule.
float ChanceOnLying(const CpuContext& c) { return c.opponent.action == 98 ? 3000.0f : 100.0f; }
// The base is 500, plus 1000 under 500 apart, plus 3000 if the opponent is off the ground. For
// example, dx 300 with the opponent airborne gives 4500, while dx 600 with the opponent grounded
// gives 500.
float ChanceNearOrAirborne(const CpuContext& c) {
  return 500.0f + (c.dx < 500.0f ? 1000.0f : 0.0f) + (c.opponent.y > 0.0f ? 3000.0f : 0.0f);
}
// This falls from 3000 at dx 0 to 0 at dx 750. Its row also needs DxBelow(600), so the weight
// stays at or above 600 (3000 - 2400).
float ChanceClose(const CpuContext& c) { return 3000.0f - 4.0f * c.dx; }
// This falls ten per unit, and its row needs DxBelow(200). The weight therefore runs from 3000
// down to about 1000 (3000 - 2000).
float ChanceVeryClose(const CpuContext& c) { return 3000.0f - 10.0f * c.dx; }
// Rows are split by RoundsLeft and by the Choice1/Choice2 values. A row marked goOn issues
// Command(13) without ending the search.
constexpr CpuRule kCards[] = {
    {.when = {ChanceOf(ChanceOnLying), CardReady(), Choice2(2), RoundsLeft(1)}, .then = Command(13)},
    {.when = {ChanceOf(ChanceNearOrAirborne), CardReady(), Choice2(1), RoundsLeft(1)}, .then = Command(13),
     .goOn = true},
    {.when = {ChanceOf(ChanceClose), DxBelow(600), DyBelow(100), CardReady(), Choice1(0), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {ChanceOf(ChanceOnLying), CardReady(), Choice2(1), RoundsLeft(2)}, .then = Command(13)},
    {.when = {ChanceOf(ChanceVeryClose), DxBelow(200), DyBelow(100), CardReady(), Choice2(0), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {ChanceOf(ChanceNearOrAirborne), CardReady(), Choice1(1), RoundsLeft(2)}, .then = Command(13),
     .goOn = true},
};

// The 623 rise is weighted 3000 against an airborne opponent and 500 otherwise. Its row also
// excludes a rolling opponent.
float RisingChance(const CpuContext& c) { return c.opponent.y > 0.0f ? 3000.0f : 500.0f; }
// The weight grows with distance: at dx 400 it is 600, at dx 800 it is 1000.
float DashStrikeChance(const CpuContext& c) { return c.dx + 200.0f; }
// At dx 400 this gives 220. The row needs DxAbove(300), so the weight starts near 190, and it also
// needs more spirit (600) than the dash strike does.
float SecondRushChance(const CpuContext& c) { return 0.3f * c.dx + 100.0f; }
constexpr CpuRule kSpecials[] = {
    {.when = {DyBelow(150), DxBelow(110), ChanceOf(RisingChance), kOpponentNotRolling}, .then = Command(30)},
    {.when = {DxAbove(100), DxBelow(240), Chance(200)}, .then = Command(100)},
    {.when = {DxBelow(100), OpponentGrounded(), Chance(200)}, .then = Command(101)},
    {.when = {DxAbove(250), DxBelow(350), Chance(300)}, .then = Command(21)},
    {.when = {DxBelow(200), DxAbove(100), Chance(300)}, .then = Command(20)},
    {.when = {DxAbove(300), ChanceOf(DashStrikeChance), SpiritAbove(350)}, .then = Command(10)},
    {.when = {DxAbove(300), ChanceOf(SecondRushChance), SpiritAbove(600)}, .then = Command(11)},
};

// One set of nine tables feeds both modes; versus and story take their own lists from the same
// kGroups object.
constexpr CpuGroups kGroups({kAfterShot, kCardFollowUps, kFollowUps, kFromAfar, kMoving, kGroundAttacks,
                             kAirAttacks, kCards, kSpecials});

// Versus play pairs the shared rules with kHitDropsPlan. Its walk slot differs from the story one
// only in the second argument.
constexpr CpuProgram kProgram = {.hit = kHitDropsPlan, .rules = kGroups.versus, .walkSlot = CpuWalkSlot(6, false)};

// The story computer plays its running card's pattern first: card codes
// paced by the card delay, which counts down only while that card runs, and
// hops about (turned away from a near wall) meanwhile. Hit, it wiggles,
// but not with the last pattern, which keeps firing.
constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuAct kCardMove = {.command = CpuCommand::CardMove, .wallEscape = true};
// This row has no condition and only calls Walk on the context. It serves as the catch-all last
// row of the ring-burst pattern.
constexpr CpuAct kWalk = {.custom = [](CpuContext& c) { c.Walk(); }};

// Rows joins three parts in order. Code 240 fires once the card delay reaches zero; otherwise the
// distance-based moves apply, and if neither matches she walks.
constexpr auto kRingBurstCard = Rows(CpuRule{.when = {DelayAtMost(0)}, .then = Command(240)}, kMoving,
                                     CpuRule{.then = kWalk});
// A Roll(10) card move comes first, so she sometimes moves even with the delay spent. Code 230
// needs more than 320 apart. Code 232 is the fallback shot and sets nextGroup.
constexpr CpuRule kFanCard[] = {
    {.when = {Roll(10)}, .then = kCardMove},
    {.when = {DelayAtMost(0), DxAbove(320), Roll(50)}, .then = Command(230)},
    {.when = {DelayAtMost(0), Roll(30)}, .then = Command(231)},
    {.when = {DelayAtMost(0)}, .then = Command(232), .nextGroup = true},
    {.when = {Roll(100)}, .then = kCardMove},
};
// This has the same shape as the fan card, except the near case (under 200 apart) picks 221 and
// the fallback is 220.
constexpr CpuRule kHoverCard[] = {
    {.when = {Roll(10)}, .then = kCardMove},
    {.when = {DelayAtMost(0), DxBelow(200), Roll(50)}, .then = Command(221)},
    {.when = {DelayAtMost(0), Roll(30)}, .then = Command(222)},
    {.when = {DelayAtMost(0)}, .then = Command(220), .nextGroup = true},
    {.when = {Roll(100)}, .then = kCardMove},
};
// Only one card code, 210, is used. Card moves fall on a Roll(10) before it and a Roll(5) after
// it.
constexpr CpuRule kLanceCard[] = {
    {.when = {Roll(10)}, .then = kCardMove},
    {.when = {DelayAtMost(0)}, .then = Command(210), .nextGroup = true},
    {.when = {Roll(5)}, .then = kCardMove},
};
// This pattern has no card-move rows: once the delay is spent it dives with 201 when near on a
// Roll(10), and otherwise with 200.
constexpr CpuRule kDiveCard[] = {
    {.when = {DelayAtMost(0), DxBelow(480), Roll(10)}, .then = Command(201)},
    {.when = {DelayAtMost(0)}, .then = Command(200)},
};

// A pattern group applies only while a card is running and its behaviour number equals pattern.
// Entering the group applies kCountDown, whose delayStep is -1.
constexpr CpuGroup CardPattern(int pattern, std::span<const CpuRule> rules) {
  return {.when = {CardRunning(), CardBehaviour(pattern)}, .enter = kCountDown, .rules = rules};
}
constexpr CpuGroup kPattern4 = CardPattern(4, kRingBurstCard);
constexpr CpuGroup kPattern3 = CardPattern(3, kFanCard);
constexpr CpuGroup kPattern2 = CardPattern(2, kHoverCard);
constexpr CpuGroup kPattern1 = CardPattern(1, kLanceCard);
constexpr CpuGroup kPattern0 = CardPattern(0, kDiveCard);
// The patterns are listed from 4 down to 0 and passed as beforePlans, so the story program checks
// them before its ordinary rules.
constexpr const CpuGroup* kStoryPatterns[] = {&kPattern4, &kPattern3, &kPattern2, &kPattern1, &kPattern0};

// This copies the shared wiggle reaction and sets exceptCard to 4, matching the ring-burst pattern
// that keeps firing when hit.
constexpr CpuHitReaction kStoryHit = [] {
  CpuHitReaction hit = kStoryHitWiggle;
  hit.exceptCard = 4;
  return hit;
}();

// The story program differs from versus in its hit reaction, the card patterns, the story rule
// list and the true walk-slot flag.
constexpr CpuProgram kStoryProgram = {.hit = kStoryHit,
                                      .beforePlans = kStoryPatterns,
                                      .rules = kGroups.story,
                                      .walkSlot = CpuWalkSlot(6, true)};

}  // namespace

void FighterCaspen::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterCaspen::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
