// The shooters, strikers and sweepers of her normals and specials, and the
// flash and ring that go with them.
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/voska/ProjectileVoska.h"

namespace {

constexpr int kSoundStrikerRing = 2;
constexpr int kSoundShot = 6;
constexpr int16_t kRing = 881;

// An owner knocked into a hit reaction breaks what is still starting.
constexpr ActionSet kKnocked = ActionSet::Range(70, 149);
constexpr OwnerHitBreak kStrikerBreak{.count = 8, .lastFrame = 4, .ownerActions = kKnocked};
constexpr OwnerHitBreak kShooterBreak{.count = 8, .lastFrame = 10, .ownerActions = kKnocked};
constexpr OwnerHitBreak kSweeperBreak{.count = 4};

// The spirals: start angle, start speed (tenths) and the turn per update.
struct Spiral {
  int16_t action;
  int16_t angle;
  int16_t speed;
  int16_t turn;
};
constexpr Spiral kSpirals[] = {{807, -30, 150, 3}, {808, 70, 150, -2}, {809, -30, 200, 4}};

// A shooter's launch, its fall while it spins in, and its shot: speed 12 at
// base + r(0, spread) degrees.
struct Shooter {
  int16_t action;
  float speedX, speedY;  // 843: from the record
  float gravity;
  int16_t shot;
  int16_t base;
  int16_t spread;
  bool negate;  // the angle is -(base + r)
};
constexpr Shooter kShooters[] = {
    {816, -4.0f, 6.0f, 0.3f, 800, -5, 10, false},  {817, 3.0f, 16.0f, 0.8f, 801, -45, 15, false},
    {818, 6.0f, 4.5f, 0.3f, 802, -5, 10, false},   {842, 3.0f, -3.0f, 0.3f, 803, 0, 60, false},
    {843, 0.0f, 0.0f, 0.5f, 804, -60, 15, false},
};
// The escort's shots by the move its owner holds, at speed 10.
constexpr Shooter kEscortShots[] = {
    {408, 0.0f, 0.0f, 0.0f, 802, -5, 10, false},  {410, 0.0f, 0.0f, 0.0f, 803, 30, 10, false},
    {412, 0.0f, 0.0f, 0.0f, 804, -5, 10, false},  {413, 0.0f, 0.0f, 0.0f, 805, 30, 10, true},
};
constexpr OwnerHold kEscortHolds[] = {
    {.actions = ActionSet::Of(408), .dx = 60.0f, .dy = 120.0f, .lastOwnerFrame = 6},
    {.actions = ActionSet::Of(410), .dx = 60.0f, .dy = 60.0f, .lastOwnerFrame = 6},
    {.actions = ActionSet::Of(412, 413), .dx = 60.0f, .dy = 120.0f, .lastOwnerFrame = 4},
};
constexpr OwnerHold kFlashHold{.actions = ActionSet::Of(307), .dx = 260.0f, .dy = 96.0f};

}  // namespace

// 807..809: out on a tightening spiral, then frames 1 to 4 eleven times,
// one hit a frame and four in all, then shrinking away.
void ProjectileVoska::UpdateSpiralStriker() {
  const Spiral* spiral = FindActionRow(kSpirals, action);
  if (!spiral || BreakIfOwnerHit(kStrikerBreak)) return;
  RefundGraze();
  if (AtFrameStart(0)) {
    work[0] = spiral->angle;
    work[1] = spiral->speed;
    work[2] = 0;
    SetUpRender(1.0f);
    ReArm(4);
  }
  if (AtFrameStart(1)) {
    Spawn(kRing, x, y + 10.0f);
    owner->PlaySound(kSoundStrikerRing);
  }
  if (frameIndex == 0) {
    SetVelocityFromAngle(work[0], static_cast<float>(work[1]) * 0.1f);
    work[1] = static_cast<int16_t>(work[1] - 5);
    work[0] = static_cast<int16_t>(work[0] + spiral->turn);
    renderBlock.rotationZ += 18.0f;
    if (work[1] < 1) {
      speedX = speedY = 0.0f;
      SetFrame(1);
      renderBlock.rotationZ = 0.0f;
      return;
    }
  }
  MoveFalling();
  Strike(4, 1, 10);
}

