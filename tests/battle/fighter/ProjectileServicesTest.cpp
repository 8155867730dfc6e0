/*
 * Exercises the shared projectile services through the fixture, which gives a fighter pair p1 and
 * p2, spawns objects owned by p1 into its projectile layers and lists a layer's actions. The
 * services covered are the update opening with its freeze and hit-stop gates, breaking into sparks
 * and collecting or homing them, the card-time ring, aim angles, kill boxes and view edges, the
 * render fades, class dispatch tables, and breaking on an owner hit. Tests that count a layer's
 * contents clear p1's projectiles first, so the spawned object is always the layer's first entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileDispatch.h"
#include "engine/Trig.h"
#include "support/TestFighter.h"
#include "ProjectileFixture.h"

namespace {

using CommonObjectsTest = projectiletest::ProjectileFixture;

// The freeze gates are checked before the count-down: a frozen object keeps its hit-stop (2 stays
// 2). A running one with hit-stop 3 loses the frame and drops to 2.
TEST_F(CommonObjectsTest, TheUpdateOpeningHoldsForFreezesAndCountsDownHitStop) {
  struct Case {
    const char* name;
    int16_t opponentFreeze, ownFreeze, keepRunning, hitStop;
    bool runs;
    int16_t hitStopAfter;
  };
  const Case cases[] = {
      {"free", 0, 0, 0, 0, true, 0},
      {"the opponent's freeze holds even a keep-running one", 5, 0, 1, 2, false, 2},
      {"the owner's own freeze", 0, 5, 0, 0, false, 0},
      {"spawned to keep running", 0, 5, 1, 0, true, 0},
      {"hit-stop takes the frame", 0, 0, 0, 3, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Projectile& p = Spawn(801);
    pair.p2.freezeTimePrevious = c.opponentFreeze;
    pair.p1.freezeTimePrevious = c.ownFreeze;
    p.keepRunning = c.keepRunning;
    p.hitStop = c.hitStop;
    // RunsThisFrame both answers and, when hit-stop takes the frame, counts it down, so the count
    // is checked after the call.
    EXPECT_EQ(p.RunsThisFrame(), c.runs);
    EXPECT_EQ(p.hitStop, c.hitStopAfter);
  }
}

TEST_F(CommonObjectsTest, ABrokenObjectReleasesSparksWithTheLargeOneFirstOrLast) {
  struct Case {
    SparkOrder order;
    int16_t sparkCount;
    std::vector<int16_t> released;
    int16_t sparkCountAfter;
  };
  // Below 26 sparks banked, only the three small sparks come out and the count is kept. At 26 a
  // large spark (995) is added before or after them by the order, and the count resets to 0.
  const Case cases[] = {
      {SparkOrder::LargeFirst, 25, {996, 996, 996}, 25},
      {SparkOrder::LargeFirst, 26, {995, 996, 996, 996}, 0},
      {SparkOrder::LargeLast, 26, {996, 996, 996, 995}, 0},
  };
  for (const Case& c : cases) {
    pair.p1.projectiles->Clear();
    Projectile& shot = Spawn(800, 600.0f, 90.0f);
    pair.p1.sparkCount = c.sparkCount;
    shot.BreakIntoSparks(3, c.order);
    EXPECT_EQ(shot.patternFrame, nullptr);
    // After Clear the shot is spawned first, so it heads the layer's list and the rest are its
    // sparks.
    std::vector<int16_t> layer = LayerActions(1);
    layer.erase(layer.begin());  // the shot itself
    EXPECT_EQ(layer, c.released);
    EXPECT_EQ(pair.p1.sparkCount, c.sparkCountAfter);
    for (const auto& p : pair.p1.projectiles->layers[1]) {
      if (p->action == 800) continue;
      EXPECT_EQ(p->x, 600.0f);
      EXPECT_EQ(p->y, 90.0f);
      EXPECT_EQ(p->facing, 1);
    }
  }
}

TEST_F(CommonObjectsTest, ASparkIsCollectedInsideA40By40WindowAroundTheOpponentsMiddle) {
  struct Case {
    float dx, dy;  // from the opponent's feet
    bool collected;
  };
  // The window is open on every side: around the middle 100 above the feet, a spark at dx 19.5 or
  // dy 80.5 is taken, but one at exactly 20 or 80 is not.
  const Case cases[] = {{0, 100, true},   {19.5f, 80.5f, true}, {-19.5f, 119.5f, true}, {20, 100, false},
                        {-20, 100, false}, {0, 80, false},      {0, 120, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    pair.p1.sparkCount = 0;
    Projectile& spark = Spawn(ACTION_SPARK, pair.p2.x + c.dx, pair.p2.y + c.dy);
    // Frame 1 skips the burst, so collection is tested on the very first update.
    spark.SetFrame(1);  // homing
    spark.UpdateSpark(false);
    EXPECT_EQ(spark.patternFrame == nullptr, c.collected);
    EXPECT_EQ(pair.p1.sparkCount, c.collected ? 1 : 0);
  }
}

TEST_F(CommonObjectsTest, SparksFeedTheOpponentAndLargeSparksGiveStockOrScore) {
  struct Case {
    const char* name;
    bool large;
    int16_t breakTime, spirit;
    float gauge;
    uint8_t cardEnded;
    int8_t stock;
    int16_t breakAfter, spiritAfter;
    float gaugeAfter;
    int8_t stockAfter;
    int32_t scoreAfter;
  };
  // Worked cases: a break of 7 drops by 5 to 2, while one of 3 ends and sets spirit to 1000.
  // Spirit rises by 10 but stops at 1000. Spirit reaching 1000 also adds 0.5 to the gauge unless
  // the card time ended. The gauge stops at 900. A large spark adds a stock below 2 and otherwise
  // scores 20000.
  const Case cases[] = {
      {"a long break is shortened", false, 7, 0, 0, 0, 0, 2, 0, 0, 0, 0},
      {"a short break ends", false, 3, 0, 0, 0, 0, 0, 1000, 0, 0, 0},
      {"spirit rises by 10", false, 0, 989, 0, 0, 0, 0, 999, 0, 0, 0},
      {"full spirit feeds the gauge", false, 0, 990, 100, 0, 0, 0, 1000, 100.5f, 0, 0},
      {"not once the card time ran out", false, 0, 995, 100, 1, 0, 0, 1000, 100, 0, 0},
      {"the gauge stays at 900", false, 0, 1000, 899.8f, 0, 0, 0, 1000, 900, 0, 0},
      {"a stock", true, 0, 500, 0, 0, 1, 0, 500, 0, 2, 0},
      {"score at two stocks", true, 0, 500, 0, 0, 2, 0, 500, 0, 2, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fighter& target = pair.p2;
    target.spiritBreakTime = c.breakTime;
    target.spirit = c.spirit;
    target.skillGauge = c.gauge;
    target.cardEnded = c.cardEnded;
    target.stock = c.stock;
    target.score = 0;
    pair.p1.sparkCount = 4;
    Projectile& spark = Spawn(c.large ? ACTION_LARGE_SPARK : ACTION_SPARK, target.x, target.y + 100.0f);
    spark.SetFrame(1);
    spark.UpdateSpark(c.large);
    EXPECT_EQ(target.spiritBreakTime, c.breakAfter);
    EXPECT_EQ(target.spirit, c.spiritAfter);
    EXPECT_FLOAT_EQ(target.skillGauge, c.gaugeAfter);
    EXPECT_EQ(target.stock, c.stockAfter);
    EXPECT_EQ(target.score, c.scoreAfter);
    EXPECT_EQ(pair.p1.sparkCount, c.large ? 4 : 5);  // a large spark does not count
  }
}

TEST_F(CommonObjectsTest, ASparkBurstsOutThenHomesUntilCollected) {
  // The hook makes the container's Update drive UpdateSpark on each object, so the spark runs as
  // it would in play.
  pair.p1.onProjectileUpdate = [](testsupport::TestProjectile& p) { p.UpdateSpark(false); };
  pair.p2.x = 900.0f;
  Projectile& spark = Spawn(ACTION_SPARK, 300.0f, 50.0f);
  pair.p1.projectiles->Update();
  // After one update work[1] holds the slowing speed and work[0] a burst direction in degrees.
  EXPECT_EQ(spark.work[1], 14);  // slowing from 15
  EXPECT_GE(spark.work[0], -180);
  EXPECT_LT(spark.work[0], 180);
  int frames = 1;
  while (!pair.p1.projectiles->layers[1].empty() && frames < 200) {
    pair.p1.projectiles->Update();
    ++frames;
  }
  EXPECT_TRUE(pair.p1.projectiles->layers[1].empty());
  EXPECT_EQ(pair.p1.sparkCount, 1);
  // 600 units at 20 a frame is 30 frames, plus the 3-tick burst, well under the 60 allowed.
  EXPECT_LT(frames, 60);  // 600 away at 20 a frame, after a burst of 3 ticks
}

TEST_F(CommonObjectsTest, TheCardTimeRingShrinksWithTheCardTimeAtEachClasssLoopAndHeight) {
  // The three rings differ only in loop frame, height and a scale offset added to both axes.
  const CardTimeRing rings[] = {{.loopFrame = 10}, {.loopFrame = 9, .y = 2.0f}, {.loopFrame = 9, .scaleOffset = 1.0f}};
  for (const CardTimeRing& ring : rings) {
    SCOPED_TRACE(::testing::Message() << "loop " << ring.loopFrame << " y " << ring.y);
    pair.p1.projectiles->Clear();
    pair.p1.x = 500.0f;
    pair.p1.cardTimer = 1000;
    Projectile& p = Spawn(ACTION_CARD_TIME_RING, 0.0f, 50.0f);
    p.UpdateCardTimeRing(ring);
    EXPECT_EQ(p.x, 500.0f);
    EXPECT_EQ(p.y, ring.y);
    EXPECT_EQ(p.keepRunning, 1);
    EXPECT_EQ(p.renderBlock.projectionFocal, 1250);
    EXPECT_EQ(p.renderBlock.rotationX, -80.0f);
    EXPECT_FLOAT_EQ(p.renderBlock.scaleX, 2.0f + ring.scaleOffset);
    pair.p1.cardTimer = 333;
    for (int i = 0; i < 11; ++i) p.UpdateCardTimeRing(ring);
    // Scale follows the timer's share of 1000: 2 × 333 / 1000 = 0.666, plus the offset.
    EXPECT_FLOAT_EQ(p.renderBlock.scaleY, 2.0f * 333.0f / 1000.0f + ring.scaleOffset);
    // Twelve updates in all give 12, one unit of turn per update.
    EXPECT_FLOAT_EQ(p.renderBlock.rotationZ, 12.0f);
    EXPECT_EQ(p.frameIndex, ring.loopFrame);  // wrapped once, back at its loop
    pair.p1.cardTimer = 0;
    // With the card time gone the ring ends itself.
    p.UpdateCardTimeRing(ring);
    EXPECT_EQ(p.patternFrame, nullptr);
  }
}

// Worked: atan2(1, 2) is about 26.57°, which gives 26; the negative side gives -26, not -27.
TEST(ProjectileTerms, AimsAreWholeDegreesTruncatedTowardZero) {
  struct Case {
    float dy, dx;
    int16_t degrees;
  };
  const Case cases[] = {{1, 1, 45}, {-1, -1, -135}, {100, 0, 90}, {1, 2, 26}, {-1, 2, -26}, {0, -5, 180}};
  for (const Case& c : cases) EXPECT_EQ(Projectile::AimDegrees(c.dy, c.dx), c.degrees) << c.dy << ", " << c.dx;
}

TEST_F(CommonObjectsTest, BoxesAndViewEdgesAreLeftOnlyStrictlyBeyondThem) {
  // The box spans x from -100 to 1380 and y from -240 to 1000, edges included, so only points past
  // them are killed.
  const KillBox box = {-100.0f, 1380.0f, -240.0f, 1000.0f};
  struct BoxCase {
    float x, y;
    bool killed;
  };
  for (const BoxCase& c : {BoxCase{-100, 0, false}, BoxCase{1380, 1000, false}, BoxCase{-100.5f, 0, true},
                           BoxCase{0, -240.5f, true}, BoxCase{0, 1000.5f, true}}) {
    Projectile& p = Spawn(801, c.x, c.y);
    EXPECT_EQ(p.KillOutside(box), c.killed) << c.x << ", " << c.y;
    EXPECT_EQ(p.patternFrame == nullptr, c.killed);
  }

  pair.p1.viewLeft = 100.0f;
  pair.p1.viewRight = 740.0f;
  pair.p1.viewTop = 600.0f;
  struct EdgeCase {
    float x, y, speedX, speedY;
    int8_t facing;
    uint8_t edges;
  };
  // An edge counts only when the object is strictly past it and moving further out; speedX is
  // taken along facing. By these cases a negative speedY carries it past the top and a positive
  // one past the bottom.
  const EdgeCase edges[] = {
      {99, 10, 5, 0, -1, VIEW_LEFT},  {99, 10, 5, 0, 1, 0},     {100, 10, -5, 0, 1, 0},
      {741, 10, 5, 0, 1, VIEW_RIGHT}, {400, 601, 0, -3, 1, VIEW_TOP}, {400, -1, 0, 3, 1, VIEW_BOTTOM},
      {400, -1, 0, -3, 1, 0},
  };
  for (const EdgeCase& c : edges) {
    Projectile& p = Spawn(801, c.x, c.y);
    p.speedX = c.speedX;
    p.speedY = c.speedY;
    p.facing = c.facing;
    EXPECT_EQ(p.ViewEdgesCrossed(), c.edges) << c.x << ", " << c.y;
  }
}

TEST_F(CommonObjectsTest, RenderSetUpAndTheFades) {
  Projectile& p = Spawn(802);
  // Sets both scales to the given value and full red, and starts alpha at the given 0.
  p.SetUpRender(1.5f, 0);
  EXPECT_EQ(p.renderBlockOn, 1);
  EXPECT_EQ(p.renderBlock.scaleX, 1.5f);
  EXPECT_EQ(p.renderBlock.scaleY, 1.5f);
  EXPECT_EQ(p.renderBlock.red, 255);
  EXPECT_EQ(p.renderBlock.alpha, 0);
  // The default step is 20, so 12 calls give 240. Both fades clamp, at 255 and at 0.
  for (int i = 0; i < 12; ++i) p.FadeIn();
  EXPECT_EQ(p.renderBlock.alpha, 240);
  p.FadeIn(30);
  EXPECT_EQ(p.renderBlock.alpha, 255);
  p.FadeDown(250);
  p.FadeDown(10);
  EXPECT_EQ(p.renderBlock.alpha, 0);

  p.renderBlock.alpha = 10;
  // Each call shrinks x by 0.85 and sets y to 1.8 while the fade clamps at 0. It returns false
  // until a call starts at alpha 0, which kills the object.
  EXPECT_FALSE(p.ShrinkFade());
  EXPECT_FLOAT_EQ(p.renderBlock.scaleX, 1.5f * 0.85f);
  EXPECT_FLOAT_EQ(p.renderBlock.scaleY, 1.8f);
  EXPECT_EQ(p.renderBlock.alpha, 0);
  EXPECT_TRUE(p.ShrinkFade());
  EXPECT_EQ(p.patternFrame, nullptr);
}

// A class table with one behaviour: the opening holds it, an action without
// a row only animates, and "advance, end on wrap" ends it at the wrap.
struct DispatchedShot : Projectile {
  using Projectile::Projectile;
  void Update() override;
  void Behave() {
    ++behaved;
    AdvanceOrEnd();
  }
  static const ActionCase<DispatchedShot> kRows[];
  int behaved = 0;
};
// The single row covers both 800 and 801.
const ActionCase<DispatchedShot> DispatchedShot::kRows[] = {{800, 801, &DispatchedShot::Behave}};
void DispatchedShot::Update() { DispatchProjectile<DispatchedShot>(*this, kRows); }

TEST_F(CommonObjectsTest, ClassTablesRunTheirRowAnimateOthersAndEndAtTheWrap) {
  DispatchedShot shot(&pair.p1);
  // With one frame of one tick, the first advance wraps, so AdvanceOrEnd kills it on its first
  // run.
  shot.SetAction(801);  // one frame of one tick
  pair.p2.freezeTimePrevious = 1;
  shot.Update();
  EXPECT_EQ(shot.behaved, 0);
  pair.p2.freezeTimePrevious = 0;
  shot.Update();
  EXPECT_EQ(shot.behaved, 1);
  EXPECT_EQ(shot.patternFrame, nullptr);  // wrapped: killed

  DispatchedShot other(&pair.p1);
  other.SetAction(802);  // three frames of one tick, no row of its own
  // Without a row, six updates of three one-tick frames wrap twice back to frame 0, and the object
  // lives on.
  for (int i = 0; i < 6; ++i) other.Update();
  EXPECT_EQ(other.behaved, 0);
  EXPECT_NE(other.patternFrame, nullptr);
  EXPECT_EQ(other.frameIndex, 0);
}

TEST_F(CommonObjectsTest, AnObjectBreaksOnlyWhileTheOwnerIsHitWithinItsFirstFrames) {
  struct Case {
    int16_t ownerAction;
    int16_t frame;
    bool breaks;
  };
  // The break holds for owner actions 50 to 149 and frames up to lastFrame 1. On a break the layer
  // holds the shot plus its three sparks, which makes four.
  const Case cases[] = {{50, 0, true}, {149, 1, true}, {50, 2, false}, {150, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    pair.p1.projectiles->Clear();
    pair.p1.SetAction(c.ownerAction);
    Projectile& shot = Spawn(802);
    shot.SetFrame(c.frame);
    EXPECT_EQ(shot.BreakIfOwnerHit({.count = 3, .lastFrame = 1}), c.breaks) << c.ownerAction << " " << c.frame;
    EXPECT_EQ(shot.patternFrame == nullptr, c.breaks);
    EXPECT_EQ(LayerActions(1).size(), c.breaks ? 4u : 1u);
  }
}

}  // namespace
