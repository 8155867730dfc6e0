// The objects of caspen's cards' time: they live while her card time runs
// (all but the aura 910) and end on the first update after it runs out.
#include <algorithm>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/caspen/ProjectileCaspen.h"

namespace {

constexpr int kSoundStarAims = 17;
constexpr int kSoundStakeLands = 22;
constexpr int kSoundBounce = 11;

}  // namespace

// 900 (level) and 904 (rising): the lances of card 741, shedding sparks
// about their line as they fly.
void ProjectileCaspen::UpdateLance() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    ReArm();
    SetVelocityFromAngle(Word0(), 40.0f);
    PointAlongFlight();
  }
  Fly();
  const int32_t up = owner->RandomSynced(0, 60);
  const int32_t along = owner->RandomSynced(0, 60);
  owner->SetSpawnF(0, -Word0());
  owner->SpawnProjectile(901, x + static_cast<float>(along) - 30.0f, y + 30.0f - static_cast<float>(up), facing, 1);
  if (KillOutside(kCaspenLongReach)) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 901 (the lances') and 903 (the dive's): sparks that swell to a drawn size
// and shrink away.
void ProjectileCaspen::UpdateLanceSpark() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    Scale(0.0f);
    work[0] = static_cast<int16_t>(owner->RandomSynced(0, 5));
    ReArm();
    const auto speed = static_cast<float>(owner->RandomSynced(5, 10));
    // A lance's spark leaves within 20 degrees of its line (word 0 is minus
    // the lance's angle); the dive's fly any way.
    const float angle = action == 901 ? 20.0f - Word0() - static_cast<float>(owner->RandomSynced(0, 40))
                                      : static_cast<float>(owner->RandomSynced(0, 359));
    SetVelocityFromAngle(angle, speed);
  }
  Fly();
  if (KillOutside(kCaspenSparkBox)) return;
  if (frameIndex == 0) {
    if (renderBlock.scaleX >= static_cast<float>(work[0]) * 0.1f + 0.5f) {
      SetFrame(1);
      return;
    }
    renderBlock.scaleX += 0.1f;
    renderBlock.scaleY = renderBlock.scaleX;
  }
  if (frameIndex == 2) {
    renderBlock.scaleX *= 0.9f;
    renderBlock.scaleY = renderBlock.scaleX;
  }
  AdvanceOrEnd();
}

// 902: the flash before a lance, narrowing.
void ProjectileCaspen::UpdateLanceFlash() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    renderBlock.scaleX = 4.0f;
    renderBlock.scaleY = 1.0f;
    renderBlock.rotationZ = -Word0();
  }
  renderBlock.scaleY *= 0.85f;
  AdvanceOrEnd();
}

// 905: a star over her head that grows, then flies once at where the
// opponent stood as it set off.
void ProjectileCaspen::UpdateStar() {
  if (KillWhenCardOver()) return;
  if (owner->action == 751 && frameIndex < 2) {
    x = owner->x;
    y = owner->y + 250.0f;
  }
  if (SetUp()) {
    hitsLeft = 1;
    Scale(0.0f);
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 1) Scale(std::min(renderBlock.scaleX + 0.05f, 1.0f));
  Fly();
  renderBlock.rotationZ += 2.0f;
  if (KillOutside(kCaspenCardBox)) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(2);
    hitResult = HIT_NONE;
    return;
  }
  if (tick == 0) hitResult = HIT_NONE;
  if (EnteredFrame(2)) {
    owner->PlaySound(kSoundStarAims);
    const Fighter& target = *owner->opponent;
    const float toward = RadiansToDegrees(Atan2Radians(target.y + 100.0f - y, (target.x - x) * Forward()));
    SetVelocityFromAngle(toward, 20.0f);
  }
}

// 906 (beside the star) and 911 (beside the disc, lying flat): bursts that
// widen and fade.
void ProjectileCaspen::UpdateBurst() {
  if (KillWhenCardOver()) return;
  const bool flat = action == 911;
  if (flat && owner->action == 752 && frameIndex < 2) {
    x = owner->x;
    y = 0.0f;
  }
  if (SetUp()) {
    hitsLeft = 1;
    Scale(0.0f);
    speedX = speedY = 0.0f;
    if (flat) renderBlock.rotationX = 75.0f;
  }
  if (frameIndex == 1) {
    renderBlock.scaleX += 0.1f;
    renderBlock.scaleY += 0.1f;
    if (tick > 15) FadeDown(15);
  }
  renderBlock.rotationZ += 2.0f;
  if (KillOutside(kCaspenCardBox)) return;
  AdvanceOrEnd();
}

