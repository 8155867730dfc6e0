#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileDispatch.h"
#include "battle/fighter/ProjectileRules.h"
#include "engine/Trig.h"
#include "support/TestFighter.h"
#include "ProjectileFixture.h"

namespace {

using ProjectileRulesTest = projectiletest::ProjectileFixture;

TEST(ProjectileActionSet, NumbersRangesAnythingAndNothing) {
  constexpr ActionSet few = ActionSet::Of(506, 507, 771);
  constexpr ActionSet range = ActionSet::Range(70, 149);
  static_assert(few.Contains(507) && !few.Contains(508) && few.Contains(771));
  static_assert(range.Contains(70) && range.Contains(149) && !range.Contains(69) && !range.Contains(150));
  static_assert(ActionSet::Any().Contains(-32768) && ActionSet::Any().Contains(32767));
  static_assert(!ActionSet{}.Contains(0));
  // An action set cut short by hand holds what it still counts.
  ActionSet shortened = few;
  shortened.count = 1;
  EXPECT_TRUE(shortened.Contains(506));
  EXPECT_FALSE(shortened.Contains(507));
  shortened.count = 200;  // more than it has room for reads no further
  EXPECT_TRUE(shortened.Contains(771));
  EXPECT_FALSE(shortened.Contains(0));
}

// Bursts of tovan's needles (50..149, below frame 4, the large spark last),
// pelka's bright shot (70..149 at any frame), berrit's companion shots (the
// bundle first, the fragments 100 higher), voska's bomb (only while it still
// has a hit) and dranet's drifting shot (60..149 with a test of its own).
bool StillArmed(const Projectile& p) { return p.hitsLeft >= 1; }
bool DriftingShotBreaks(const Projectile& p) {
  return (p.owner->action >= 70 && p.frameIndex <= 1) || p.frameIndex == 2;
}

TEST_F(ProjectileRulesTest, TheOwnerHitBreaksAnObjectByEachClasssRangeFramesTestAndOffset) {
  const OwnerHitBreak needle{.count = 2, .lastFrame = 3};
  const OwnerHitBreak brightShot{.count = 3, .ownerActions = ActionSet::Range(70, 149)};
  const OwnerHitBreak companionShot{.count = 2, .order = SparkOrder::LargeFirst, .lastFrame = 6, .sparkDy = 100.0f};
  const OwnerHitBreak bomb{.count = 2, .lastFrame = 10, .ownerActions = ActionSet::Range(70, 149), .also = StillArmed};
  const OwnerHitBreak drifter{.count = 1, .lastFrame = 2, .ownerActions = ActionSet::Range(60, 149),
                              .also = DriftingShotBreaks};
  const OwnerHitBreak never{.count = 4, .ownerActions = {}};
  struct Case {
    const char* name;
    const OwnerHitBreak& rule;
    int16_t ownerAction;
    int16_t frame;
    int16_t hitsLeft;
    std::vector<int16_t> released;  // empty: it does not break
  };
  const std::vector<int16_t> kept;
  const Case cases[] = {
      {"needle at its last breaking frame", needle, 50, 3, 0, {996, 996, 995}},
      {"needle one frame on", needle, 50, 4, 0, kept},
      {"needle, owner guarding", needle, 150, 0, 0, kept},
      {"bright shot at 149, late in its flight", brightShot, 149, 11, 0, {996, 996, 996, 995}},
      {"bright shot below 70", brightShot, 69, 0, 0, kept},
      {"companion shot: bundle first", companionShot, 100, 6, 0, {995, 996, 996}},
      {"companion shot past frame 6", companionShot, 100, 7, 0, kept},
      {"bomb with its hit", bomb, 70, 10, 1, {996, 996, 995}},
      {"bomb spent", bomb, 70, 10, 0, kept},
      {"drifter at 65 in frame 2", drifter, 65, 2, 0, {996, 995}},
      {"drifter at 65 in frame 1", drifter, 65, 1, 0, kept},
      {"drifter at 80 in frame 1", drifter, 80, 1, 0, {996, 995}},
      {"no owner action breaks it", never, 50, 0, 0, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pair.p1.projectiles->Clear();
    Pose(c.ownerAction);
    pair.p1.sparkCount = 26;
    Projectile& shot = Spawn(810, 600.0f, 150.0f);
    shot.SetFrame(c.frame);
    shot.hitsLeft = c.hitsLeft;
    const bool breaks = !c.released.empty();
    EXPECT_EQ(shot.BreakIfOwnerHit(c.rule), breaks);
    EXPECT_EQ(shot.patternFrame == nullptr, breaks);
    std::vector<int16_t> released = LayerActions();
    released.erase(released.begin());  // the object itself
    EXPECT_EQ(released, c.released);
    EXPECT_EQ(pair.p1.sparkCount, breaks ? 0 : 26);
    for (const auto& p : pair.p1.projectiles->layers[1]) {
      if (p->action == 810) continue;
      EXPECT_EQ(p->x, 600.0f);
      EXPECT_EQ(p->y, p->action == ACTION_SPARK ? 150.0f + c.rule.sparkDy : 150.0f);
    }
  }
}

// Tovan's aura (x and y on the owner, held still by its hit-stop), a glow of
// caspen's that takes x alone at an offset, and pelka's jab flash (at an
// offset along its own facing, up to a frame of the owner's move).
TEST_F(ProjectileRulesTest, AHeldObjectStandsWhereEachClassPutsItOnItsOwner) {
  const OwnerHold aura{.actions = ActionSet::Of(300, 301)};
  const OwnerHold glow{.actions = ActionSet::Of(500), .dx = 55.0f, .dy = 86.0f, .xOnly = true};
  const OwnerHold jab{.actions = ActionSet::Of(700), .dx = 38.0f, .dy = 3.0f, .firstOwnerFrame = 1,
                      .lastOwnerFrame = 1};
  const OwnerHold nothing{};
  struct Case {
    const char* name;
    const OwnerHold& hold;
    int16_t ownerAction;
    int16_t ownerFrame;
    int8_t facing;
    bool held;
    float x, y;  // where it stands after
  };
  const Case cases[] = {
      {"aura in the first move", aura, 300, 2, 1, true, 300.0f, 40.0f},
      {"aura in the second", aura, 301, 0, -1, true, 300.0f, 40.0f},
      {"aura let go", aura, 500, 0, 1, false, 480.0f, 50.0f},
      {"glow ahead, its own height", glow, 500, 0, 1, true, 355.0f, 50.0f},
      {"glow facing left", glow, 500, 2, -1, true, 245.0f, 50.0f},
      {"jab flash in its frame", jab, 700, 1, 1, true, 338.0f, 43.0f},
      {"jab flash before it", jab, 700, 0, 1, false, 480.0f, 50.0f},
      {"jab flash past it", jab, 700, 2, -1, false, 480.0f, 50.0f},
      {"an empty set holds nothing", nothing, 0, 0, 1, false, 480.0f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pair.p1.projectiles->Clear();
    pair.p1.x = 300.0f;
    pair.p1.y = 40.0f;
    Pose(c.ownerAction, c.ownerFrame);
    Projectile& p = Spawn(810, 480.0f, 50.0f, c.facing);
    EXPECT_EQ(p.OwnerHolds(c.hold), c.held);
    EXPECT_EQ(p.FollowOwner(c.hold), c.held);
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
  }
}

// Frames and ticks a held object passes through while its owner's hit-stop
// runs for three updates: tovan's aura holds only in the first of its two
// moves, nolwen's effects in any, pelka's glows never.
TEST_F(ProjectileRulesTest, AHeldObjectWaitsOutItsOwnersHitStopWhereItsGateSays) {
  const HeldObject aura{.hold = {.actions = ActionSet::Of(300, 301)}, .letGo = LetGo::Stay,
                        .hitStopGate = ActionSet::Of(300)};
  const HeldObject effect{.hold = {.actions = ActionSet::Of(300, 301), .dx = 20.0f, .dy = 100.0f}};
  const HeldObject glow{.hold = {.actions = ActionSet::Of(300, 301)}, .hitStopGate = {}, .loopFrame = 0};
  struct Case {
    const char* name;
    const HeldObject& held;
    int16_t ownerAction;
    int16_t frameAfter, tickAfter;  // of 811: four frames of two ticks
  };
  const Case cases[] = {
      {"aura in its gated move", aura, 300, 0, 0},
      {"aura in its other move", aura, 301, 1, 1},
      {"effect in any move", effect, 301, 0, 0},
      {"glow without a gate", glow, 300, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pair.p1.projectiles->Clear();
    pair.p1.x = 300.0f;
    Pose(c.ownerAction);
    pair.p1.hitStop = 3;
    Projectile& p = Spawn(811);
    for (int i = 0; i < 3; ++i) p.UpdateHeld(c.held);
    EXPECT_EQ(p.frameIndex, c.frameAfter);
    EXPECT_EQ(p.tick, c.tickAfter);
    EXPECT_NE(p.patternFrame, nullptr);
    EXPECT_FLOAT_EQ(p.x, 300.0f + c.held.hold.dx);
    pair.p1.hitStop = 0;
    pair.p1.x = 320.0f;
    p.UpdateHeld(c.held);
    EXPECT_FLOAT_EQ(p.x, 320.0f + c.held.hold.dx);  // it rode on through the hit-stop
  }
}

TEST_F(ProjectileRulesTest, WhenItsOwnerLetsGoAHeldObjectStaysEndsPlaysOutOrFades) {
  pair.p1.x = 300.0f;
  struct Case {
    const char* name;
    HeldObject held;
    uint8_t alpha;
    bool goesOn;  // HoldOnOwner: the update carries on
    bool killed;
    int16_t frame;
    uint8_t alphaAfter;
  };
  const OwnerHold hold{.actions = ActionSet::Of(300)};
  const Case cases[] = {
      {"stays", {.hold = hold, .letGo = LetGo::Stay}, 255, true, false, 3, 255},
      {"ends", {.hold = hold, .letGo = LetGo::Kill}, 255, false, true, 3, 255},
      {"plays out from frame 8", {.hold = hold, .letGo = LetGo::ToFrame, .letGoValue = 8}, 255, false, false, 8, 255},
      {"already playing out", {.hold = hold, .letGo = LetGo::ToFrame, .letGoValue = 2}, 255, true, false, 3, 255},
      {"fades by 20", {.hold = hold, .letGo = LetGo::Fade, .letGoValue = 20}, 255, true, false, 3, 235},
      {"fades out at 20", {.hold = hold, .letGo = LetGo::Fade, .letGoValue = 20}, 20, false, true, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pair.p1.projectiles->Clear();
    Pose(500);
    Projectile& p = Spawn(810, 480.0f, 50.0f);
    p.SetFrame(3);
    p.renderBlock.alpha = c.alpha;
    EXPECT_EQ(p.HoldOnOwner(c.held), c.goesOn);
    EXPECT_EQ(p.patternFrame == nullptr, c.killed);
    EXPECT_EQ(p.frameIndex, c.frame);
    EXPECT_EQ(p.renderBlock.alpha, c.alphaAfter);
    EXPECT_EQ(p.x, 480.0f);  // it is where it was let go
  }

  // Playing out, it rides no more even when the owner takes the move again.
  pair.p1.projectiles->Clear();
  Projectile& p = Spawn(810, 480.0f, 50.0f);
  const HeldObject closing{.hold = hold, .letGo = LetGo::ToFrame, .letGoValue = 8};
  EXPECT_FALSE(p.HoldOnOwner(closing));
  Pose(300);
  EXPECT_TRUE(p.HoldOnOwner(closing));
  EXPECT_EQ(p.x, 480.0f);
}

// Frames past the end of the object's animation: a closing frame or a loop
// frame it does not have only brings on its next wrap.
TEST_F(ProjectileRulesTest, AHeldObjectsFramesPastItsAnimationsEndOnlyBringTheWrap) {
  const OwnerHold hold{.actions = ActionSet::Of(300)};
  const HeldObject closing{.hold = hold, .letGo = LetGo::ToFrame, .letGoValue = 40};
  const HeldObject looping{.hold = hold, .letGo = LetGo::Stay, .loopFrame = 40};
  Pose(500);

  Projectile& closer = Spawn(810);  // twelve frames
  closer.UpdateHeld(closing);
  EXPECT_EQ(closer.frameIndex, 40);
  EXPECT_NE(closer.patternFrame, nullptr);
  closer.UpdateHeld(closing);
  EXPECT_EQ(closer.frameIndex, 0);
  EXPECT_EQ(closer.patternFrame, nullptr);  // its animation ended

  Projectile& looper = Spawn(810);
  looper.SetFrame(11);
  for (int i = 0; i < 3; ++i) {
    looper.UpdateHeld(looping);
    EXPECT_EQ(looper.frameIndex, 40);
    EXPECT_NE(looper.patternFrame, nullptr);
  }
}

// The straight shots: voska's and berrit's bullets burst on 1, 2, 4 and 6
// (and on a hit through armour, as on a hit) while they fly (frames 0 and
// 1), voska's stopping dead; fennar's only in frame 1, stopping; caspen's
// not on a graze; tovan's discs once their hits are spent. An even clash (5) ends them all before anything else.
TEST_F(ProjectileRulesTest, AShotBurstsOnContactByItsClasssResultsAndFrames) {
  const ContactBurst voska{.stops = true};
  const ContactBurst berrit{};
  const ContactBurst fennar{.firstFrame = 1, .stops = true};
  const ContactBurst caspen{.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST})};
  const ContactBurst disc{.whenSpent = true, .firstFrame = 2, .lastFrame = 2, .burstFrame = 3};
  struct Case {
    const char* name;
    const ContactBurst& burst;
    int32_t result;
    int16_t hitsLeft;
    int16_t frame;
    bool bursts;
  };
  const Case cases[] = {
      {"voska hit", voska, HIT_LANDED, 0, 0, true},
      {"voska guarded", voska, HIT_GUARDED, 0, 1, true},
      {"voska lost a clash", voska, HIT_CLASH_LOST, 0, 0, true},
      {"voska grazed", voska, HIT_GRAZED, 0, 1, true},
      {"voska met an attack", voska, HIT_CLASH, 0, 0, false},
      {"voska hit through armour", voska, HIT_ARMOURED, 0, 0, true},
      {"voska already bursting", voska, HIT_LANDED, 0, 2, false},
      {"voska untouched", voska, HIT_NONE, 0, 0, false},
      {"berrit guarded", berrit, HIT_GUARDED, 0, 0, true},
      {"fennar hit in frame 0", fennar, HIT_LANDED, 0, 0, false},
      {"fennar hit in frame 1", fennar, HIT_LANDED, 0, 1, true},
      {"caspen grazed", caspen, HIT_GRAZED, 0, 0, false},
      {"caspen lost a clash", caspen, HIT_CLASH_LOST, 0, 1, true},
      {"disc spent in frame 2", disc, HIT_LANDED, 0, 2, true},
      {"disc with hits left", disc, HIT_LANDED, 2, 2, false},
      {"disc spent in frame 1", disc, HIT_NONE, 0, 1, false},
      {"a result beyond the known ones", voska, 40, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pair.p1.projectiles->Clear();
    Projectile& shot = Spawn(810);
    shot.SetFrame(c.frame);
    shot.speedX = 12.0f;
    shot.speedY = -3.0f;
    shot.hitResult = c.result;
    shot.hitsLeft = c.hitsLeft;
    EXPECT_FALSE(shot.KillOnEvenClash());
    EXPECT_EQ(shot.BurstOnContact(c.burst), c.bursts);
    EXPECT_EQ(shot.frameIndex, c.bursts ? c.burst.burstFrame : c.frame);
    const bool stopped = c.bursts && c.burst.stops;
    EXPECT_EQ(shot.speedX, stopped ? 0.0f : 12.0f);
    EXPECT_EQ(shot.speedY, stopped ? 0.0f : -3.0f);
    EXPECT_NE(shot.patternFrame, nullptr);
  }

  Projectile& cancelled = Spawn(810);
  cancelled.hitResult = HIT_CLASH_EVEN;
  EXPECT_TRUE(cancelled.KillOnEvenClash());
  EXPECT_EQ(cancelled.patternFrame, nullptr);

  // A burst frame the animation does not have: the shot wraps at its next step.
  Projectile& odd = Spawn(811);
  odd.hitResult = HIT_LANDED;
  EXPECT_TRUE(odd.BurstOnContact({.burstFrame = 30}));
  odd.AdvanceFrame();
  EXPECT_EQ(odd.AdvanceFrame(), odd.frameCount);
  EXPECT_EQ(odd.frameIndex, 0);
}

// Tovan's orbs and voska's bullets are armed afresh by a graze (one hit,
// voska's 821 99); pelka's beams and lotrin's flashes get one more than
// they had. Anything but a graze is left alone.
TEST_F(ProjectileRulesTest, AGrazeIsRefundedAsEachClassSays) {
  struct Case {
    const char* name;
    GrazeRefund refund;
    int16_t hits;
    int32_t result;
    int16_t hitsBefore;
    bool refunded;
    int16_t hitsAfter;
  };
  const Case cases[] = {
      {"orb re-armed", GrazeRefund::Set, 1, HIT_GRAZED, 0, true, 1},
      {"821 re-armed with 99", GrazeRefund::Set, 99, HIT_GRAZED, 3, true, 99},
      {"beam keeps its hit", GrazeRefund::OneMore, 1, HIT_GRAZED, 3, true, 4},
      {"a hit is no graze", GrazeRefund::OneMore, 1, HIT_LANDED, 3, false, 3},
      {"a lost clash is no graze", GrazeRefund::Set, 1, HIT_CLASH_LOST, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Projectile& p = Spawn(810);
    p.hitResult = c.result;
    p.hitsLeft = c.hitsBefore;
    EXPECT_EQ(p.RefundGraze(c.refund, c.hits), c.refunded);
    EXPECT_EQ(p.hitResult, c.refunded ? HIT_NONE : c.result);
    EXPECT_EQ(p.hitsLeft, c.hitsAfter);
  }
  Projectile& p = Spawn(810);
  p.hitResult = HIT_GUARDED;
  p.ReArm(5);
  EXPECT_EQ(p.hitResult, HIT_NONE);
  EXPECT_EQ(p.hitsLeft, 5);
}

// A fighter class of its own character, and one of another.
struct KeyedFighter : testsupport::TestFighter {
  static constexpr int8_t kCharacterId = 4;
  explicit KeyedFighter(int8_t side) : TestFighter(side) { characterId = kCharacterId; }
};
struct OtherKeyedFighter : testsupport::TestFighter {
  static constexpr int8_t kCharacterId = 5;
};

TEST_F(ProjectileRulesTest, AnObjectReachesItsOwnersClassOnlyWhenTheOwnerIsOfIt) {
  KeyedFighter keyed(0);
  testsupport::TestProjectile mine(&keyed);
  EXPECT_EQ(mine.OwnerAs<KeyedFighter>(), &keyed);
  EXPECT_EQ(mine.OwnerAs<OtherKeyedFighter>(), nullptr);

  testsupport::TestProjectile plain(&pair.p1);  // a fighter of no character
  EXPECT_EQ(plain.OwnerAs<KeyedFighter>(), nullptr);
  keyed.characterId = -1;
  EXPECT_EQ(mine.OwnerAs<KeyedFighter>(), nullptr);

  testsupport::TestProjectile orphan(nullptr);
  EXPECT_EQ(orphan.OwnerAs<KeyedFighter>(), nullptr);
}

// A class whose objects below 800 take a step of their own after the
// freezes and before the hit-stop count-down (berrit's double), and whose
// others keep the usual order.
struct SteppedShot : Projectile {
  using Projectile::Projectile;
  void Update() override;
  void Double() { ++doubled; }
  void Behave() { ++behaved; }
  static const ActionCase<SteppedShot> kRows[];
  static const ActionCase<SteppedShot> kBeforeHitStop[];
  int doubled = 0;
  int behaved = 0;
};
const ActionCase<SteppedShot> SteppedShot::kRows[] = {{800, 899, &SteppedShot::Behave}};
const ActionCase<SteppedShot> SteppedShot::kBeforeHitStop[] = {{0, 799, &SteppedShot::Double}};
void SteppedShot::Update() { DispatchProjectile<SteppedShot>(*this, kRows, kBeforeHitStop); }

TEST_F(ProjectileRulesTest, AClassStepRunsBetweenTheFreezeGatesAndTheHitStopCountDown) {
  struct Case {
    const char* name;
    int16_t action;
    int16_t opponentFreeze, ownFreeze, keepRunning, hitStop;
    int doubled, behaved;
    int16_t hitStopAfter;
  };
  const Case cases[] = {
      {"the double through its hit-stop", 0, 0, 0, 0, 2, 1, 0, 2},
      {"the double held by the opponent's freeze", 0, 3, 0, 1, 0, 0, 0, 0},
      {"the double held by the owner's freeze", 0, 0, 3, 0, 0, 0, 0, 0},
      {"the double kept running", 0, 0, 3, 1, 0, 1, 0, 0},
      {"a shot counts its hit-stop down", 810, 0, 0, 0, 2, 0, 0, 1},
      {"a shot free", 810, 0, 0, 0, 0, 0, 1, 0},
      {"a shot held by the opponent's freeze", 810, 3, 0, 0, 2, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SteppedShot shot(&pair.p1);
    shot.SetAction(c.action);
    pair.p2.freezeTimePrevious = c.opponentFreeze;
    pair.p1.freezeTimePrevious = c.ownFreeze;
    shot.keepRunning = c.keepRunning;
    shot.hitStop = c.hitStop;
    shot.Update();
    EXPECT_EQ(shot.doubled, c.doubled);
    EXPECT_EQ(shot.behaved, c.behaved);
    EXPECT_EQ(shot.hitStop, c.hitStopAfter);
  }
}

// A guard flash follows the guard's height in frame 0, goes on to fade once
// the guard ends, and frees the owner's latch; each class gives its scale.
TEST_F(ProjectileRulesTest, AGuardFlashHoldsAtTheGuardsHeightThenFadesAndFreesTheLatch) {
  struct Case {
    int16_t guard;
    float dy;
  };
  for (const Case& c : {Case{150, 94.0f}, Case{155, 60.0f}, Case{158, 100.0f}}) {
    SCOPED_TRACE(c.guard);
    pair.p1.projectiles->Clear();
    pair.p1.x = 300.0f;
    pair.p1.y = 10.0f;
    pair.p1.facing = -1;
    pair.p1.GuardLatch() = 1;
    Pose(c.guard);
    Projectile& flash = Spawn(810);
    for (int i = 0; i < 3; ++i) flash.UpdateGuardFlash(0.75f);
    EXPECT_EQ(flash.facing, -1);
    EXPECT_FLOAT_EQ(flash.x, 243.0f);
    EXPECT_FLOAT_EQ(flash.y, 10.0f + c.dy);
    EXPECT_EQ(flash.frameIndex, 0);  // held
    EXPECT_FLOAT_EQ(flash.renderBlock.scaleX, 0.75f);
    EXPECT_FLOAT_EQ(flash.renderBlock.rotationY, 50.0f);
    EXPECT_FLOAT_EQ(flash.renderBlock.rotationZ, 6.0f);
    EXPECT_EQ(pair.p1.GuardLatch(), 1);

    Pose(0);
    flash.UpdateGuardFlash(0.75f);
    EXPECT_EQ(pair.p1.GuardLatch(), 0);
    EXPECT_EQ(flash.frameIndex, 2);  // sent on to frame 1, stepped on
    EXPECT_EQ(flash.renderBlock.alpha, 225);
  }
}

}  // namespace
