#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/CpuInput.h"
#include "engine/Random.h"
#include "support/TestFighter.h"
#include "tests/battle/fighter/CpuDuel.h"

namespace {

using namespace cpu;
using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

constexpr uint32_t kSeed = 7;
constexpr int kWalkSlot = CpuWalkSlot(3, false);

// How many values of the game's generator `run` drew.
int DrawsTaken(const std::function<void()>& run) { return cpuduel::DrawsTaken(run, kSeed); }

// A program of one group of rules, after which the walk would draw unless
// its counter is already running.
struct OneGroup {
  // `rules` must outlive the program.
  explicit OneGroup(std::span<const CpuRule> rules) : group{.rules = rules} {}
  OneGroup(const OneGroup&) = delete;
  operator const CpuProgram&() const { return program; }

  CpuGroup group;
  const CpuGroup* list[1] = {&group};
  CpuProgram program{.rules = list, .walkSlot = kWalkSlot};
};

struct DrawCase {
  std::string name;
  CpuRule rule;
  bool fires;
  int draws;
};

TEST(CpuInput, ARuleDrawsOnlyWhenTheTermsBeforeTheDrawHeld) {
  // The opponent stands 320 away; the fighter has full spirit and no card.
  const std::vector<DrawCase> cases = {
      {"distance first", {.when = {DxAbove(500), Chance(32768)}, .then = Command(10)}, false, 0},
      {"draw first", {.when = {Chance(32768), DxAbove(500)}, .then = Command(10)}, false, 1},
      {"each draw in turn", {.when = {Chance(32768), Chance(32768), DxBelow(500)}, .then = Command(10)}, true, 2},
      {"no spirit, no chance, one draw", {.when = {SpiritChance(0.8f), DxAbove(0)}, .then = Command(10)}, false, 1},
      {"a limit of the class's own",
       {.when = {ChanceOf([](const CpuContext& c) { return c.dx / 2.0f + 100.0f + 32768.0f; })}, .then = Command(10)},
       true, 1},
      {"the card tests after the draw", {.when = {Chance(32768), CardReady()}, .then = Command(13)}, false, 1},
      {"the unsynced roll", {.when = {Roll(100)}, .then = Command(10)}, true, 1},
      {"a negated draw still draws", {.when = {Not(Chance(0))}, .then = Command(10)}, true, 1},
      {"the difficulty before the draw", {.when = {DifficultyIs(DIFFICULTY_NORMAL), Chance(32768)}, .then = Command(10)},
       true, 1},
      {"another difficulty", {.when = {DifficultyIs(DIFFICULTY_EXTREME), Chance(32768)}, .then = Command(10)}, false,
       0},
      {"a plan length is one more draw", {.when = {Chance(32768)}, .then = {.hold = CPU_C, .plan = 1, .planTime = 45}},
       true, 2},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope;
    TestFighterPair pair;
    TestFighter& fighter = pair.p1;
    if (c.name == "no spirit, no chance, one draw") fighter.spirit = 0;
    const std::vector<CpuRule> rules = {c.rule};
    const OneGroup program(rules);
    CpuWalkCounter(kWalkSlot) = 5;  // walking: the walk draws nothing
    EXPECT_EQ(DrawsTaken([&] { RunCpuProgram(fighter, program); }), c.draws);
    EXPECT_EQ(fighter.stickX, c.fires ? 0 : 1);  // a rule that ends the frame keeps the walk away
  }
}

// The plan tables of two classes: one with the six plans of the dash-in and
// hold kind, one without plans.
constexpr CpuPlan kSixPlans[] = {
    {CpuPlanKind::Hold, CPU_C},
    {CpuPlanKind::DashIn, CPU_B, 391},
    {CpuPlanKind::DashIn, CPU_A, 390},
    {CpuPlanKind::DashIn, CPU_A, 392, true},
    {CpuPlanKind::DashIn, CPU_B, 393, true},
    {CpuPlanKind::Hold, CPU_A},
};
constexpr CpuRule kAlwaysB[] = {{.then = {.press = CPU_B}}};
constexpr CpuGroup kAlwaysBGroup = {.rules = kAlwaysB};
constexpr const CpuGroup* kRuleGroup[] = {&kAlwaysBGroup};

struct PlanCase {
  std::string name;
  bool withPlans;
  int16_t plan, timer, action;
  int8_t facing;
  int16_t planAfter;
  int32_t stickX, stickY, buttonA, buttonB, buttonC;
  uint8_t command;
};

TEST(CpuInput, PlansRunBeforeTheRulesAndEndThemselves) {
  const std::vector<PlanCase> cases = {
      {"hold while time remains", true, 1, 3, 0, 1, 1, 0, 0, 0, 0, 5, 0},
      {"the hold ends without input", true, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {"dash in toward the facing", true, 2, 0, 0, 1, 2, 0, 0, 0, 0, 0, CMD_DASH_RIGHT},
      {"dash in, facing left", true, 2, 0, 0, -1, 2, 0, 0, 0, 0, 0, CMD_DASH_LEFT},
      {"attack out of the dash", true, 2, 0, ACTION_DASH_FORWARD, -1, 2, -1, 0, 0, 1, 0, 0},
      {"the low dash attack", true, 4, 0, ACTION_DASH_FORWARD, 1, 4, 1, 1, 1, 0, 0, 0},
      {"the plan's attack ends it", true, 2, 0, 391, 1, 0, 0, 0, 0, 0, 0, 0},
      {"a class without plans runs its rules", false, 2, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0},
      {"a hit drops the plan and the rules go on", true, 2, 9, 60, 1, 0, 0, 0, 0, 1, 0, 0},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope;
    TestFighterPair pair;
    TestFighter& fighter = pair.p1;
    fighter.SetAction(c.action);
    fighter.facing = c.facing;
    fighter.cpuPlan = c.plan;
    fighter.cpuTimer = c.timer;
    const CpuProgram program = {.hit = kHitDropsPlan,
                                .plans = c.withPlans ? std::span<const CpuPlan>(kSixPlans) : std::span<const CpuPlan>(),
                                .rules = kRuleGroup,
                                .walkSlot = kWalkSlot};
    RunCpuProgram(fighter, program);
    EXPECT_EQ(fighter.cpuPlan, c.planAfter);
    EXPECT_EQ(fighter.stickX, c.stickX);
    EXPECT_EQ(fighter.stickY, c.stickY);
    EXPECT_EQ(fighter.buttonA, c.buttonA);
    EXPECT_EQ(fighter.buttonB, c.buttonB);
    EXPECT_EQ(fighter.buttonC, c.buttonC);
    EXPECT_EQ(fighter.command, c.command);
  }
}

TEST(CpuInput, TheStoryComputerOnlyWigglesWhileHit) {
  for (int16_t delay : {int16_t{-1}, int16_t{12}}) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(::testing::Message() << "delay " << delay << " seed " << seed);
      FighterTestScope scope(MODE_STORY, REPLAY_RECORD, DIFFICULTY_NORMAL, seed);
      TestFighterPair pair;
      TestFighter& fighter = pair.p1;
      fighter.SetAction(75);
      fighter.cpuCardDelay = delay;
      fighter.cpuPlan = 3;
      fighter.cpuTimer = 9;
      const CpuProgram program = {.hit = kStoryHitWiggle, .plans = kSixPlans, .rules = kRuleGroup,
                                  .walkSlot = kWalkSlot};
      SeedRand(seed);
      const int first = Rand(), second = Rand(), third = Rand();
      SeedRand(seed);
      RunCpuProgram(fighter, program);
      // The refill, only from below 0, then the stick and the A press.
      const int stickDraw = delay < 0 ? second : first;
      const int pressDraw = delay < 0 ? third : second;
      EXPECT_EQ(fighter.cpuCardDelay, delay < 0 ? 30 + first * 60 / 32768 : delay);
      EXPECT_EQ(fighter.stickX, stickDraw * 100 / 32768 < 50 ? 1 : -1);
      EXPECT_EQ(fighter.buttonA, pressDraw * 100 / 32768 < 5 ? 1 : 0);
      EXPECT_EQ(fighter.cpuPlan, 0);
      EXPECT_EQ(fighter.cpuTimer, 0);
      EXPECT_EQ(fighter.buttonB, 0);  // nothing else ran
    }
  }
}

