/*
 * Creates, updates, draws and deletes one fighter's projectiles in four layers, and passes shared
 * effects to the global effect manager. Spawn builds an object of the owner's class, sets it up
 * and hands ownership to a layer. Update runs each object's Update, and the layers delete those
 * whose frame is null, the mark Kill leaves.
 */
#include "battle/fighter/ProjectileManager.h"

#include <cstdio>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"

Projectile* ProjectileManager::Spawn(int16_t action, float x, float y, int8_t facing, int8_t layer,
                                     uint8_t screenSpace, uint8_t castsShadow, const SpawnRecord& record,
                                     const RenderBlock* renderBlock, uint8_t keepRunning) {
  if (!owner || !layers.IsLayer(layer)) return nullptr;
  // Once full, every spawn returns null; the message prints once per manager, as limitReported_ is
  // never reset here.
  if (layers.Full()) {
    if (!limitReported_) {
      std::fprintf(stderr, "%s: more than %zu projectiles, no more are made\n", owner->dataKey, kProjectileLimit);
      limitReported_ = true;
    }
    return nullptr;
  }
  // A null result means the owner's class makes no projectiles.
  std::unique_ptr<Projectile> made = owner->CreateProjectile();
  if (!made) return nullptr;
  Projectile* projectile = made.get();
  projectile->SetAction(action);
  projectile->x = x;
  projectile->y = y;
  projectile->facing = facing;
  projectile->screenSpace = screenSpace;
  projectile->castsShadow = castsShadow;
  // Off by default; on only when a block is passed, and the copy then replaces what
  // EnableRenderBlock set.
  projectile->DisableRenderBlock();
  projectile->spawnRecord = record;
  projectile->keepRunning = keepRunning;
  projectile->damageScale = 1.0f;
  projectile->damageScale2 = 1.0f;
  projectile->playerDamageScale = owner->playerDamageScale;
  if (renderBlock) {
    projectile->EnableRenderBlock(0.0f, 0.0f, 0.0f);
    projectile->renderBlock = *renderBlock;
  }
  // The raw pointer was taken before the move and stays valid, the layer now owning the object.
  layers.Add(layer, std::move(made));
  return projectile;
}

void ProjectileManager::Update() {
  layers.UpdateAll([](Projectile& projectile) { projectile.Update(); },
                   [](const Projectile& projectile) { return projectile.patternFrame == nullptr; });
}

void ProjectileManager::DrawLayer(int layer) {
  if (!layers.IsLayer(layer)) return;
  for (const std::unique_ptr<Projectile>& projectile : layers[layer]) {
    // A nonzero screenSpace draws in the screen, otherwise in the stage.
    if (projectile->screenSpace) {
      projectile->DrawScreen();
    } else {
      projectile->Draw();
    }
  }
}

void ProjectileManager::DrawShadows() {
  // Shadows come from all four layers whatever their screenSpace.
  for (int layer = 0; layer < 4; ++layer) {
    for (const std::unique_ptr<Projectile>& projectile : layers[layer]) {
      if (projectile->castsShadow) projectile->DrawShadow();
    }
  }
}

void ProjectileManager::Clear() { layers.Clear(); }

void ProjectileManager::SpawnEffect(int16_t id, float x, float y, int8_t facing, int8_t layer) {
  SpawnEffectEx(id, x, y, facing, layer, 0, 0);
}

void ProjectileManager::SpawnEffectEx(int16_t id, float x, float y, int8_t facing, int8_t layer,
                                      uint8_t screenSpace, uint8_t castsShadow) {
  if (!owner) return;
  // The effect carries the owner's spawn record, not any projectile's.
  g_effectManager.SpawnWithRecord(id, x, y, facing, layer, screenSpace, castsShadow, owner->spawnRecord);
}
