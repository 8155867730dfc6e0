// The objects bound to its cards while they run: those held on it during
// 700 and 701, the rings and charged shots of 702 and 703. The card-time
// ring and the story computer's objects are in ProjectileLotrin.cpp.
#include "battle/fighter/Fighter.h"
#include "fighters/lotrin/ProjectileLotrin.h"

namespace {

constexpr int16_t kChargeSpark = 810;
constexpr int16_t kHeldShotSpark = 844;

// A charged shot lost while its owner leaves the card, and kept running
// through the owner's freeze only as long as the freeze lasts.
bool LostWithTheCard(Projectile& p, int16_t card, int16_t firedFrame) {
  if (p.owner->action != card && p.frameIndex < firedFrame) {
    p.Kill();
    return true;
  }
  return false;
}
void DropKeepRunningAfterFreeze(Projectile& p) {
  if (p.keepRunning > 0 && p.owner->freezeTime == 0) p.keepRunning = 0;
}

// Blue and clear coming in to white: alpha, green and red up by `step`,
// all 255 once the alpha has reached `whiteAt`.
void ComeInToWhite(RenderBlock& r, int step, int whiteAt) {
  if (r.alpha >= whiteAt) {
    r.alpha = r.red = r.green = 255;
    return;
  }
  r.alpha = static_cast<uint8_t>(r.alpha + step);
  r.green = static_cast<uint8_t>(r.green + step);
  r.red = static_cast<uint8_t>(r.red + step);
}

// Charging in frame 1: growing and coming in to white.
void Charge(Projectile& p) {
  p.renderBlock.scaleX += 0.03f;
  p.renderBlock.scaleY += 0.03f;
  ComeInToWhite(p.renderBlock, 20, 235);
}

// The set-up of both charged shots: small, blue and clear, 20 hits, still.
void SetUpChargedShot(ProjectileLotrin& p) {
  p.SetUpRender(0.1f);
  p.renderBlock.alpha = p.renderBlock.red = p.renderBlock.green = 0;
  p.ReArm(20);
  p.speedX = p.speedY = 0.0f;
}

}  // namespace

// 806 (700) and 840 (701): stretched behind its owner's back, following it
// until the card's frame 11.
void ProjectileLotrin::UpdateCardHold() {
  const bool strong = action == 840;
  if (SettingUp()) {
    SetUpRender(2.5f);
    renderBlock.scaleY = strong ? 3.0f : 2.0f;
  }
  UpdateHeld(HeldObject{
      .hold = {.actions = ActionSet::Of(strong ? 701 : 700), .dy = 100.0f, .lastOwnerFrame = 10},
      .letGo = LetGo::Stay,
      .hitStopGate = {}});
}

// 807 and 841 turn slowly, 808 and 842 shrink faster: each starts blue and
// clear, comes in to white in frame 1 and fades out after it.
void ProjectileLotrin::UpdateCardRing() {
  const bool turning = action == 807 || action == 841;
  if (SettingUp() && work[0] == 0) {
    SetUpRender(turning ? 1.0f : 1.2f);
    renderBlock.alpha = renderBlock.red = renderBlock.green = 0;
    renderBlock.rotationY = 50.0f * Forward();
    work[0] = 1;
  }
  if (turning) renderBlock.rotationZ += 1.0f;
  Grow(turning ? -0.01f : -0.018f);
  if (frameIndex == 1) ComeInToWhite(renderBlock, 7, 248);
  const int fade = turning ? 10 : 8;
  if (Fade(frameIndex > 1, fade, fade, GREEN | RED)) return;
  AdvanceOrEnd();
}

// 809: charges where it was put; fired at 10 by the card's frame 15, or at
// 18.5 slowing to 10 when its own animation gets there first; it flies on,
// looping frame 2 and throwing a spark every second pass.
void ProjectileLotrin::UpdateChargedShot() {
  if (OffWideBounds()) return;
  if (LostWithTheCard(*this, 702, 2)) return;
  DropKeepRunningAfterFreeze(*this);
  if (SettingUp()) {
    SetUpChargedShot(*this);
    work[0] = 0;
  }
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(2)) {
    ++work[0];
    ScaleAtRandom(1.0f);
    if (work[0] > 1) {
      owner->SpawnProjectile(kChargeSpark, x, y, facing, 1);
      work[0] = 0;
    }
  }
  if (frameIndex == 1) {
    Charge(*this);
    if (owner->frameIndex == 15) {
      ScaleAtRandom(1.0f);
      SetFrame(2);
    }
  }
  if (frameIndex == 2) speedX = std::max(speedX - 0.75f, 10.0f);
  MoveForward(true);
  AdvanceOrEnd();
  if (AtFrameStart(2)) {
    speedX = 18.5f;
    renderBlock.scaleX = renderBlock.scaleY = 0.6f;
  }
  if (AtFrameStart(3)) SetFrame(2);
}

// 843: charges in front of its owner, turning at random, until the card
// passes its frame 28; then it flies at 20 with 20 fresh hits, looping frame
// 3, throwing a spark each pass and a trail puff every update.
void ProjectileLotrin::UpdateHeldShot() {
  if (OffWideBounds()) return;
  DropKeepRunningAfterFreeze(*this);
  if (LostWithTheCard(*this, 703, 3)) return;
  if (SettingUp()) SetUpChargedShot(*this);
  if (frameIndex < 3) renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 360));
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(2)) ScaleAtRandom(1.0f, 10);
  if (AtFrameStart(3)) {
    ScaleAtRandom(1.0f);
    owner->SpawnProjectile(kHeldShotSpark, x, y, facing, 1);
  }
  if (frameIndex == 1) Charge(*this);
  const bool held = owner->action == 703;
  if (frameIndex < 3 && held) {
    x = owner->x + 100.0f * static_cast<float>(owner->facing);
    y = owner->y + 110.0f;
  }
  if (frameIndex == 2 && held && owner->frameIndex > 28) {
    SetFrame(3);
    speedX = 20.0f;
    renderBlock.rotationZ = 0.0f;
    hitsLeft = 20;
  }
  if (frameIndex == 3) {
    const int32_t down = Fighter::RandomSynced(0, 300);
    const int32_t back = Fighter::RandomSynced(0, 300);
    const int32_t kind = Fighter::RandomSynced(0, 7);
    SpawnPuff(kind, x + 150.0f - static_cast<float>(back), y + 150.0f - static_cast<float>(down));
  }
  MoveForward(true);
  AdvanceOrEnd();
  // Charging, the animation reaching frame 3 by itself goes back to 2: only
  // the card fires the shot.
  if (AtFrameStart(3)) SetFrame(2);
  if (AtFrameStart(4)) SetFrame(3);
}
