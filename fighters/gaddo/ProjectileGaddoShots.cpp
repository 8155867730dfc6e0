// The shots of gaddo's normal attacks and special moves, and the puffs,
// trails and bursts they leave.
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "fighters/gaddo/ProjectileGaddo.h"

namespace {

// The bouncing shots of 600 and 601: the frame a used-up shot springs back
// from, where its fall lands, and where it fades.
struct BouncingRow {
  int16_t action;
  int16_t reboundFrame;
  int16_t landFrame;
  int16_t fadeFrame;
};
constexpr BouncingRow kBouncing[] = {{801, 9, 19, 29}, {802, 16, 26, 36}};

// The bombs: their start speeds, how their forward speed settles and their
// fall, and the layer their burst goes on.
struct BombRow {
  int16_t action;
  float speedX, speedY;
  float settleAt;  // the forward speed drops by 1 to this (0: kept)
  float fall;
  int8_t burstLayer;
};
constexpr BombRow kBombs[] = {
    {803, 10.0f, 8.0f, 2.5f, 0.6f, 0},
    {807, 20.0f, 10.0f, 10.0f, 0.6f, 1},
    {808, 2.5f, 15.0f, 0.0f, 0.45f, 1},
};

constexpr int kSoundBurst = 18;
constexpr int kSoundWhirlwind = 31;
constexpr int16_t kPuff = 806;
constexpr int16_t kBurst = 827;

float AlongFlight(float speedY, float speedX) { return RadiansToDegrees(Atan2Radians(speedY, speedX)); }

}  // namespace

// 801 floats forward, bobbing; 802 arcs to the ground and rolls. Once a
// shot has used its hit it springs back and falls, and fades after landing.
void ProjectileGaddo::UpdateBouncingShot() {
  const BouncingRow* row = FindActionRow(kBouncing, action);
  const bool floater = action == 801;
  if (Shatter(6, floater ? 8 : 15)) return;
  if (AtFrameStart(0)) {
    work[0] = 1;
    StartWith(0.1f, 1);
    SetVelocityFromAngle(SpawnF(0), SpawnF(1));
  }
  Drift();
  const int16_t growing = floater ? 5 : 6;
  if (frameIndex < growing) {
    renderBlock.scaleX += 0.1f;
    renderBlock.scaleY += 0.1f;
    if (renderBlock.scaleX >= 0.5f) {
      if (floater) SetFrame(static_cast<int16_t>(frameIndex + 4));
      renderBlock.scaleX = renderBlock.scaleY = 0.5f;
    }
    if (!floater) {
      speedY -= 0.6f;
      if (y + speedY <= 0.0f) {
        SetFrame(6);
        speedX = speedY = 0.0f;
      }
    }
  }
  if (hitsLeft == 0 && frameIndex < row->reboundFrame) {
    SetFrame(row->reboundFrame);
    speedX = static_cast<float>(-2 - owner->RandomSynced(0, 4));
    speedY = static_cast<float>(owner->RandomSynced(0, 6) + 8);
  }
  if (floater && frameIndex < 9) {
    if (speedY > 3.0f) work[0] = 1;
    if (speedY < -3.0f) work[0] = -1;
    if (work[0] == 1) speedY -= 0.2f;
    if (work[0] == -1) speedY += 0.2f;
  }
  if (frameIndex >= row->reboundFrame && frameIndex < row->landFrame) {
    speedY -= 0.8f;
    if (y + speedY <= 0.0f) {
      SetFrame(row->landFrame);
      speedX = speedY = 0.0f;
      return;
    }
  }
  if (frameIndex == row->fadeFrame && FadeBelow(20, 20)) return;
  if (OffStage()) return;
  AdvanceOrEnd();
  if (floater) {
    if (AtFrameStart(5)) SetFrame(1);
    else if (AtFrameStart(9)) SetFrame(5);
    else if (AtFrameStart(19)) SetFrame(17);
    return;
  }
  if (AtFrameStart(6)) SetFrame(4);
  else if (AtFrameStart(8)) speedX = static_cast<float>(owner->RandomSynced(0, 3) + 5);
  else if (AtFrameStart(16)) SetFrame(8);
  else if (AtFrameStart(26)) SetFrame(24);
}

