// Its special moves, 500 to 699: the rushes and rising attacks that leave
// trail puffs, the pillar blast and the ground blasts. The stock move 594 to
// 596 is the base's.
#include "fighters/lotrin/FighterLotrin.h"

namespace {

enum : int16_t {
  kFirstPuff = 818,
  kPillarRings = 828,  // 828 to 830 together
  kGroundBlast = 835,
  kRider = 845,
  kRushRing = 847,
  kRushFlash = 850,
};
constexpr int16_t kEffectGround = 3;

// Armed for another hit as a special's frame begins.
void ArmAgain(Fighter& f) {
  f.ArmHits();
  f.dashMomentum = 0;
}

// The air part of a rush: falling until frame `landFrame`, where a landing
// puts it; true when it landed.
bool RushLanded(Fighter& f, int16_t landFrame) {
  if (f.y <= 0.0f || f.frameIndex >= landFrame || !f.GravityStep()) return false;
  f.StopMotion();
  f.y = 0.0f;
  f.SetFrame(landFrame);
  return true;
}

// The sideways burst of a step: `speed` in the update that steps into
// `frame`, none in the next.
struct StepBurst {
  int16_t frame;
  float speed;
};

}  // namespace

void FighterLotrin::BurstBothWays() {
  SpawnEffectAt(kEffectBurst, 0.0f, 0.0f);
  SpawnEffectAt(kEffectDust, 0.0f, 0.0f, 1, static_cast<int8_t>(-facing));
}

void FighterLotrin::KickUpAhead(int16_t effect) {
  SpawnEffectAt(effect, 100.0f, 0.0f, 1, static_cast<int8_t>(-facing));
  SpawnEffectAt(effect, 40.0f, 0.0f);
}

void FighterLotrin::TrailPuff(float atX, float atY) {
  const auto kind = static_cast<int16_t>(kFirstPuff + RandomSynced(0, 7));
  SpawnProjectile(kind, atX, atY, facing, 1);
}

// 500 and 501: three steps of bursts, then a hop at frame 8 that hits again,
// puffs and flashes streaming ahead while frames 9 and 10 repeat in the air;
// the landing goes on at frame 11.
void FighterLotrin::UpdateTrailRush() {
  static constexpr StepBurst kSteps[] = {{2, 16.0f}, {3, 54.0f}, {4, 20.0f}};
  const bool strong = action == 501;
  if (AtFrameStart(0)) StartFromStandstill();
  for (const StepBurst& step : kSteps)
    if (AtFrameStart(step.frame)) speedX = 0.0f;
  if (AtFrameStart(8)) ArmAgain(*this);
  if (AtFrameStart(12)) speedX = 0.0f;
  if (frameIndex >= 8 && frameIndex <= 10 && RandomSynced(0, 100) < 80) {
    const int32_t height = RandomSynced(0, 70);
    const int32_t ahead = RandomSynced(0, 75);
    TrailPuff(x + static_cast<float>(90 + ahead) * facing, y + 85.0f + static_cast<float>(height));
    SpawnProjectileAt(kRushFlash, 130.0f, 120.0f);
  }
  if (RushLanded(*this, 11)) return;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  for (const StepBurst& step : kSteps)
    if (AtEvent(step.frame)) speedX = step.speed;
  if (AtEvent(8)) {
    speedX = strong ? 13.0f : 11.0f;
    speedY = 3.0f;
    gravity = strong ? 0.2f : 0.3f;
    SpawnProjectileAt(kRushRing, 110.0f, 120.0f);
    SpawnEffectAt(kEffectBurst, 0.0f, 0.0f);
    PlaySound(0);
  }
  if (AtEvent(11)) SetFrame(9);
}

// 506 and 507: a pillar of three rings from its raised hand at frame 5.
void FighterLotrin::UpdatePillarBlast() {
  if (AtFrameStart(0)) {
    StopMotion();
    ArmHits();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (!AtEvent(5)) return;
  for (int16_t ring = kPillarRings; ring < kPillarRings + 3; ++ring) SpawnProjectileAt(ring, 76.0f, 168.0f);
  BurstBothWays();
  ShakeCamera(5.0f);
  PlaySound(2);
  SpendSpirit(200);
}

// 508 rises at once and hits again at frame 3; 509 steps in three bursts,
// hits again at frame 6 and rises at frame 7. Both carry their rider and
// scatter puffs about them while in the air; the landing goes on at frame 12
// (508) or 16 (509).
void FighterLotrin::UpdateRisingRush() {
  static constexpr StepBurst kSteps[] = {{2, 16.0f}, {3, 54.0f}, {5, 44.0f}};
  const bool stepping = action == 509;
  const int16_t landFrame = stepping ? 16 : 12;
  if (AtFrameStart(0)) StartFromStandstill();
  if (stepping) {
    for (const StepBurst& step : kSteps)
      if (AtFrameStart(step.frame)) speedX = 0.0f;
    if (AtFrameStart(6)) {
      ArmAgain(*this);
      speedX = 0.0f;
    }
  } else if (AtFrameStart(3)) {
    ArmAgain(*this);
  }
  if (RushLanded(*this, landFrame)) return;
  const int16_t firstPuff = stepping ? 6 : 3;
  if (frameIndex >= firstPuff && frameIndex < landFrame && RandomSynced(0, 100) < (stepping ? 80 : 60)) {
    const int32_t height = RandomSynced(0, 200);
    const int32_t across = RandomSynced(0, 200);
    // The puffs scatter about it whichever way it faces.
    TrailPuff(x + 100.0f - static_cast<float>(across), y + 200.0f - static_cast<float>(height));
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (stepping) {
    for (const StepBurst& step : kSteps)
      if (AtEvent(step.frame)) speedX = step.speed;
  }
  const int16_t riseFrame = stepping ? 7 : 3;
  if (AtEvent(riseFrame)) {
    speedX = stepping ? 8.5f : 3.0f;
    speedY = stepping ? 15.0f : 13.0f;
    gravity = stepping ? 0.95f : 0.9f;
  }
  if (AtEvent(stepping ? 11 : 7)) SpawnProjectile(kRider, x, y, facing, 1);
  if (AtEvent(stepping ? 12 : 9)) PlaySound(1);
  if (AtEvent(landFrame)) SetFrame(static_cast<int16_t>(landFrame - 1));
}

// 602 and 603: a blast along the ground from frame 4, the stronger shaking
// the stage twice as hard.
void FighterLotrin::UpdateGroundBlast() {
  const bool strong = action == 603;
  if (AtFrameStart(0)) {
    StartConnected();
    actionCounter0 = 0;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (!AtEvent(4)) return;
  ShakeCamera(strong ? 10.0f : 5.0f);
  SpawnProjectileAt(strong ? kGroundBlast + 1 : kGroundBlast, 70.0f, 0.0f, 0);
  SpawnEffectAt(kEffectGround, 70.0f, 0.0f);
  KickUpAhead(strong ? kEffectBurst : kEffectDust);
  SpendSpirit(200);
  PlaySound(3);
}
