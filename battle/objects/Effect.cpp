/*
 * Implements an effect sprite on top of its EffectManager. The constructor takes the manager's
 * pattern table and images, starts at action 0, frame 0, and binds that frame. Children are
 * spawned through the manager together with this effect's spawn record, so a child can read what
 * its parent wrote there.
 */
#include "battle/objects/Effect.h"

#include "battle/objects/EffectManager.h"
#include "engine/GameState.h"
#include "engine/data/ImageSet.h"
#include "engine/sound/SoundEffectBank.h"

Effect::Effect(EffectManager* owner)
    : patterns(&owner->patterns), manager(owner) {
  imageSet = owner->images.get();
  action = 0;
  frameIndex = 0;
  tick = 0;
  BindFrame();
}

void Effect::BindFrame() {
  // An action outside the table, or an empty slot, gives no pattern.
  const EffectPattern* pattern = action >= 0 && static_cast<size_t>(action) < patterns->size()
                                     ? (*patterns)[static_cast<size_t>(action)].get()
                                     : nullptr;
  // A missing pattern or frame is reported, and the effect keeps whatever frame was bound before.
  if (!pattern || frameIndex < 0 || static_cast<size_t>(frameIndex) >= pattern->frames.size()) {
    ReportMissingFrame("Effect", action, frameIndex);
    return;
  }
  frame = &pattern->frames[static_cast<size_t>(frameIndex)];
  frameDuration = frame->duration;
  // frameCount is the pattern's length, which the end checks compare with AdvanceFrame's result.
  frameCount = static_cast<int16_t>(pattern->frames.size());
}

void Effect::SpawnChild(int16_t id, float childX, float childY, int8_t childFacing, int8_t layer) {
  // The short form spawns with screen space and shadow both off.
  SpawnChild(id, childX, childY, childFacing, layer, 0, 0);
}

void Effect::SpawnChild(int16_t id, float childX, float childY, int8_t childFacing, int8_t layer,
                        uint8_t childScreenSpace, uint8_t childCastsShadow) {
  // Passing the record lets a trail child read the angle its parent shot stored in word 0.
  manager->SpawnWithRecord(id, childX, childY, childFacing, layer, childScreenSpace, childCastsShadow,
                           spawnRecord);
}

void Effect::PlaySound(int id) {
  // With no sound bank loaded, no sound plays.
  if (g_soundEffects) g_soundEffects->Play(id);
}