// 907: the orb over her head that pulses at a drawn size until she passes
// frame 7 of her card, then shrinks away.
void ProjectileCaspen::UpdateOrb() {
  if (KillWhenCardOver()) return;
  const bool charging = owner->action == 751 || owner->action == 753;
  if (charging && frameIndex < 2) {
    x = owner->x;
    y = owner->y + 250.0f;
  }
  if (charging && owner->frameIndex > 7 && frameIndex < 2) {
    SetFrame(2);
    return;
  }
  if (SetUp()) {
    Scale(0.0f);
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 0) Scale(std::min(renderBlock.scaleX + 0.1f, 1.0f));
  if (frameIndex == 2) Scale(renderBlock.scaleY * 0.85f);
  if (AdvanceFrame() == frameCount) {
    SetFrame(2);
    return;
  }
  if (EnteredFrame(2)) {
    work[1] = static_cast<int16_t>(owner->RandomSynced(0, 40));
    Scale(static_cast<float>(work[1]) * 0.01f + 0.8f);
    SetFrame(1);
  }
}

// 908: the disc lying on the ground under her.
void ProjectileCaspen::UpdateDisc() {
  if (KillWhenCardOver()) return;
  if (owner->action == 752 && frameIndex < 2) {
    x = owner->x;
    y = 0.0f;
  }
  if (SetUp()) {
    hitsLeft = 1;
    Scale(0.0f);
    renderBlock.rotationX = 75.0f;
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 1) Scale(std::min(renderBlock.scaleX + 0.1f, 1.0f));
  if (frameIndex == 2) FadeDown(15);
  renderBlock.rotationZ += 2.0f;
  if (KillOutside(kCaspenCardBox)) return;
  AdvanceOrEnd();
}

// 909: a pillar shooting up from the ground, narrowing as it grows.
void ProjectileCaspen::UpdateCardPillar() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    ReArm();
    speedX = speedY = 0.0f;
  }
  if (frameIndex == 0) {
    renderBlock.scaleX += 0.5f;
    renderBlock.scaleY += 2.0f;
  } else {
    renderBlock.scaleX *= 0.85f;
    renderBlock.scaleY += 0.2f;
  }
  AdvanceOrEnd();
}

// 910: card 741's aura, riding her through the freeze, its closing frames
// repeating as often as her flash does; it outlives the card time.
void ProjectileCaspen::UpdateCardAura() {
  if (owner->action == 741) {
    x = owner->x;
    y = owner->y;
  }
  if (SetUp()) work[1] = 0;
  if (OwnerHitStop() || AdvanceOrEnd()) return;
  if (EnteredFrame(38) && work[1] < (3 - Difficulty()) * 2) {
    ++work[1];
    SetFrame(37);
  }
}

// 912: a stake falling at a drawn slant, the harder the steeper; on the
// ground it becomes a pillar.
void ProjectileCaspen::UpdateStake() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    work[0] = static_cast<int16_t>(-20 - owner->RandomSynced(0, Difficulty() * 3 + 40));
    speedX = speedY = 0.0f;
    ReArm();
    Scale(0.25f);
    SetVelocityFromAngle(work[0], 30.0f);
    PointAlongFlight();
  }
  Fly();
  // The height before this step was at or below the ground.
  if (y + speedY <= 0.0f) {
    speedX = speedY = 0.0f;
    y = 0.0f;
    owner->ShakeCamera(3.0f);
    SetAction(909);
    renderBlock.rotationZ = 0.0f;
    renderBlock.alpha = 0;
    owner->PlaySound(kSoundStakeLands);
    return;
  }
  if (KillOutside(KillBox{-120.0f, 1400.0f, -kCaspenNoLimit, kCaspenNoLimit})) return;
  AdvanceOrEnd();
}

