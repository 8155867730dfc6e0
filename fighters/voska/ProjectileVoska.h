#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterVoska;

// Everything a voska fighter puts on the stage besides herself: the bullets
// her shooters fire, the spiral strikers, the shooters and sweepers, the
// thrown objects that burst where they land and the debris they become, the
// divers, her cards' bombs, beams and orbiting rings, the story computer's
// card objects, and the sparks, large sparks and card-time ring every class
// has. The action number chooses the behaviour; work[0..2] carry each
// action's own values.
class ProjectileVoska : public Projectile {
 public:
  // The owner is the FighterVoska that creates it.
  explicit ProjectileVoska(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectileVoska> kBehaviours[];

  // Bullets and the common objects (ProjectileVoska.cpp).
  void UpdateBullet();         // 800..806
  void UpdateSmallSpark();     // 996
  void UpdateLargeSpark();     // 995
  void UpdateCardTimeRing();   // 997

  // Shooters, strikers and their shots (ProjectileVoskaShots.cpp).
  void UpdateSpiralStriker();  // 807..809
  void UpdateShooter();        // 816..818, 842, 843
  void UpdateEscort();         // 844
  void UpdateSweeper();        // 846, 847
  void UpdateFlash();          // 880
  void UpdateRing();           // 881

  // Thrown objects, bursts and divers (ProjectileVoskaThrown.cpp).
  void UpdateThrown();         // 810, 812, 845
  void UpdateBlast();          // 811, 824, 825, 834, 835, 901, 902, 910
  void UpdateGroundRing();     // 813, 826, 836, 903
  void UpdateDebris();         // 827, 904
  void UpdateDiver();          // 821

  // The cards' objects (ProjectileVoskaCards.cpp).
  void UpdateBomb();           // 832, 833, 900
  void UpdateFrontFlash();     // 828, 829
  void UpdateBeam();           // 830, 831
  void UpdateOrbitCentre();    // 838, 841
  void UpdateOrbiter();        // 837, 839, 840
  void UpdateHomingStriker();  // 906
  void UpdateStrikingCard();   // 905
  void UpdateBeamShooter();    // 907
  void UpdateCardBeam();       // 908
  void UpdateImpact();         // 909

  // The terms the behaviours are written in.
  // x forward along the facing by speedX; y up by speedY (rising) or down
  // by it (the falling sign of the angle-driven flights).
  void MoveRising();
  void MoveFalling();
  // Both scales up by `step`.
  void Grow(float step);
  // Landed: a thrown object or bomb turns into `into` on the ground, still
  // and upright; its new form begins on the next update.
  void LandAs(int16_t into);
  // The owner puts out `action` at (atX, atY) with this object's facing.
  void Spawn(int16_t action, float atX, float atY, int8_t layer = 1);
  // A striker's hits: frames 1 to `lastFrame` strike, one hit a frame; the
  // passes go back from lastFrame + 1 to `loopTo` `passes` times, then it
  // shrinks and fades. With its hits spent it skips ahead into the fade.
  void Strike(int16_t lastFrame, int16_t loopTo, int16_t passes);

  FighterVoska& Voska() { return *voska_; }
  FighterVoska* const voska_;
};
