#include "battle/fighter/ActionRows.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

constexpr int kSoundThrow = 1;
constexpr int kSoundDive = 2;
constexpr int kSoundBounce = 3;
constexpr int kSoundScatter = 4;
constexpr int kSoundBurst = 5;
constexpr int kSoundFan = 9;
constexpr int16_t kSpreadShot = 811;
constexpr int16_t kCrater = 814;
constexpr int16_t kShockwave = 832;
constexpr int16_t kGroundSpout = 833;
constexpr int16_t kEffectTakeOff = 127;

// The throws: where and at what angle the spread shot leaves his hand.
struct ThrowRow {
  int16_t action;
  int8_t throwFrame;
  float angle;
  float dx, dy;
};
constexpr ThrowRow kThrows[] = {
    {500, 11, 0.0f, 130.0f, 70.0f},
    {501, 7, 75.0f, 83.0f, 170.0f},
};

// The dives: how they bounce off the ground.
struct DiveRow {
  int16_t action;
  float bounceX, bounceY;
};
constexpr DiveRow kDives[] = {{502, -4.0f, 10.0f}, {503, -3.0f, 8.0f}};

}  // namespace

// 500, 501: the spread shot thrown at its frame, paid in spirit.
void FighterGaddo::UpdateThrow() {
  const ThrowRow* row = FindActionRow(kThrows, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartFromStandstill();
    actionCounter0 = 0;
  }
  if (frameIndex > 9) {
    if (speedX > 0.0f) speedX -= 0.5f;
    else speedX = 0.0f;
  }
  if (Step()) SetAction(ACTION_STAND);
  if (!AtEvent(row->throwFrame)) return;
  SetSpawnF(0, row->angle);
  SpawnProjectileAt(kSpreadShot, row->dx, row->dy);
  SpendSpirit(250);
  ShakeCamera(5.0f);
  PlaySound(kSoundThrow);
  SpawnEffect(kEffectTakeOff, x, 0.0f, facing, 0);
}

// 502, 503: he hangs where he is until frame 8, dives forward and down,
// bounces off the ground leaving a crater and falls back, looping frames 27
// and 28 until he lands into 29.
void FighterGaddo::UpdateDive() {
  const DiveRow* row = FindActionRow(kDives, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartFromStandstill();
  if (frameIndex == 8 && y + speedY <= 0.0f) {
    PlaySound(kSoundBounce);
    speedX = row->bounceX;
    speedY = row->bounceY;
    y = 0.0f;
    ShakeCamera(5.0f);
    SpawnProjectileAt(kCrater, 80.0f, 0.0f);
    SetFrame(9);
    return;
  }
  if (frameIndex > 8 && frameIndex < 29) {
    speedY -= 0.8f;
    if (y + speedY <= 0.0f) {
      SetFrame(29);
      speedX = speedY = 0.0f;
      y = 0.0f;
      return;
    }
  }
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(8)) {
    SpendSpirit(200);
    speedX = 16.0f;
    speedY = -16.0f;
    PlaySound(kSoundDive);
  }
  if (AtEvent(29)) SetFrame(27);
}

// 600, 601: a volley of bouncing shots at random angles and speeds; they act
// through the shots alone.
void FighterGaddo::UpdateScatterShot() {
  if (AtFrameStart(0)) StartConnected();
  if (Step()) SetAction(ACTION_STAND);
  if (!AtEvent(6)) return;
  const bool up = action == 601;
  if (up) {
    PlaySound(kSoundFan);
    SpendSpirit(250);
  } else {
    SpendSpirit(250);
    PlaySound(kSoundScatter);
  }
  for (int i = 0; i < (up ? 16 : 8); ++i) {
    if (up) {
      SetSpawnF(0, static_cast<float>(-RandomSynced(40, 70)));
      SetSpawnF(1, static_cast<float>(RandomSynced(0, 6) + 6));
    } else {
      SetSpawnF(0, static_cast<float>(RandomSynced(0, 120) - 60));
      SetSpawnF(1, static_cast<float>(RandomSynced(0, 2) + 6));
    }
    SpawnProjectileAt(up ? 802 : 801, 50.0f, 95.0f);
  }
}

// 602, 603: the ground bursts in front; 602 throws up a cluster of rising
// shots, 603 a spout that throws its own. Both end falling.
void FighterGaddo::UpdateGroundBurst() {
  const bool spout = action == 603;
  if (AtFrameStart(0)) {
    StopMotion();
    ArmHits();
    if (spout) hitResult = HIT_LANDED;
  }
  if (Step()) SetAction(9);
  if (!AtEvent(6)) return;
  PlaySound(kSoundBurst);
  ShakeCamera(5.0f);
  SpendSpirit(250);
  if (!spout) {
    for (int i = 0; i < 12; ++i) {
      SetSpawnF(0, static_cast<float>(RandomSynced(0, 40) - 90));
      SetSpawnF(1, static_cast<float>(RandomSynced(0, 22) + 5));
      const int d = RandomSynced(0, 190) + 10;
      SpawnProjectileAt(812, static_cast<float>(d), 0.0f);
    }
  }
  SpawnProjectile(kShockwave, x + facing * 100.0f, 0.0f, facing, 0);
  if (spout) SpawnProjectile(kGroundSpout, x + facing * 100.0f, 0.0f, facing, 0);
  SpawnEffect(kEffectTakeOff, x, 0.0f, facing, 0);
}
