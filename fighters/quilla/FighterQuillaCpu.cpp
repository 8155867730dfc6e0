#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/quilla/FighterQuilla.h"
#include "fighters/tovan/TovanCpuGroups.h"

using namespace cpu;

namespace {

// The computer's own terms: the opponent low, the card's time short, and
// her well below the opponent.
bool OpponentLow(CpuContext& c) { return c.opponent.y < 100.0f; }
bool OpponentRising(CpuContext& c) { return c.opponent.speedY > 0.0f; }
bool CardTimeBelow500(CpuContext& c) { return c.self.cardTimer < 500; }
bool CardTimeBelow1000(CpuContext& c) { return c.self.cardTimer < 1000; }
bool FarBelowOpponent(CpuContext& c) { return c.self.y + 150.0f < c.opponent.y; }
constexpr CpuTerm kOpponentLow = Test(OpponentLow);

// Back away: the stick away from the opponent, whichever way she faces.
void StepBack(CpuContext& c) { c.self.stickX = -c.self.facing; }
constexpr CpuAct kStepBack = {.custom = StepBack};

// The double taps are the screen's right and left whatever her facing, as
// the keys give them: 1 is a forward dash only while she faces right.
constexpr CpuRule kMoving[] = {
    {.when = {Chance(50)}, .then = {.stickY = CpuStickY::Up}, .goOn = true},
    {.when = {DxAbove(120), Chance(200)}, .then = {.stickX = CpuStickX::Forward, .stickY = CpuStickY::Up}},
    {.when = {DxAbove(120), Airborne(), Chance(500)}, .then = Command(CMD_DASH_RIGHT)},
    {.when = {DxAbove(120), Grounded(), Chance(200)}, .then = Command(CMD_DASH_RIGHT)},
    {.when = {DxBelow(120), Chance(200)}, .then = Command(CMD_DASH_LEFT)},
};

// With no card running: 236236D on low health (which starts nothing), and
// the declaration from afar on the gauge it has.
constexpr CpuRule kBeforeCard[] = {
    {.when = {HealthBelow(2400), GaugeAbove(100), Chance(200)}, .then = Command(CMD_236236D)},
    {.when = {DxAbove(100), GaugeAbove(100), Chance(10)}, .then = Command(103)},
    {.when = {DxAbove(100), GaugeAbove(200), Chance(20)}, .then = Command(103)},
    {.when = {DxAbove(100), GaugeAbove(300), Chance(100)}, .then = Command(103)},
};

// While a card runs she only asks for 236236D, which starts nothing; the
// frame is spent all the same.
constexpr CpuRule kDuringCard[] = {
    {.when = {HealthBelow(1000), kOpponentLow, Chance(1000)}, .then = Command(CMD_236236D)},
    {.when = {HealthBelow(2400), kOpponentLow, Chance(100)}, .then = Command(CMD_236236D)},
    {.when = {Test(CardTimeBelow500), kOpponentLow, Chance(200)}, .then = Command(CMD_236236D)},
    {.when = {Test(CardTimeBelow1000), kOpponentLow, Chance(20)}, .then = Command(CMD_236236D)},
    {.when = {DxAbove(60), kOpponentLow, Opponent(Span(50, 149)), Own(308, 309, 310), Chance(10000)},
     .then = Command(CMD_236236D)},
    {.when = {DxAbove(60), kOpponentLow, Opponent(Span(50, 149)), Own(Span(0, 10)), OpponentNot(95, 97), Chance(400)},
     .then = Command(CMD_236236D)},
    {.when = {DxAbove(200), kOpponentLow, Chance(40)}, .then = Command(CMD_236236D)},
    {.when = {DxAbove(60), OpponentGrounded(), Chance(10)}, .then = Command(CMD_236236D)},
};

// Against an opponent in a hit reaction.
constexpr CpuRule kFollowUps[] = {
    {.when = {Own(307), Chance(6000)}, .then = Command(21)},
    {.when = {Own(307), Chance(5000)}, .then = Command(20)},
    {.when = {DxBelow(140), Own(301, 308), Chance(20000)}, .then = Command(31)},
    {.when = {Own(300), Chance(20000)}, .then = Press(CPU_B)},
    {.when = {DxBelow(140), Own(303), Chance(20000)}, .then = PressForward(CPU_B)},
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_A)},
};

