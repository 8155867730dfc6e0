#pragma once
#include <cstdint>

#include "battle/objects/AnimatedObject.h"
#include "battle/objects/PatternData.h"
#include "battle/objects/SpawnRecord.h"

class Fighter;

// Whatever a fighter sends out that animates and can hit on its own: shots,
// beams, orbiting objects, visual pieces of moves. It takes its animations
// (actions 800..999) from its owner's pattern table and its pictures from its
// owner's main image set. Each character has one class of its own, whose
// Update is a switch over the action number; the owner's ProjectileManager
// creates, updates, draws and deletes them.
class Projectile : public AnimatedObject {
 public:
  // Hit state, speeds and z cleared, the own render block neutral and off;
  // with an owner, its main image set and action table are taken as well.
  explicit Projectile(Fighter* owner = nullptr);

  // The frame of `action` and `frameIndex` from the owner's table; an action
  // or frame the table lacks leaves the current frame bound.
  void BindFrame() override;

  // The manager deletes the projectile after its layer's next update pass,
  // unless a frame is bound again before then.
  void Kill() { patternFrame = nullptr; }
  void PlaySystemSound(int id);
  void NoOp(int value) { (void)value; }

  // The spawn record read as floats or integers, bit for bit.
  float SpawnF(int i) const { return spawnRecord.F(i); }
  void SetSpawnF(int i, float value) { spawnRecord.SetF(i, value); }
  int32_t SpawnI(int i) const { return spawnRecord.I(i); }
  void SetSpawnI(int i, int32_t value) { spawnRecord.SetI(i, value); }

  const PatternTable* ownerActions = nullptr;
  SpawnRecord spawnRecord;  // the spawner's record at spawn time
  int16_t work[6] = {0, 0, 0, 0, 0, 0};  // per class
  Fighter* owner = nullptr;

  // Shared services of every projectile class
};
