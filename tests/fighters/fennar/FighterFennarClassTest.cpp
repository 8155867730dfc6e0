#include <gtest/gtest.h>

#include <vector>

#include "FennarDuel.h"
#include "support/MissingPatternCheck.h"
#include "support/MovementChecks.h"
#include "support/ReactionChecks.h"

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

// The guard flash 830: one per guard, 57 in front at the guard's height,
// with the spawn render as the last move left it.
TEST(FighterFennarClass, OneGuardFlashPerGuard) {
  testsupport::ExpectOneGuardFlashPerGuard<Duel, Fennar>(
      830, &Fennar::guardEffectShown,
      [](Fennar& f) {
        f.spawnRender.scaleX = 3.0f;
        f.spawnRender.alpha = 10;
      },
      [](const Fennar& f, const Projectile& flash) {
        EXPECT_EQ(flash.renderBlockOn, 1);
        EXPECT_EQ(flash.renderBlock.scaleX, 3.0f);
        EXPECT_EQ(f.spawnRender.alpha, 10);
      });
}

// It comes out on a guard's first update only; that update frees the latch
// for the next hit, but for the guards of level 3 (153, 157), which have no
// update of their own.
TEST(FighterFennarClass, TheGuardsFirstUpdateFreesTheFlash) {
  struct Case {
    int16_t action;
    bool freesLatch;
  };
  for (const Case& c : {Case{150, true}, Case{153, false}, Case{154, true}, Case{157, false}, Case{158, true}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Fennar& f = duel.p1;
    f.SetAction(c.action);
    f.UpdateAfterMove();
    // Past its first update the guard shows no more, but the next hit does.
    f.UpdateAction();
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(830), 1);
    f.SetAction(c.action);
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(830), c.freesLatch ? 2 : 1);
  }
}

// Pattern data without its own actions and objects (those from 200 on but
// the declarations), or with a single frame of each, never breaks a move of
// its own: each ends or keeps a frame bound, and its objects with it.
TEST(FighterFennarClass, MissingActionsOrFramesNeverBreakItsMoves) {
  testsupport::ExpectMovesSurviveMissingPattern<Duel>(FennarPatternActions());
}

// Standing still ends a dash's momentum; moving keeps it.
TEST(FighterFennarClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

}  // namespace