// The answer to being hit as the classes give it: the versus computer that
// drops its plan and goes on; the story computer's wiggle; one that refills
// its delay from 0 and goes on without a wiggle; one that drops the plan but
// keeps the timer; one that gives no answer while its running story card has
// behaviour 4. Every fighter holds C (plan 1, timer 9) when the frame starts;
// the rules press B.
struct HitCase {
  std::string name;
  CpuHitReaction reaction;
  bool delayEveryFrame;
  int16_t action;
  int roundsLeft;
  int16_t delay;
  int16_t planAfter, timerAfter;
  int16_t delayFrom, delayTo;  // where the delay ends: [from, to)
  bool wiggled;
  int32_t buttonB, buttonC;
  int draws;
};

TEST(CpuInput, TheAnswerToBeingHitTakesEachClassesParts) {
  constexpr CpuHitReaction kRefillGoOn = {.dropPlan = true, .stopTimer = true, .delayFrom = 0, .delayTo = 60};
  constexpr CpuHitReaction kKeepsTimer = {
      .dropPlan = true, .delayFrom = 30, .delayTo = 90, .wiggle = true, .ends = true};
  constexpr CpuHitReaction kNotOnHopper = {
      .delayFrom = 30, .delayTo = 90, .wiggle = true, .ends = true, .exceptCard = 4};
  constexpr CpuHitReaction kEmptyRange = {.delayFrom = 90, .delayTo = 30, .ends = true};
  constexpr CpuHitReaction kOffTheList = {.delayFrom = 30, .delayTo = 90, .ends = true, .exceptCard = 100};
  // roundsLeft 2 points at behaviour 4, 1 at behaviour 3, 20 off the list.
  const std::vector<HitCase> cases = {
      {"versus: the plan dropped, the rules go on", kHitDropsPlan, false, 60, 2, -1, 0, 0, -1, 0, false, 1, 0, 0},
      {"story: refilled, wiggles, ends", kStoryHitWiggle, false, 60, 2, -1, 0, 0, 30, 90, true, 0, 0, 3},
      {"story: a delay not run out stays", kStoryHitWiggle, false, 149, 2, 12, 0, 0, 12, 13, true, 0, 0, 2},
      {"story: counted down first, then refilled", kStoryHitWiggle, true, 60, 2, 0, 0, 0, 30, 90, true, 0, 0, 3},
      {"story: counted down, not yet run out", kStoryHitWiggle, true, 60, 2, 5, 0, 0, 4, 5, true, 0, 0, 2},
      {"refilled from 0, no wiggle, the rules go on", kRefillGoOn, false, 50, 2, -3, 0, 0, 0, 60, false, 1, 0, 1},
      {"the plan dropped, the timer kept", kKeepsTimer, false, 60, 2, -1, 0, 8, 30, 90, true, 0, 0, 3},
      {"no answer on the excluded card: the plan runs", kNotOnHopper, false, 60, 2, -1, 1, 8, -1, 0, false, 0, 5, 0},
      {"another card: answered, the plan kept", kNotOnHopper, false, 60, 1, -1, 1, 8, 30, 90, true, 0, 0, 3},
      {"a round off the card list is answered", kNotOnHopper, false, 60, 20, -1, 1, 8, 30, 90, true, 0, 0, 3},
      {"a card never on the list excludes nothing", kOffTheList, false, 60, 2, -1, 1, 8, 30, 90, false, 0, 0, 1},
      {"an empty range refills nothing", kEmptyRange, false, 60, 2, -1, 1, 8, -1, 0, false, 0, 0, 0},
      {"not hit: the plan runs", kStoryHitWiggle, false, 150, 2, -1, 1, 8, -1, 0, false, 0, 5, 0},
      {"not hit: no answer at all", kStoryHitWiggle, false, 49, 2, -1, 1, 8, -1, 0, false, 0, 5, 0},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    cpuduel::CpuDuel duel(MODE_STORY);
    TestFighter& fighter = duel.fighter;
    fighter.SetAction(c.action);
    fighter.roundsLeft = c.roundsLeft;
    fighter.cardBehaviour[2] = 4;
    fighter.cardBehaviour[1] = 3;
    fighter.cpuCardDelay = c.delay;
    fighter.cpuPlan = 1;
    fighter.cpuTimer = 9;
    const CpuProgram program = {.hit = c.reaction,
                                .delayEveryFrame = c.delayEveryFrame,
                                .plans = kSixPlans,
                                .rules = kRuleGroup,
                                .walkSlot = kWalkSlot};
    EXPECT_EQ(DrawsTaken([&] { RunCpuProgram(fighter, program); }), c.draws);
    EXPECT_EQ(fighter.cpuPlan, c.planAfter);
    EXPECT_EQ(fighter.cpuTimer, c.timerAfter);
    EXPECT_GE(fighter.cpuCardDelay, c.delayFrom);
    EXPECT_LT(fighter.cpuCardDelay, c.delayTo);
    if (c.wiggled) {
      EXPECT_TRUE(fighter.stickX == 1 || fighter.stickX == -1) << fighter.stickX;
    } else {
      EXPECT_EQ(fighter.stickX, 0);
    }
    EXPECT_EQ(fighter.buttonB, c.buttonB);
    EXPECT_EQ(fighter.buttonC, c.buttonC);
  }
}

