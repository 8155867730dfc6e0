#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterPelka;

// Everything a pelka fighter puts on the stage besides herself: the beams and
// shots of her moves, the orbiting options of two cards and the ring that
// steers them, the charge rings and flashes of her cards, the ground pillars,
// the point items her broken attacks scatter, the card circle and the aura.
// The action number chooses the behaviour.
class ProjectilePelka : public Projectile {
 public:
  // The owner is the FighterPelka that creates it.
  explicit ProjectilePelka(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectilePelka> kBehaviours[];

  // Beams, shots and flashes of her normals, specials and first cards
  // (ProjectilePelkaShots.cpp).
  void UpdateBeam();          // 800..802
  void UpdateJabFlash();      // 803
  void UpdateJabRing();       // 804
  void UpdateFloorRing();     // 805
  void UpdateHandGlow();      // 809, 838
  void UpdateReleaseRing();   // 810, 839
  void UpdateShot();          // 811, 812
  void UpdateShotBurst();     // 813
  void UpdateStarBurst();     // 814
  void UpdateBloom();         // 815
  void UpdateGlitter();       // 816
  void UpdateGuardEffect();   // 817
  void UpdateArcShot();       // 818
  void UpdateChargeRing();    // 820, 837, 921, 922
  void UpdateLandingFlash();  // 821
  void UpdateDiveSlash();     // 824
  void UpdateRush();          // 825
  void UpdateRushWake();      // 826
  void UpdateBodyGlow();      // 827

  // Orbiting options, their controller and the other objects of her cards
  // and specials (ProjectilePelkaOptions.cpp).
  void UpdateOption();          // 828..833
  void UpdateOptionCentre();    // 834, 835
  void UpdateOptionTrail();     // 836
  void UpdateWakePuff();        // 840
  void UpdateHomingPuff();      // 843
  void UpdateDust();            // 844
  void UpdateShard();           // 845
  void UpdateWingGlow();        // 846
  void UpdateBackGlow();        // 847, 851
  void UpdateBlastFlash();      // 852, 853
  void UpdateBlast();           // 854

  // Objects of her later cards, the point items, the card circle and the
  // aura (ProjectilePelkaCards.cpp).
  void UpdateCardSpark();       // 901
  void UpdateColourShot();      // 910..913
  void UpdatePillarShard();     // 923
  void UpdatePillar();          // 927..930
  void UpdatePointItem();       // 994
  void UpdateLargePointItem();  // 995
  void UpdateSmallPointItem();  // 996
  void UpdateCardCircle();      // 997
  void UpdateAura();            // 998

  // The terms every object's rules are written in (ProjectilePelka.cpp).
  // Render block on about (pivotX, 0, 0), white, scaled sx by sy.
  void SetUp(float sx, float sy, float pivotX = 0.0f);
  void Grow(float step);    // both scales + step
  void Shrink(float factor);  // both scales * factor
  void Dim(int n);          // alpha down n only while above n
  void Drop(int n);         // alpha down n, wrapping below 0
  // work[0] counts the updates; both scales grow the less, the older.
  void Swell(int16_t k, float a, float b);
  // The large point item past 25, then the line of them a broken beam leaves.
  void LineBurst();
  // A beam's outcomes: grazes and every other lost clash cost no hit.
  void KeepHits();
  void HoldOutcome();
  void SetUpCardShot(float scale);  // the card shots' start
  void TurnAndFadeOut();            // and their ending
  // The collection effect of 994 on the opponent.
  void CollectPointItem(Fighter& collector);

  // The owner's own fields: the options' and the ring overlay's and her
  // scratch values.
  FighterPelka& Pelka() { return *pelka_; }
  FighterPelka* const pelka_;
};
