#pragma once
#include <cstdint>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/ProjectileRules.h"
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

  // The owner as its own class F (one that names its kCharacterId), the way
  // a class's objects reach the fields they share with their fighter; null
  // when the owner is of another class.
  template <class F>
  F* OwnerAs() const {
    return OwnerIsCharacter(F::kCharacterId) ? static_cast<F*>(owner) : nullptr;
  }
  bool OwnerIsCharacter(int8_t characterId) const;

  // Shared services of every projectile class
  // The opening of every class's Update, in two parts so that a class may
  // run a step between them: the freezes (false while the owner's opponent
  // holds its freeze, and while the owner holds its own and this one was not
  // spawned to keep running), then the hit-stop count-down (true, one frame
  // of it taken, while it runs).
  bool PassesFreezeGates() const;
  bool CountDownHitStop();
  // Both: false, and nothing more to do this frame, while either holds.
  bool RunsThisFrame() { return PassesFreezeGates() && !CountDownHitStop(); }
  // The sign that takes x forward along the object's facing.
  float Forward() const { return static_cast<float>(facing); }
  // The own render block on and fresh, scale and alpha as given.
  void SetUpRender(float scale, uint8_t alpha = 255);
  // Alpha up by `step`, at most 255; down by `step`, at least 0.
  void FadeIn(int step = 20);
  void FadeDown(int step);
  // Alpha down by `step`; at `step` or below it goes to 0 and the object is
  // killed (true).
  bool FadeOrKill(int step);
  // x scale times 0.85, y scale up 0.3, alpha down 10; true (and killed)
  // when the alpha was already below 10.
  bool ShrinkFade();
  // Alpha down by `step`; true (and killed, alpha 0) when it was already
  // below `endsBelow`.
  bool FadeOutOrEnd(int step, int endsBelow);
  // Whole degrees toward (dx, dy), truncated; and toward the point 100
  // above the opponent's feet, forward by facing.
  static int16_t AimDegrees(float dy, float dx);
  // An angle turned back into -180..180 by one whole turn at most.
  static int16_t WrapDegrees(int value);
  int16_t AimAtOpponent() const;
  // The picture turned along the motion.
  void PointAlongFlight();
  // Nothing recorded, `hits` to deal.
  void ReArm(int16_t hits = 1);
  // A graze costs no hit: on hitResult 6 the result is cleared and the hits
  // set to `hits` or raised by one. True when it was a graze.
  bool RefundGraze(GrazeRefund refund = GrazeRefund::Set, int16_t hits = 1);
  // Killed, and `count` sparks released from here (the owner hit while this
  // one was starting).
  void BreakIntoSparks(int count, SparkOrder order, float sparkDy = 0.0f);
  // The same when the rule's owner-hit test holds; true then, and nothing
  // more of the update runs.
  bool BreakIfOwnerHit(const OwnerHitBreak& rule);
  // Whether the owner is in one of `actions`.
  bool OwnerIn(const ActionSet& actions) const;
  // An object held on its owner: whether the owner holds it now; placed
  // there when it does (true).
  bool OwnerHolds(const OwnerHold& hold) const;
  bool FollowOwner(const OwnerHold& hold);
  // The held object's update in two parts, so that a class may set itself up
  // between them: riding the owner and what becomes of it once let go (false
  // when the update ends there); then its animation, held still while the
  // owner's hit-stop runs in one of the gate's actions, ending or looping at
  // the wrap.
  bool HoldOnOwner(const HeldObject& held);
  void AdvanceHeld(const HeldObject& held);
  void UpdateHeld(const HeldObject& held) {
    if (HoldOnOwner(held)) AdvanceHeld(held);
  }
  // Sent to its burst frame when the rule says it met something; true then,
  // and nothing more of the update runs.
  bool BurstOnContact(const ContactBurst& burst);
  // A guard flash in front of its owner at the guard's height, held in frame
  // 0 while the guard lasts, then fading; it frees the owner's latch for the
  // next guard. Its first update sets up its render block at `scale`; with
  // `setUpInFrame0Only` a guard already over by then sends it on first, and
  // the set-up never runs: it fades in the block it was spawned with.
  void UpdateGuardFlash(float scale, bool setUpInFrame0Only = false);
  // Turning by `spin` an update; frame 0 comes round again until a rule sends
  // the object on to frame 1, from where it fades by 30 and ends at the wrap.
  void HoldThenFade(float spin);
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