// Card pacing as two classes write it: one counts down and goes on to its
// rules, the other counts down and ends the frame, with a card move turned
// away from a wall.
constexpr CpuRule kPaceAndGoOn[] = {{.when = {DelayAtMost(0)}, .then = Command(220), .goOn = true}};
constexpr CpuRule kCardMove[] = {{.when = {Roll(100)}, .then = {.command = CpuCommand::CardMove, .wallEscape = true}}};
// Due: the card command, and on to the next group; not due: the rest of the
// group ends the frame.
constexpr CpuRule kPaceAndLeave[] = {{.when = {DelayAtMost(0)}, .then = Command(232), .nextGroup = true},
                                     {.then = Command(99)}};
constexpr CpuGroup kPaceDiver = {
    .when = {CardBehaviour(1), CardRunning()}, .enter = {.delayStep = -1}, .rules = kPaceAndGoOn};
constexpr CpuGroup kPaceHopper = {
    .when = {CardBehaviour(4), CardRunning()}, .enter = {.delayStep = -1}, .rules = kCardMove, .end = true};
constexpr CpuGroup kPaceFinisher = {
    .when = {CardBehaviour(3), CardRunning()}, .enter = {.delayStep = -1}, .rules = kPaceAndLeave};
constexpr const CpuGroup* kPacing[] = {&kPaceDiver, &kPaceHopper, &kPaceFinisher};
constexpr CpuRule kStickRight[] = {{.then = {.stickX = CpuStickX::Right}}};
constexpr CpuGroup kStickRightGroup = {.rules = kStickRight};
constexpr const CpuGroup* kLaterRules[] = {&kStickRightGroup};