// Everything else: away from a rising push wave or a leaping 307, the close
// blows, the specials by distance, the spinners or a shot from afar, and the
// hop straight up under a jumper.
constexpr CpuRule kNeutral[] = {
    {.when = {DxBelow(140), Test(OpponentRising), Opponent(500, 501)}, .then = kStepBack},
    {.when = {DxBelow(200), OpponentAirborne(), Opponent(307)}, .then = kStepBack},
    {.when = {DxBelow(60), Chance(6000)}, .then = Press(CPU_A), .follow = kMostlyHigh},
    {.when = {DxBelow(60), Chance(10000)}, .then = PressDown(CPU_B)},
    {.when = {DxBelow(60), Chance(10000)}, .then = Press(CPU_B), .follow = kMostlyHigh},
    {.when = {DxAbove(300), DxBelow(500), Chance(30)}, .then = Command(12)},
    {.when = {DxBelow(100), Chance(30)}, .then = Command(102)},
    {.when = {DxBelow(120), OpponentGrounded(), Chance(300)}, .then = PressForward(CPU_B)},
    {.when = {DxAbove(60), DxBelow(160), OpponentGrounded(), Chance(300)}, .then = Command(100)},
    {.when = {DxAbove(60), DxBelow(160), OpponentGrounded(), Chance(200)}, .then = Command(101)},
    {.when = {DxAbove(60), DxBelow(240), Chance(400)}, .then = PressForward(CPU_A)},
    {.when = {DxAbove(480), Chance(1000)}, .then = Command(20)},
    {.when = {DxAbove(480), Chance(1000)}, .then = Press(CPU_C)},
    {.when = {DxAbove(200), Grounded(), OpponentAirborne(), Chance(200)}, .then = Command(21)},
    {.when = {DxAbove(200), Airborne(), OpponentGrounded(), Chance(200)}, .then = Command(21)},
    {.when = {DxAbove(200), Chance(200)}, .then = Command(20)},
    {.when = {DxAbove(200), Chance(200)}, .then = Press(CPU_C)},
    {.when = {Test(FarBelowOpponent), DxBelow(110)}, .then = Command(30)},
};

constexpr CpuGroup kMovingGroup = GroupOf(kMoving);
constexpr CpuGroup kBeforeCardGroup = GroupOf(kBeforeCard, {Not(CardRunning())});
constexpr CpuGroup kDuringCardGroup = GroupOf(kDuringCard, {CardRunning()});
constexpr CpuGroup kFollowUpGroup = GroupOf(kFollowUps, {Opponent(Span(50, 149))});
constexpr CpuGroup kNeutralGroup = GroupOf(kNeutral);
constexpr const CpuGroup* kVersusRules[] = {&kMovingGroup, &kBeforeCardGroup, &kDuringCardGroup, &kFollowUpGroup,
                                            &kNeutralGroup};

constexpr CpuProgram kProgram = {.rules = kVersusRules, .walkSlot = CpuWalkSlot(FighterQuilla::kCharacterId, false)};

// The story computer moves into place now and then: away from the wall she
// has at her back, else either way.
void PositionMove(CpuContext& c) {
  Fighter& f = c.self;
  const bool wallBehind = (f.x < 240.0f && f.facing == 1) || (f.x > 1040.0f && f.facing == -1);
  f.command = wallBehind || c.Roll(0, 100) < 50 ? 205 : 206;
}
constexpr CpuAct kPositionMove = {.custom = PositionMove};

// The running card's moves, paced by the card delay; the first behaviour's
// position move lets the rest of the frame's rules follow.
constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuRule kPushWaveCard[] = {
    {.when = {DelayAtMost(0), Grounded()}, .then = Command(220)},
    {.when = {Roll(10)}, .then = kPositionMove},
};
constexpr CpuRule kVolleyCard[] = {
    {.when = {DelayAtMost(0), Grounded()},
     .follow = {CpuFollow{.when = Not(Roll(51)), .then = Command(211), .otherwise = Command(210)}}},
    {.when = {Roll(10)}, .then = kPositionMove},
};
constexpr CpuRule kStrikerCard[] = {
    {.when = {DelayAtMost(0), Grounded()}, .then = Command(200)},
    {.when = {Roll(10)}, .then = kPositionMove, .goOn = true},
};
constexpr CpuGroup CardBehaviourGroup(int behaviour, std::span<const CpuRule> rules) {
  return {.when = {CardRunning(), CardBehaviour(behaviour)}, .enter = kCountDown, .rules = rules};
}
constexpr CpuGroup kPushWaveGroup = CardBehaviourGroup(2, kPushWaveCard);
constexpr CpuGroup kVolleyGroup = CardBehaviourGroup(1, kVolleyCard);
constexpr CpuGroup kStrikerGroup = CardBehaviourGroup(0, kStrikerCard);
constexpr const CpuGroup* kStoryCardMoves[] = {&kPushWaveGroup, &kVolleyGroup, &kStrikerGroup};

// Past its cards the story computer plays tovan's story game as it stands.
constexpr CpuProgram kStoryProgram = {.hit = kStoryHitWiggle,
                                      .beforePlans = kStoryCardMoves,
                                      .plans = kHoldAndDashPlans,
                                      .rules = kTovanCpuGroups.story,
                                      .walkSlot = CpuWalkSlot(FighterQuilla::kCharacterId, true)};

}  // namespace

void FighterQuilla::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterQuilla::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
