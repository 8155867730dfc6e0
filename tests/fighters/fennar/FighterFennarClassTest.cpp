#include <gtest/gtest.h>

#include <vector>

#include "FennarDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace fennartest;

// The round reset clears the class's fields, the orb count and the scene's
// timers; the story overlay stays.
TEST(FighterFennarClass, RoundReset) {
  Duel duel;
  Fennar& f = duel.p1;
  f.moveCounter = f.moveCounter2 = f.moveCounter3 = f.moveCounter4 = f.moveCounter5 = 7;
  f.guardEffectShown = f.downEffectActive = f.chaserActive = f.bouncerActive = 1;
  f.orbitAngle = f.orbitRadius = f.orbitPhase = f.orbitCentreX = f.orbitCentreY = 9;
  f.absorbedCount = 10;
  f.sparkCount = 30;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[2] = 200;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.ResetForRound();
  EXPECT_EQ(f.moveCounter | f.moveCounter2 | f.moveCounter3 | f.moveCounter4 | f.moveCounter5, 0);
  EXPECT_EQ(f.guardEffectShown | f.downEffectActive | f.chaserActive | f.bouncerActive, 0);
  EXPECT_EQ(f.orbitAngle | f.orbitRadius | f.orbitPhase | f.orbitCentreX | f.orbitCentreY, 0);
  EXPECT_EQ(f.absorbedCount | f.sparkCount, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[2], 200);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
}

// The orbit turns 2 a frame from -180 to 178 and round again, and stands
// still while its own freeze holds the opponent.
TEST(FighterFennarClass, OrbitAngleTurnsAndWraps) {
  Duel duel;
  Fennar& f = duel.p1;
  f.orbitAngle = 176;
  std::vector<int16_t> angles;
  for (int i = 0; i < 3; ++i) {
    f.UpdateAfterMove();
    angles.push_back(f.orbitAngle);
  }
  EXPECT_EQ(angles, (std::vector<int16_t>{178, -180, -178}));
  f.freezeTime = 3;
  f.UpdateAfterMove();
  EXPECT_EQ(f.orbitAngle, -178);
}

// The guard flash comes out on a guard's first update only, 57 in front at
// the guard's height, with the spawn render as the last move left it; the
// guard's first update frees the latch for the next one, so each guard hit
// shows exactly one. The guards of level 3 (153, 157) have no update of
// their own and leave the latch as it is.
TEST(FighterFennarClass, GuardFlashOncePerGuard) {
  struct Case {
    int16_t action;
    bool spawns;
    float height;
    bool freesLatch;
  };
  const Case cases[] = {{150, true, 94.0f, true},   {153, true, 94.0f, false}, {154, true, 60.0f, true},
                        {157, true, 60.0f, false},  {158, true, 100.0f, true}, {159, false, 0.0f, false},
                        {167, false, 0.0f, false},  {50, false, 0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Fennar& f = duel.p1;
    f.x = 400.0f;
    f.y = 20.0f;
    f.facing = -1;
    f.spawnRender.scaleX = 3.0f;
    f.spawnRender.alpha = 10;
    f.SetAction(c.action);
    f.UpdateAfterMove();
    f.UpdateAfterMove();
    const std::vector<const Projectile*> flashes = f.SpawnedOf(830);
    ASSERT_EQ(flashes.size(), c.spawns ? 1u : 0u);
    if (!c.spawns) continue;
    EXPECT_EQ(flashes[0]->x, 400.0f - 57.0f);
    EXPECT_EQ(flashes[0]->y, 20.0f + c.height);
    EXPECT_EQ(flashes[0]->facing, -1);
    EXPECT_EQ(flashes[0]->renderBlockOn, 1);
    EXPECT_EQ(flashes[0]->renderBlock.scaleX, 3.0f);
    EXPECT_EQ(f.spawnRender.alpha, 10);
    // A second hit before the guard's first update shows none.
    f.SetAction(c.action);
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(830), 1);
    // Past its first update the guard shows no more, but the next hit does.
    f.UpdateAction();
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(830), 1);
    f.SetAction(c.action);
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(830), c.freesLatch ? 2 : 1);
  }
}

// Standing still ends a dash's momentum; moving keeps it.
TEST(FighterFennarClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

}  // namespace
