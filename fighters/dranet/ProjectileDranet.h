#pragma once
#include <cstdint>

#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileDispatch.h"

class Fighter;
class FighterDranet;

// Everything a dranet fighter puts on the stage besides herself: her shots
// and their streaks and afterimages, the shots that hover and home in, the
// objects that stay with her during some attacks, debris, the indicators and
// gauges of her slow-down and halt, her guard effect, the shots of her skill
// cards, the point items her broken shots scatter and the card object. The
// action number chooses the behaviour.
class ProjectileDranet : public Projectile {
 public:
  // The owner is the FighterDranet that creates it.
  explicit ProjectileDranet(Fighter* owner);

  void Update() override;

  // A shot held by a guard or losing a clash while on frames first to last
  // goes on to frame `to`.
  static constexpr ContactBurst StoppedIn(int16_t first, int16_t last, int16_t to) {
    return {.results = HitResults({HIT_GUARDED, HIT_CLASH_LOST}),
            .firstFrame = first,
            .lastFrame = last,
            .burstFrame = to};
  }

 private:
  static const ActionCase<ProjectileDranet> kBehaviours[];

  // Her thrown shots (ProjectileDranetShots.cpp).
  void UpdateGrowingShot();   // 800
  void UpdateHoverShot();     // 803, 903
  void UpdateReboundShot();   // 805, 806
  void UpdateDriftingShot();  // 807
  void UpdateFanShot();       // 808
  void UpdateHomingPair();    // 811
  void UpdateWanderingShot(); // 834
  void UpdateBurstShot();     // 836
  void UpdateHaltingShot();   // 838, 839

  // The shots of her skill cards, the point items and the card object
  // (ProjectileDranetCards.cpp).
  void UpdateSweepShot();     // 904, 905
  void UpdateDriftShot();     // 906, 907
  void UpdatePointItem();     // 995, 996
  void UpdateCardObject();    // 997

  // Trails, objects that stay with her, gauges, debris and the guard effect
  // (ProjectileDranetObjects.cpp).
  void UpdateStormPiece();    // 801, 802
  void UpdateArmGlow();       // 804
  void UpdateSpinner();       // 809, 810
  void UpdateStreak();        // 812
  void UpdateAfterimage();    // 813, 835
  void UpdateIndicator();     // 814, 816
  void UpdateLevelGauge();    // 815, 818
  void UpdateGuardEffect();   // 817
  void UpdateFollower();      // 819..823
  void UpdateDebris();        // 824..829
  void UpdateDust();          // 830
  void UpdateScatter();       // 831, 832
  void UpdateRain();          // 833

  // The terms every object's rules are written in (ProjectileDranet.cpp).
  // Render block on and fresh (white), both scales `scale`.
  void SetUp(float scale);
  void Still();  // speeds 0
  // Along the heading: x by facing * speedX, y against speedY (which climbs
  // when negative, as SetVelocityFromAngle makes it).
  void Move();
  // Debris falls the other way round: y with speedY, then x.
  void FallMove();
  // Speeds from the angle, then the picture turned along them.
  void Steer(float angle, float speed);
  // Degrees toward the point 100 above the opponent's feet, forward by
  // facing.
  float Aim() const;
  // A copy of it at this place, on layer 0, turned along the flight.
  void Afterimage(int16_t action);
  // The streak behind a shot: its heading and length through the owner's
  // record.
  void Streak(float length, int8_t layer);
  // Off the edges of the visible stage (VIEW_ bits, tested top, bottom,
  // left, right), `limit` times at most (counted in work[1]); each bounce
  // mirrors the heading, plays her rebound sound and arms the shot again.
  // True when it bounced.
  bool Bounce(int16_t limit, uint8_t edges);
  // A broken shot hops up and back when frame `frame` begins, then spins and
  // falls.
  void BreakOnFrame(int16_t frame);
  // A broken shot's hop up and back, and its fall, spinning, an update of it.
  void HopBack();
  void Tumble();
  // The opening of every thrown shot: cleared without a trace by an even
  // clash, broken into point items by the rule; true then.
  bool Cleared(const OwnerHitBreak& rule);
  // A thrown shot's first tick: white at scale 1, armed, still.
  void SetUpShot();
  // Gone beyond x -160..1400, y -160..1000; true then.
  bool OutsideStage();
  // Alpha down n, killed at n or below (true); down n wrapping; up n to m.
  bool Fade(int n);
  void Drop(int n);
  void Rise(int n, int m);
  // The owner's own fields: her levels, latch and card object.
  FighterDranet& Dranet() { return *dranet_; }
  FighterDranet* const dranet_;
};