// 803, 807, 808: bombs that trail sparks and burst into a ring of eighteen
// as their animation ends; 807 turns back once at the edge of the view.
void ProjectileGaddo::UpdateBomb() {
  const BombRow* row = FindActionRow(kBombs, action);
  if (Shatter(15)) return;
  if (action == 807 && work[0] == 0) {
    const float towardRight = Forward() * speedX;
    if ((x < owner->viewLeft && towardRight < 0.0f) || (x > owner->viewRight && towardRight > 0.0f)) {
      facing = static_cast<int8_t>(-facing);
      ++work[0];
    }
  }
  if (AtFrameStart(0)) {
    work[0] = 0;
    StartWith(1.0f, 1);
    speedX = row->speedX;
    speedY = row->speedY;
  }
  Drift();
  if (row->settleAt != 0.0f) speedX = speedX > row->settleAt ? speedX - 1.0f : row->settleAt;
  speedY -= row->fall;
  owner->SpawnProjectile(804, x, y, facing, 1);
  if (AdvanceFrame() != frameCount) return;
  Kill();
  owner->PlaySound(kSoundBurst);
  owner->ShakeCamera(5.0f);
  for (int i = 0; i < 18; ++i) SpawnChild(805, x, y, static_cast<float>(20 * i), 17.0f, row->burstLayer);
}

// 804: a spark thrown off a bomb, shrinking.
void ProjectileGaddo::UpdateBombTrail() {
  if (AtFrameStart(0)) {
    work[0] = 0;
    StartWith(0.6f, 1);
    const auto speed = static_cast<float>(owner->RandomSynced(0, 5) + 5);
    const auto angle = static_cast<float>(owner->RandomSynced(0, 359));
    SetVelocityFromAngle(angle, speed);
  }
  Drift();
  renderBlock.scaleX *= 0.85f;
  renderBlock.scaleY *= 0.85f;
  AdvanceOrEnd();
}

// 805: one shot of a bomb's ring, slowing from 17 to 2 and puffing as it
// goes until it has hit.
void ProjectileGaddo::UpdateRingElement() {
  if (Shatter(2, 0)) return;
  if (AtFrameStart(0) || (frameIndex == 0 && tick == 1)) {
    work[0] = 0;
    StartWith(1.0f, tick == 0 ? 2 : 1);
  }
  SetVelocityFromAngle(SpawnF(0), SpawnF(1));
  if (SpawnF(1) > 2.0f) SetSpawnF(1, SpawnF(1) - 1.0f);
  Drift();
  if (frameIndex == 0) {
    owner->SpawnProjectile(kPuff, x, y, facing, 1);
    renderBlock.scaleX = renderBlock.scaleY = static_cast<float>(owner->RandomSynced(0, 4)) * 0.1f + 0.8f;
    if (hitsLeft == 0) SetFrame(1);
  }
  if (frameIndex == 1) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY *= 0.85f;
  }
  AdvanceOrEnd();
}

// 806: a puff that shrinks and fades.
void ProjectileGaddo::UpdatePuff() {
  if (AtFrameStart(0)) {
    work[0] = 0;
    StartWith(0.75f, 1);
  }
  renderBlock.scaleX *= 0.85f;
  renderBlock.scaleY *= 0.85f;
  if (renderBlock.alpha > 15) {
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 15);
    renderBlock.blue = static_cast<uint8_t>(renderBlock.blue - 15);
    renderBlock.green = static_cast<uint8_t>(renderBlock.green - 15);
    if (AdvanceFrame() != frameCount) return;
  }
  Kill();
}

// 811: the thrown spread shot never hits itself; on each of its seven
// passes it leaves a hitting part and a flash near its path.
void ProjectileGaddo::UpdateSpreadShot() {
  if (AtFrameStart(0)) {
    work[0] = 0;
    StartWith(2.0f);
    SetVelocityFromAngle(SpawnF(0), 10.0f);
  }
  if (AtFrameStart(1)) {
    work[1] = static_cast<int16_t>(owner->RandomSynced(0, 60) - 30);
    work[2] = static_cast<int16_t>(owner->RandomSynced(0, 60) - 30);
    const float atX = x + work[1];
    const float atY = y + work[2];
    owner->SpawnProjectile(809, atX, atY, facing, 1);
    owner->SetSpawnF(0, SpawnF(0));
    owner->SpawnProjectile(810, atX, atY, facing, 1);
  }
  Fly();
  if (OffStage()) return;
  if (AdvanceFrame() != frameCount) return;
  if (work[0] > 5) {
    Kill();
  } else {
    SetFrame(1);
    ++work[0];
  }
}

