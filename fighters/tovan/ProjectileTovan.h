#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"
#include "fighters/tovan/TovanSharedFields.h"

class Fighter;

// Everything a tovan fighter puts on the stage besides itself: its shots,
// the rings and flashes of its moves, the sparks that feed the opponent, the
// card-time ring, the guard flash and the hit-reaction effect. The action
// number chooses the behaviour.
class ProjectileTovan : public Projectile {
 public:
  explicit ProjectileTovan(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectileTovan> kBehaviours[];

  // Shots of the normal and special moves.
  void UpdateHomingShot();     // 800
  void UpdateFastHomingShot(); // 834
  void UpdateStreak();         // 801, 802
  void UpdateRingBurst();      // 805
  void UpdateGroundRing();     // 804
  void UpdateHandFlash();      // 808
  void UpdateNeedleFan();      // 811
  void UpdateBouncingNeedle(); // 827
  void UpdateSeeker();         // 812
  void UpdateDisc();           // 824, 825, 826
  void UpdateAura();           // 813
  void UpdateDriftingStreak(); // 831
  void UpdateTrailingOrb();    // 832
  void UpdateTrail();          // 833

  // Objects of the player's cards (ProjectileTovanCards.cpp).
  void UpdateSeekingOrb();     // 807, 809, 810, 828, 829, 830
  void UpdateTrailSpark();     // 821, 822, 823
  void UpdateRisingStreak();   // 950
  void UpdateBurstScreen();    // 816, 819
  void UpdateBurstBody();      // 817, 820
  void UpdateBeam();           // 814
  void UpdateBeamFlash();      // 815
  void UpdateLargeOrb();       // 818

  // Common objects.
  void UpdateHitEffect();      // 951
  void UpdateApartGlow();      // 990, 991
  void UpdateWideCardRing();   // 994
  void UpdateLargeSpark();     // 995
  void UpdateSmallSpark();     // 996
  void UpdateCardRing();       // 997
  void UpdateGuardFlash();     // 998

  struct HomingStyle;
  void UpdateHoming(const HomingStyle& style);
  void SetUpStreak(const float (&speeds)[4][2]);
  void SetUpNeedle();
  // The flashes: turning, held in frame 0, fading by 30 from frame 1 on.
  void HoldThenFade(float spin);
  // Armed for one more hit.
  void ReArm();
  TovanSharedFields& Shared() { return *shared_; }

  // The owner's shared fields; a spare set for an owner of another class.
  TovanSharedFields* shared_;
  TovanSharedFields spare_;
};
