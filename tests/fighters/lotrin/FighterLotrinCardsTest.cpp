// Its cards: what each pays, freezes and spawns and how long the rising ones
// hold; the charged card's release of D, the grab's follow-up, the stock move
// and the story computer's declaration.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "LotrinDuel.h"
#include "engine/GameState.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace lotrintest;
using CardRun = testsupport::CardRun<Duel>;

// Each card attack pays 100 of the gauge and 500 spirit and freezes the
// opponent for 40 frames at its flash; the rising cards pass through frames
// 7 to 10 six (700) or fifteen (701) times, releasing their held object at
// frame 5 and at every pass.
TEST(FighterLotrinCards, EachCardPaysFreezesAndPutsOutItsObjects) {
  struct Case {
    int16_t action;
    std::vector<std::pair<int16_t, int>> spawned;
    int passes;  // through frame 7
  };
  const Case cases[] = {
      {700, {{806, 7}}, 6},
      {701, {{840, 16}}, 15},
      {702, {{807, 1}, {808, 1}, {809, 1}}, 1},
      {703, {{841, 1}, {842, 1}, {843, 1}}, 1},
      {704, {{837, 0}}, 1},
      {706, {{848, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardRun run;
    Lotrin& f = run.duel.p1;
    f.SetAction(c.action);
    int passes = 0;
    for (int i = 0; i < 1200 && f.action == c.action; ++i) {
      run.Frame(Dt);
      if (f.action == c.action && f.AtFrameStart(7)) ++passes;
    }
    EXPECT_EQ(f.action, 0) << "it ends standing";
    EXPECT_EQ(run.spent, 500);
    EXPECT_LT(f.skillGauge, 201.0f);
    EXPECT_EQ(run.maxFreeze, 40);
    EXPECT_EQ(passes, c.passes);
    for (const auto& [object, count] : c.spawned) EXPECT_EQ(f.Spawned(object), count) << object;
  }
}

// 703 holds its charge in frames 12 to 26 while D is held; let go, it jumps
// from the first of them straight to 27.
TEST(FighterLotrinCards, TheChargedCardSkipsToItsShotOnceDIsLetGo) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "D held" : "D let go");
    CardRun run;
    Lotrin& f = run.duel.p1;
    f.SetAction(703);
    std::set<int16_t> frames;
    for (int i = 0; i < 600 && f.action == 703; ++i) {
      run.Frame(held ? Dt : N);
      frames.insert(f.frameIndex);
    }
    EXPECT_TRUE(frames.contains(12));
    EXPECT_TRUE(frames.contains(27));
    EXPECT_EQ(frames.contains(13), held);
    EXPECT_EQ(frames.contains(26), held);
  }
}

// 706 turns into 707 at frame 14 only when its grab took hold (a hit, or one
// through armour), throwing its flash; 704 blasts at frame 15 only then.
TEST(FighterLotrinCards, TheGrabsFollowUpOnlyWhenTheyTookHold) {
  struct Case {
    int16_t action, frame;
    int32_t hitResult;
    int16_t after;
    int16_t object;
    int objects;
  };
  const Case cases[] = {{706, 14, HIT_LANDED, 707, 848, 1},   {706, 14, HIT_ARMOURED, 707, 848, 1},
                        {706, 14, HIT_GUARDED, 706, 848, 0},  {706, 14, HIT_NONE, 706, 848, 0},
                        {704, 15, HIT_LANDED, 704, 837, 1},   {704, 15, HIT_GUARDED, 704, 837, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " result " << c.hitResult);
    Duel duel;
    Lotrin& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(c.frame);
    f.hitResult = c.hitResult;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.after);
    EXPECT_EQ(f.Spawned(c.object), c.objects);
  }
}

// 707's slide brakes by 0.75 and may end a little below 0; then it stops.
TEST(FighterLotrinCards, TheFollowUpsSlideStopsAfterCrossingZero) {
  Duel duel;
  Lotrin& f = duel.p1;
  f.SetAction(707);
  f.UpdateAction();
  f.speedX = 0.5f;
  f.UpdateAction();
  EXPECT_EQ(f.speedX, -0.25f);
  f.UpdateAction();
  EXPECT_EQ(f.speedX, 0.0f);
}

TEST(FighterLotrinCards, TheStockMoveRefillsOnAHitAndClearsTheOpponentsSparks) {
  testsupport::ExpectStockMoveRefill<Duel>();
}

// A stock move started without stock still runs and leaves it at -1.
TEST(FighterLotrinCards, AStockMoveWithoutStockLeavesMinusOne) {
  Duel duel;
  duel.p1.stock = 0;
  duel.p1.SetAction(594);
  duel.p1.UpdateAction();
  EXPECT_EQ(duel.p1.stock, -1);
}

// The story computer's declaration, as it ends, puts out for its card of
// behaviour 4 the orbit and a ring of satellites: six 60 degrees apart, or
// from the third difficulty on eight 45 apart; and it starts its card delay
// afresh. Any other card puts out nothing.
TEST(FighterLotrinCards, TheStoryDeclarationReleasesItsSatellitesByDifficulty) {
  struct Case {
    uint8_t difficulty;
    uint8_t behaviour;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {DIFFICULTY_EASY, 4, {0, 60, 120, 180, 240, 300}},
      {DIFFICULTY_NORMAL, 4, {0, 60, 120, 180, 240, 300}},
      {DIFFICULTY_HARD, 4, {0, 45, 90, 135, 180, 225, 270, 315}},
      {DIFFICULTY_EXTREME, 4, {0, 45, 90, 135, 180, 225, 270, 315}},
      {DIFFICULTY_EXTREME, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << int{c.difficulty} << " behaviour " << int{c.behaviour});
    Duel duel;
    Lotrin& f = duel.p1;
    g_difficulty = c.difficulty;
    f.roundsLeft = 1;
    f.cardBehaviour[1] = c.behaviour;
    f.cpuCardDelay = -20;
    f.upright = 0;
    f.SetAction(796);
    for (int i = 0; i < 600 && f.action == 796; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.upright, 1);
    EXPECT_GT(f.cardTimer, 0);
    EXPECT_EQ(f.ParametersA(919), c.angles);
    const bool released = !c.angles.empty();
    EXPECT_EQ(f.Spawned(931), released ? 1 : 0);
    EXPECT_EQ(f.cpuCardDelay, released ? 0 : -20);
    for (const Projectile* satellite : f.SpawnedOf(919)) {
      EXPECT_EQ(satellite->y, f.y + 100.0f);
      EXPECT_EQ(satellite->facing, 1);
      EXPECT_EQ(satellite->SpawnI(1), 0);
    }
  }
}

}  // namespace
