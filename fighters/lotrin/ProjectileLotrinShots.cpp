// The blasts, shots, trail puffs and waves of its attacks. Those that start
// in front of it break into shards when it is hit before they are out.
#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/lotrin/ProjectileLotrin.h"

namespace {

constexpr int16_t kBallRing = 801;
constexpr int16_t kBallSpinRing = 802;
constexpr int16_t kBlastSpark = 805;
constexpr int16_t kFirstShot = 811;

// A shot that met something bursts in frame 2: a hit, a guard, a lost clash,
// a graze, or a hit through armour.
constexpr ContactBurst kShotBurst{
    .results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST, HIT_GRAZED}),
    .firstFrame = 1,
    .lastFrame = 1,
    .burstFrame = 2};

// A wave: its climb (degrees, up from level when negative) and how many more
// times it runs the middle of its animation.
struct WaveRow {
  int16_t action;
  float angle;
  int16_t extraLoops;
};
constexpr WaveRow kWaves[] = {{825, 0.0f, 2}, {826, 0.0f, 3}, {827, -30.0f, 3}};

}  // namespace

// 800: a short blast in front of it, armed once.
void ProjectileLotrin::UpdateBlast() {
  if (Shatter(7, 8)) return;
  if (SettingUp()) {
    SetUpRender(1.0f);
    ReArm();
  }
  AdvanceOrEnd();
}

// 803: a ball that grows from blue to white in frame 1 with its three rings
// about it, then swells and fades from frame 3.
void ProjectileLotrin::UpdateChargeBall() {
  if (Shatter(9, 2)) return;
  if (SettingUp()) {
    ReArm(3);
    SetUpRender(0.1f);
    renderBlock.red = renderBlock.green = 0;
    // The two rings start half a turn apart.
    owner->SetSpawnF(0, 0.0f);
    owner->SpawnProjectile(kBallRing, x, y, facing, 1);
    owner->SetSpawnF(0, 180.0f);
    owner->SpawnProjectile(kBallRing, x, y, facing, 1);
    owner->SpawnProjectile(kBallSpinRing, x, y, facing, 1);
  }
  if (frameIndex == 1) {
    if (renderBlock.scaleX < 1.0f) Grow(0.1f);
    if (renderBlock.green < 230) {
      renderBlock.green = static_cast<uint8_t>(renderBlock.green + 25);
      renderBlock.red = static_cast<uint8_t>(renderBlock.red + 25);
    } else {
      renderBlock.alpha = renderBlock.green = renderBlock.red = 255;
    }
  }
  if (frameIndex > 2) {
    Grow(0.3f);
    if (Fade(true, 25, 25, GREEN | RED, true)) return;
  }
  AdvanceOrEnd();
}

// 801 turns from the angle it was given, slowing from 15 to 1 degree an
// update; 802 spins from an angle of its own.
void ProjectileLotrin::UpdateBallRing() {
  if (OffScreen()) return;
  const bool turning = action == kBallRing;
  if (SettingUp()) {
    SetUpRender(0.5f);
    if (turning) {
      renderBlock.rotationY = 60.0f * Forward();
      renderBlock.rotationZ = SpawnF(0);
      work[0] = 15;
    } else {
      renderBlock.rotationY = 70.0f * Forward();
      renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 359));
    }
    Still();
  }
  if (turning) {
    renderBlock.rotationZ += static_cast<float>(work[0]);
    work[0] = std::max<int16_t>(static_cast<int16_t>(work[0] - 1), 1);
  }
  Grow(turning ? 0.02f : 0.03f);
  if (Fade(frameIndex == (turning ? 2 : 1), 5, 5, RED | GREEN)) return;
  AdvanceOrEnd();
}

