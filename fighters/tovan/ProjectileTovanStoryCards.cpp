// The objects of the story computer's cards: volleys that brake and speed up
// again, seeking orbs, the splitting ground wave, the bouncing ball, the heavy
// orbs, and the satellites with the orbit that tells them when to fire. All
// of them go with the card.
#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/tovan/ProjectileTovan.h"

namespace {

constexpr int kSoundShot = 0;
constexpr int kSoundHeavyShot = 13;

// A volley shot's speed, in tenths: where it starts (-1: parameter B), how
// much it brakes per update in frame 1 (down to 1), and how it changes per
// update in frame 2.
struct VolleyStyle {
  int16_t action;
  int16_t start;
  int16_t braking;
  int16_t change;
};
constexpr VolleyStyle kVolleys[] = {
    {913, 80, 4, 3}, {927, -1, 2, 3}, {928, -1, 2, -2}, {929, -1, 2, 3}, {930, -1, 2, -3}, {940, -1, 2, 3},
};

constexpr float kSatelliteHeight = 100.0f;  // the circle's centre above the owner's feet
constexpr int16_t kFullRadius = 120;
constexpr float kWaveLeft = -200.0f;
constexpr float kWaveRight = 1480.0f;
constexpr float kHeavyOrbLeft = -320.0f;
constexpr float kHeavyOrbRight = 1600.0f;

void Scale(Projectile& p, float scale) {
  p.renderBlock.scaleX = scale;
  p.renderBlock.scaleY = scale;
}

// One step of an animation that starts over from `frame` when it wraps.
void AdvanceLooping(Projectile& p, int16_t frame) {
  if (p.AdvanceFrame() == p.frameCount) p.SetFrame(frame);
}

void CountDown(int16_t& value) { value = ClampInt16(value - 1); }

}  // namespace

void ProjectileTovan::UpdateVolleyShot() {
  const VolleyStyle* style = FindActionRow(kVolleys, action);
  if (!style) return Kill();
  if (KillOutside(kTovanStandardBox) || KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm();
    work[0] = style->start >= 0 ? style->start : SaturateInt16(SpawnF(1));
    work[1] = work[3] = 0;
    work[2] = SaturateInt16(SpawnF(0));
  }
  if (frameIndex == 1) {
    if (work[0] > 1) work[0] = static_cast<int16_t>(work[0] - style->braking);
    if (work[0] < 1) work[0] = 1;
  } else if (frameIndex == 2) {
    // No limit: the slowing kinds turn round and fly back.
    work[0] = ClampInt16(work[0] + style->change);
  }
  SetVelocityFromAngle(work[2], static_cast<float>(work[0]) * 0.1f);
  PointAlongFlight();
  x += Forward() * speedX;
  y -= speedY;
  if (frameIndex <= 2 && hitsLeft == 0) SetFrame(3);
  if (frameIndex >= 3) FadeDown(25);
  AdvanceOrEnd();
}

// 900..902 slow to a stop where they were thrown, then set off at the
// opponent and speed up; 903..905 drift on their first heading. A graze
// gives the hit back; any other result in flight bursts the orb.
void ProjectileTovan::UpdateTimedOrb() {
  const bool seeking = action <= 902;
  RefundGraze();
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    work[0] = 1;
    work[1] = static_cast<int16_t>(seeking ? Fighter::RandomSynced(0, 500) + 1500 : Fighter::RandomSynced(0, 400) + 300);
    work[2] = SaturateInt16(SpawnF(0));
    SetUpRender(0.1f);
    ReArm();
  }
  if (AtFrameStart(1)) {
    ReArm();
    if (seeking) work[2] = AimAtOpponent();
  }
  if (hitResult != HIT_NONE && frameIndex == 1) {
    owner->ShakeCamera(2.0f);
    SetFrame(2);
    renderBlock.rotationX = renderBlock.rotationY = renderBlock.rotationZ = 0.0f;
    Scale(*this, 4.0f);
    return;
  }
  const bool grows = frameIndex == 0 || (!seeking && frameIndex == 1);
  if (grows) Scale(*this, std::min(renderBlock.scaleX + 0.1f, 1.0f));
  if (frameIndex == 0 && seeking) work[1] = static_cast<int16_t>(std::max(work[1] - 60, 0));
  if (frameIndex == 1) work[1] = ClampInt16(work[1] + 50);
  if (frameIndex == 2) {
    work[1] = static_cast<int16_t>(std::max(work[1] - 80, 0));
    Scale(*this, std::max(renderBlock.scaleX - 0.2f, 0.0f));
    FadeDown(10);
  }
  SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f);
  x += Forward() * speedX;
  y -= speedY;
  renderBlock.rotationZ += 10.0f;
  if (KillOutside(kTovanWideBox)) return;
  AdvanceOrEnd();
}