// 816..818, 842, 843: they spin in, settle, and fire seven shots from frame
// 9 (back from 10 to 9 six times); 818 turns round as it settles.
void ProjectileVoska::UpdateShooter() {
  const Shooter* shooter = FindActionRow(kShooters, action);
  if (!shooter || BreakIfOwnerHit(kShooterBreak)) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f, 0);
    hitResult = HIT_NONE;
    if (action == 843) {
      SetVelocityFromAngle(SpawnF(1), SpawnF(0));
    } else {
      speedX = shooter->speedX;
      speedY = shooter->speedY;
    }
  }
  MoveRising();
  if (frameIndex == 0) {
    FadeIn();
    renderBlock.rotationZ += 18.0f;
    speedY -= shooter->gravity;
    // 842 settles at height 20.
    if (action == 842 && y + speedY <= 20.0f) {
      y = 20.0f;
      speedX = speedY = 0.0f;
      SetFrame(1);
      renderBlock.rotationZ = 0.0f;
      renderBlock.alpha = 255;
      return;
    }
  }
  if (frameIndex == 11 && ShrinkFade()) return;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(1)) {
    speedX = speedY = 0.0f;
    renderBlock.rotationZ = 0.0f;
    if (action == 818) facing = static_cast<int8_t>(-facing);
  }
  if (action == 842 && AtFrameStart(6) && work[2] < 1) {
    SetFrame(2);
    work[2] = static_cast<int16_t>(work[2] + 1);
  }
  if (AtFrameStart(10) && work[1] < 6) {
    work[1] = static_cast<int16_t>(work[1] + 1);
    SetFrame(9);
  }
  if (AtFrameStart(9)) {
    owner->SetSpawnF(0, 1200.0f);
    owner->SetSpawnF(1, static_cast<float>(Fighter::RandomSynced(0, shooter->spread) + shooter->base));
    Spawn(shooter->shot, x + Forward() * 10.0f, y);
    owner->PlaySound(kSoundShot);
  }
}

// 844: rides along while its owner holds the move, firing up to nine shots;
// let go before its volley ends, it fades.
void ProjectileVoska::UpdateEscort() {
  if (BreakIfOwnerHit(kStrikerBreak)) return;
  bool held = false;
  for (const OwnerHold& hold : kEscortHolds) held = held || FollowOwner(hold);
  if (!held && frameIndex < 5) {
    SetFrame(5);
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    hitResult = HIT_NONE;
    work[1] = 0;
  }
  if (frameIndex == 5 && ShrinkFade()) return;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(4) && work[1] < 8) {
    work[1] = static_cast<int16_t>(work[1] + 1);
    SetFrame(3);
  }
  const Shooter* shot = FindActionRow(kEscortShots, owner->action);
  if (AtFrameStart(3) && shot) {
    const int32_t r = Fighter::RandomSynced(0, shot->spread);
    owner->SetSpawnF(0, 1000.0f);
    owner->SetSpawnF(1, static_cast<float>(shot->negate ? -r - shot->base : r + shot->base));
    Spawn(shot->shot, x + Forward() * 10.0f, y);
    owner->PlaySound(kSoundShot);
  }
}

// 846 sweeps on, fading in its fourth pass, and never hits; 847 hits once
// and ends with its animation.
void ProjectileVoska::UpdateSweeper() {
  if (BreakIfOwnerHit(kSweeperBreak)) return;
  const bool lead = action == 847;
  if (lead) RefundGraze();
  if (!lead && work[0] > 2 && ShrinkFade()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    speedX = 20.0f;
    speedY = 0.0f;
    work[0] = 0;
    if (lead) ReArm();
  }
  speedX -= 1.0f;
  if (speedX < 2.0f) speedX = 2.0f;
  MoveRising();
  if (AdvanceFrame() != frameCount) return;
  if (lead) {
    Kill();
  } else {
    SetFrame(1);
    work[0] = static_cast<int16_t>(work[0] + 1);
  }
}

// 880: in front of her while 307 lasts, stretching and fading.
void ProjectileVoska::UpdateFlash() {
  FollowOwner(kFlashHold);
  if (AtFrameStart(0)) SetUpRender(1.0f);
  renderBlock.scaleX += 0.3f;
  renderBlock.scaleY *= 0.8f;
  if (FadeOutOrEnd(20, 21)) return;
  AdvanceOrEnd();
}

// 881: a ring lying flat under a striker, turning.
void ProjectileVoska::UpdateRing() {
  if (AtFrameStart(0)) {
    SetUpRender(0.85f);
    renderBlock.projectionFocal = 1250;
    renderBlock.rotationX = -65.0f;
  }
  renderBlock.rotationZ -= 22.5f;
  AdvanceOrEnd();
}
