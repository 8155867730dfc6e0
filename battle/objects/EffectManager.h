#pragma once
#include <cstdint>
#include <memory>

#include "battle/objects/Effect.h"
#include "battle/objects/EffectPattern.h"
#include "battle/objects/SpawnRecord.h"
#include "battle/objects/SpriteLayers.h"

class ImageSet;

// The one owner of the effect pictures, the effect animations of "effect.pat"
// and the two layers of live effects: layer 0 is drawn behind the fighters,
// layer 1 in front.
class EffectManager {
 public:
  EffectManager();
  ~EffectManager();
  EffectManager(const EffectManager&) = delete;
  EffectManager& operator=(const EffectManager&) = delete;

  // The start-up step: the patterns, then the 144 pictures of
  // "data\system\effect.dat".
  void LoadEffect();
  // Reads "data\system\effect\effect.pat" from mount "data" in place of the
  // patterns held; without the file the table is empty and no effect spawns.
  void LoadPatterns();
  // Nothing for id 0, an id without a pattern, or a layer other than 0 and 1.
  // The new effect is bound and runs its first update at once.
  void Spawn(int16_t id, float x, float y, int8_t facing, int8_t layer, uint8_t screenSpace,
             uint8_t castsShadow);
  void SpawnWithRecord(int16_t id, float x, float y, int8_t facing, int8_t layer, uint8_t screenSpace,
                       uint8_t castsShadow, const SpawnRecord& record);
  // One battle frame: layer 0, then layer 1; effects spawned during a layer's
  // pass wait for its next pass. Killed effects go after each pass.
  void Update();
  void DrawLayer(int layer);
  // Every live effect goes.
  void Clear();
  // Clear, and the patterns and pictures go too (at shutdown, before the
  // graphics layer).
  void Release();

  SpriteLayers<Effect, 2> layers;
  std::unique_ptr<ImageSet> images;  // made by LoadEffect
  EffectPatternTable patterns;
};
