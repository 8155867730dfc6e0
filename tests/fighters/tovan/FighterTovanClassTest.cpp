#include <gtest/gtest.h>

#include <vector>

#include "TovanDuel.h"
#include "battle/fighter/FighterFactory.h"
#include "fighters/tovan/ProjectileTovan.h"
#include "support/FightFrame.h"
#include "support/MovementChecks.h"

namespace {

using namespace tovantest;

// Its keys and counts are checked with every built character's.
TEST(FighterTovanClass, FactoryRow) {
  EXPECT_FALSE(IsFighterBuilt(-1));
  EXPECT_FALSE(IsFighterBuilt(kCharacterCount));
  std::unique_ptr<Fighter> made = CreateFighter(0);
  auto* tovan = dynamic_cast<FighterTovan*>(made.get());
  ASSERT_NE(tovan, nullptr);
  // The objects it makes are its own class's, which knows its fields.
  EXPECT_EQ(tovan->characterId, FighterTovan::kCharacterId);
  EXPECT_EQ(ProjectileTovan(tovan).OwnerAs<FighterTovan>(), tovan);
}

// After play the round reset leaves the class as a fresh one, but for the
// story overlay, which the stage set-up placed.
TEST(FighterTovanClass, RoundResetAfterPlay) {
  Duel duel(700.0f);
  Tovan& f = duel.p1;
  for (uint8_t input : {D, static_cast<uint8_t>(D | F), F, static_cast<uint8_t>(F | A)}) duel.Frame(input);
  for (int i = 0; i < 20; ++i) duel.Frame(A);
  f.actionCounter2 = 3;
  f.sparkCount = 12;
  f.guardFlashShown = f.hitEffectShown = f.largeOrbActive = 1;
  f.orbitAngle = 90;
  f.orbitRadius = 40;
  f.satelliteMode = 2;
  f.cpuPlan = 4;
  f.cpuTimer = 9;
  f.cpuCardDelay = 33;
  f.storyScene.timer = 50;
  f.storyScene.titleHold = 70;
  f.storyScene.overlayX[2] = 320.0f;
  f.storyScene.overlayAlpha[1] = 200;
  f.ResetForRound();

  Tovan fresh(0);
  EXPECT_EQ(f.action, fresh.action);
  EXPECT_EQ(f.x, fresh.x);
  EXPECT_EQ(f.spirit, fresh.spirit);
  for (int16_t value : {f.actionCounter, f.actionCounter2, f.sparkCount, f.guardFlashShown, f.hitEffectShown,
                        f.largeOrbActive, f.orbitAngle, f.orbitRadius, f.satelliteMode, f.apartTime, f.cpuPlan,
                        f.cpuTimer, f.cpuCardDelay, f.storyScene.timer, f.storyScene.titleHold})
    EXPECT_EQ(value, 0);
  EXPECT_TRUE(f.projectiles->layers[1].empty());
  EXPECT_EQ(f.storyScene.overlayX[2], 320.0f);
  EXPECT_EQ(f.storyScene.overlayAlpha[1], 200);
}

TEST(FighterTovanClass, DistanceTimer) {
  struct Case {
    float apart;
    int16_t before;
    int16_t after;
  };
  const Case cases[] = {{320.0f, 30, 0}, {320.5f, 30, 31}, {-320.5f, 59, 60}, {400.0f, 60, 60},
                        {540.0f, 10, 11}, {540.5f, 10, 60}, {-600.0f, 0, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apart);
    Duel duel;
    duel.p2.x = duel.p1.x + c.apart;
    duel.p1.apartTime = c.before;
    duel.p1.UpdateAfterMove();
    EXPECT_EQ(duel.p1.apartTime, c.after);
  }
}

TEST(FighterTovanClass, DashMomentumLastsWhileMoving) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

// One flash per guard, in front at the height of the first guard action; a
// mirror match keeps the two fighters' latches apart.
TEST(FighterTovanClass, GuardFlash) {
  Duel duel;
  Tovan& f = duel.p1;
  Tovan& other = duel.p2;
  f.SetAction(150);
  other.SetAction(158);
  other.y = 50.0f;
  f.UpdateAfterMove();
  other.UpdateAfterMove();
  f.SetAction(155);
  f.UpdateAfterMove();
  ASSERT_EQ(f.Spawned(998), 1);
  EXPECT_EQ(other.Spawned(998), 1);
  const Projectile& flash = *f.projectiles->layers[1].front();
  EXPECT_EQ(flash.x, f.x + 57.0f);
  EXPECT_EQ(flash.y, 94.0f);
  EXPECT_EQ(flash.renderBlock.scaleX, 0.75f);
  EXPECT_EQ(flash.renderBlock.rotationY, 50.0f);
  EXPECT_EQ(other.projectiles->layers[1].front()->y, 150.0f);
  // Guards beyond 158 show none.
  Duel later;
  later.p1.SetAction(160);
  later.p1.UpdateAfterMove();
  EXPECT_EQ(later.p1.Spawned(998), 0);
}

// Pattern data that lacks actions or frames the action code names.
TEST(FighterTovanClass, MissingActionsAndFramesNeverCrash) {
  std::vector<PatternFileAction> oneFrameEach;
  for (uint32_t n = 0; n < 1000; ++n) oneFrameEach.push_back(testsupport::TestAction(n, 1, 2, STATE_CANCELLABLE));
  const std::vector<std::vector<PatternFileAction>> patterns = {{}, oneFrameEach};
  const std::vector<uint8_t> moves[] = {
      {D, D | F, F, F | A}, {D, D | B, B, B | Bt}, {F, D, D | F, D | F | A}, {B, D, D | B, D | B | A},
      {D, N, D, D | C},     {N, F, N, F},          {N, D, U | F},            {A, Bt, C, D | A, F | Bt, Dt | F}};
  for (size_t p = 0; p < patterns.size(); ++p) {
    SCOPED_TRACE(p);
    Duel duel(500.0f);
    for (Tovan* f : {&duel.p1, &duel.p2}) {
      f->UnbindPattern();
      f->actions = testsupport::TestPatternTable(patterns[p]);
      f->ResetForRound();
    }
    duel.p2.x = 980.0f;
    // Without a current action no move starts; with one frame each they do.
    duel.Play(moves[0], 60);
    EXPECT_EQ(duel.actions.front() == 604, p == 1);
    for (const auto& script : moves) duel.Play(script, 60);
    for (int16_t action : {70, 74, 88, 97, 200, 202, 205, 500, 503, 506, 600, 795}) {
      duel.p1.SetAction(action);
      duel.p1.y = 100.0f;
      duel.Play({}, 60);
    }
  }
}

}  // namespace
