/*
 * Exercises the fighter's per-frame action words on StyledFighter pairs. The tests cover table
 * dispatch, event timing after a jump back, gravity and landing, speed brakes, projectile offsets,
 * the guard flash, the distance timer and dash momentum. Each test opens a FighterTestScope and
 * builds fresh fighters. It drives them with SetAction, UpdateAction or the single word under
 * test, then compares fields against table rows.
 */
#include <gtest/gtest.h>

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"
#include "support/TestFighter.h"
#include "tests/battle/fighter/StyledFighter.h"

namespace {

using styled::StyledFighter;
using styled::StyledPair;
using testsupport::FighterTestScope;

// A class whose table holds one case of its own before the shared reactions.
class TableFighter : public StyledFighter {
 public:
  // onUpdateAction receives the base TestFighter, so the lambda casts back to TableFighter before
  // dispatching on its own case table.
  explicit TableFighter(int8_t newSide) : StyledFighter(newSide, styled::kFirstClass) {
    onUpdateAction = [](TestFighter& f) {
      // Each row pairs an inclusive action range with the member to run for it, and the rows are
      // tried in order.
      static constexpr ActionCase<TableFighter> kCases[] = {
          {300, 300, &TableFighter::OwnCase},
          {140, 140, &TableFighter::OwnCase},  // before the shared range: it wins
          {50, 199, &Fighter::UpdateCommonReaction},
      };
      DispatchAction<TableFighter>(static_cast<TableFighter&>(f), kCases);
    };
  }
  void OwnCase() { ++ownCases; }
  int ownCases = 0;
};

TEST(FighterActionDispatch, HeldActionsStandStillAndUnlistedOnesPlayOnceThenStand) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    int16_t action;
    int16_t hitStop;
    int16_t opponentFreeze;
    int ownCases;
    int16_t tickAfter;
  };
  // The first two rows reach OwnCase once. The last three hold the fighter with a hit-stop of 2 or
  // -1 or an opponent freeze of 1, so OwnCase never runs. In every row the action, tick and frame
  // index stay where SetAction left them.
  const Case cases[] = {
      {"own case", 300, 0, 0, 1, 0},
      {"own case ahead of the shared range", 140, 0, 0, 1, 0},
      {"in hit-stop", 300, 2, 0, 0, 0},
      {"opponent's freeze", 300, 0, 1, 0, 0},
      {"a negative hit-stop holds as well", 300, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFighter p1(0);
    TableFighter p2(1);
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
    p1.SetAction(c.action);
    p1.hitStop = c.hitStop;
    // Only the opponent's previous freeze value is set; the test expects it to hold p1 just as
    // p1's own hit-stop does.
    p2.freezeTimePrevious = c.opponentFreeze;
    p1.UpdateAction();
    EXPECT_EQ(p1.ownCases, c.ownCases);
    EXPECT_EQ(p1.action, c.action);
    EXPECT_EQ(p1.tick, c.tickAfter);
    EXPECT_EQ(p1.frameIndex, 0);
  }
  // 153 has no case: its 30 frames play once, then the fighter stands.
  TableFighter p1(0);
  TableFighter p2(1);
  p1.SetOpponent(&p2);
  p1.SetAction(153);
  EXPECT_EQ(p1.RunWhile(153), 30);
  EXPECT_EQ(p1.action, ACTION_STAND);
}

TEST(FighterActionWords, AnEventAfterAJumpBackFiresOnlyForTheFrameStartWord) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    bool afterStep;
    bool afterSetFrame;
  };
  // The first class fires event 1 only when a frame step reaches it. The second also fires it when
  // SetFrame jumps back to frame 1. Event 2 is expected to be unset in both.
  for (const Case c : {Case{&styled::kFirstClass, true, false}, Case{&styled::kSecondClass, true, true}}) {
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.SetAction(300);
    f.AdvanceFrame();
    EXPECT_EQ(f.AtEvent(1), c.afterStep);
    EXPECT_FALSE(f.AtEvent(2));
    f.SetFrame(1);
    EXPECT_EQ(f.AtEvent(1), c.afterSetFrame);
  }
}