// 809: the part of the spread shot that hits.
void ProjectileGaddo::UpdateSpreadHit() {
  if (Shatter(10, 1)) return;
  if (AtFrameStart(0)) StartWith(2.0f, 1);
  AdvanceOrEnd();
}

// 812: a shot that rises on its angle, slowing to 2, trailing smoke; then it
// hangs, flickering, for 25 passes of its frames 2 and 3.
void ProjectileGaddo::UpdateCluster() {
  if (Shatter(4)) return;
  if (AtFrameStart(0)) {
    StartWith(0.5f, 1);
    work[0] = work[1] = work[2] = 0;
  }
  SetVelocityFromAngle(SpawnF(0), SpawnF(1));
  if (SpawnF(1) > 2.0f) SetSpawnF(1, SpawnF(1) - 1.0f);
  if (frameIndex < 2 && SpawnF(1) == 2.0f) SetFrame(2);
  Drift();
  if (--work[2] < 1) {
    const int dy = owner->RandomSynced(0, 20);
    const int dx = owner->RandomSynced(0, 20);
    owner->SpawnProjectile(813, x - 10.0f + static_cast<float>(dx), y - 10.0f + static_cast<float>(dy), facing, 1);
    work[2] = 4;
  }
  if (tick == 0) {
    work[1] = static_cast<int16_t>(owner->RandomSynced(0, 20));
    renderBlock.scaleX = renderBlock.scaleY = static_cast<float>(work[1]) * 0.01f + 0.5f;
  }
  AdvanceOrEnd();
  if (AtFrameStart(2)) SetFrame(1);
  if (frameIndex == 3 && tick == 0 && work[0] <= 24) {
    SetFrame(2);
    ++work[0];
  }
}

// 813: smoke rising and thinning.
void ProjectileGaddo::UpdateSmoke() {
  if (AtFrameStart(0) && work[0] == 0) {
    StartWith(0.8f);
    work[0] = 1;
    speedY = 4.0f;
    speedX = 0.0f;
  }
  speedY -= 0.15f;
  Drift();
  renderBlock.alpha = renderBlock.alpha < 14 ? uint8_t{0} : static_cast<uint8_t>(renderBlock.alpha - 13);
  renderBlock.scaleX *= 0.94f;
  renderBlock.scaleY *= 0.94f;
  AdvanceOrEnd();
}

// 825, 828: whirlwinds thrown low that settle and draw the opponent in at 6
// a frame while they spin in frame 1, up to 45 passes; starting the move
// again ends them.
void ProjectileGaddo::UpdateWhirlwind() {
  const bool spinsFirst = action == 828;
  if (Shatter(15, kAnyFrame, ActionSet::Range(70, ACTION_HIT_LAST))) return;
  const auto moveAndSpin = [this] {
    Drift();
    renderBlock.rotationZ += 5.0f;
  };
  if (spinsFirst) moveAndSpin();
  if (AtFrameStart(0)) {
    work[0] = work[1] = 0;
    StartWith(1.0f);
    speedX = SpawnF(0);
    speedY = 10.0f;
    work[3] = 0;
  }
  if (!spinsFirst) moveAndSpin();
  const bool ownerStartsAgain = (owner->action == 408 || owner->action == 414) && owner->frameIndex == 0;
  if (frameIndex < 2 && ownerStartsAgain) {
    SetFrame(2);
    speedX = speedY = 0.0f;
    return;
  }
  if (frameIndex == 0) {
    speedX = speedX > 2.5f ? speedX - 1.0f : 2.5f;
    speedY -= 0.6f;
  }
  if (frameIndex == 1 && owner->opponent != nullptr) {
    const Fighter& target = *owner->opponent;
    --work[3];
    const float side = (target.x - x) * Forward() > 0.0f ? 1.0f : -1.0f;
    owner->pushOpponent = Forward() * static_cast<float>(target.facing) * -6.0f * side;
    if (work[3] < 1) {
      owner->SpawnProjectile(826, x, y, facing, 0);
      work[3] = 15;
    }
  }
  if (frameIndex == 2) {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY *= 0.85f;
  }
  AdvanceOrEnd();
  if (AtFrameStart(1)) {
    owner->PlaySound(kSoundWhirlwind);
    speedX = speedY = 0.0f;
  }
  if (AtFrameStart(2) && work[1] <= 44) {
    ++work[1];
    SetFrame(1);
  }
}

