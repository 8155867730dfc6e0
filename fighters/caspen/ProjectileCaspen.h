#pragma once
#include <cstdint>
#include <limits>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;

// The boxes caspen's objects leave the stage by: the screen's, the long
// reach of the straight shots, and those of the card objects, their sparks
// and trails.
inline constexpr float kCaspenNoLimit = std::numeric_limits<float>::max();
inline constexpr KillBox kCaspenScreenBox{-160.0f, 1400.0f, -160.0f, 1000.0f};
inline constexpr KillBox kCaspenLongReach{-680.0f, 1800.0f, -kCaspenNoLimit, kCaspenNoLimit};
inline constexpr KillBox kCaspenCardBox{-680.0f, 1800.0f, -380.0f, 1280.0f};
inline constexpr KillBox kCaspenSparkBox{-60.0f, 1300.0f, -160.0f, 960.0f};
inline constexpr KillBox kCaspenTrailBox{-100.0f, 1380.0f, -100.0f, 960.0f};

// Everything a caspen fighter puts on the stage besides herself: the shots
// of her normals and specials, the pillars, beams and rings of her cards, the
// glows held on her body while a move lasts, the guard flash, the spirit and
// stock orbs and the card-time ring. The action number chooses the
// behaviour.
class ProjectileCaspen : public Projectile {
 public:
  explicit ProjectileCaspen(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectileCaspen> kBehaviours[];

  // Shots, rings and glows of her normals, specials and player cards
  // (ProjectileCaspenShots.cpp).
  void UpdateFanShot();       // 802
  void UpdateFanBolt();       // 803
  void UpdateBullet();        // 804, 816
  void UpdateStraightShot();  // 808, 811
  void UpdateShotCompanion(); // 828, 829
  void UpdateAimedShot();     // 821
  void UpdateTrailPuff();     // 837
  void UpdateReturningShot(); // 839
  void UpdateSparkle();       // 835
  void UpdateSpinningRing();  // 809, 814, 819
  void UpdatePillar();        // 806, 810
  void UpdatePillarGlow();    // 827, 832
  void UpdateHeldGlow();      // 820, 822..825, 830, 831, 833, 834
  void UpdateRushGlow();      // 836
  void UpdateRisingAura();    // 826
  void UpdateGuardFlare();    // 850
  void UpdateStockOrb();      // 995
  void UpdateSpiritOrb();     // 996

  // The objects of her cards' time (ProjectileCaspenCards.cpp).
  void UpdateLance();         // 900, 904
  void UpdateLanceSpark();    // 901, 903
  void UpdateLanceFlash();    // 902
  void UpdateStar();          // 905
  void UpdateBurst();         // 906, 911
  void UpdateOrb();           // 907
  void UpdateDisc();          // 908
  void UpdateCardPillar();    // 909
  void UpdateCardAura();      // 910
  void UpdateStake();         // 912
  void UpdateVolleyLead();    // 913
  void UpdateVolleyBullet();  // 914
  void UpdateBouncer();       // 915
  void UpdateBouncerTrail();  // 916
  void UpdateTimeRing();      // 997

  // The terms the objects' rules are written in (ProjectileCaspen.cpp).
  // The set-up as the animation stands at frame 0, tick 0: the own render
  // block fresh; true when it ran.
  bool SetUp();
  // x along the facing by speedX, y up by -speedY.
  void Fly() {
    x += Forward() * speedX;
    y -= speedY;
  }
  // The first two words of the spawn record.
  float Word0() const { return SpawnF(0); }
  float Word1() const { return SpawnF(1); }
  // Both scales.
  void Scale(float scale) { renderBlock.scaleX = renderBlock.scaleY = scale; }
  // The owner's objects burst into sparks when she is hit while they
  // start (frames 0 and 1).
  bool BurstWhenOwnerHit(int sparks);
  // The owner's spawn record word 0, then one object of `child` here.
  void Shed(int16_t child, float word0);
  // The animation held while the owner's hit-stop runs.
  bool OwnerHitStop() const;
};
