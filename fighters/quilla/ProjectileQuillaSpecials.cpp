// The objects of quilla's special moves: the charges with their puffs,
// rings and debris, the trap at the opponent's feet, the dropper and what it
// drops, and the flash of her guard.
#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/quilla/FighterQuilla.h"
#include "fighters/quilla/ProjectileQuilla.h"

namespace {

constexpr int16_t kPuff = 811;
constexpr int16_t kGroundRing = 825;
constexpr int16_t kDebris = 826;
constexpr int16_t kTrapFlash = 823;
constexpr int16_t kFallingObject = 816;
constexpr int16_t kLaunchFlash = 837;
constexpr int kSoundBurst = 1;
constexpr int kSoundLaunch = 3;
constexpr int kSoundFall = 4;
constexpr int kSoundLanding = 5;
constexpr int kSoundTrap = 8;

// The rings that spread and fade: how fast they grow, and how they are
// tilted (a focal length of 0 draws them flat).
struct TiltedRingRow {
  int16_t action;
  float growth;
  int16_t focal;
  float angleX;
  float angleY;  // turned with the facing
};
constexpr TiltedRingRow kTiltedRings[] = {
    {825, 0.32f, 1250, -30.0f, -45.0f},
    {839, 0.62f, 1250, -30.0f, 25.0f},
    {850, 1.0f, 0, 0.0f, 0.0f},
};

}  // namespace

// 808 dives at its angle and bursts on the ground too; 809 flies level at
// 20, 810 at 10. Each drops a puff a frame and bursts once its hit is used.
void ProjectileQuilla::UpdateCharge() {
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, kAnyFrame, 10))) return;
  if (KillOutside(kQuillaBoxB)) return;
  const bool diving = action == 808;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    work[0] = 0;
    ReArm(1);
    if (diving) {
      const float angle = SpawnF(0);
      SetVelocityFromAngle(angle, 13.0f);
      renderBlock.rotationZ = angle;
    } else {
      speedX = action == 809 ? 20.0f : 10.0f;
    }
  }
  // A graze costs it nothing.
  RefundGraze(GrazeRefund::OneMore);
  x += static_cast<float>(facing) * speedX;
  // Positive angles dive.
  if (diving) y += speedY;
  const auto up = static_cast<float>(Fighter::RandomSynced(0, 60) - 30);
  const auto along = static_cast<float>(Fighter::RandomSynced(0, 60) - 30);
  owner->SpawnProjectile(kPuff, x + along, y + up, facing, 0);
  if (hitsLeft == 0 || (diving && y + speedY <= 0.0f)) {
    Kill();
    owner->ShakeCamera(5.0f);
    owner->PlaySound(kSoundBurst);
    owner->SpawnProjectile(kGroundRing, x, y, facing, 1);
    for (int i = 0; i < 15; ++i) owner->SpawnProjectile(kDebris, x, y, facing, 1);
    return;
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

void ProjectileQuilla::UpdateTiltedRing() {
  const TiltedRingRow* row = FindActionRow(kTiltedRings, action);
  if (!row) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.5f);
    renderBlock.projectionFocal = row->focal;
    renderBlock.rotationX = row->angleX;
    renderBlock.rotationY = row->angleY * static_cast<float>(facing);
    work[0] = 0;
  }
  GrowBy(row->growth);
  if (frameIndex >= 2) {
    if (renderBlock.alpha < 21) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 20);
  }
  AdvanceOrEnd();
}

// 826: out in a random direction at 12 to 24, slowing to 4, shrinking.
void ProjectileQuilla::UpdateDebris() {
  if (AtFrameStart(0)) {
    ReArm(1);
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 13) + 12);
    work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 359));
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    renderBlock.scaleX = static_cast<float>(Fighter::RandomSynced(0, 30) + 20) * 0.1f;
    renderBlock.scaleY = renderBlock.scaleX * 0.5f;
  }
  work[0] = static_cast<int16_t>(std::max(work[0] - 1, 4));
  SetVelocityFromAngle(work[1], work[0]);
  PointAlongFlight();
  MoveForward();
  ScaleBy(0.92f);
  if (KillOutside(kQuillaBoxA)) return;
  if (frameIndex >= 2) FadeDown(10);
  AdvanceOrEnd();
}

// 824 opens at the opponent's feet and strikes up to six times; her next
// 604 takes it away.
void ProjectileQuilla::UpdateGroundTrap() {
  if (BreakIfOwnerHit(QuillaBreak(70, kAnyFrame, 13))) return;
  if (owner->action == 604 && owner->frameIndex == 0) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(0.0f);
    work[0] = 0;
    ReArm(5);
  }
  if (frameIndex == 1) GrowBy(0.15f);
  if (AtFrameStart(2)) owner->SpawnProjectile(kTrapFlash, x, y, facing, 1);
  if (AdvanceFrame() == frameCount) {
    if (work[0] < 5 && hitsLeft > 0) {
      hitResult = HIT_NONE;
      work[0] = static_cast<int16_t>(work[0] + 1);
      SetFrame(2);
    } else {
      Kill();
    }
    return;
  }
  if (AtFrameStart(2)) owner->PlaySound(kSoundTrap);
}

// 861 drops five objects near itself, one each time round its frame 1, each
// for 20 of her spirit.
void ProjectileQuilla::UpdateDropper() {
  if (AtFrameStart(0)) work[0] = 0;
  if (AtFrameStart(1)) {
    owner->SpendSpirit(20);
    owner->SpawnProjectile(kFallingObject, x + 100.0f - static_cast<float>(Fighter::RandomSynced(0, 200)), 0.0f,
                           facing, 1);
    work[0] = static_cast<int16_t>(work[0] + 1);
  }
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < 5) SetFrame(1);
  else Kill();
}

// 816 shoots up spinning, comes to rest, falls and lands in its last frames.
void ProjectileQuilla::UpdateFallingObject() {
  if (BreakIfOwnerHit(QuillaBreak(70, 2, 5))) return;
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(0)) {
    // It turns about a point 60 above where it stands.
    EnableRenderBlock(0.0f, 60.0f, 0.0f);
    ReArm(1);
    speedY = 26.5f;
    owner->PlaySound(kSoundLaunch);
    owner->SpawnProjectile(kLaunchFlash, x, y, facing, 1);
  }
  y += speedY;
  if (frameIndex == 1) {
    renderBlock.rotationZ += 30.0f;
    speedY = std::max(speedY - 1.0f, 0.0f);
  }
  if (frameIndex == 2) {
    // The fall takes its step twice in this frame.
    speedY -= 0.5f;
    y += speedY;
    if (y + speedY <= 0.0f || (hitResult != HIT_NONE && hitResult != HIT_GRAZED)) {
      speedY = 0.0f;
      SetFrame(3);
      owner->PlaySound(kSoundLanding);
      return;
    }
  }
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(2)) {
    owner->PlaySound(kSoundFall);
    renderBlock.rotationZ = 0.0f;
  }
}

// 817 sits before her at her guard's height while the guard lasts, then
// fades where it is and frees her latch for the next guard.
void ProjectileQuilla::UpdateGuardFlash() { Projectile::UpdateGuardFlash(1.0f); }