// 826: a ring shed by a whirlwind, shrinking and spinning.
void ProjectileGaddo::UpdateWhirlwindRing() {
  if (AtFrameStart(0)) StartWith(1.0f);
  renderBlock.scaleX -= 0.05f;
  renderBlock.scaleY -= 0.05f;
  if (tick > 5) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 15);
  renderBlock.rotationZ += 10.0f;
  AdvanceOrEnd();
}

// 824: a shot diving on its angle in a trail of puffs; it bursts where it
// meets something or the ground, and bursts twice more as it fades.
void ProjectileGaddo::UpdateDivingShot() {
  if (KillOnEvenClash()) return;
  if (Shatter(7)) return;
  const int dy = owner->RandomSynced(0, 20);
  const int dx = owner->RandomSynced(0, 20);
  owner->SpawnProjectile(kPuff, x + 10.0f - static_cast<float>(dx), y + 10.0f - static_cast<float>(dy), facing, 1);
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    work[0] = 0;
    SetVelocityFromAngle(SpawnF(0), 30.0f);
    renderBlock.rotationZ = AlongFlight(speedY, speedX);
  }
  if (frameIndex == 1 && ((hitResult != HIT_NONE && hitResult != HIT_GRAZED) || y + speedY <= 0.0f)) {
    speedX = speedY = 0.0f;
    ReArm();
    SetFrame(2);
    owner->SpawnProjectile(kBurst, x, y, facing, 1);
    renderBlock.scaleX = renderBlock.scaleY = 1.0f;
    renderBlock.rotationZ = 0.0f;
    return;
  }
  if (AtFrameStart(3) || AtFrameStart(4)) {
    const int by = owner->RandomSynced(0, 100);
    const int bx = owner->RandomSynced(0, 100);
    owner->SpawnProjectile(kBurst, x + 50.0f - static_cast<float>(bx), y + 50.0f - static_cast<float>(by), facing,
                           1);
  }
  if (OutOfBox()) return;
  Fly();
  AdvanceOrEnd();
}

// 827, 830: the bursts of the diving and bouncing shots.
void ProjectileGaddo::UpdateShotBurst() {
  if (KillOnEvenClash()) return;
  if (Shatter(action == 827 ? 7 : 5)) return;
  if (AtFrameStart(0)) StartWith(1.0f, 1);
  if (OutOfBox()) return;
  AdvanceOrEnd();
}

// 829: a shot that bounces along the ground and bursts where it meets
// something.
void ProjectileGaddo::UpdateBouncer() {
  if (KillOnEvenClash()) return;
  if (Shatter(5)) return;
  if (AtFrameStart(0)) {
    StartWith(1.0f, 1);
    work[0] = 0;
    speedX = 15.0f;
    speedY = 10.0f;
  }
  renderBlock.rotationZ += 5.0f;
  speedY -= 1.5f;
  if (y + speedY < 0.0f) {
    y = 0.0f;
    speedY = -speedY;
  }
  if (frameIndex == 1 && hitResult != HIT_NONE && hitResult != HIT_GRAZED) {
    speedX = speedY = 0.0f;
    ReArm();
    Kill();
    owner->SpawnProjectile(830, x, y, facing, 1);
    renderBlock.scaleX = renderBlock.scaleY = 1.0f;
    renderBlock.rotationZ = 0.0f;
    return;
  }
  if (OutOfBox()) return;
  Drift();
  AdvanceOrEnd();
}
