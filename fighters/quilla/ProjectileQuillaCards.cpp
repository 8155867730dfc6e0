// The objects of quilla's skill cards 700 to 705: the glow and the falling
// striker, the circling objects and the ground ring, the rising columns,
// the circlers with their launchers and homing missiles, and the growing
// column; the falling striker serves the story computer's 731 as well.
#include <algorithm>
#include <array>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/quilla/FighterQuilla.h"
#include "fighters/quilla/ProjectileQuilla.h"

namespace {

constexpr int16_t kStrikeRing = 839;
constexpr int16_t kDebris = 826;
constexpr int16_t kGroundWave = 910;
constexpr int16_t kColumnFlash = 850;
constexpr int16_t kEffectBlast = 127;
constexpr int kSoundStrike = 11;
constexpr int kSoundRing = 16;
constexpr int kSoundColumn = 15;
constexpr int kSoundLaunch = 4;
constexpr int kSoundCircle = 20;

// The falling striker of card 700 and the story computer's slower one: what
// becomes of it on the ground, how far its scale may grow before it doubles,
// the part of the distance it covers a frame and its fall.
struct StrikerRow {
  int16_t action;
  int16_t landsAs;
  float growCap;
  float divisor;
  float fallSpeed;
  int debris;
  float shake;
};
constexpr StrikerRow kStrikers[] = {{801, 802, 1.0f, 12.0f, -24.0f, 20, 10.0f},
                                    {900, 901, 2.0f, 24.0f, -12.0f, 15, 5.0f}};

// A circler's launcher and the owner's moves (action, frame) that set it off.
struct Trigger {
  int16_t action;
  int16_t frame;
};
struct CirclerRow {
  int16_t action;
  int16_t launcher;
  std::array<Trigger, 4> triggers;
  uint8_t count;
};
constexpr CirclerRow kCirclers[] = {
    {844, 864, {{{400, 4}, {600, 7}, {601, 7}, {602, 3}}}, 4},
    {845, 865, {{{401, 4}, {604, 6}}}, 2},
    {846, 866, {{{405, 4}, {500, 14}, {501, 14}}}, 3},
    {847, 867, {{{404, 4}, {611, 5}, {612, 5}}}, 3},
    {848, 868, {{{402, 4}, {608, 4}, {609, 4}, {610, 4}}}, 4},
};
constexpr int16_t kCirclerRadius = 140;

}  // namespace

// 800 rises before her by 55 and stays while card 700 is young.
void ProjectileQuilla::UpdateGlow() {
  if (owner->action != 700 || owner->frameIndex > 12) {
    Kill();
    return;
  }
  x = owner->x + 66.0f * static_cast<float>(facing);
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(1);
    work[0] = 0;
    speedY = 10.0f;
  }
  y += speedY;
  speedY = std::max(speedY - 1.0f, 0.0f);
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 801 and 900 charge in their frames 1 to 5 until the owner's move reaches
// its frame 9, then fall on the opponent's place as it was then and strike
// the ground.
void ProjectileQuilla::UpdateStriker() {
  const StrikerRow* row = FindActionRow(kStrikers, action);
  if (!row) return;
  const bool story = action == 900;
  if (story) {
    if (KillWhenCardOver()) return;
  } else if (owner->action != 700) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(0.0f);
    ReArm(1);
    work[0] = 0;
    speedX = speedY = 0.0f;
  }
  if (frameIndex < 6) {
    GrowBy(0.2f);
    // Each axis by itself: past the cap it doubles at once.
    if (renderBlock.scaleX > row->growCap) renderBlock.scaleX = 2.0f;
    if (renderBlock.scaleY > row->growCap) renderBlock.scaleY = 2.0f;
  }
  if (frameIndex < 6 || y + speedY > 0.0f) {
    if (owner->frameIndex == 9 && frameIndex < 6) {
      SetFrame(static_cast<int16_t>(frameIndex + 5));
      const float reach = (owner->opponent->x - x) * static_cast<float>(facing) / row->divisor;
      speedX = std::max(reach, 6.0f);
      speedY = row->fallSpeed;
    }
    MoveForward(true);
    if (AdvanceFrame() == frameCount) SetFrame(6);
    else if (AtFrameStart(6)) SetFrame(1);
    return;
  }
  y = 0.0f;
  speedX = speedY = 0.0f;
  owner->PlaySound(kSoundStrike);
  SetAction(row->landsAs);
  if (story) {
    // The story striker sends waves along the ground, more of them and
    // faster on the harder difficulties.
    for (int step = 1; step <= 2; ++step) {
      if (Difficulty() < step) break;
      owner->SetSpawnF(0, 3.0f * static_cast<float>(step));
      owner->SpawnProjectile(kGroundWave, x, y, 1, 1);
      owner->SpawnProjectile(kGroundWave, x, y, -1, 1);
    }
  }
  owner->SpawnProjectile(kStrikeRing, x, y, facing, 1);
  if (!story) owner->SpawnEffect(kEffectBlast, x, 0.0f, facing, 1);
  for (int i = 0; i < row->debris; ++i) owner->SpawnProjectile(kDebris, x, y, facing, 1);
  owner->ShakeCamera(row->shake);
}