TEST(FighterActionWords, MotionWords) {
  FighterTestScope scope;
  StyledPair pair(styled::kFirstClass);
  StyledFighter& f = pair.p1;
  // The landing test looks one frame ahead.
  struct Fall {
    float y, speedY, gravity;
    bool lands;
  };
  // Each call lowers speedY by gravity, and landing is tested on y plus the new speed. For y 3 and
  // speed -2, the new speed is -2.4 and y would be 0.6, still airborne. For speed -2.6, the new
  // speed is -3.0 and y would be 0, so the fighter lands. A fighter already at 0 with no motion
  // also counts as landed.
  for (const Fall c : {Fall{3.0f, -2.0f, 0.4f, false}, Fall{3.0f, -2.6f, 0.4f, true}, Fall{0.0f, 0.0f, 0.0f, true}}) {
    f.y = c.y;
    f.speedY = c.speedY;
    f.gravity = c.gravity;
    EXPECT_EQ(f.GravityStep(), c.lands) << c.speedY;
    EXPECT_EQ(f.speedY, c.speedY - c.gravity);
  }
  // Landing from action 9 is expected to switch to action 10 and zero the height, the horizontal
  // speed and gravity.
  f.SetAction(9);
  f.y = 12.0f;
  f.speedX = 3.0f;
  f.LandTo10();
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(f.gravity, 0.0f);

  struct Slow {
    float speed, back, forward;
  };
  // Rows give the speed, the result after DecelerateBack(0.6) and the result after
  // DecelerateForward(0.6). Back only slows negative speed and stops at zero: -1 becomes -0.4 and
  // -0.5 becomes 0. Forward only slows positive speed: 1 becomes 0.4 and 0.3 becomes 0 rather than
  // -0.3.
  for (const Slow c : {Slow{-1.0f, -0.4f, -1.0f}, Slow{-0.5f, 0.0f, -0.5f}, Slow{1.0f, 1.0f, 0.4f},
                       Slow{0.3f, 0.3f, 0.0f}, Slow{0.0f, 0.0f, 0.0f}}) {
    f.speedX = c.speed;
    f.DecelerateBack(0.6f);
    EXPECT_FLOAT_EQ(f.speedX, c.back) << c.speed;
    f.speedX = c.speed;
    f.DecelerateForward(0.6f);
    EXPECT_FLOAT_EQ(f.speedX, c.forward) << c.speed;
  }

  // A dash's speed bleeds off by 0.5 a frame; without the momentum the
  // fighter stops at once.
  f.dashMomentum = 1;
  f.speedX = 1.2f;
  f.SlideBrake();
  EXPECT_FLOAT_EQ(f.speedX, 0.7f);
  f.SlideBrake();
  EXPECT_FLOAT_EQ(f.speedX, 0.2f);
  // The third brake starts at 0.2, below the 0.5 step, so the speed is expected to stop at zero
  // and the momentum to clear.
  f.SlideBrake();
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(f.dashMomentum, 0);
  // Momentum is now 0, so a speed of -3 stops in one call, and gravity is cleared as well.
  f.speedX = -3.0f;
  f.gravity = 1.0f;
  f.SlideBrake();
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(f.gravity, 0.0f);

  // DashTrail is expected to set a three-frame afterimage.
  f.DashTrail();
  EXPECT_EQ(f.afterimageTime, 3);
}

TEST(FighterActionWords, SpawnsAtAnOffsetInFrontOfTheFighter) {
  FighterTestScope scope;
  StyledPair pair(styled::kFirstClass);
  struct Case {
    int8_t facing;
    int8_t spawnFacing;
    float x;
    int8_t facingGot;
  };
  for (const Case c : {Case{1, 0, 580.0f, 1}, Case{-1, 0, 380.0f, -1}, Case{-1, 1, 380.0f, 1}}) {
    StyledFighter& f = pair.p1;
    // The list is cleared each row, so Spawned counts only this row's shot.
    f.projectiles->Clear();
    f.x = 480.0f;
    f.y = 20.0f;
    f.facing = c.facing;
    // The 100 offset goes ahead along the facing: right gives 480 + 100 = 580 and left gives 380.
    // The 30 offset lifts y from 20 to 50. A spawnFacing of 1 makes the left-facing row's shot
    // face right.
    Projectile* shot = f.SpawnProjectileAt(996, 100.0f, 30.0f, 2, c.spawnFacing);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->x, c.x);
    EXPECT_EQ(shot->y, 50.0f);
    EXPECT_EQ(shot->facing, c.facingGot);
    EXPECT_EQ(f.Spawned(996, 2), 1);
  }
}

