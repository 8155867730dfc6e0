/*
 * Forwards a fighter's spawns and sounds: every projectile and effect carries its spawnRecord,
 * projectiles may also take spawnRender, and only SpawnProjectileEx sets screen space and shadow
 * while only SpawnProjectileUnfrozen sets the keep-running flag.
 */
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"

Projectile* Fighter::SpawnProjectile(int16_t newAction, float atX, float atY, int8_t newFacing, int8_t layer) {
  return SpawnProjectileEx(newAction, atX, atY, newFacing, layer, 0, 0, false);
}

Projectile* Fighter::SpawnProjectileWithRender(int16_t newAction, float atX, float atY, int8_t newFacing,
                                               int8_t layer, bool useRenderBlock) {
  return SpawnProjectileEx(newAction, atX, atY, newFacing, layer, 0, 0, useRenderBlock);
}

// The flag goes in as 1 or 0; screen space and shadow stay 0.
Projectile* Fighter::SpawnProjectileUnfrozen(int16_t newAction, float atX, float atY, int8_t newFacing,
                                             int8_t layer, bool useRenderBlock, bool keepRunningWhileFrozen) {
  return projectiles->Spawn(newAction, atX, atY, newFacing, layer, 0, 0, spawnRecord,
                            useRenderBlock ? &spawnRender : nullptr, keepRunningWhileFrozen ? 1 : 0);
}

Projectile* Fighter::SpawnProjectileEx(int16_t newAction, float atX, float atY, int8_t newFacing, int8_t layer,
                                       uint8_t newScreenSpace, uint8_t newCastsShadow, bool useRenderBlock) {
  return projectiles->Spawn(newAction, atX, atY, newFacing, layer, newScreenSpace, newCastsShadow, spawnRecord,
                            useRenderBlock ? &spawnRender : nullptr, 0);
}

void Fighter::SpawnEffect(int16_t id, float atX, float atY, int8_t newFacing, int8_t layer) {
  g_effectManager.SpawnWithRecord(id, atX, atY, newFacing, layer, 0, 0, spawnRecord);
}

void Fighter::PlaySound(int id) { sounds.Play(id); }

// PlaySound uses the fighter's own sound set, while system sounds use the shared player and are
// skipped when it is null.
void Fighter::PlaySystemSound(int id) {
  if (g_soundEffects) g_soundEffects->Play(id);
}