// 913: the first bullet of a volley, straight along the volley's angle.
void ProjectileCaspen::UpdateVolleyLead() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    work[1] = static_cast<int16_t>(Word0());
    ReArm();
    SetVelocityFromAngle(work[1], 18.0f);
  }
  Fly();
  if (KillOutside(kCaspenScreenBox)) return;
  if (renderBlock.alpha > 20 && frameIndex == 2) FadeDown(20);
  AdvanceOrEnd();
}

// 914: the others of a volley, scattered about its angle at drawn speeds,
// bursting on what they meet.
void ProjectileCaspen::UpdateVolleyBullet() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    work[1] = static_cast<int16_t>(Word0());
    ReArm();
    const auto speed = static_cast<float>(owner->RandomSynced(0, 9) + 6);
    const auto angle = static_cast<float>(work[1] + 10 - owner->RandomSynced(0, 20));
    SetVelocityFromAngle(angle, speed);
  }
  if (BurstOnContact(ContactBurst{.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST})})) return;
  Fly();
  if (KillOutside(kCaspenScreenBox)) return;
  if (renderBlock.alpha > 20 && frameIndex == 2) FadeDown(20);
  AdvanceOrEnd();
}

// 915: the ring burst's shots, slow, dropping trail pieces; above the
// easiest difficulty each bounces once off the edges of the view, and at the
// top one they curl.
void ProjectileCaspen::UpdateBouncer() {
  if (KillWhenCardOver()) return;
  const int d = Difficulty();
  if (SetUp()) {
    work[0] = 0;
    work[1] = static_cast<int16_t>(Word0());
    work[2] = 0;
    ReArm();
    SetVelocityFromAngle(work[1], 7.0f);
  }
  // The speeds of the last update carry it; a bounce's new heading shows in
  // the next.
  Fly();
  --work[0];
  if (d == 3) {
    ++work[1];
    if (work[1] > 180) work[1] = static_cast<int16_t>(work[1] - 360);
  }
  SetVelocityFromAngle(work[1], 7.0f);
  if (work[0] < 1) {
    Shed(916, work[1]);
    work[0] = static_cast<int16_t>(10 - d);
  }
  if (d > 0 && work[2] < 1) {
    const uint8_t edges = ViewEdgesCrossed();
    const auto mirrorSideways = [&] {
      if (work[1] > 0) work[1] = static_cast<int16_t>(180 - work[1]);
      if (work[1] < 0) work[1] = static_cast<int16_t>(-180 - work[1]);
    };
    if (edges & (VIEW_TOP | VIEW_BOTTOM)) work[1] = static_cast<int16_t>(-work[1]);
    else if (edges & (VIEW_LEFT | VIEW_RIGHT)) mirrorSideways();
    if (edges != 0) {
      owner->PlaySound(kSoundBounce);
      ++work[2];
      ReArm();
    }
  }
  if (KillOutside(kCaspenScreenBox)) return;
  if (frameIndex == 2 && FadeOrKill(20)) return;
  AdvanceOrEnd();
}

// 916: a trail piece of a bouncing shot: it shrinks to size, then drifts off
// along the shot's heading, speeding up; what it meets it stops at.
void ProjectileCaspen::UpdateBouncerTrail() {
  if (KillWhenCardOver()) return;
  if (SetUp()) {
    ReArm();
    Scale(3.0f);
    work[0] = 0;
    work[1] = static_cast<int16_t>(static_cast<float>(owner->RandomSynced(0, 40)) + Word0() - 20.0f);
    SetVelocityFromAngle(work[1], 0.0f);
    PointAlongFlight();
  }
  if (frameIndex == 1) Scale(std::max(renderBlock.scaleX - 0.1f, 1.0f));
  if (frameIndex == 2 && hitResult != HIT_NONE) {
    SetFrame(3);
    speedX = speedY = 0.0f;
    return;
  }
  if (frameIndex == 3) {
    renderBlock.scaleX *= 0.8f;
    renderBlock.scaleY *= 0.8f;
  }
  if (KillOutside(kCaspenTrailBox)) return;
  if (frameIndex == 2) {
    ++work[0];
    Fly();
    SetVelocityFromAngle(work[1], static_cast<float>(work[0]) * 0.05f);
  }
  AdvanceOrEnd();
}
