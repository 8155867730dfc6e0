// The objects of berrit's cards and its spirit charge: the sweeps and
// trails bound to a card's action, the double's aura, the card flashes, the
// rays and spheres of the final card, and the charge aura.
#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/berrit/ProjectileBerrit.h"

namespace {

// The final card's spheres run past the stage further than shots do.
constexpr KillBox kSphereBox{.left = -360.0f, .right = 1600.0f, .bottom = -160.0f, .top = 1000.0f};

}  // namespace

void ProjectileBerrit::UpdateSweep() {
  const bool first = action == 828;
  if (At(0)) {
    if (first) {
      SetUpAbout(30.0f, 60.0f);
    } else {
      SetUpAbout(40.0f, 75.0f);
    }
  }
  if (frameIndex > 5 && frameIndex < 14) GrowBy(0.004f);
  // The card's blast is out: the sweep goes on to its closing frames.
  if (frameIndex < 14 && owner->frameIndex > 3) {
    SetFrame(14);
    SetUpAbout(0.0f, 0.0f);
    return;
  }
  if (first && frameIndex >= 28) Scale(1.0f, 1.0f);
  if (owner->action != (first ? 702 : 703)) {
    Kill();
    return;
  }
  x = owner->x;
  y = owner->y;
  if (owner->hitStop != 0) return;
  if (AdvanceOrEnd()) return;
  // Frames 6 to 13 repeat until the owner has passed its frame 3.
  if (At(14) && owner->frameIndex < 4) SetFrame(6);
  if (At(28)) SetUpAbout(55.0f, 2.0f);
}

void ProjectileBerrit::UpdateTrail() {
  if (owner->action <= 700) {
    Kill();
    return;
  }
  if (At(0)) SetUpAbout(40.0f, 75.0f);
  x = owner->x;
  y = owner->y;
  if (owner->hitStop != 0) return;
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateDoubleAura() {
  const FighterBerrit& f = Berrit();
  x = f.x;
  y = f.y + 100.0f;
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    Scale(2.0f, 2.0f);
    renderBlock.alpha = 0;
    work[1] = f.doubleTimer;
  }
  // It shrinks as the double's time (or the spirit that pays for it) runs
  // down; in float, since the fields are 16-bit.
  const float scale = work[1] == 0 ? 0.0f : static_cast<float>(f.doubleTimer) / static_cast<float>(work[1]) * 2.0f;
  Scale(scale, scale);
  if (frameIndex == 1 && f.doubleTimer > 0)
    renderBlock.alpha = renderBlock.alpha > 244 ? 255 : static_cast<uint8_t>(renderBlock.alpha + 10);
  if (f.doubleTimer < 1) {
    Kill();
    return;
  }
  renderBlock.rotationZ += 1.0f;
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

void ProjectileBerrit::UpdateFlash() {
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    renderBlock.scaleX = action == 838 ? 1.3f : 2.5f;
  }
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateRay() {
  if (KillWhenCardOver()) return;
  if (At(0)) {
    work[0] = 0;
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 359));
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 359));
    work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 80) + 100);
  }
  if (frameIndex == 0) GrowBy(0.015f);
  SetVelocityFromAngle(work[0], static_cast<float>(work[1]) * 0.1f);
  renderBlock.rotationZ += 4.0f;
  speedX += 0.05f;
  Move();
  // It slows from 10-18 to 2 a frame.
  work[1] = static_cast<int16_t>(work[1] - 5 < 20 ? 20 : work[1] - 5);
  // It lives while it shows, on the stage, and its animation has not come
  // round; it ends even when still opaque once it leaves the stage.
  const bool onStage = x >= kFlightBox.left && x <= kFlightBox.right && y >= kFlightBox.bottom && y <= kFlightBox.top;
  if (renderBlock.alpha > 5) {
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 5);
    if (onStage && AdvanceFrame() != frameCount) return;
  }
  Kill();
}

void ProjectileBerrit::UpdateSphere() {
  if (KillWhenCardOver()) return;
  if (At(0)) {
    work[0] = 0;
    SetUpAbout(0.0f, 0.0f);
    Scale(0.0f, 0.0f);
    hitsLeft = 255;
    hitResult = HIT_NONE;
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 0 && renderBlock.scaleX < 1.0f) {
    GrowBy(0.05f);
    if (renderBlock.scaleX > 1.0f) Scale(1.0f, 1.0f);
  }
  speedX += 0.2f;
  if (!FlyWithin(kSphereBox)) return;
  // Frames 1 and 2 repeat, and each pass may hit again.
  if (At(2)) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateChargeAura() {
  const int16_t ownerAction = owner->action;
  if (ownerAction != 209 && ownerAction != 210 && frameIndex < 2) {
    SetFrame(2);
    return;
  }
  x = owner->x;
  y = owner->y + 100.0f;
  if (At(0)) SetUpAbout(0.0f, 0.0f);
  GrowBy(-0.0025f);
  renderBlock.rotationZ += 1.0f;
  // The fade stops at nothing, however long the frame lasts.
  if (frameIndex == 2) FadeDown(12);
  if (AdvanceOrEnd()) return;
  if (At(2)) SetFrame(1);
}