struct PacingCase {
  std::string name;
  uint8_t behaviour;
  int16_t cardTimer, delay;
  float x;
  int16_t delayAfter;
  uint8_t command;
  int32_t stickX;
};

TEST(CpuInput, CardPacingCountsTheDelayOfTheRunningStoryCard) {
  const std::vector<PacingCase> cases = {
      {"not yet due", 1, 9999, 2, 480.0f, 1, 0, 1},
      {"due, and the rules go on", 1, 9999, 1, 480.0f, 0, 220, 1},
      {"no card running", 1, 0, 1, 480.0f, 1, 0, 1},
      {"near the left wall the move turns forward", 4, 9999, 5, 300.0f, 4, 205, 0},
      {"near the right wall it turns back", 4, 9999, 5, 1000.0f, 4, 206, 0},
      {"another behaviour", 2, 9999, 5, 480.0f, 5, 0, 1},
      {"due, and on past the group", 3, 9999, 0, 480.0f, -1, 232, 1},
      {"not due, the group ends the frame", 3, 9999, 3, 480.0f, 2, 99, 0},
  };
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope(MODE_STORY, REPLAY_RECORD);
    TestFighterPair pair;
    TestFighter& fighter = pair.p1;
    fighter.roundsLeft = 3;
    fighter.cardBehaviour[3] = c.behaviour;
    fighter.cardTimer = c.cardTimer;
    fighter.cpuCardDelay = c.delay;
    fighter.x = c.x;
    const CpuProgram program = {.beforePlans = kPacing, .rules = kLaterRules, .walkSlot = kWalkSlot};
    RunCpuProgram(fighter, program);
    EXPECT_EQ(fighter.cpuCardDelay, c.delayAfter);
    EXPECT_EQ(fighter.command, c.command);
    EXPECT_EQ(fighter.stickX, c.stickX);
  }
}

