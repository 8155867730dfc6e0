#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

// Where a flying shot leaves the stage.
inline constexpr KillBox kFlightBox{.left = -160.0f, .right = 1400.0f, .bottom = -160.0f, .top = 1000.0f};

class Fighter;
class FighterBerrit;

// Everything a berrit fighter puts on the stage besides itself: the round
// companion in all its guises (following, firing volleys, the grey double
// that replays its owner ten frames late, the story cards' fighter and
// shooter), the strikes, fans, waves and spinner of its moves, its cards'
// sweeps, rays and auras, and the fragments its broken objects scatter. The
// action number chooses the behaviour; any number below 800 is the double.
class ProjectileBerrit : public Projectile {
 public:
  // The owner is the FighterBerrit that creates it.
  explicit ProjectileBerrit(Fighter* owner);

  void Update() override;

 private:
  static const ActionCase<ProjectileBerrit> kBehaviours[];
  static const ActionCase<ProjectileBerrit> kBeforeHitStop[];

  // The companion, its double and its volleys (ProjectileBerritCompanion.cpp).
  void UpdateCompanion();     // 810
  void UpdateDouble();        // any action below 800
  void UpdateVolley();        // 836, 846, 847
  void UpdateVolleyShot();    // 835
  void UpdateTrailSpark();    // 811: the companion's trail

  // The companion while the story computer's card runs
  // (ProjectileBerritStoryCards.cpp).
  void UpdateCardFighterEntry();   // 905
  void UpdateCardFighterChoice();  // 903
  void UpdateCardFighterWalk();    // 904
  void UpdateCardFighterDash();    // 900
  void UpdateCardFighterStrike();  // 901
  void UpdateCardFighterRise();    // 902
  void UpdateKnockedAway();        // 916
  void UpdateShooter();            // 911
  void UpdateShooterShot();        // 912
  void UpdateShooterPiece();       // 913
  // The card's end turns a card state back into the companion (the second
  // fighter ends); a hit on the owner knocks the card fighter away on the
  // easiest difficulty. Each answers whether it took over the frame; the
  // states run both in their own order after setting the owner's flag.
  bool CardOver();
  bool KnockedAway();
  bool CardFighterOpens(bool cardOverFirst);
  // The card fighter is drawn half transparent.
  void SetUpCardFighter();
  // Airborne before `landFrame`, it falls by `gravity` and lands on that
  // frame; true when it landed (the update is over).
  bool LandsOn(int16_t landFrame, float gravity);
  // A step on the field; at the end of its animation it chooses its next
  // move: true then.
  bool MovesOnToItsChoice();

  // The objects of the normal and special moves (ProjectileBerritShots.cpp).
  void UpdateStrike();     // 820..827, 833: held on the owner while it strikes
  void UpdateFan();        // 800
  void UpdateLauncher();   // 803, 805, 807
  void UpdateAimedShot();  // 804, 806, 808
  void UpdateThrustWave(); // 801
  void UpdateCardFlash();  // 809
  void UpdateCardRay();    // 842
  void UpdateCardSpark();  // 843
  void UpdateStreak();     // 844
  void UpdateSpinner();    // 832, 845
  void UpdateShard();      // 839
  void UpdateGroundWave(); // 849..851

  // The objects of the cards and the auras (ProjectileBerritCards.cpp).
  void UpdateSweep();        // 828, 829
  void UpdateTrail();        // 907, 908
  void UpdateDoubleAura();   // 837
  void UpdateFlash();        // 838, 909
  void UpdateRay();          // 914
  void UpdateSphere();       // 915
  void UpdateChargeAura();   // 998
  void UpdateFragment();     // 996
  void UpdateBundle();       // 995
  void UpdateCircle();       // 997

  // The terms every object's rules are written in (ProjectileBerrit.cpp).
  // At (n, t): the update began in frame n at tick t.
  bool At(int16_t n, int16_t t = 0) const { return frameIndex == n && tick == t; }
  // The own block on about the pivot, white, opaque, unscaled.
  void SetUpAbout(float pivotX, float pivotY);
  void Scale(float sx, float sy);
  void ScaleBy(float factor);
  void GrowBy(float step);
  // Alpha down by n while above `limit`.
  void FadeAbove(int n, int limit);
  // x forward along the facing, y up by speedY (or down with `rises` false,
  // the way most shots move); a flight is over (false, and killed) once out
  // of the box.
  void Move(bool risesWithSpeedY = false);
  bool FlyWithin(const KillBox& box, bool risesWithSpeedY = false);
  // The companion's states: kept between 30 and 1250 on the stage.
  void KeepOnField();
  // A spark behind the companion each frame; where `unfrozen` allows, it
  // runs through the owner's freeze while the companion does.
  void LeaveSparkTrail(bool unfrozen);
  // Now and then a new size, so that the companion flickers.
  void Flicker();
  // The scratch values and speeds cleared, then `next`.
  void SwitchTo(int16_t next);
  // The owner is hit: the object breaks into fragments while its frame is
  // at most `lastFrame`, the bundle first; true then.
  bool Breaks(int count, int16_t lastFrame, float fragmentDy = 0.0f);

  // The owner's own fields: the double's time, the companion's state and the
  // position history.
  FighterBerrit& Berrit() { return *berrit_; }
  FighterBerrit* const berrit_;
};
