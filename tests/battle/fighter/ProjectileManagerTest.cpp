/*
 * Tests for the projectile manager behind a test fighter, covering spawn, update, removal, drawing
 * and effects. A spawn binds the new projectile to its owner and its first frame, and copies the
 * owner's spawn record and render block. The wrappers differ only in the flags they set. Spawning
 * is refused outside layers 0 to 3, past `kProjectileLimit`, or when the class makes no
 * projectile. `Update` runs the layers in order and removes killed projectiles after each layer's
 * pass. `DrawLayer` selects between stage and screen drawing, `DrawShadows` draws only those that
 * cast a shadow, and a round reset empties every layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileManager.h"
#include "support/BattleFixture.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestProjectile;

// Assumes the layer is not empty and that the test fighter made its projectiles, so its counters
// can be read.
TestProjectile& Newest(TestFighter& fighter, int layer) {
  return static_cast<TestProjectile&>(*fighter.projectiles->layers[layer].back());
}

// The arguments read, in order, as action, x, y, facing, layer 2, screen space, shadow, and render
// block on. `frameCount` of 2 comes from action 800 in the test pattern. `damageScale` starts at 1
// while `playerDamageScale` is copied from the owner.
TEST(ProjectileSpawn, TheNewProjectileIsBoundPlacedAndCarriesTheOwnersRecord) {
  FighterTestScope scope;
  TestFighter fighter;
  fighter.playerDamageScale = 0.75f;
  fighter.SetSpawnF(0, 225.0f);
  fighter.SetSpawnI(3, -7);
  fighter.spawnRender.alpha = 99;
  fighter.spawnRender.scaleX = 0.5f;

  Projectile* shot = fighter.SpawnProjectileEx(800, 300.0f, 40.0f, -1, 2, 1, 1, true);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(fighter.projectiles->layers[2].size(), 1u);
  EXPECT_EQ(shot, fighter.projectiles->layers[2].back().get());
  EXPECT_EQ(shot->owner, &fighter);
  EXPECT_EQ(shot->ownerActions, &fighter.actions);
  EXPECT_EQ(shot->action, 800);
  EXPECT_EQ(shot->patternFrame, fighter.actions[800]->Frame(0));
  EXPECT_EQ(shot->frame, shot->patternFrame);
  EXPECT_EQ(shot->frameCount, 2);
  EXPECT_EQ(shot->x, 300.0f);
  EXPECT_EQ(shot->y, 40.0f);
  EXPECT_EQ(shot->facing, -1);
  EXPECT_EQ(shot->screenSpace, 1);
  EXPECT_EQ(shot->castsShadow, 1);
  EXPECT_EQ(shot->SpawnF(0), 225.0f);
  EXPECT_EQ(shot->SpawnI(3), -7);
  EXPECT_EQ(shot->keepRunning, 0);
  EXPECT_EQ(shot->damageScale, 1.0f);
  EXPECT_EQ(shot->playerDamageScale, 0.75f);
  EXPECT_EQ(shot->renderBlockOn, 1);
  EXPECT_EQ(shot->renderBlock.alpha, 99);
  EXPECT_EQ(shot->renderBlock.scaleX, 0.5f);
  EXPECT_EQ(shot->pivotX, 0.0f);
  for (int i : {0, 1, 2, 3, 4, 5}) EXPECT_EQ(shot->work[i], 0);

  // The record is a copy: the fighter writes its next spawn's values freely.
  fighter.SetSpawnF(0, 90.0f);
  // A change to the fighter's record after the spawn does not reach the projectile.
  EXPECT_EQ(shot->SpawnF(0), 225.0f);
}

// The projectiles are made while the table is built, in the listed order. Only the last argument
// of `SpawnProjectileUnfrozen` sets `keepRunning`. Its render argument sets `renderBlockOn`, as
// the argument of `SpawnProjectileWithRender` does.
TEST(ProjectileSpawn, TheWrappersSetTheirFlags) {
  FighterTestScope scope;
  TestFighter fighter;
  struct Case {
    const char* name;
    Projectile* made;
    uint8_t screenSpace, castsShadow, renderBlockOn;
    int16_t keepRunning;
  };
  const Case cases[] = {
      {"plain", fighter.SpawnProjectile(801, 0, 0, 1, 0), 0, 0, 0, 0},
      {"with render, off", fighter.SpawnProjectileWithRender(801, 0, 0, 1, 0, false), 0, 0, 0, 0},
      {"with render", fighter.SpawnProjectileWithRender(801, 0, 0, 1, 0, true), 0, 0, 1, 0},
      {"unfrozen", fighter.SpawnProjectileUnfrozen(801, 0, 0, 1, 0, false, true), 0, 0, 0, 1},
      {"unfrozen with render", fighter.SpawnProjectileUnfrozen(801, 0, 0, 1, 0, true, false), 0, 0, 1, 0},
      {"screen only", fighter.SpawnProjectileEx(801, 0, 0, 1, 0, 1, 0, false), 1, 0, 0, 0},
      {"shadow only", fighter.SpawnProjectileEx(801, 0, 0, 1, 0, 0, 1, false), 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.made, nullptr) << c.name;
    EXPECT_EQ(c.made->screenSpace, c.screenSpace) << c.name;
    EXPECT_EQ(c.made->castsShadow, c.castsShadow) << c.name;
    EXPECT_EQ(c.made->renderBlockOn, c.renderBlockOn) << c.name;
    EXPECT_EQ(c.made->keepRunning, c.keepRunning) << c.name;
    // Without a block of its own, a class may still fade the neutral one.
    EXPECT_EQ(c.made->renderBlock.alpha, 255) << c.name;
    EXPECT_EQ(c.made->renderBlock.scaleY, 1.0f) << c.name;
  }
}

TEST(ProjectileSpawn, NothingIsMadeOutsideTheLayersPastTheLimitOrWithoutAClassProjectile) {
  FighterTestScope scope;
  TestFighter fighter;
  // Bad layers are refused before any projectile is constructed.
  for (int8_t layer : {-1, 4, 100}) EXPECT_EQ(fighter.SpawnProjectile(800, 0, 0, 1, layer), nullptr);
  EXPECT_EQ(fighter.calls.createProjectile, 0);

  fighter.makesProjectiles = false;
  EXPECT_EQ(fighter.SpawnProjectile(800, 0, 0, 1, 0), nullptr);
  EXPECT_EQ(fighter.projectiles->layers.Count(), 0u);
  fighter.makesProjectiles = true;

  // This fills every slot, spread over the four layers.
  for (size_t i = 0; i < ProjectileManager::kProjectileLimit; ++i) {
    ASSERT_NE(fighter.SpawnProjectile(800, 0, 0, 1, static_cast<int8_t>(i % 4)), nullptr) << i;
  }
  const int made = fighter.calls.createProjectile;
  testing::internal::CaptureStderr();
  EXPECT_EQ(fighter.SpawnProjectile(800, 0, 0, 1, 1), nullptr);
  EXPECT_EQ(fighter.SpawnProjectile(801, 0, 0, 1, 3), nullptr);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(fighter.calls.createProjectile, made);  // no constructor ran
  EXPECT_EQ(fighter.projectiles->layers.Count(), ProjectileManager::kProjectileLimit);
  EXPECT_NE(reported.find("tester"), std::string::npos);
  // Two refused spawns leave one line on stderr: a single newline, at the end.
  EXPECT_EQ(reported.find('\n'), reported.size() - 1);  // once

  // Room again once some are gone.
  fighter.projectiles->layers[0].front()->Kill();
  // A killed projectile still holds its slot until an `Update` pass removes it.
  fighter.projectiles->Update();
  EXPECT_NE(fighter.SpawnProjectile(801, 0, 0, 1, 1), nullptr);
}

// All 16 pairs of parent and child layers are tried. The parent spawns the child during its first
// update. The child is updated in the same pass only when its layer comes later, because earlier
// layers and the current one have already been handled.
TEST(ProjectileUpdate, AProjectileSpawnedDuringAPassActsThisFrameOnlyInALaterLayer) {
  for (int parentLayer = 0; parentLayer < 4; ++parentLayer) {
    for (int childLayer = 0; childLayer < 4; ++childLayer) {
      FighterTestScope scope;
      TestFighter fighter;
      fighter.onProjectileUpdate = [&](TestProjectile& p) {
        if (p.action == 802 && p.updates == 1) {
          fighter.SpawnProjectile(801, 0, 0, 1, static_cast<int8_t>(childLayer));
        }
        p.AdvanceFrame();
      };
      fighter.SpawnProjectile(802, 0, 0, 1, static_cast<int8_t>(parentLayer));
      fighter.projectiles->Update();
      // In the parent's own layer the child sits after the parent, so that layer holds two.
      ASSERT_EQ(fighter.projectiles->layers[childLayer].size(), childLayer == parentLayer ? 2u : 1u);
      TestProjectile& child = Newest(fighter, childLayer);
      EXPECT_EQ(child.updates, childLayer > parentLayer ? 1 : 0) << parentLayer << " -> " << childLayer;
      // Drawn in the frame it was made either way.
      fighter.projectiles->DrawLayer(childLayer);
      EXPECT_EQ(child.draws, 1);
    }
  }
}

// 801 dies, and 802 is killed and then rebound to 800 in the same update, so it stays. The 800 in
// layer 1 counts layer 0 as it runs and finds only one left. This shows that layer 0's dead were
// removed before layer 1 was updated.
TEST(ProjectileUpdate, KilledProjectilesGoAfterTheirLayersPassUnlessBoundAgain) {
  FighterTestScope scope;
  TestFighter fighter;
  std::vector<size_t> layerZeroSeenFromLayerOne;
  fighter.onProjectileUpdate = [&](TestProjectile& p) {
    switch (p.action) {
      case 801:  // dies in its first update
        p.Kill();
        break;
      case 802:  // dies and comes back as another action in the same update
        p.Kill();
        p.SetAction(800);
        break;
      case 800:
        layerZeroSeenFromLayerOne.push_back(fighter.projectiles->layers[0].size());
        break;
    }
  };
  fighter.SpawnProjectile(801, 0, 0, 1, 0);
  fighter.SpawnProjectile(802, 0, 0, 1, 0);
  fighter.SpawnProjectile(801, 0, 0, 1, 0);
  fighter.SpawnProjectile(800, 0, 0, 1, 1);
  fighter.projectiles->Update();
  ASSERT_EQ(fighter.projectiles->layers[0].size(), 1u);
  EXPECT_EQ(fighter.projectiles->layers[0].front()->action, 800);
  ASSERT_EQ(layerZeroSeenFromLayerOne.size(), 1u);
  EXPECT_EQ(layerZeroSeenFromLayerOne[0], 1u);  // already gone when layer 1 ran

  // A projectile whose frame cannot be bound goes after its first update.
  for (int16_t action : {850, 400, 1200}) fighter.SpawnProjectile(action, 0, 0, 1, 3);
  // They stay in the layer until an update pass.
  EXPECT_EQ(fighter.projectiles->layers[3].size(), 3u);
  fighter.projectiles->Update();
  EXPECT_EQ(fighter.projectiles->layers[3].size(), 0u);
}

// A stage projectile and a screen projectile in layer 0, and a stage one in layer 3.
// `DrawLayer(0)` draws each of the first two once, by its own route. `DrawLayer(5)` draws nothing.
// `DrawShadows` reaches both layers but only the projectiles that cast a shadow.
TEST(ProjectileUpdate, DrawingPicksTheScreenOrTheStageAndShadowsOnlyThoseThatCastOne) {
  FighterTestScope scope;
  TestFighter fighter;
  TestProjectile* stage = static_cast<TestProjectile*>(fighter.SpawnProjectileEx(800, 0, 0, 1, 0, 0, 1, false));
  TestProjectile* screen = static_cast<TestProjectile*>(fighter.SpawnProjectileEx(800, 0, 0, 1, 0, 1, 0, false));
  TestProjectile* other = static_cast<TestProjectile*>(fighter.SpawnProjectileEx(800, 0, 0, 1, 3, 0, 1, false));
  fighter.projectiles->DrawLayer(0);
  fighter.projectiles->DrawLayer(5);
  EXPECT_EQ(stage->draws + stage->screenDraws, 1);
  EXPECT_EQ(stage->draws, 1);
  EXPECT_EQ(screen->screenDraws, 1);
  EXPECT_EQ(screen->draws, 0);
  EXPECT_EQ(other->draws, 0);
  fighter.projectiles->DrawShadows();
  EXPECT_EQ(stage->shadowDraws, 1);
  EXPECT_EQ(screen->shadowDraws, 0);
  EXPECT_EQ(other->shadowDraws, 1);
}

// One projectile in each of the four layers; the reset leaves none in any of them.
TEST(ProjectileUpdate, TheRoundResetClearsEveryLayer) {
  FighterTestScope scope;
  TestFighter fighter;
  for (int8_t layer = 0; layer < 4; ++layer) fighter.SpawnProjectile(800, 0, 0, 1, layer);
  fighter.ResetForRound();
  EXPECT_EQ(fighter.projectiles->layers.Count(), 0u);
}

TEST(ProjectileEffects, EffectsCarryTheSpawnersRecord) {
  FighterTestScope scope;
  {
    // The mount lasts only for this block, so `LoadPatterns` has to read the patterns while it is
    // there.
    testsupport::DataMount mount({testsupport::EffectPatternEntry(
        {testsupport::EffectFrames(0, 1, 1), testsupport::EffectFrames(126, 1, 100)})});
    g_effectManager.LoadPatterns();
  }
  TestFighter fighter;
  fighter.SetSpawnF(1, 12.5f);
  fighter.SpawnEffect(126, 100.0f, 20.0f, -1, 1);
  ASSERT_EQ(g_effectManager.layers[1].size(), 1u);
  // The effect copies the spawn record at the moment of the spawn, as the `F(1)` value of 3.0 on
  // the next effect shows.
  EXPECT_EQ(g_effectManager.layers[1].back()->spawnRecord, fighter.spawnRecord);
  EXPECT_EQ(g_effectManager.layers[1].back()->facing, -1);
  fighter.SetSpawnF(1, 3.0f);
  fighter.projectiles->SpawnEffectEx(126, 0.0f, 0.0f, 1, 0, 1, 1);
  ASSERT_EQ(g_effectManager.layers[0].size(), 1u);
  EXPECT_EQ(g_effectManager.layers[0].back()->spawnRecord.F(1), 3.0f);
  // `SpawnEffectEx` passes on the screen-space flag, while plain `SpawnEffect` leaves the shadow
  // off.
  EXPECT_EQ(g_effectManager.layers[0].back()->screenSpace, 1);
  fighter.projectiles->SpawnEffect(126, 0.0f, 0.0f, 1, 0);
  EXPECT_EQ(g_effectManager.layers[0].back()->castsShadow, 0);
}

}  // namespace
