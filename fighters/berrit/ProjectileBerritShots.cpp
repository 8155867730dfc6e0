// The objects of berrit's normal attacks, specials and flurry: strikes held
// on its body, the fans of aimed shots and their launchers, the thrust wave,
// the spinner and its shards, the ground waves, and the flurry's rays,
// flashes, sparks and streak.
#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/berrit/ProjectileBerrit.h"

namespace {

// Each strike rides its owner through the move that made it, and plays out
// where it was left once the owner moves on.
struct StrikeRow {
  int16_t action;
  ActionSet rides;
};

constexpr StrikeRow kStrikes[] = {
    {820, ActionSet::Of(308)},      {821, ActionSet::Of(504)}, {822, ActionSet::Of(502, 513)},
    {823, ActionSet::Of(503)},      {824, ActionSet::Of(500, 501)}, {825, ActionSet::Of(309)},
    {826, ActionSet::Of(310)},      {827, ActionSet::Of(501)}, {833, ActionSet::Of(390)},
};

// A launcher's shot and the sector each shot keeps its aim in: an aim below
// it turns to `belowTo`, then one above it to `aboveTo`.
struct AimRow {
  int16_t launcher;
  int16_t shot;
  int16_t low, high;
  int16_t belowTo, aboveTo;
};

constexpr AimRow kAims[] = {
    {803, 804, -20, 20, 10, -10},
    {805, 806, -65, -25, -55, -15},
    {807, 808, 25, 65, 35, 55},
};

const AimRow* AimOfShot(int16_t shot) {
  for (const AimRow& row : kAims)
    if (row.shot == shot) return &row;
  return nullptr;
}

const AimRow* AimOfLauncher(int16_t launcher) {
  for (const AimRow& row : kAims)
    if (row.launcher == launcher) return &row;
  return nullptr;
}

// The owner hit breaks the shots before they are under way.
constexpr int16_t kStartingFrames = 1;

}  // namespace

void ProjectileBerrit::UpdateStrike() {
  for (const StrikeRow& row : kStrikes) {
    if (row.action != action) continue;
    UpdateHeld({.hold = {.actions = row.rides}, .letGo = LetGo::Stay, .hitStopGate = ActionSet{}});
    return;
  }
  AdvanceFrame();
}

void ProjectileBerrit::UpdateFan() {
  if (Breaks(2, kAnyFrame)) return;
  if (At(0)) work[0] = 0;
  if (At(1)) {
    // Eleven launchers, one a loop, on a line by the fan's kind.
    const int k = work[0];
    const auto kf = static_cast<float>(k);
    owner->SetSpawnF(0, kf);
    const float kind = SpawnF(0);
    if (kind == 1.0f) owner->SpawnProjectile(803, x + Forward() * (23.0f * kf - 75.0f), y + 215.0f - 19.0f * kf, facing, 1);
    if (kind == 2.0f) owner->SpawnProjectile(805, x + 100.0f * Forward(), y + 200.0f - 25.0f * kf, facing, 1);
    if (kind == 3.0f) owner->SpawnProjectile(807, x + Forward() * (15.0f * kf - 10.0f), y + 20.0f + 20.0f * kf, facing, 1);
  }
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < 10) {
    SetFrame(1);
    ++work[0];
  } else {
    Kill();
  }
}

