#pragma once
#include <cstdint>

#include "battle/objects/EffectPattern.h"
#include "battle/objects/SpawnRecord.h"
#include "battle/objects/SpriteObject.h"

class EffectManager;

// A spark, flash, ring or piece of debris: a sprite whose action number is its
// effect id. Its behaviour per id (scale, colour, fading, motion, children,
// end) runs in Update.
class Effect : public SpriteObject {
 public:
  explicit Effect(EffectManager* owner);

  // Frame `frameIndex` of pattern `action`; an id or frame the table lacks
  // leaves the current frame bound.
  void BindFrame() override;
  // The id's behaviour: its start values at the first update, its children,
  // its changes, then its end rule. Ids without a behaviour never change.
  void Update() override;
  // Whether the id has a behaviour; an effect without one never changes.
  static bool HasBehaviour(int id);

  // The manager deletes a killed effect at the end of its next update.
  void Kill() { frame = nullptr; }
  // A child at (x, y) in the layer, carrying this effect's record.
  void SpawnChild(int16_t id, float childX, float childY, int8_t childFacing, int8_t layer);
  void SpawnChild(int16_t id, float childX, float childY, int8_t childFacing, int8_t layer,
                  uint8_t childScreenSpace, uint8_t childCastsShadow);
  void PlaySound(int id);

  int16_t counter = 0;
  int16_t counter2 = 0;
  int16_t counter3 = 0;
  const EffectPatternTable* patterns = nullptr;
  SpawnRecord spawnRecord;
  EffectManager* manager = nullptr;
};
