#include <gtest/gtest.h>

#include <deque>

#include "GaddoDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "support/MovementChecks.h"
#include "support/MissingPatternCheck.h"

namespace {

using namespace gaddotest;

// The round reset clears his fields before the base's and the scene timers
// after; the HUD a card hid comes back. The story overlay stays.
TEST(FighterGaddoClass, RoundReset) {
  Duel duel;
  Gaddo& f = duel.p1;
  f.sparkCount = 30;
  f.actionCounter0 = f.actionCounter1 = f.actionCounter2 = f.actionCounter3 = f.actionCounter4 = 7;
  f.drainTimer = 200;
  f.spiritBurn = 900;
  f.targetX = f.targetY = 5;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 3;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[1] = 200;
  g_upperHudAlpha = 0;
  g_lowerHudAlpha = 10;
  f.ResetForRound();
  EXPECT_EQ(f.sparkCount, 0);
  EXPECT_EQ(f.actionCounter0 | f.actionCounter1 | f.actionCounter2 | f.actionCounter3 | f.actionCounter4, 0);
  EXPECT_EQ(f.drainTimer | f.spiritBurn | f.targetX | f.targetY, 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[1], 200);
  EXPECT_EQ(g_upperHudAlpha, 255);
  EXPECT_EQ(g_lowerHudAlpha, 255);
}

TEST(FighterGaddoClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

// One frame of the spirit drain and the giant's burn, from the case's start;
// the sparks are left to a test of their own.
TEST(FighterGaddoClass, DrainAndBurn) {
  struct Case {
    const char* name;
    int8_t roundsLeft;
    int16_t drain, spirit, breakTime, burn;
    int16_t opponentHealth, cardTimer;
    // After one frame.
    int16_t spiritAfter, breakAfter, burnAfter, opponentSpiritAfter;
  };
  const Case cases[] = {
      {"drain, two rounds left", 2, 10, 500, 0, 0, 10000, 0, 500, 0, 0, 997},
      {"drain, one round left", 1, 10, 500, 0, 0, 10000, 0, 503, 0, 0, 997},
      {"drain at 998", 1, 10, 998, 0, 0, 10000, 0, 1000, 0, 0, 997},
      // With one round left a break shortens by 3 and the burn waits.
      {"drain during a break", 1, 10, 0, 300, 900, 10000, 500, 0, 297, 900, 997},
      {"drain ends a short break", 1, 10, 0, 3, 900, 10000, 500, 1000, 0, 900, 997},
      {"drain, break, two rounds left", 2, 10, 0, 300, 0, 10000, 500, 0, 300, 0, 997},
      {"burn", 2, 0, 500, 0, 900, 10000, 500, 496, 0, 900, 1000},
      // The burn never breaks the gauge: it leaves 1 and ends.
      {"burn at 4", 2, 0, 4, 0, 900, 10000, 500, 1, 0, 0, 1000},
      {"burn at 1", 2, 0, 1, 0, 900, 10000, 500, 1, 0, 0, 1000},
      {"burn, opponent down", 2, 0, 500, 0, 900, 0, 500, 496, 0, 0, 1000},
      {"burn, card over", 2, 0, 500, 0, 900, 10000, 0, 496, 0, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Gaddo& f = duel.p1;
    f.roundsLeft = c.roundsLeft;
    f.drainTimer = c.drain;
    f.spirit = c.spirit;
    f.spiritBreakTime = c.breakTime;
    f.spiritBurn = c.burn;
    f.cardTimer = c.cardTimer;
    duel.p2.health = c.opponentHealth;
    duel.p2.spirit = 1000;
    f.UpdateAfterMove();
    EXPECT_EQ(f.spirit, c.spiritAfter);
    EXPECT_EQ(f.spiritBreakTime, c.breakAfter);
    EXPECT_EQ(f.spiritBurn, c.burnAfter);
    EXPECT_EQ(duel.p2.spirit, c.opponentSpiritAfter);
    EXPECT_EQ(f.drainTimer, c.drain > 0 ? c.drain - 1 : 0);
  }
}

// Over the whole drain the opponent pays 3 a frame. Each frame draws the
// chance of a spark first; a quarter of them put one out near the
// opponent's middle, on two more draws: rising with two rounds left, homing
// on him with one.
TEST(FighterGaddoClass, DrainSparks) {
  for (int8_t rounds : {2, 1}) {
    SCOPED_TRACE(int{rounds});
    Duel duel;
    Gaddo& f = duel.p1;
    Gaddo& o = duel.p2;
    // The frames that put a spark out, as the stream's draws decide them.
    const std::deque<uint16_t> stream = g_replayRecorder.randoms;
    int expected = 0;
    for (size_t k = 0, frame = 0; frame < 450; ++frame) {
      if (stream[k++] * 100 / 32768 < 25) {
        ++expected;
        k += 2;
      }
    }
    f.roundsLeft = rounds;
    f.drainTimer = 450;
    o.y = 30.0f;
    int frames = 0;
    for (; f.drainTimer > 0; ++frames) {
      o.spirit = 1000;
      f.UpdateAfterMove();
      EXPECT_EQ(o.spirit, 997);
    }
    EXPECT_EQ(frames, 450);
    const int16_t spark = rounds == 2 ? 822 : 823;
    EXPECT_EQ(f.Spawned(spark), expected);
    EXPECT_EQ(f.Spawned(rounds == 2 ? 823 : 822), 0);
    EXPECT_EQ(duel.Draws(), 450 + 2 * expected);
    for (const Projectile* p : f.SpawnedOf(spark)) {
      EXPECT_GE(p->y, o.y + 40.0f);
      EXPECT_LT(p->y, o.y + 140.0f);
      EXPECT_GT(p->x, o.x - 20.0f);
      EXPECT_LE(p->x, o.x + 20.0f);
      EXPECT_EQ(p->facing, f.facing);
    }
    // At the chance's edge: a draw of 24 (of 100) puts one out, its height
    // and place drawn next; 25 does not.
    f.projectiles->Clear();
    g_replayRecorder.randoms = {8191, 0, 32767, 8192};
    f.drainTimer = 2;
    f.UpdateAfterMove();
    f.UpdateAfterMove();
    EXPECT_TRUE(g_replayRecorder.randoms.empty());
    const std::vector<const Projectile*> edge = f.SpawnedOf(spark);
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_EQ(edge[0]->y, o.y + 40.0f);
    EXPECT_EQ(edge[0]->x, o.x + 20.0f - 39.0f);
  }
}

// Nothing of his action moves while his hit-stop or the opponent's freeze
// holds it, not even the run's repeat counter.
TEST(FighterGaddoClass, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&Gaddo::actionCounter0);
}

// Pattern data without his own actions and objects, or with a single frame
// of each, never breaks a move of his.
TEST(FighterGaddoClass, MissingActionsOrFramesNeverBreakHisMoves) {
  testsupport::ExpectMovesSurviveMissingPattern<Duel>(GaddoPatternActions());
}

}  // namespace