TEST(CpuInput, FollowUpsWriteEitherWayInTheirOrder) {
  // Up, and the list goes on; A with the stick down on a high draw, level
  // otherwise, and level against an airborne opponent.
  const std::vector<CpuRule> rules = {
      {.then = {.stickY = CpuStickY::Up}, .goOn = true},
      {.then = Press(CPU_A),
       .follow = {{{.when = ChanceAbove(20000), .then = {.stickY = CpuStickY::Down}, .otherwise = {.stickY = CpuStickY::Zero}},
                   {.when = OpponentAirborne(), .then = {.stickY = CpuStickY::Zero}}}}},
  };
  for (float opponentY : {0.0f, 40.0f}) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      FighterTestScope scope(MODE_VS_CPU, REPLAY_RECORD, DIFFICULTY_NORMAL, seed);
      TestFighterPair pair;
      pair.p2.y = opponentY;
      const OneGroup program(rules);
      SeedRand(seed);
      const int draw = Rand();
      SeedRand(seed);
      RunCpuProgram(pair.p1, program);
      EXPECT_EQ(pair.p1.buttonA, 1);
      EXPECT_EQ(pair.p1.stickY, draw > 20000 && opponentY == 0.0f ? 1 : 0) << seed;
    }
  }
}

// A hit through armour counts as a landed hit; a guard or a clash does not.
TEST(CpuInput, LandedMeansTheAttackHit) {
  const std::vector<CpuRule> rules = {{.when = {Landed()}, .then = Command(31)}};
  for (int32_t result : {HIT_NONE, HIT_LANDED, HIT_GUARDED, HIT_CLASH, HIT_GRAZED, HIT_ARMOURED}) {
    SCOPED_TRACE(result);
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.hitResult = result;
    RunCpuProgram(pair.p1, OneGroup(rules));
    EXPECT_EQ(pair.p1.command, result == HIT_LANDED || result == HIT_ARMOURED ? 31 : CMD_NONE);
  }
}

TEST(CpuInput, WalkCountersAreProgramWideSharedByGeneratorAndReset) {
  FighterTestScope scope(MODE_VS_CPU, REPLAY_RECORD);
  TestFighterPair pair;
  const CpuProgram versus = {.walkSlot = CpuWalkSlot(3, false)};
  const CpuProgram story = {.walkSlot = CpuWalkSlot(3, true)};

  // A new leg: two draws, no stick in that frame.
  SeedRand(kSeed);
  const int length = Rand() % 90 + 10;
  const int sign = Rand() % 2 == 0 ? 1 : -1;
  SeedRand(kSeed);
  RunCpuProgram(pair.p1, versus);
  EXPECT_EQ(pair.p1.stickX, 0);
  EXPECT_EQ(CpuWalkCounter(versus.walkSlot), length * sign);

  // The other fighter walks on the same leg; the story generator has its own.
  RunCpuProgram(pair.p2, versus);
  EXPECT_EQ(pair.p2.stickX, sign);
  EXPECT_EQ(CpuWalkCounter(versus.walkSlot), (length - 1) * sign);
  EXPECT_EQ(CpuWalkCounter(story.walkSlot), 0);
  RunCpuProgram(pair.p1, story);
  EXPECT_EQ(pair.p1.stickX, 0);
  EXPECT_NE(CpuWalkCounter(story.walkSlot), 0);

  ResetBattleStatics();
  for (int slot = 0; slot < kCpuWalkSlots; ++slot) EXPECT_EQ(CpuWalkCounter(slot), 0);
}

}  // namespace
