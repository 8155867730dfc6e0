#include <gtest/gtest.h>

#include <vector>

#include "LotrinDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace lotrintest;

// The round reset clears its counters, its latch, its spark count and the
// computer's state, and the story scene's timers, but keeps the overlay.
TEST(FighterLotrinClass, RoundResetClearsItsFieldsButTheOverlay) {
  Duel duel;
  Lotrin& f = duel.p1;
  f.actionCounter0 = f.actionCounter1 = 7;
  f.guardEffectActive = 1;
  f.sparkCount = 30;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[3] = 200;
  f.storyScene.overlayX[1] = 12.0f;
  f.ResetForRound();
  EXPECT_EQ(f.actionCounter0 | f.actionCounter1 | f.guardEffectActive | f.sparkCount, 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[3], 200);
  EXPECT_EQ(f.storyScene.overlayX[1], 12.0f);
}

// A guard shows one flash, in front of the guard's height; however long the
// guard, no second one comes until the flash, once the guard is over, has
// freed the latch. Then the next guard shows its own.
TEST(FighterLotrinClass, OneGuardFlashAGuardAtTheGuardsHeight) {
  struct Case {
    int16_t guard;
    float height;
  };
  const Case cases[] = {{150, 94.0f}, {153, 94.0f}, {154, 60.0f}, {157, 60.0f}, {158, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guard);
    Duel duel(320.0f, false);
    Lotrin& f = duel.p1;
    f.y = c.guard == 158 ? 100.0f : 0.0f;
    f.SetAction(c.guard);
    f.UpdateAfterMove();
    const std::vector<const Projectile*> flashes = f.SpawnedOf(998);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->x, f.x + 57.0f);
    EXPECT_EQ(flashes[0]->y, f.y + c.height);
    EXPECT_EQ(flashes[0]->renderBlock.scaleX, 0.75f);
    EXPECT_EQ(flashes[0]->renderBlock.rotationY, 50.0f);
    for (int held = 0; held < 30; ++held) {
      f.UpdateAfterMove();
      f.projectiles->Update();
    }
    EXPECT_EQ(f.Spawned(998), 1) << "one flash for the whole guard";
    // The guard ends: the flash frees the latch and fades out.
    f.SetAction(0);
    f.projectiles->Update();
    EXPECT_EQ(f.guardEffectActive, 0);
    f.SetAction(c.guard);
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(998), 2) << "the next guard's flash";
  }
  Duel duel;
  duel.p1.SetAction(159);
  duel.p1.UpdateAfterMove();
  EXPECT_EQ(duel.p1.Spawned(998), 0) << "159 and on show none";
}

TEST(FighterLotrinClass, DashMomentumEndsOnlyAtAStandstill) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

TEST(FighterLotrinClass, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&Lotrin::actionCounter0);
}

// Pattern data without its own actions and objects (those from 200 on but
// the declarations), or with a single frame of each, never breaks a move of
// its: each ends or keeps a frame bound, and its objects with it.
TEST(FighterLotrinClass, MissingActionsOrFramesNeverBreakItsMoves) {
  auto isItsOwn = [](uint32_t number) { return number >= 200 && number != 795; };
  std::vector<PatternFileAction> missing, single;
  std::vector<int16_t> moves;
  for (PatternFileAction action : LotrinPatternActions()) {
    if (isItsOwn(action.number) && action.number < 800) moves.push_back(static_cast<int16_t>(action.number));
    if (!isItsOwn(action.number)) missing.push_back(action);
    if (isItsOwn(action.number)) action.frames.resize(1);
    single.push_back(action);
  }
  for (const auto* table : {&missing, &single}) {
    for (int16_t move : moves) {
      SCOPED_TRACE(move);
      Duel duel(320.0f, false);
      ReplacePattern(duel.p1, *table);
      duel.p1.cardTimer = 5000;
      duel.p1.spirit = 1000;
      duel.p1.cardBehaviour[2] = 4;
      duel.p1.y = move >= 200 && move <= 210 ? 0.0f : 150.0f;
      duel.p1.SetAction(move);
      for (int i = 0; i < 300; ++i) duel.Frame(i % 3 == 0 ? Dt : N);
      EXPECT_NE(duel.p1.frame, nullptr);
    }
  }
}

}  // namespace
