#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterGaddo;

// Everything a gaddo fighter puts on the stage besides itself: the shots,
// bombs and clouds of his moves, the hands, auras, familiars, vortices and
// rocks of his cards, the sparks that feed the opponent and the card-time
// circle. The action number chooses the behaviour.
class ProjectileGaddo : public Projectile {
 public:
  explicit ProjectileGaddo(Fighter* owner);

  void Update() override;

 private:
  // Objects of the normal attacks and special moves (ProjectileGaddo.cpp).
  void UpdateClaw();           // 800
  void UpdateStill();          // 814, 835
  void UpdateGrowingRing();    // 810, 832, 834
  void UpdateSpout();          // 833
  void UpdateSparks();         // 995, 996
  void UpdateCardCircle();     // 997

  // Shots (ProjectileGaddoShots.cpp).
  void UpdateBouncingShot();   // 801, 802
  void UpdateBomb();           // 803, 807, 808
  void UpdateBombTrail();      // 804
  void UpdateRingElement();    // 805
  void UpdatePuff();           // 806
  void UpdateSpreadShot();     // 811
  void UpdateSpreadHit();      // 809
  void UpdateCluster();        // 812
  void UpdateSmoke();          // 813
  void UpdateWhirlwind();      // 825, 828
  void UpdateWhirlwindRing();  // 826
  void UpdateDivingShot();     // 824
  void UpdateShotBurst();      // 827, 830
  void UpdateBouncer();        // 829

  // Objects of the cards (ProjectileGaddoCards.cpp).
  void UpdateHand();           // 817, 820
  void UpdateGiantAura();      // 818
  void UpdateAura();           // 819, 821
  void UpdateOpponentAura();   // 831
  void UpdateRisingSpark();    // 822
  void UpdateHomingSpark();    // 823
  void UpdateOverlay();        // 901, 902
  void UpdateVanishCloud();    // 903
  void UpdateCardPuff();       // 904
  void UpdateFamiliar();       // 905
  void UpdateFamiliarShot();   // 906
  void UpdateRingShot();       // 907
  void UpdatePointHand();      // 911
  void UpdateThrownPoint();    // 912
  void UpdateVortex();         // 913, 920
  void UpdateVortexRing();     // 914, 921
  void UpdateRunner();         // 915
  void UpdateInwardDebris();   // 916
  void UpdateOrb();            // 918, 928, 929
  void UpdateBurstShot();      // 919
  void UpdateRockTrail();      // 922, 924, 926
  void UpdateRock();           // 923, 925, 927

  // The hands' steps (ProjectileGaddoCards.cpp).
  void FlingHand(int sizeFrom, int sizeTo, float aimX, float aimY);
  void CatchHold(float pointX, float pointY, float lift, float reach);
  void LetGoHand(int16_t frame);
  bool FallOffFading();
  void RideWhirl(int16_t ownerFrame, int16_t firstFrame);
  bool ShrinkingFlight();

  // The steps the actions are built from.
  // The object's own render block fresh at `scale`; with `hits` >= 0, that
  // many to deal and nothing recorded.
  void StartWith(float scale, int16_t hits = -1);
  // Killed, with its sparks, while the owner is in one of `ownerActions` (the
  // hit reactions) and its frame is at most `lastFrame`.
  bool Shatter(int count, int16_t lastFrame = kAnyFrame,
               ActionSet ownerActions = ActionSet::Range(ACTION_HIT_FIRST, ACTION_HIT_LAST));
  // Killed below alpha `below`, else fading by `step` (the colour too when
  // asked); true when killed.
  bool FadeBelow(int step, int below, bool colour = false);
  // Scales up by c, less g x work[0] over the first five updates.
  void Grow(float c, float g);
  // Forward along its facing; up the screen by speedY (Fly) or down (Drift).
  void Fly();
  void Drift();
  // One animation step; at the wrap the animation goes on from `frame`.
  bool AdvanceOrLoop(int16_t frame);
  bool OffStage();
  bool OutOfBox();
  // Heading in whole degrees toward (dx, dy) forward along its facing.
  int16_t HeadingTo(float dx, float dy) const;
  // A child of the owner at (atX, atY) with the spawn record's angle and
  // speed.
  void SpawnChild(int16_t child, float atX, float atY, float angle, float speed, int8_t layer = 1);

  // The owner's own fields: the debris whirl's point.
  FighterGaddo& Gaddo() { return *gaddo_; }
  FighterGaddo* const gaddo_;
};