TEST(FighterAfterMove, TheGuardFlashShowsOncePerGuardAtTheGuardsHeight) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    const FighterStyle* style;
    int16_t action;
    bool atFirstUpdate;
    int16_t latch;
    int flashes;
    float x, y;
    float scaleX;  // spawnRender afterwards
  };
  // The fighter stands at (480, 10) facing right.
  const Case cases[] = {
      {"standing", &styled::kFirstClass, 152, false, 0, 1, 537.0f, 104.0f, 0.75f},
      {"crouching", &styled::kFirstClass, 155, false, 0, 1, 537.0f, 70.0f, 0.75f},
      {"in the air", &styled::kFirstClass, 158, false, 0, 1, 537.0f, 110.0f, 0.75f},
      {"latched", &styled::kFirstClass, 152, false, 1, 0, 0, 0, 1.0f},
      {"not a guard", &styled::kFirstClass, 159, false, 0, 0, 0, 0, 1.0f},
      {"first update only: standing", &styled::kSecondClass, 150, true, 0, 1, 510.0f, 104.0f, 1.0f},
      {"first update only: crouching", &styled::kSecondClass, 154, true, 0, 1, 550.0f, 70.0f, 1.0f},
      {"first update only: later", &styled::kSecondClass, 150, false, 0, 0, 0, 0, 1.0f},
  };
  // With the fighter at (480, 10), the first class flashes at x 537, at height 104, 70 or 110 for
  // standing, crouching and air guards, and scales spawnRender to 0.75. The second class flashes
  // only on the action's first update, at 510 or 550, and leaves the scale at 1. A preset latch or
  // the non-guard action 159 spawns nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.y = 10.0f;
    f.SetAction(c.action);
    // Stepping one frame moves past the first update, which is how the "later" row shows the
    // second class's flash belongs to that update alone.
    if (!c.atFirstUpdate) f.AdvanceFrame();
    f.guardFlashShown = c.latch;
    f.spawnRender.scaleX = 1.0f;
    f.UpdateGuardFlash();
    f.UpdateGuardFlash();  // the latch holds the second
    const int16_t flashAction = c.style->guardFlash.action;
    ASSERT_EQ(f.Spawned(flashAction), c.flashes);
    EXPECT_EQ(f.spawnRender.scaleX, c.scaleX);
    if (c.flashes == 0) continue;
    EXPECT_EQ(f.guardFlashShown, 1);
    const Projectile& flash = *f.projectiles->layers[1].front();
    EXPECT_EQ(flash.x, c.x);
    EXPECT_EQ(flash.y, c.y);
    EXPECT_EQ(flash.renderBlockOn, 1);
    EXPECT_EQ(flash.renderBlock.rotationY, 50.0f);
  }
  // A style that leaves spawnRender as the last move left it, and one that
  // spawns without it.
  FighterStyle keeps = styled::kSecondClass;
  // A zero renderScale is expected to leave spawnRender untouched, so rotationY keeps 7. With
  // withRenderBlock off, the flash spawns without a render block.
  keeps.guardFlash.renderScale = 0.0f;
  keeps.guardFlash.withRenderBlock = false;
  StyledPair pair(keeps);
  pair.p1.spawnRender.rotationY = 7.0f;
  pair.p1.SetAction(158);
  pair.p1.UpdateGuardFlash();
  EXPECT_EQ(pair.p1.spawnRender.rotationY, 7.0f);
  ASSERT_EQ(pair.p1.Spawned(817), 1);
  EXPECT_EQ(pair.p1.projectiles->layers[1].front()->renderBlockOn, 0);
}

TEST(FighterAfterMove, TheDistanceTimerAndTheDashMomentum) {
  FighterTestScope scope;
  StyledPair pair(styled::kFirstClass);
  struct Case {
    float apart;
    int16_t before;
    int16_t after;
  };
  // Rows give the gap between fighters, the timer before and the timer after; only the size of the
  // gap matters. Up to 320 the timer resets to 0, and past 320 it counts up by one (12 to 13, 0 to
  // 1). It stays at 60 once there, and the 540.5 gap sets it straight from 0 to 60.
  const Case cases[] = {{320.0f, 12, 0}, {320.5f, 12, 13}, {-400.0f, 60, 60}, {540.0f, 0, 1}, {-540.5f, 0, 60},
                        {100.0f, 60, 0}};
  for (const Case& c : cases) {
    pair.p1.x = 500.0f + c.apart;
    pair.p2.x = 500.0f;
    int16_t timer = c.before;
    pair.p1.UpdateDistanceTimer(timer);
    EXPECT_EQ(timer, c.after) << c.apart;
  }
  struct Momentum {
    float speedX;
    int8_t before, after;
  };
  // Only an exact zero speed clears a positive momentum; 0.01 or -0.5 keeps it. A momentum of -1
  // survives even at rest.
  for (const Momentum c : {Momentum{0.0f, 1, 0}, Momentum{0.01f, 1, 1}, Momentum{-0.5f, 1, 1}, Momentum{0.0f, -1, -1}}) {
    pair.p1.speedX = c.speedX;
    pair.p1.dashMomentum = c.before;
    pair.p1.ClearDashMomentumAtRest();
    EXPECT_EQ(pair.p1.dashMomentum, c.after) << c.speedX;
  }
}

}  // namespace
