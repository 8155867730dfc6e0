#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterFennar;

// Everything a fennar fighter puts on the stage besides itself: its bullets,
// beams and pillars, the barriers that soak up the opponent's shots and the
// releases that pay them back, the load a gap drops, chasers and a bouncer,
// objects that pull the opponent, crawlers round the edges of the view, the
// glows and gaps that go with its moves, the objects of its cards and of the
// story computer's cards, and the objects every character has. The action
// number chooses the behaviour.
class ProjectileFennar : public Projectile {
 public:
  // Numbers its fighter's moves put out by name.
  static constexpr int16_t kExitGap = 828;
  static constexpr int16_t kEntryGap = 829;
  static constexpr int16_t kGuardFlash = 830;
  static constexpr int16_t kRiseClose = 988;
  static constexpr int16_t kRiseGlow = 989;
  static constexpr int16_t kDownEffect = 999;

  // The owner is the FighterFennar that creates it.
  explicit ProjectileFennar(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectileFennar> kBehaviours[];

  // Shots, beams, barriers and the objects of the player cards
  // (ProjectileFennarShots.cpp).
  void UpdateBullet();        // 800, 835
  void UpdateCardEmblem();    // 804
  void UpdateCardBody();      // 805
  void UpdateBeam();          // 806, 837
  void UpdateSegment();       // 807
  void UpdateBarrier();       // 808, 809
  void UpdateDropGap();       // 810
  void UpdateFallingLoad();   // 811
  void UpdateChaser();        // 813, 814
  void UpdateBouncer();       // 815
  void UpdatePuller();        // 816, 817
  void UpdateTrail();         // 818, 822
  void UpdateCrawler();       // 819, 823
  void UpdateBeamRelease();   // 833
  void UpdateRain();          // 834, 836
  void UpdateStreak();        // 831, 832

  // The glows and gaps that go with its moves, and the common objects
  // (ProjectileFennar.cpp).
  void UpdateMoveEffect();    // 824..826, 844
  void UpdateSpinGlow();      // 827
  void UpdateExitGap();       // 828
  void UpdateEntryGap();      // 829
  void UpdateGuardFlash();    // 830
  void UpdateExpanding();     // 838..843
  void UpdateRiseGlow();      // 988, 989
  void UpdateOrb();           // 995, 996
  void UpdateTimeRing();      // 997
  void UpdateDownEffect();    // 999

  // The story computer's card objects (ProjectileFennarCards.cpp).
  void UpdateDashingAttacker();  // 900, 904
  void UpdateCardShot();         // 902, 907, 910, 921
  void UpdateAimLine();          // 903, 913
  void UpdateTurningPair();      // 905, 906
  void UpdateCarrier();          // 908
  void UpdateEcho();             // 909
  void UpdateHeldObject();       // 911, 924, 925
  void UpdateSpinEffect();       // 912
  void UpdateEdgeWarning();      // 914
  void UpdateEdgeBeam();         // 915, 916
  void UpdateRowController();    // 917
  void UpdateOrbiter();          // 918
  void UpdateAfterimage();       // 919
  void UpdateOrbitCentre();      // 920
  void UpdateBurstShot();        // 922, 923

  // The terms its objects' rules are written in (ProjectileFennar.cpp).
  // The first update of the object, when its set-up runs.
  bool FirstTick() const { return AtFrameStart(0); }
  // The own render block on and fresh, scaled sx by sy, about the pivot.
  void SetUp(float sx, float sy, float pivotX = 0.0f, float pivotY = 0.0f);
  void Scale(float factor);  // both scales * factor
  void Grow(float step);     // both scales + step
  // Down by `n` while above it; at `n` or below the object dies (true).
  bool Fade(int n);
  // Down by `n` only while above it.
  void FadeFloor(int n);
  // x along the facing, then y: down for a step, up for an angle step.
  void Step();
  void AngleStep();
  // Killed, with its flag cleared on the owner (chasers, the bouncer, the
  // down effect); always true.
  bool Die();
  // The card objects live as long as the card time of their owner.
  bool CardTimeOver() { return KillWhenCardOver(); }
  // A child of the owner at this object's place and facing on layer 1, after
  // the record's first two words are written.
  void SpawnChild(int16_t action, float word0, float word1, float atX, float atY, int8_t childFacing);
  // The owner is in a hit reaction.
  bool OwnerHit() const;
  // Pops in: in frame 1 it comes from tall and thin to its own shape.
  void PopIn();
  // Grows in from 0 by 0.1 to full size, turning by `spin`, then holds in
  // frame 2 (true when it went there this update).
  bool SwellIn(float spin);

  FighterFennar& Fennar() { return *fennar_; }
  FighterFennar* const fennar_;
};
