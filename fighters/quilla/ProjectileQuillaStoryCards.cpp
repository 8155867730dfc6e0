// The objects of the story computer's cards 731 to 796. All but the streak
// end on the first update after the card is over, and several grow with the
// difficulty.
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/quilla/ProjectileQuilla.h"

namespace {

constexpr int16_t kWaveHit = 911;
constexpr int16_t kWeaver = 913;
constexpr int16_t kGroundBurst = 914;

}  // namespace

// 901: a flickering column, frame 2 shown ten times.
void ProjectileQuilla::UpdateStoryGroundStrike() {
  if (KillWhenCardOver()) return;
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    renderBlock.scaleY = 2.0f;
    ReArm(1);
    work[0] = 0;
    renderBlock.rotationZ = 15.0f;
  }
  if (frameIndex == 2) {
    renderBlock.scaleX = static_cast<float>(Fighter::RandomSynced(0, 6)) * 0.1f + 0.7f;
    renderBlock.scaleY = renderBlock.scaleX + 1.0f;
  }
  if (frameIndex >= 3) renderBlock.scaleX *= 0.9f;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(3)) {
    if (work[0] < 9) {
      work[0] = static_cast<int16_t>(work[0] + 1);
      SetFrame(2);
    } else {
      renderBlock.scaleX = 1.8f;
      renderBlock.scaleY = 1.0f;
    }
  }
}

// 910 runs along the ground at the speed the striker left in the record,
// one hit each time round its frame 1; the count of passes starts again
// whenever its animation comes round to frame 0.
void ProjectileQuilla::UpdateGroundWave() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    work[0] = 0;
    speedX = SpawnF(0);
  }
  if (AtFrameStart(1)) owner->SpawnProjectile(kWaveHit, x, y, facing, 1);
  if (KillOutside(kQuillaBoxD)) return;
  x += static_cast<float>(facing) * speedX;
  if (AdvanceFrame() == frameCount && work[0] < Difficulty() * 8 + 10) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    SetFrame(1);
  }
}

// 907 comes in fast, slows to 1, waits about 28 frames and rushes on; after
// a hit it vanishes and is armed again five updates later. It goes with the
// card, as all the objects of the story computer's cards but the streak do.
void ProjectileQuilla::UpdatePausingObject() {
  if (KillWhenCardOver()) return;
  if (KillOutside(kQuillaBoxB)) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.1f, 0);
    renderBlock.blue = 128;
    speedX = 20.0f;
    work[0] = work[1] = work[2] = 0;
    ReArm(0);
  }
  if (work[2] == 0) {
    speedX -= 0.8f;
    if (speedX < 1.0f) {
      speedX = 1.0f;
      work[2] = 1;
    }
  }
  if (work[2] > 0 && work[2] < 30) work[2] = static_cast<int16_t>(work[2] + 1);
  if (work[2] > 29) speedX += 0.5f;
  FadeInArming(1);
  RefundGraze(GrazeRefund::OneMore);
  if (hitResult != HIT_NONE) {
    work[0] = static_cast<int16_t>(work[0] + 1);
    if (work[0] > 5) {
      work[0] = 0;
      hitResult = HIT_NONE;
    }
  }
  x += static_cast<float>(facing) * speedX;
  if (hitsLeft == 0 && frameIndex < 23 && work[0] > 0) {
    SetFrame(23);
    return;
  }
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(23)) SetFrame(1);
}

// 908: a streak along the ground, faster every frame, gone with its
// animation.
void ProjectileQuilla::UpdateStreak() {
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    speedX = 6.0f;
  }
  speedX += 0.8f;
  x += static_cast<float>(facing) * speedX;
  AdvanceOrEnd();
}

// 913 grows in and weaves forward; on the harder difficulties it turns at
// the stage's edges (by its speed and place alone). Grown, above the
// opponent and within 10 of it, it drops straight down and bursts on the
// ground.
void ProjectileQuilla::UpdateStoryWeaver() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.0f);
    speedX = 3.0f;
    speedY = 4.5f - static_cast<float>(Fighter::RandomSynced(0, 9));
    work[0] = work[1] = work[2] = 0;
    ReArm(0);
  }
  if (renderBlock.scaleX >= 1.0f) renderBlock.scaleX = renderBlock.scaleY = 1.0f;
  else GrowBy(0.1f);
  Weave();
  const bool grown = renderBlock.scaleX == 1.0f;
  if (grown && Difficulty() > 1) {
    if (speedX > 0.0f && x > 1280.0f) speedX = -speedX;
    if (speedX < 0.0f && x < 0.0f) speedX = -speedX;
  }
  const Fighter& target = *owner->opponent;
  if (work[1] == 0 && grown && target.y < y && AbsFloat(x - target.x) < 10.0f) {
    work[1] = 1;
    speedX = 0.0f;
    speedY = -30.0f;
    renderBlock.scaleX = 0.1f;
    renderBlock.scaleY = 1.0f;
  }
  if (work[1] == 1 && y + speedY <= 0.0f) {
    Kill();
    owner->SpawnProjectile(kGroundBurst, x, 0.0f, facing, 1);
    return;
  }
  if (x > 1460.0f || x < -180.0f) {
    Kill();
    return;
  }
  y += speedY;
  x += static_cast<float>(facing) * speedX;
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(31)) SetFrame(1);
}

// 915 sends weavers from the stage's edges, alternately from the left
// (higher) and the right (lower): every third pass of its animation on the
// easiest difficulty, every second on the next, every pass above.
void ProjectileQuilla::UpdateEdgeSpawner() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    work[0] = work[1] = 0;
    ReArm(1);
  }
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < 2 - Difficulty()) {
    work[0] = static_cast<int16_t>(work[0] + 1);
  } else {
    if (work[1] == 0) {
      owner->SpawnProjectile(kWeaver, 0.0f, 380.0f + static_cast<float>(Fighter::RandomSynced(0, 60)), 1, 1);
      work[1] = 1;
    } else {
      owner->SpawnProjectile(kWeaver, 1280.0f, 240.0f + static_cast<float>(Fighter::RandomSynced(0, 120)), -1, 1);
      work[1] = 0;
    }
    work[0] = 0;
  }
  SetFrame(1);
}
