#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterQuilla;

// The owner hit in a reaction from `firstReaction` on, while the object's
// frame is at most `lastFrame`, breaks it into `count` sparks.
constexpr OwnerHitBreak QuillaBreak(int16_t firstReaction, int16_t lastFrame, int count) {
  return {.count = count, .lastFrame = lastFrame, .ownerActions = ActionSet::Range(firstReaction, ACTION_HIT_LAST)};
}

// Where quilla's objects are gone once strictly beyond a side: the stage and
// a little round it (A), higher and lower (B), wider (C), or sideways only (D).
inline constexpr KillBox kQuillaBoxA{-100.0f, 1380.0f, -120.0f, 640.0f};
inline constexpr KillBox kQuillaBoxB{-100.0f, 1380.0f, -240.0f, 1000.0f};
inline constexpr KillBox kQuillaBoxC{-160.0f, 1400.0f, -160.0f, 1000.0f};
inline constexpr KillBox kQuillaBoxD{-120.0f, 1400.0f, -1.0e30f, 1.0e30f};

// Everything a quilla fighter puts on the stage besides herself: homing
// shots and their trails, objects that grow and then strike, charges that
// burst into debris, rings, flashes, the skill cards' strikers, columns and
// circling objects, the story computer's card objects, and the sparks that
// fly to the opponent when she is hit while her objects are out. The action
// number chooses the behaviour.
class ProjectileQuilla : public Projectile {
 public:
  // The owner is the FighterQuilla that creates it.
  explicit ProjectileQuilla(Fighter* owner);

  void Update() override;

  // The turning missiles' heading after one frame's turn: two degrees the
  // short way toward the aim, in two steps, kept within -180..180.
  static int16_t SteerShortWay(int16_t heading, int16_t aim);

 private:
  static const ActionCase<ProjectileQuilla> kBehaviours[];

  // Objects of the attacks 301 to 417 (ProjectileQuillaShots.cpp).
  void UpdateHeldOverlay();    // 812, 814
  void UpdateOverlay();        // 813, 815
  void UpdateDrifter();        // 819, 820, 822
  void UpdateDiagonalShot();   // 821
  void UpdateHangingObject();  // 855
  // Shots that fly straight at their angle and burst at the first touch in
  // flight.
  void UpdateStraightShot();   // 803, 804, 912
  void UpdateGroundFlash();    // 805
  void UpdateHomingShot();     // 827, 829, 831, 833, 835
  void UpdateTrail();          // 828, 830, 832, 834, 836
  void UpdateSpinner();        // 838
  void UpdateSlowingObject();  // 852
  void UpdateWeaver();         // 853
  void UpdateEmitter();        // 856
  void UpdateTurningMissile(); // 862

  // Objects of the special moves and the guard flash
  // (ProjectileQuillaSpecials.cpp).
  void UpdateCharge();         // 808..810
  void UpdateTiltedRing();     // 825, 839, 850
  void UpdateDebris();         // 826
  void UpdateGroundTrap();     // 824
  void UpdateDropper();        // 861
  void UpdateFallingObject();  // 816
  void UpdateGuardFlash();     // 817

  // Objects of the player's skill cards (ProjectileQuillaCards.cpp).
  void UpdateGlow();           // 800
  void UpdateStriker();        // 801, 900
  void UpdateGroundStrike();   // 802
  void UpdateCircling();       // 840, 841
  void UpdateGroundRing();     // 842
  void UpdateRisingColumn();   // 843
  void UpdateSpreadingHit();   // 860
  void UpdateCircler();        // 844..848
  void UpdateLauncher();       // 864..868
  void UpdateHomingMissile();  // 869..873
  void UpdateGrowingColumn();  // 849

  // Objects of the story computer's cards (ProjectileQuillaStoryCards.cpp).
  void UpdateStoryGroundStrike();  // 901
  void UpdateGroundWave();         // 910
  void UpdatePausingObject();      // 907
  void UpdateStreak();             // 908
  void UpdateStoryWeaver();        // 913
  void UpdateEdgeSpawner();        // 915

  // Common objects (ProjectileQuilla.cpp).
  // Objects that play their animation once: flashes, and the single hits
  // of puffs, emitters, waves and bursts.
  void UpdateOneShot();        // 811, 818, 823, 837, 851, 857, 858, 863, 911, 914
  void UpdateLargeSpark();     // 995
  void UpdateSmallSpark();     // 996
  void UpdateCardRing();       // 997
  void UpdateHighJumpRing();   // 998

  // The terms her objects' rules are written in (ProjectileQuilla.cpp).
  // Grown from a tenth and faded in by the update; armed with `hits` on the
  // update it is found fully grown (work[0] becomes 1).
  void FadeInArming(int16_t hits);
  // The fades: killed (true) once the alpha is below 25.
  bool ColourFade();
  bool ShrinkOut();
  void TrailFade();
  // Both scales at once.
  void ScaleBy(float factor);
  void GrowBy(float step);
  // x forward along the facing; y down by speedY (or up, with `rising`).
  void MoveForward(bool rising = false);
  // Whole degrees toward the point `height` above the opponent's feet,
  // forward by facing.
  int16_t AimAt(float height) const;
  // The drift up and down of the weavers, turned by work[2].
  void Weave();
  // A shot in flight meeting anything but a graze: a hit, a guard or a
  // clash bursts it at 2.5 (true); a clash lost with hits left lets it fly
  // on.
  bool BurstInFlight();
  // In flight, the trail and a flicker of the scale.
  void LeaveTrail(int16_t trail);
  // The end of the homing shots: the burst fades, flight frame 1 repeats.
  void EndHomingUpdate();
  // Thrown at `angle` at 15 as it begins, then on frame `slowFrame` losing 1
  // of speed an update (work[0]) and turning `spin` degrees, down to a stop.
  void SpinOutAndSlow(float angle, int16_t slowFrame, float spin);

  // The owner's own fields: the orbit angles and the guard-flash latch.
  FighterQuilla& Quilla() { return *quilla_; }
  FighterQuilla* const quilla_;
};
