/*
 * Checks how a fighter class's action dispatch combines a table of its own action ranges with the
 * rows that every class shares, and how the move-rule groups join and select. OwnRowsFighter
 * installs a one-row table through onUpdateAction. Each dispatch case builds a fresh pair of
 * fighters, links them as opponents, sets an action and a starting speed, runs one UpdateAction
 * and checks the result. The move-rule tests call SelectMoveByRules directly on a TestFighter
 * running GroupPattern, with stick and button fields set before the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/MoveRuleRows.h"
#include "tests/battle/fighter/MovingFighter.h"

namespace {

using styled::StyledFighter;
using testsupport::FighterTestScope;
using testsupport::TestFighter;

// Forward speed 5 and back speed -3 differ from every other speed in the tests, so when speedX
// turns up as one of them it must have come from the class's movement values.
constexpr MovementStyle Walking() {
  MovementStyle m;
  m.walkForward = 5.0f;
  m.walkBack = -3.0f;
  return m;
}
// Built at compile time with static storage, because the tests keep its address in
// FighterStyle::movement for as long as the fighters live.
constexpr MovementStyle kWalking = Walking();

// A class that lists only a back hop of its own: the rest of its actions
// come from the rows every class shares.
class OwnRowsFighter : public StyledFighter {
 public:
  OwnRowsFighter(int8_t side, const FighterStyle& classStyle) : StyledFighter(side, classStyle) {
    // Replaces the LongPattern that the StyledFighter constructor loaded.
    UsePattern(moving::MovementPattern());
    // Replaces StyledFighter's handler, so the class table no longer lists the stock move,
    // declaration or reaction ranges. The cases still expect those actions to run, and that work
    // comes from the shared rows.
    onUpdateAction = [](TestFighter& f) {
      // The row covers actions 201 through 201. It is static constexpr so the table handed to
      // DispatchAction outlives every call.
      static constexpr ActionCase<OwnRowsFighter> kCases[] = {{201, 201, &OwnRowsFighter::OwnBackHop}};
      // The cast holds only because this handler is installed in OwnRowsFighter's own constructor.
      DispatchAction<OwnRowsFighter>(static_cast<OwnRowsFighter&>(f), kCases);
    };
  }
  // Counting the calls lets a case tell that the class row ran. The back-dash case also expects
  // speedX to stay at 2, so the class row is taken in place of a shared one.
  void OwnBackHop() { ++ownBackHops; }
  int ownBackHops = 0;
};

TEST(FighterSharedRows, AClassListsOnlyItsOwnRowsAndTheSharedOnesDoTheRest) {
  FighterTestScope scope;
  FighterStyle withMovement = styled::kFirstClass;
  withMovement.movement = &kWalking;
  struct Case {
    const char* name;
    const FighterStyle* style;
    int16_t action;
    std::function<void(const OwnRowsFighter&)> check;
  };
  // A check that still sees speedX 2 means the update left the speed alone. Examples are the
  // action 211 that no row lists and the walk without movement values, which only moves frameIndex
  // to 1.
  const Case cases[] = {
      {"walking by the class's values", &withMovement, ACTION_WALK_FORWARD,
       [](const OwnRowsFighter& f) { EXPECT_EQ(f.speedX, 5.0f); }},
      {"its own back hop", &withMovement, ACTION_DASH_BACK,
       [](const OwnRowsFighter& f) {
         EXPECT_EQ(f.ownBackHops, 1);
         EXPECT_EQ(f.speedX, 2.0f);
       }},
      {"the stock move", &withMovement, 594, [](const OwnRowsFighter& f) { EXPECT_EQ(f.stock, 1); }},
      {"the card declaration", &withMovement, 795,
       [](const OwnRowsFighter& f) { EXPECT_EQ(f.hitResult, HIT_LANDED); }},
      {"a guard", &withMovement, 150, [](const OwnRowsFighter& f) { EXPECT_EQ(f.pendingGauge, 1.0f); }},
      {"no movement values: the default case", &styled::kFirstClass, ACTION_WALK_FORWARD,
       [](const OwnRowsFighter& f) {
         EXPECT_EQ(f.speedX, 2.0f);
         EXPECT_EQ(f.frameIndex, 1);
       }},
      {"an action nobody lists", &withMovement, 211, [](const OwnRowsFighter& f) { EXPECT_EQ(f.speedX, 2.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnRowsFighter f(0, *c.style);
    OwnRowsFighter other(1, *c.style);
    // The pair is linked both ways, as StyledPair does, before any action runs.
    f.SetOpponent(&other);
    other.SetOpponent(&f);
    f.SetAction(c.action);
    // Set after SetAction, so every case's single update starts from speed 2.
    f.speedX = 2.0f;
    f.UpdateAction();
    c.check(f);
  }
}

// An empty class table leaves only the shared rows. Walking back takes -3 from the class's
// movement, and a back dash with no hop values stops the fighter at frame 1.
TEST(FighterSharedRows, AClassWithNoRowsOfItsOwnRunsTheSharedOnes) {
  FighterTestScope scope;
  FighterStyle withMovement = styled::kFirstClass;
  withMovement.movement = &kWalking;
  styled::StyledPair pair(withMovement);
  StyledFighter& f = pair.p1;
  f.UsePattern(moving::MovementPattern());
  f.onUpdateAction = [](TestFighter& t) {
    // An explicit empty span, so DispatchAction still runs and still has the shared rows to fall
    // back on.
    DispatchAction<StyledFighter>(static_cast<StyledFighter&>(t), std::span<const ActionCase<StyledFighter>>{});
  };
  f.SetAction(ACTION_WALK_BACK);
  f.UpdateAction();
  EXPECT_EQ(f.speedX, -3.0f);
  f.SetAction(ACTION_DASH_BACK);
  f.UpdateAction();
  EXPECT_EQ(f.frameIndex, 1);  // a hop without values: it never kicks
  EXPECT_EQ(f.speedX, 0.0f);
}

using namespace moverules;

// Flattens a rule table into its target actions in order, so a joined table can be compared as a
// list.
std::vector<int16_t> Targets(std::span<const MoveRule> rules) {
  std::vector<int16_t> targets;
  for (const MoveRule& rule : rules) targets.push_back(rule.target);
  return targets;
}

// Join concatenates its groups in argument order. With kOwn first, 500 leads and the seven dash
// and high-jump targets trail. With kOwn last, 500 follows 795, 594 and 596.
TEST(FighterMoveRuleRows, JoinKeepsTheGroupsInTheClassesOrder) {
  constexpr MoveRule kOwn[] = {Code(30, MovePlace::Ground, 500)};
  // Declared constexpr, so Join must work at compile time.
  constexpr auto kHeadFirst = Join(kCardDeclaration, kStockMove, kOwn);
  constexpr auto kOwnFirst = Join(kOwn, kStockMove, kCardDeclaration, kDashesAndHighJumps);
  EXPECT_EQ(Targets(kHeadFirst), (std::vector<int16_t>{795, 594, 596, 500}));
  EXPECT_EQ(Targets(kOwnFirst), (std::vector<int16_t>{500, 594, 596, 795, 200, 202, 201, 203, 204, 206, 205}));
}

// The pattern the shared groups start from: the dash cancellable, the dash
// attacks there, falling cancellable (the test pattern's own).
std::vector<PatternFileAction> GroupPattern() {
  // Adds actions 390 to 393, the targets the dash-attack test expects to reach.
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  for (uint32_t n : {390u, 391u, 392u, 393u}) actions.push_back(testsupport::TestAction(n, 2, 4));
  for (PatternFileAction& action : actions)
    if (action.number == ACTION_DASH_FORWARD)
      for (PatternFileFrame& frame : action.frames) frame.stateFlags |= STATE_CANCELLABLE;
  return actions;
}

TEST(FighterMoveRuleRows, TheAirDashLimitIsTheClasssOwn) {
  FighterTestScope scope;
  struct Case {
    int8_t limit;
    int8_t dashesBefore;
    bool fires;
  };
  for (const Case c : {Case{2, 1, true}, Case{2, 2, false}, Case{3, 2, true}, Case{3, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "limit " << int{c.limit} << " after " << int{c.dashesBefore});
    testsupport::TestFighterPair pair;
    TestFighter& f = pair.p1;
    f.UsePattern(GroupPattern());
    // Action 9 at height 100, falling at speedY -1, with D and forward held, is the airborne state
    // the air-dash rules are tried from.
    f.SetAction(9);
    f.y = 100.0f;
    f.speedY = -1.0f;
    f.buttonD = 1;
    f.stickX = 1;
    f.airDashCount = c.dashesBefore;
    // The limit comes from MoveLimits, not from the rules. With limit 2, one earlier dash still
    // fires and two do not; limit 3 allows a third. A fired dash moves to action 202 and adds one
    // to airDashCount, and a refused one leaves both untouched.
    EXPECT_EQ(SelectMoveByRules(f, kAirDashesByD, MoveLimits{c.limit}), c.fires);
    EXPECT_EQ(f.action, c.fires ? 202 : 9);
    EXPECT_EQ(f.airDashCount, c.dashesBefore + (c.fires ? 1 : 0));
  }
}

TEST(FighterMoveRuleRows, TheDashAttacksComeOutOfTheDashByButtonAndStance) {
  FighterTestScope scope;
  struct Case {
    int32_t buttonA, buttonB, stickY;
    int16_t target;
  };
  // A alone gives 390 and B alone gives 391. With stickY 1 they become 392 and 393, and with both
  // buttons pressed A's 392 wins.
  const Case cases[] = {{1, 0, 0, 390}, {0, 1, 0, 391}, {1, 0, 1, 392}, {0, 1, 1, 393}, {1, 1, 1, 392}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    testsupport::TestFighterPair pair;
    TestFighter& f = pair.p1;
    f.UsePattern(GroupPattern());
    f.SetAction(ACTION_DASH_FORWARD);
    f.stickX = 1;
    f.stickY = c.stickY;
    f.buttonA = c.buttonA;
    f.buttonB = c.buttonB;
    EXPECT_TRUE(SelectMoveByRules(f, kDashAttacks));
    EXPECT_EQ(f.action, c.target);
  }
  // Only out of the dash, with forward held.
  testsupport::TestFighterPair pair;
  TestFighter& f = pair.p1;
  f.UsePattern(GroupPattern());
  f.SetAction(ACTION_DASH_FORWARD);
  // stickX is left at 0, so with A alone and forward not held no dash attack fires.
  f.buttonA = 1;
  EXPECT_FALSE(SelectMoveByRules(f, kDashAttacks));
}

}  // namespace