// 910: a burst on the ground that leaves the splitter as it fades.
void ProjectileTovan::UpdateWaveBurst() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(4.0f);
    work[0] = work[1] = work[2] = work[3] = 0;
  }
  if (frameIndex == 6) FadeDown(7);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(6)) owner->SpawnProjectile(911, x, y, facing, 1);
}

// 911: fades at once, sending a wave each way as it goes.
void ProjectileTovan::UpdateWaveSplitter() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    hitsLeft = 0;
    hitResult = HIT_NONE;
    work[0] = work[1] = 0;
  }
  if (FadeOutOrEnd(15, 15)) return;
  if (AtFrameStart(1)) {
    owner->SpawnProjectile(912, x, y, 1, 1);
    owner->SpawnProjectile(912, x, y, -1, 1);
  }
  AdvanceOrEnd();
}

// 912: crawls along the ground until it leaves the stage; every pass of its
// animation sets it up afresh, hits and all.
void ProjectileTovan::UpdateWave() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm(99);
    work[0] = work[1] = 0;
    speedX = 1.5f;
  }
  x += Forward() * speedX;
  if (x < kWaveLeft || x > kWaveRight) {
    Kill();
    return;
  }
  AdvanceLooping(*this, 0);
}

// 916: grows in, falls and bounces without losing height, armed again at
// every bounce.
void ProjectileTovan::UpdateBouncingBall() {
  if (KillOutside(kTovanStandardBox) || KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(0.0f);
    ReArm();
    speedX = SpawnF(0);
    speedY = 3.0f;
  }
  if (frameIndex == 1) Scale(*this, std::min(renderBlock.scaleX + 0.1f, 1.0f));
  renderBlock.rotationZ += 10.0f;
  x += Forward() * speedX;
  y += speedY;
  speedY -= 0.5f;
  if (y + speedY < 0.0f) {
    y = 0.0f;
    speedY = -speedY;
    ReArm();
  }
  RefundGraze();
  AdvanceOrEnd();
}

// 917 and 918: they gather for twenty frames, then roll forward ever faster,
// hitting every sixth (917) or third (918) update while they touch; a graze
// or a lost clash arms them again at once.
void ProjectileTovan::UpdateHeavyOrb() {
  const bool giant = action == 918;
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(giant ? 6.0f : 2.0f);
    ReArm(99);
    work[0] = work[1] = work[2] = work[3] = 0;
    speedX = speedY = 0.0f;
  }
  if (frameIndex >= 20) {
    renderBlock.rotationZ -= 4.0f;
    speedX += giant ? 0.02f : 0.05f;
  }
  x += Forward() * speedX;
  y += speedY;
  if (hitResult != HIT_NONE) {
    ++work[0];
    if (hitResult == HIT_GRAZED || hitResult == HIT_CLASH_LOST) work[0] = giant ? 3 : 6;
    if (giant ? work[0] >= 3 : work[0] > 5) {
      work[0] = 0;
      hitResult = HIT_NONE;
    }
  }
  if (x < kHeavyOrbLeft || x > kHeavyOrbRight) {
    Kill();
    return;
  }
  AdvanceLooping(*this, giant ? 40 : 27);
}

void ProjectileTovan::FireFromSatellite(int16_t shot, float heading, float speed, int8_t shotFacing) {
  owner->SetSpawnF(0, heading);
  owner->SetSpawnF(1, speed);
  owner->SpawnProjectile(shot, x, y, shotFacing, 1);
}

// 919: one of the ring circling the owner, where the orbit puts it, firing
// as the orbit's mode says; during the final card's attack it fires on its
// own. work[4] and work[3] time its two kinds of shot.
void ProjectileTovan::UpdateSatellite() {
  if (KillWhenCardOver()) return;
  facing = 1;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    std::fill(std::begin(work), std::end(work), int16_t{0});
  }
  CountDown(work[4]);
  CountDown(work[3]);
  renderBlock.rotationZ += 6.0f;
  const FighterTovan& orbit = Tovan();
  const float theta = static_cast<float>(orbit.orbitAngle) + SpawnF(0);
  SetVelocityFromAngle(theta, static_cast<float>(orbit.orbitRadius));
  x = owner->x + speedX;
  y = owner->y + speedY + kSatelliteHeight;
  const int16_t mode = orbit.satelliteMode;
  if (mode == 0 && owner->action == 771) work[4] = 0;
  // With facing +1, heading -theta points straight out from the centre and
  // -(theta + 180) straight in.
  const int16_t quickPause = static_cast<int16_t>(5 - Difficulty());
  if (mode == 1 && work[4] <= 0) {
    owner->PlaySound(kSoundShot);
    FireFromSatellite(927, 0.0f, 60.0f, owner->facing);
    work[4] = quickPause;
  }
  if (mode == 2 && work[4] <= 0) {
    owner->PlaySound(kSoundShot);
    FireFromSatellite(927, -theta, 60.0f, 1);
    work[4] = quickPause;
  }
  if (mode == 3 && work[3] <= 0) {
    owner->PlaySound(kSoundHeavyShot);
    FireFromSatellite(928, -theta, 100.0f, 1);
    work[3] = 10;
  }
  if (mode == 4 && work[3] <= 0) {
    owner->PlaySound(kSoundHeavyShot);
    FireFromSatellite(929, -(theta + 180.0f), 40.0f, 1);
    work[3] = 10;
  }
  if (owner->action == 772 && work[4] <= 0) {
    owner->PlaySound(kSoundShot);
    FireFromSatellite(940, -theta, 250.0f, 1);
    work[4] = 3;
  }
  AdvanceLooping(*this, 1);
}