// 802: struck into the ground; a graze gives its hit back.
void ProjectileQuilla::UpdateGroundStrike() {
  if (KillOnEvenClash()) return;
  RefundGraze();
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(1);
    work[0] = 0;
    renderBlock.rotationZ = 15.0f;
  }
  AdvanceOrEnd();
}

// 840 circles 100 above her, three 120 degrees apart on her second orbit
// angle, widening to 120; 841 glows on her. Both fade once 702 is done.
void ProjectileQuilla::UpdateCircling() {
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    hitResult = HIT_NONE;
    work[0] = 0;
  }
  if (action == 840) {
    const float slot = static_cast<float>(static_cast<int32_t>(SpawnF(0)) * 120 + Quilla().orbitAngleB);
    SetVelocityFromAngle(slot, work[0]);
    if (work[0] < 120) work[0] = static_cast<int16_t>(std::min(work[0] + 20, 120));
    x = owner->x + speedX;
    y = owner->y + 100.0f + speedY;
    renderBlock.rotationZ += 10.0f;
  } else {
    x = owner->x;
    y = owner->y + 80.0f;
    renderBlock.rotationZ -= 5.0f;
  }
  if (frameIndex == 1 && (owner->action != 702 || owner->frameIndex > 8)) SetFrame(2);
  if (frameIndex >= 2) {
    if (renderBlock.alpha < 26) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 25);
  }
  AdvanceOrEnd();
}

// 842 lies on the ground under her through card 704 and turns on through
// her freeze of the scene.
void ProjectileQuilla::UpdateGroundRing() {
  x = owner->x;
  y = 0.0f;
  keepRunning = 1;
  if (AtFrameStart(0)) {
    SetUpRender(2.5f);
    renderBlock.projectionFocal = 1250;
    renderBlock.rotationX = -80.0f;
    owner->PlaySound(kSoundRing);
  }
  if (frameIndex == 1 && (owner->action != 704 || owner->frameIndex > 6)) {
    SetFrame(2);
    return;
  }
  if (frameIndex == 2) {
    if (renderBlock.alpha < 16) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 15);
  }
  renderBlock.rotationZ += 1.0f;
  AdvanceOrEnd();
}

// 843 stretches where it stands, then rises 40 a frame from its frame 15.
void ProjectileQuilla::UpdateRisingColumn() {
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(99);
    work[0] = 0;
    speedX = speedY = 0.0f;
  }
  renderBlock.scaleY += 0.1f;
  if (y > 1280.0f) {
    Kill();
    return;
  }
  MoveForward();
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(15)) speedY = -40.0f;
}

// 860 spreads and fades, hitting as it goes.
void ProjectileQuilla::UpdateSpreadingHit() {
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(99);
    work[0] = 0;
    speedX = speedY = 0.0f;
  }
  GrowBy(0.1f);
  if (frameIndex >= 1) {
    if (renderBlock.alpha < 16) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  }
  AdvanceOrEnd();
}

