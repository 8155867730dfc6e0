#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterNolwen;

// Everything a nolwen fighter puts on the stage besides herself: the bolts,
// ricochet and circling shots of her moves, the glows held on her body, the
// sparks that trail the shots, the objects of her cards and of the story
// computer's cards, the guard effect, and the orbs and ring every class has.
// The action number chooses the behaviour; work[0..2] are each action's own.
class ProjectileNolwen : public Projectile {
 public:
  // The owner is the FighterNolwen that creates it.
  explicit ProjectileNolwen(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectileNolwen> kBehaviours[];

  // Shots and objects of her normals, specials and guard
  // (ProjectileNolwenShots.cpp).
  void UpdateBolt();          // 800..802, 813, 818, 819
  void UpdateBrakingBolt();   // 830
  void UpdateLongBolt();      // 834
  void UpdateRicochet();      // 812, 816, 817
  void UpdateCircling();      // 831, 838
  void UpdateWavyShot();      // 839
  void UpdateChargeOrb();     // 822, 825
  void UpdateRay();           // 823, 826
  void UpdateShockRing();     // 824
  void UpdateHeldEffect();    // 807, 814, 815, 821, 841, 844..847
  void UpdateHeldGlow();      // 820
  void UpdateImpactFlash();   // 835
  void UpdateTrailSpark();    // 805, 809, 827..829, 840
  void UpdateGuardEffect();   // 899
  void UpdateOrb();           // 995, 996

  // Objects of her cards and of the story computer's (ProjectileNolwenCards.cpp).
  void UpdateCurvingBolt();       // 803, 832, 833
  void UpdateFountain();          // 806
  void UpdateCreepingFountain();  // 836
  void UpdatePetal();             // 804, 837
  void UpdateAimedShot();         // 808, 843
  void UpdateOrbiter();           // 810, 842
  void UpdateSlowingShot();       // 900
  void UpdateCardFountain();      // 902
  void UpdateFountainShot();      // 903
  void UpdateStone();             // 904
  void UpdateWaveController();    // 905
  void UpdatePillar();            // 906
  void UpdateEcho();              // 907
  void UpdateSprayShot();         // 908
  void UpdateNeedle();            // 909
  void UpdateBeam();              // 910, 913
  void UpdateGroundBurst();       // 911, 914
  void UpdateGroundRing();        // 912, 915
  void UpdateCurvingRing();       // 916..918
  void UpdateStoneDropper();      // 919
  void UpdateCardRing();          // 997

  // The terms every object's rules are written in (ProjectileNolwen.cpp).
  // The set-up runs as the object's first frame begins: the own render block
  // on, white, at `scale` and `alpha`.
  bool SettingUp() const { return AtFrameStart(0); }
  void SetUp(float scale = 1.0f, uint8_t alpha = 255) { SetUpRender(scale, alpha); }
  void Grow(float sx, float sy);
  // Along the facing; up for `Motion`, down for `Drift`.
  void Motion();
  void Drift();
  // Degrees from here to the point `h` above the opponent's feet, in the
  // object's facing.
  float TowardOpponent(float h) const;
  // A replay-safe draw in [0, n).
  static int R(int n);
  // The spark `action` near here, drawn within `range` of a point 10 back
  // and down (the y offset drawn first).
  void Spark(int16_t action, int range = 20);
  // As each frame begins, a fresh random size about `base`.
  void Flicker(float base);
  // Alpha down by n; killed (true) when it was n or less already, or, for
  // FadeKillBelow, below n (n itself fades to 0 and goes a tick later).
  bool FadeKill(int n);
  bool FadeKillBelow(int n);
  bool OwnerHit() const;
  // Killed, and its orbs flying to the opponent: the stock orb when enough
  // of them arrived before, then `count` spirit orbs; the late burst sends
  // the spirit orbs first and the stock orb after them.
  void OrbBurst(int count);
  void LateOrbBurst(int count);
  // One animation step, unless the owner's hit-stop runs.
  int16_t AdvanceUnlessOwnerStopped();
  float Word(int i) const { return SpawnF(i); }

  // The owner's own fields: her counters, her orbiters' count and angle,
  // her guard-effect latch.
  FighterNolwen& Nolwen() { return *nolwen_; }
  FighterNolwen* const nolwen_;
};