void ProjectileBerrit::UpdateLauncher() {
  if (Breaks(3, kStartingFrames)) return;
  if (At(0)) {
    owner->PlaySystemSound(42);
    SetUpAbout(0.0f, 0.0f);
    Scale(2.5f, 2.5f);
  }
  if (At(2)) {
    if (const AimRow* aim = AimOfLauncher(action)) {
      owner->SetSpawnF(0, 0.0f);
      owner->SpawnProjectile(aim->shot, x, y, facing, 1);
    }
  }
  ScaleBy(0.95f);
  if (frameIndex == 2) FadeAbove(10, 10);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateAimedShot() {
  if (KillOnEvenClash()) return;
  if (Breaks(3, kStartingFrames)) return;
  const auto steer = [this] { SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f); };
  if (At(0)) {
    work[1] = SaturateInt16(1000.0f - 60.0f * SpawnF(0));
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    work[2] = AimAtOpponent();
    if (const AimRow* aim = AimOfShot(action)) {
      if (work[2] < aim->low) work[2] = aim->belowTo;
      if (work[2] > aim->high) work[2] = aim->aboveTo;
    }
    steer();
    Scale(1.5f, 1.5f);
    PointAlongFlight();
  }
  if (BurstOnContact({.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST})})) return;
  if (work[1] < 800) work[1] = 800;
  steer();
  if (!FlyWithin(kFlightBox)) return;
  if (frameIndex == 2) FadeAbove(20, 20);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateThrustWave() {
  if (work[0] == 0 && owner->action == 402) {
    x = owner->x + 99.0f * Forward();
    y = owner->y + 66.0f;
  }
  if (owner->action != 402) work[0] = 1;
  RefundGraze();
  if (At(0)) {
    work[0] = 0;
    SetUpAbout(-20.0f, 0.0f);
    ReArm();
  }
  renderBlock.scaleX += 0.1f;
  renderBlock.scaleY *= 0.85f;
  if (frameIndex >= 2 && renderBlock.alpha != 0) FadeDown(3);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateCardFlash() {
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    Scale(0.8f, 0.5f);
    renderBlock.rotationZ = -SpawnF(0);
  }
  // It flares out once the flurry has passed its sparks.
  if (frameIndex == 1 && owner->frameIndex > 8) {
    SetFrame(2);
    return;
  }
  if (frameIndex == 2) {
    renderBlock.scaleX += 0.2f;
    renderBlock.scaleY *= 0.9f;
    renderBlock.alpha = renderBlock.alpha < 10 ? 0 : static_cast<uint8_t>(renderBlock.alpha - 9);
  }
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateCardRay() {
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    renderBlock.rotationZ = SpawnF(0);
    SetVelocityFromAngle(SpawnF(0), 30.0f);
  }
  if (frameIndex == 1) {
    renderBlock.scaleX += 0.2f;
    renderBlock.scaleY -= 0.19f;
  }
  if (frameIndex == 2) renderBlock.scaleX += 0.2f;
  // This ray runs down for a positive angle: it moves with y += speedY.
  Move(true);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateCardSpark() {
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 100));
    SetFrame(work[0] < 25 ? 1 : work[0] < 50 ? 2 : work[0] < 75 ? 3 : 4);
  }
  // It shows its one chosen frame, then ends.
  if (AdvanceFrame() != 0) Kill();
}

void ProjectileBerrit::UpdateStreak() {
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    Scale(0.8f, 4.0f);
    renderBlock.rotationZ = 90.0f;
  }
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateSpinner() {
  if (Breaks(10, 6, 100.0f)) return;
  if (At(0)) {
    SetUpAbout(3.0f, 137.0f);
    renderBlock.rotationX = -30.0f * Forward();
    renderBlock.rotationY = 60.0f;
    hitsLeft = 999;
    work[0] = 0;
  }
  renderBlock.rotationZ += 10.0f;
  // An even clash sheds three shards where it met the other shot, and the
  // spinner spins on; whatever else it met, it goes on too.
  if (hitResult == HIT_CLASH_EVEN) {
    PlaySystemSound(37);
    for (int i = 0; i < 3; ++i) owner->SpawnProjectile(839, clashX, clashY, facing, 1);
  }
  hitResult = HIT_NONE;
  if (AdvanceOrEnd()) return;
  if (At(7) && work[0] <= (action == 845 ? 39 : 29)) {
    ++work[0];
    SetFrame(6);
  }
}

void ProjectileBerrit::UpdateShard() {
  if (KillOnEvenClash()) return;
  if (owner->IsInHitState() && frameIndex < 2) {
    SetFrame(2);
    return;
  }
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    const auto speed = static_cast<float>(Fighter::RandomSynced(0, 10) + 10);
    const auto angle = static_cast<float>(30 - Fighter::RandomSynced(0, 60));
    SetVelocityFromAngle(angle, speed);
    PointAlongFlight();
  }
  if (BurstOnContact({.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST})})) return;
  if (!FlyWithin(kFlightBox)) return;
  if (frameIndex == 2) FadeAbove(20, 20);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateGroundWave() {
  if (KillOnEvenClash()) return;
  if (Breaks(7, kStartingFrames)) return;
  if (At(0)) {
    work[0] = 0;
    work[1] = 20;
    SetUpAbout(0.0f, 0.0f);
    ReArm();
  }
  // After its first loop or its first contact it fades; a graze first gives
  // back the hit it cost.
  if (hitResult != HIT_NONE || work[0] > 0) {
    if (!RefundGraze(GrazeRefund::OneMore)) {
      if (renderBlock.alpha <= 20) {
        Kill();
        return;
      }
      renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 20);
    }
    hitResult = HIT_LANDED;
  }
  work[1] = static_cast<int16_t>(std::max(work[1] - 1, 5));
  const float angle = action == 849 ? 20.0f : action == 850 ? -30.0f : 0.0f;
  SetVelocityFromAngle(angle, static_cast<float>(work[1]));
  if (!FlyWithin(kFlightBox)) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(1);
    ++work[0];
  }
}