// 931 and 932: turn the satellites' circle, widen it, and time the firing
// skills with the owner's cpuCardDelay. 931 swings its turning speed to and
// fro and picks one of two patterns; 932 turns steadily, draws the circle in
// during the final attack and fires one volley each time.
void ProjectileTovan::UpdateOrbit() {
  const bool steady = action == 932;
  FighterTovan& orbit = Tovan();
  if (owner->cardTimer < 1) {
    Kill();
    orbit.orbitAngle = 0;
    orbit.orbitRadius = 0;
    return;
  }
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    speedX = speedY = 0.0f;
    work[0] = work[2] = work[3] = work[4] = 0;
    work[1] = 1;
    owner->cpuCardDelay = 60;
  }
  if (!steady) {
    // The turning speed (parameter B) swings between -10 and 10.
    if (work[1] == 1) {
      SetSpawnF(1, SpawnF(1) + 0.1f);
      if (SpawnF(1) >= 10.0f) work[1] = -1;
    } else if (work[1] == -1) {
      SetSpawnF(1, SpawnF(1) - 0.1f);
      if (SpawnF(1) <= -10.0f) work[1] = 1;
    }
  }
  // The owner's own freeze holds the circle still.
  if (owner->freezeTime == 0) {
    const int turned =
        steady ? orbit.orbitAngle + 1 : SaturateInt16(static_cast<float>(orbit.orbitAngle) + SpawnF(1));
    // The orbit angle stays within -180..180.
    orbit.orbitAngle = WrapDegrees(turned);
  }
  auto tickDown = [&] {
    facing = 1;
    CountDown(owner->cpuCardDelay);
    CountDown(work[2]);
  };
  if (!steady) tickDown();
  if (steady && owner->action == 772) {
    if (++work[4] > 7) {
      CountDown(orbit.orbitRadius);
      work[4] = 0;
    }
    if (orbit.orbitRadius < kFullRadius) orbit.orbitRadius = static_cast<int16_t>(orbit.orbitRadius + 2);
  }
  if (owner->cpuCardDelay > 0) {
    if (work[2] < 1) orbit.satelliteMode = 0;
    if (steady) tickDown();
    if (orbit.orbitRadius < kFullRadius) orbit.orbitRadius = static_cast<int16_t>(orbit.orbitRadius + 2);
    AdvanceLooping(*this, 1);
    return;
  }
  // The next firing skill, and how long it lasts.
  const int difficulty = Difficulty();
  if (steady) {
    owner->cpuCardDelay = static_cast<int16_t>(300 - 30 * difficulty);
    orbit.satelliteMode = 3;
    work[2] = 1;
  } else {
    owner->cpuCardDelay = static_cast<int16_t>(300 - 20 * difficulty);
    orbit.satelliteMode = Fighter::RandomSynced(0, 100) > 49 ? 2 : 1;
    work[2] = static_cast<int16_t>(5 * difficulty + 20);
  }
}

// 933: drifts slowly at the opponent, turning; a graze or each pass of its
// animation arms it again.
void ProjectileTovan::UpdateDriftingOrb() {
  if (KillOutside(kTovanStandardBox) || KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    SetUpRender(1.0f);
    ReArm();
    work[2] = SaturateInt16(SpawnF(0));
    SetVelocityFromAngle(AimAtOpponent(), 2.0f);
  }
  x += Forward() * speedX;
  y -= speedY;
  renderBlock.rotationZ += 4.0f;
  if (hitResult == HIT_GRAZED) hitsLeft = 1;
  if (AdvanceFrame() == frameCount) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 934: a flash that swells and fades out, drawn with its frames' own look.
void ProjectileTovan::UpdateSwellingFlash() {
  if (KillWhenCardOver()) return;
  if (AtFrameStart(0)) {
    Scale(*this, 1.0f);
    renderBlock.red = renderBlock.green = renderBlock.blue = 255;
  }
  if (frameIndex == 1) {
    Scale(*this, renderBlock.scaleX + 0.2f);
    if (FadeOutOrEnd(20, 21)) return;
  }
  AdvanceOrEnd();
}
