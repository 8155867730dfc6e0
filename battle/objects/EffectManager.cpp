/*
 * Loads the effect animations and pictures, puts spawned effects into two sprite layers, advances
 * them each battle frame and removes any whose frame is null after its update. Live effects point
 * into the manager's patterns and pictures, so the layers are emptied before either is replaced or
 * freed.
 */
#include "battle/objects/EffectManager.h"

#include "battle/objects/PatternFile.h"
#include "engine/Log.h"
#include "engine/data/ImageSet.h"

EffectManager::EffectManager() = default;

EffectManager::~EffectManager() { Release(); }

void EffectManager::LoadEffect() {
  LoadPatterns();
  WriteLog("LoadEffect...\r\n");
  // One set for the program's life: live effects point at it.
  if (!images) images = std::make_unique<ImageSet>();
  images->CreateWithDepth(144, 16);
  images->Load("data\\system\\effect.dat", "data");
  WriteLog("LoadEffect...\r\n");
}

void EffectManager::LoadPatterns() {
  // Live effects point into the patterns they replace.
  Clear();
  patterns.clear();
  LoadEffectPatternFile("data\\system\\effect\\effect.pat", "data", &patterns);
}

void EffectManager::Spawn(int16_t id, float x, float y, int8_t facing, int8_t layer, uint8_t screenSpace,
                          uint8_t castsShadow) {
  SpawnWithRecord(id, x, y, facing, layer, screenSpace, castsShadow, SpawnRecord{});
}

void EffectManager::SpawnWithRecord(int16_t id, float x, float y, int8_t facing, int8_t layer,
                                    uint8_t screenSpace, uint8_t castsShadow, const SpawnRecord& record) {
  // A negative id fails the `id <= 0` test first, before the size_t cast could turn -1 into a huge
  // index. An id inside the table whose slot is null is rejected the same way.
  if (id <= 0 || static_cast<size_t>(id) >= patterns.size() || !patterns[static_cast<size_t>(id)] ||
      !layers.IsLayer(layer)) {
    return;
  }
  // The layer owns the new effect; the returned pointer is only used here to set it up.
  Effect* effect = layers.Add(layer, std::make_unique<Effect>(this));
  effect->action = id;
  effect->frameIndex = 0;
  effect->tick = 0;
  effect->x = x;
  effect->y = y;
  effect->facing = facing;
  effect->screenSpace = screenSpace;
  effect->castsShadow = castsShadow;
  effect->renderBlockOn = 0;
  effect->spawnRecord = record;
  // Binding comes only after every field above is set, starting from frame 0 and tick 0.
  effect->BindFrame();
  effect->Update();
}

void EffectManager::Update() {
  // The second lambda is the removal test: an effect whose frame is null after its update is
  // dropped.
  layers.UpdateAll([](Effect& effect) { effect.Update(); },
                   [](const Effect& effect) { return effect.frame == nullptr; });
}

void EffectManager::DrawLayer(int layer) {
  if (!layers.IsLayer(layer)) return;
  for (const std::unique_ptr<Effect>& effect : layers[layer]) effect->Draw();
}

void EffectManager::Clear() { layers.Clear(); }

void EffectManager::Release() {
  // Clear must come first; patterns and pictures freed while effects still point into them would
  // leave those effects dangling.
  Clear();
  patterns.clear();
  images.reset();
}