// 804: rolls out from 15, slowing to 2, looping frame 1 up to 20 times while
// it has hits left and throwing a spark every third loop; every loop that
// finds a contact costs three more hits. Then it swells and fades.
void ProjectileLotrin::UpdateRollingBlast() {
  if (KillOnEvenClash()) return;
  if (Shatter(9, 2)) return;
  if (SettingUp()) {
    ReArm(10);
    SetUpRender(1.0f);
    speedX = 15.0f;
    speedY = 0.0f;
    work[0] = work[1] = 0;
  }
  RefundGraze(GrazeRefund::OneMore);
  // A lost projectile clash is forgotten.
  if (hitResult == HIT_CLASH_LOST) hitResult = HIT_NONE;
  speedX = std::max(speedX - 0.4f, 2.0f);
  if (frameIndex > 1) {
    Still();
    Grow(0.3f);
    if (Fade(true, 25, 25, GREEN | RED, true)) return;
  }
  MoveForward(true);
  AdvanceOrEnd();
  if (!AtFrameStart(2) || hitsLeft <= 0 || work[1] >= 20) return;
  SetFrame(1);
  ++work[0];
  ++work[1];
  if (work[0] > 2) {
    owner->SpawnProjectile(kBlastSpark, x, y, facing, 1);
    work[0] = 0;
  }
  ScaleAtRandom();
  if (hitResult != HIT_NONE) {
    hitResult = HIT_NONE;
    hitsLeft = static_cast<int16_t>(hitsLeft - 3);
  }
}

// 811 to 817: a shot of a fan, flying straight along the angle and speed its
// spawner gave it and turned along its path, shedding its own kind of puff;
// it bursts in frame 2 on its first contact and fades out there.
void ProjectileLotrin::UpdateShot() {
  if (KillOnEvenClash()) return;
  if (Shatter(2, 2, SparkOrder::LargeFirst)) return;
  if (SettingUp()) {
    ReArm();
    SetVelocityFromAngle(SpawnF(0), SpawnF(1));
    SetUpRender(1.0f);
    PointAlongFlight();
  }
  if (frameIndex < 3 && Fighter::RandomSynced(0, 100) < 40) {
    const int32_t down = Fighter::RandomSynced(0, 40);
    const int32_t back = Fighter::RandomSynced(0, 40);
    SpawnPuff(action - kFirstShot, x + 20.0f - static_cast<float>(back), y + 20.0f - static_cast<float>(down));
  }
  if (frameIndex < 2) SetVelocityFromAngle(SpawnF(0), SpawnF(1));
  if (BurstOnContact(kShotBurst)) return;
  MoveForward(false);
  if (KillOutside(KillBox{.left = -100.0f, .right = 1380.0f, .bottom = -120.0f, .top = 640.0f})) return;
  if (frameIndex == 2) {
    if (renderBlock.alpha < 60) {
      renderBlock.alpha = 0;
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 60);
  }
  AdvanceOrEnd();
}

// 818 to 824: a puff that sinks by 2 and turns, shrinking and fading from
// its second frame.
void ProjectileLotrin::UpdatePuff() {
  if (SettingUp()) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    ReArm();
    ScaleAtRandom();
    renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 359));
    speedX = 0.0f;
    speedY = -2.0f;
  }
  y += speedY;
  renderBlock.rotationZ += 2.0f;
  if (frameIndex > 0) {
    if (renderBlock.scaleX > 0.05f) Grow(-0.05f);
    if (Fade(true, 10, 10, 0)) return;
  }
  AdvanceOrEnd();
}

// 825 to 827: a wave from 19 slowing by 1 an update to 3, running the middle
// of its animation (13 to 25) a fixed number of times more; a graze gives
// its hit back, a lost clash goes unnoticed, any other contact breaks it off
// into its end frames.
void ProjectileLotrin::UpdateWave() {
  const WaveRow* row = FindActionRow(kWaves, action);
  if (!row || KillOnEvenClash()) return;
  if (Shatter(8, 26, SparkOrder::LargeFirst)) return;
  if (SettingUp()) {
    ReArm(5);
    SetUpRender(1.0f);
    work[1] = 2000;
    SetVelocityFromAngle(row->angle, static_cast<float>(work[1]) * 0.01f);
    work[0] = 0;
  }
  RefundGraze(GrazeRefund::OneMore);
  if (hitResult != HIT_NONE) {
    if (hitResult == HIT_CLASH_LOST) hitResult = HIT_NONE;
    else hitsLeft = 0;
  }
  if (hitsLeft == 0 && frameIndex < 26) {
    SetFrame(26);
    return;
  }
  work[1] = std::max<int16_t>(static_cast<int16_t>(work[1] - 100), 300);
  SetVelocityFromAngle(row->angle, static_cast<float>(work[1]) * 0.01f);
  MoveForward(true);
  AdvanceOrEnd();
  if (AtFrameStart(26) && work[0] < row->extraLoops) {
    ++work[0];
    SetFrame(13);
  }
}