// 844..848 circle 200 above her on her first orbit angle; each of her moves
// in its table, at its frame, spends one in a ring of eight launchers. Each
// pass through frames 0 and 1 costs her 25 of card gauge.
void ProjectileQuilla::UpdateCircler() {
  const CirclerRow* row = FindActionRow(kCirclers, action);
  if (!row) return;
  FighterQuilla& quilla = Quilla();
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    hitResult = HIT_NONE;
    // A return to frame 0 keeps a full radius.
    if (work[0] != kCirclerRadius) work[0] = 0;
  }
  const float slot = static_cast<float>(static_cast<int32_t>(SpawnF(0)) * 72 + quilla.orbitAngleA);
  SetVelocityFromAngle(slot, work[0]);
  x = owner->x + speedX;
  y = owner->y + 200.0f + speedY * 0.25f;
  work[0] = work[0] < kCirclerRadius ? static_cast<int16_t>(work[0] + 5) : kCirclerRadius;
  const bool someoneOut = owner->opponent->health < 1 || owner->health < 1 || owner->cardTimer < 1;
  if (someoneOut && frameIndex < 2) SetFrame(2);
  if (owner->action == 705 && owner->frameIndex == 2 && frameIndex < 2) SetFrame(2);
  if (frameIndex == 0) {
    for (uint8_t i = 0; i < row->count; ++i) {
      const Trigger& trigger = row->triggers[i];
      if (owner->action != trigger.action || owner->frameIndex != trigger.frame) continue;
      for (int k = 0; k < 8; ++k) {
        owner->SetSpawnF(0, static_cast<float>(k * 45));
        owner->SpawnProjectile(row->launcher, x, y, owner->facing, 1);
      }
      SetFrame(2);
      owner->PlaySound(kSoundLaunch);
      break;
    }
  }
  if (frameIndex == 1 && owner->action == 705 && owner->frameIndex == 3) {
    SetFrame(0);
    owner->PlaySound(kSoundCircle);
    return;
  }
  if (frameIndex >= 2) {
    if (renderBlock.alpha < 11) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 10);
  }
  if (AdvanceOrEnd()) return;
  if (AtFrameStart(2)) {
    SetFrame(0);
    owner->skillGauge -= 25.0f;
    owner->PlaySound(kSoundCircle);
  }
}

// 864..868 spin outward from the circler, stop, and become their homing
// missile (five action numbers on).
void ProjectileQuilla::UpdateLauncher() {
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 1, 2))) return;
  const float angle = SpawnF(0);
  SpinOutAndSlow(angle, 0, 30.0f);
  if (KillOutside(kQuillaBoxC)) return;
  if (AdvanceFrame() != frameCount) return;
  owner->SetSpawnF(0, angle);
  owner->SpawnProjectile(static_cast<int16_t>(action + 5), x, y, facing, 1);
  Kill();
}

// 869..873 start straight ahead and turn two degrees a frame the short way
// toward the opponent, speeding up from 6; each leaves its own trail.
void ProjectileQuilla::UpdateHomingMissile() {
  if (KillOutside(kQuillaBoxB)) return;
  if (BreakIfOwnerHit(QuillaBreak(ACTION_HIT_FIRST, 1, 2))) return;
  if (KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    ReArm(1);
    SetUpRender(1.0f);
    work[0] = 60;
    work[1] = work[2] = work[3] = 0;
  }
  if (frameIndex >= 1) {
    work[0] = static_cast<int16_t>(work[0] + 2);
    work[1] = AimAt(100.0f);
    work[2] = SteerShortWay(work[2], work[1]);
  }
  if (frameIndex < 2) {
    SetVelocityFromAngle(work[2], 3.0f + static_cast<float>(work[0]) * 0.05f);
    LeaveTrail(static_cast<int16_t>(828 + 2 * (action - 869)));
  }
  work[0] = static_cast<int16_t>(work[0] + 2);
  MoveForward();
  if (BurstInFlight()) return;
  EndHomingUpdate();
}

// 849 charges beside her, grows to 40 once her tremor starts, blasts debris
// while the tremor holds, then fades; it hits once every frame it shows.
void ProjectileQuilla::UpdateGrowingColumn() {
  x = owner->x + 20.0f * static_cast<float>(owner->facing);
  work[1] = static_cast<int16_t>(work[1] + 1);
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(99);
    work[0] = work[1] = 0;
    speedX = 0.0f;
    speedY = -1.0f;
  }
  if (owner->frameIndex > 6 && frameIndex < 6) {
    SetFrame(static_cast<int16_t>(frameIndex + 5));
    owner->PlaySound(kSoundColumn);
  }
  if (frameIndex > 5 && frameIndex < 11) {
    speedY = 0.0f;
    if (renderBlock.scaleX >= 40.0f) {
      SetFrame(static_cast<int16_t>(frameIndex + 5));
      return;
    }
    GrowBy(2.0f);
  }
  if (frameIndex > 10 && frameIndex < 16) owner->SpawnProjectile(kDebris, x, y, facing, 1);
  if (frameIndex >= 16) {
    if (renderBlock.alpha < 6) {
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 5);
  }
  if (work[1] == 35) owner->SpawnProjectileUnfrozen(kColumnFlash, x, y, facing, 1, false, true);
  MoveForward();
  if (AdvanceFrame() == frameCount) {
    SetFrame(16);
    return;
  }
  if (tick == 0) hitResult = HIT_NONE;
  if (AtFrameStart(6)) SetFrame(1);
  if (AtFrameStart(11)) SetFrame(6);
  if (AtFrameStart(16) && owner->action == 703 && (owner->frameIndex == 7 || owner->frameIndex == 8)) SetFrame(11);
}
