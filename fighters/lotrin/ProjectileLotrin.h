#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;

// Everything a lotrin fighter puts on the stage besides itself: blasts,
// shots and their trail puffs, waves, rings and flashes, the objects held on
// it during some moves, the card objects, the guard flash and the shards that
// fly to the opponent when it is hit. The action number chooses the
// behaviour; an object reaches its owner and the owner's opponent through
// `owner`. work[0] and work[1] are its two work values.
class ProjectileLotrin : public Projectile {
 public:
  explicit ProjectileLotrin(Fighter* owner);

  void Update() override;

  // The colour channels of the own render block a fade lowers.
  enum Channels : uint8_t { ALPHA = 0x1, RED = 0x2, GREEN = 0x4, BLUE = 0x8 };

 private:
  static const ActionCase<ProjectileLotrin> kBehaviours[];

  // Blasts, shots, puffs and waves of its attacks (ProjectileLotrinShots.cpp).
  void UpdateBlast();         // 800
  void UpdateChargeBall();    // 803
  void UpdateBallRing();      // 801, 802
  void UpdateRollingBlast();  // 804
  void UpdateShot();          // 811..817
  void UpdatePuff();          // 818..824
  void UpdateWave();          // 825..827

  // Sparks, rings, flashes and the objects held on it
  // (ProjectileLotrinObjects.cpp).
  void UpdateSparkle();       // 805, 810, 844
  void UpdateSteadyRing();    // 828..830, 838, 839, 850
  void UpdateGrowth();        // 831, 835..837, 847..849
  void UpdateShapedFlash();   // 832..834
  void UpdateRider();         // 845
  void UpdateAirTrail();      // 846
  void UpdateShard();         // 995, 996
  void UpdateGuardShine();    // 998

  // The objects of its cards (ProjectileLotrinCards.cpp).
  void UpdateCardHold();      // 806, 840
  void UpdateCardRing();      // 807, 808, 841, 842
  void UpdateChargedShot();   // 809
  void UpdateHeldShot();      // 843
  void UpdateTimeRing();      // 997
  void UpdateStoryObject();   // 919, 931

  // The terms every object's rules are written in (ProjectileLotrin.cpp).
  // The set-up runs on the object's first update: frame 0 at tick 0.
  bool SettingUp() const { return AtFrameStart(0); }
  void Still();
  void Grow(float by);
  // The alpha and `channels` down by `by` (bytes wrap) while `when` holds;
  // killed instead once the alpha is at `killAt` or below (below it, with
  // `killBelow`): true then, and nothing more of the update runs.
  bool Fade(bool when, int by, int killAt, uint8_t channels, bool killBelow = false);
  // Killed beyond x -100..1380 (the screen's bounds) or -300..1580 (wide);
  // true then.
  bool OffScreen();
  bool OffWideBounds();
  // The owner hit while this object is still before `beforeFrame`: killed,
  // its `count` shards and, when due, a large one before or after them as
  // `order` says; true then.
  bool Shatter(int count, int16_t beforeFrame, SparkOrder order = SparkOrder::LargeLast);
  // Along its facing; y up by speedY (`rising`) or down by it.
  void MoveForward(bool rising);
  // The scale of a spark or a shot's pass: 1.1 (or `base`) less up to 0.19.
  void ScaleAtRandom(float base = 1.1f, int spread = 20);
  // A trail puff 818 + `kind` at (atX, atY), the object's facing.
  void SpawnPuff(int kind, float atX, float atY);
};
