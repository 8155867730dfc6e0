#pragma once
#include <cstddef>
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/objects/RenderBlock.h"
#include "battle/objects/SpawnRecord.h"
#include "battle/objects/SpriteLayers.h"

class Fighter;

// One per fighter: the fighter's live projectiles in four layers, which it
// owns. Layers are updated in order; each layer's pass updates the objects it
// held when its turn began, so an object spawned during a pass first acts in
// this frame only when it went into a later layer. Killed objects of a layer
// are deleted right after its pass.
class ProjectileManager {
 public:
  // More than any move needs: a runaway chain of spawns stops here.
  static constexpr size_t kProjectileLimit = 2048;

  ProjectileManager() : layers(kProjectileLimit) {}
  ~ProjectileManager() { Clear(); }
  ProjectileManager(const ProjectileManager&) = delete;
  ProjectileManager& operator=(const ProjectileManager&) = delete;

  void SetOwner(Fighter* fighter) { owner = fighter; }

  // A new projectile of the owner's class, set to `action` (bound at frame 0),
  // placed, flagged and given a copy of `record`, damage multipliers 1.0 and
  // the owner's player factor; with a render block, its own block is on and a
  // copy of it. Nothing is made for a layer outside 0..3, when the limit is
  // reached (reported once) or when the owner's class makes none. Returns the
  // new projectile, or null.
  Projectile* Spawn(int16_t action, float x, float y, int8_t facing, int8_t layer, uint8_t screenSpace,
                    uint8_t castsShadow, const SpawnRecord& record, const RenderBlock* renderBlock,
                    uint8_t keepRunning);
  void Update();
  // In the screen for screen-space projectiles, else in the stage.
  void DrawLayer(int layer);
  // The shadows of the projectiles that cast one, layers 0..3.
  void DrawShadows();
  // Deletes every projectile.
  void Clear();
  // A shared effect carrying the owner's spawn record.
  void SpawnEffect(int16_t id, float x, float y, int8_t facing, int8_t layer);
  void SpawnEffectEx(int16_t id, float x, float y, int8_t facing, int8_t layer, uint8_t screenSpace,
                     uint8_t castsShadow);

  Fighter* owner = nullptr;
  SpriteLayers<Projectile, 4> layers;

 private:
  bool limitReported_ = false;
};
