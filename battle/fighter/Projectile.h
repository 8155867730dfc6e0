#pragma once
#include <cstdint>

#include "battle/fighter/CommonObjects.h"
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
  // The opening of every class's Update: false, and nothing more to do this
  // frame, while the owner's opponent holds its freeze, while the owner
  // holds its own and this one was not spawned to keep running, and while
  // hit-stop runs (one frame of it is taken).
  bool RunsThisFrame();
  // The own render block on and fresh, scale and alpha as given.
  void SetUpRender(float scale, uint8_t alpha = 255);
  // Alpha up by `step`, at most 255; down by `step`, at least 0.
  void FadeIn(int step = 20);
  void FadeDown(int step);
  // x scale times 0.85, y scale up 0.3, alpha down 10; true (and killed)
  // when the alpha was already below 10.
  bool ShrinkFade();
  // Whole degrees toward (dx, dy), truncated; and toward the point 100
  // above the opponent's feet, forward by facing.
  static int16_t AimDegrees(float dy, float dx);
  int16_t AimAtOpponent() const;
  // The picture turned along the motion.
  void PointAlongFlight();
  // Killed, and `count` sparks released from here (the owner hit while this
  // one was starting).
  void BreakIntoSparks(int count, SparkOrder order);
  // The same when the owner is in a hit reaction while this one is still
  // within its first `frames` frames; true then, and nothing more of the
  // update runs.
  bool BreakIfOwnerHit(int16_t frames, int count, SparkOrder order);
  // One animation step; at the wrap past the last frame the projectile is
  // killed, and true is returned.
  bool AdvanceOrEnd();
  // Killed (true) when it met a projectile of the opponent without loss.
  bool KillOnEvenClash();
  // Killed (true) once the owner's card time has run out: the objects of a
  // card live as long as the card.
  bool KillWhenCardOver();
  // Killed when strictly beyond a side of the box; true then.
  bool KillOutside(const KillBox& box);
  // VIEW_ bits of the sides of the owner's view it is leaving through.
  uint8_t ViewEdgesCrossed() const;
  // One frame of a spark's flight: out in a random direction, slowing, then
  // at the target's middle. True when it has arrived; nothing more moved.
  // Without `setUp` the item has drawn its own heading and speed (work[0],
  // work[1]) at its first tick.
  bool HomeOnto(const Fighter& target, bool setUp = true);
  // The common objects: a spark or large spark flying to the opponent, and
  // the ring under a declared card.
  void UpdateSpark(bool large);
  void UpdateCardTimeRing(const CardTimeRing& ring);
};
