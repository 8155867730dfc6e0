#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterTovan;

// Where tovan's objects are gone: the stage and well around it, wider still
// for the slow orbs, and a lower box for the needles.
inline constexpr KillBox kTovanStandardBox{-100.0f, 1380.0f, -240.0f, 1000.0f};
inline constexpr KillBox kTovanWideBox{-200.0f, 1480.0f, -320.0f, 1280.0f};
inline constexpr KillBox kTovanLowBox{-100.0f, 1380.0f, -120.0f, 640.0f};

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
  void UpdateGuardEffect();    // 998

  // Objects of the story computer's cards (ProjectileTovanStoryCards.cpp).
  void UpdateVolleyShot();     // 913, 927..930, 940
  void UpdateTimedOrb();       // 900..905
  void UpdateWaveBurst();      // 910
  void UpdateWaveSplitter();   // 911
  void UpdateWave();           // 912
  void UpdateBouncingBall();   // 916
  void UpdateHeavyOrb();       // 917, 918
  void UpdateSatellite();      // 919
  void UpdateOrbit();          // 931, 932
  void UpdateDriftingOrb();    // 933
  void UpdateSwellingFlash();  // 934
  // A satellite's shot from where it stands: heading, speed in tenths.
  void FireFromSatellite(int16_t shot, float heading, float speed, int8_t shotFacing);

  struct HomingStyle;
  void UpdateHoming(const HomingStyle& style);
  void SetUpStreak(const float (&speeds)[4][2]);
  void SetUpNeedle();

  // The owner's own fields: its latches, the large orb, the satellites'
  // orbit and the time apart.
  FighterTovan& Tovan() { return *tovan_; }
  FighterTovan* const tovan_;
};
