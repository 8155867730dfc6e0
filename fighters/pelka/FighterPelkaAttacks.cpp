#include "battle/fighter/ActionRows.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

constexpr int kSoundBeam = 6;
constexpr int kSoundShot = 1;
constexpr int kSoundHop = 18;
constexpr int kSoundHopLanding = 19;
constexpr int16_t kShockwave = 805;

// The close attacks: each brakes a dash's slide and makes one sound; after
// some the shots' repeat counter starts afresh.
constexpr CloseAttackRow kCloseAttacks[] = {
    {.action = 300, .sounds = {{3, SYSTEM_SOUND_LIGHT_HIT}}},
    {.action = 301, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}, .clearsCounter = true},
    {.action = 302, .sounds = {{3, SYSTEM_SOUND_LIGHT_HIT}}, .exit = ACTION_CROUCH},
    {.action = 303, .sounds = {{3, SYSTEM_SOUND_HEAVY_HIT}}, .exit = ACTION_CROUCH},
    {.action = 308, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}, .clearsCounter = true},
    {.action = 309, .sounds = {{5, SYSTEM_SOUND_RUSH}}, .clearsCounter = true},
};

// Rushes along the ground: 310 (2N2A) takes off at frame 3; the others come
// out of the dash at full speed.
struct RushRow {
  int16_t action;
  bool fromDash;
  int8_t soundFrame;
  bool shockwave;  // shakes the camera and leaves a shock wave at frame 5
};
constexpr RushRow kRushes[] = {
    {310, false, 4, true}, {390, true, 4, true}, {391, true, 4, false}, {392, true, 5, false}};

// Hops that hit: 307 forward, 393 low out of the dash. They take off on
// entering frame 7, hold frames 7 and 8 in the air and land into frame 9.
struct HopRow {
  int16_t action;
  bool fromDash;
  float takeOffX;
  float takeOffY;
  int8_t takeOffSound;  // own bank; -1 none
  int8_t landingSound;
};
constexpr HopRow kHops[] = {{307, false, 15.0f, 7.0f, kSoundHop, kSoundHopLanding},
                            {393, true, 13.5f, 9.0f, -1, -1}};

// The spirit shots. Those on a repeat fire again on entering frame 7 while C
// stays held, moving their direction by `slope` each time.
enum class ShotStart : uint8_t {
  Stop,     // stopped where it stands
  Slow,     // in the air, a tenth of the jump's speeds, the counter cleared
  Quarter,  // in the air, a quarter of the jump's speeds
  Falling,  // in the air, falling on its own gravity until the kick back
};
struct ShotRow {
  int16_t action;
  ShotStart start;
  int8_t frame;
  bool beforeStep;  // the event is tested in the update after the frame began
  int16_t projectile;
  float dx, dy;
  bool writesDirection;
  float direction;  // at a counter of 0
  float slope;      // per repeat; 0: no repeat
  int16_t spirit;
  int8_t sound;
  int16_t exit;
};
constexpr ShotRow kShots[] = {
    {400, ShotStart::Stop, 5, false, 800, 100.0f, 100.0f, false, 0.0f, 0.0f, 150, kSoundBeam, ACTION_STAND},
    {402, ShotStart::Stop, 5, true, 801, 99.0f, 66.0f, false, 0.0f, 0.0f, 150, kSoundBeam, ACTION_CROUCH},
    {404, ShotStart::Slow, 5, false, 802, 70.0f, 116.0f, false, 0.0f, 0.0f, 150, kSoundBeam, 9},
    {406, ShotStart::Stop, 6, false, 811, 96.0f, 104.0f, true, 0.0f, 8.0f, 100, kSoundShot, ACTION_STAND},
    {407, ShotStart::Stop, 6, false, 811, 90.0f, 124.0f, true, 30.0f, 8.0f, 100, kSoundShot, ACTION_STAND},
    {409, ShotStart::Stop, 6, false, 811, 81.0f, 90.0f, true, 45.0f, -8.0f, 100, kSoundShot, ACTION_STAND},
    {410, ShotStart::Falling, 6, false, 811, 80.0f, 114.0f, true, 0.0f, -8.0f, 100, kSoundShot, 9},
    {411, ShotStart::Falling, 6, false, 811, 64.0f, 90.0f, true, -45.0f, 8.0f, 100, kSoundShot, 9},
    {412, ShotStart::Stop, 6, false, 812, 96.0f, 104.0f, true, 0.0f, 0.0f, 200, kSoundShot, ACTION_STAND},
    {413, ShotStart::Stop, 6, false, 812, 90.0f, 124.0f, true, 20.0f, 0.0f, 200, kSoundShot, ACTION_STAND},
    {415, ShotStart::Stop, 6, false, 812, 81.0f, 90.0f, true, 55.0f, 0.0f, 200, kSoundShot, ACTION_STAND},
    {416, ShotStart::Quarter, 6, false, 812, 80.0f, 114.0f, true, 0.0f, 0.0f, 200, kSoundShot, 9},
    {417, ShotStart::Quarter, 6, false, 812, 64.0f, 90.0f, true, -20.0f, 0.0f, 200, kSoundShot, 9},
};
constexpr int16_t kRepeats = 5;

// The share of its speeds a shot keeps as it starts; 0 stops it.
constexpr float KeptShare(ShotStart start) {
  switch (start) {
    case ShotStart::Stop:
      return 0.0f;
    case ShotStart::Slow:
      return 0.1f;
    case ShotStart::Quarter:
      return 0.25f;
    case ShotStart::Falling:
      return 1.0f;
  }
  return 0.0f;
}
constexpr int16_t kRepeatSpirit = 20;

}  // namespace

void FighterPelka::UpdateCloseAttack() { RunCloseAttack(*this, kCloseAttacks); }

// 304 and 305 end the moment the fall reaches the ground, whatever their
// frame; outlasting their animation they fall on as 9.
void FighterPelka::UpdateAirAttack() {
  if (GravityStep()) {
    SetAction(10);
    y = gravity = speedY = 0.0f;
    return;
  }
  if (AtFrameStart(0)) {
    ArmHits();
  }
  if (Step()) {
    SetAction(9);
    return;
  }
  if (action == 304) {
    if (AtEvent(5)) {
      SpawnProjectileAt(803, 38.0f, 3.0f);
      SpawnProjectileAt(804, 38.0f, 3.0f);
      PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    }
  } else if (AtEvent(2)) {
    PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
  }
}

void FighterPelka::UpdateHop() {
  const HopRow* row = FindActionRow(kHops, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    if (row->fromDash) {
      dashMomentum = 0;
      speedX = 12.5f;
    } else {
      speedX = 0.0f;
    }
    speedY = gravity = 0.0f;
    ArmHits();
  }
  // The forward drift wears off without stopping at 0.
  if (speedX > 0.0f) speedX -= 0.05f;
  if ((frameIndex == 7 || frameIndex == 8) && y > 0.0f && GravityStep()) {
    speedX = speedY = gravity = y = 0.0f;
    SetFrame(9);
    if (row->landingSound >= 0) PlaySound(row->landingSound);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    speedX = row->takeOffX;
    speedY = row->takeOffY;
    gravity = 0.9f;
    if (row->takeOffSound >= 0) PlaySound(row->takeOffSound);
  }
  // Still in the air after the hold: back to the hold.
  if (frameIndex == 9 && y > 0.0f) SetFrame(7);
}

void FighterPelka::UpdateGroundRush() {
  const RushRow* row = FindActionRow(kRushes, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    if (row->fromDash) {
      ArmHits();
      dashMomentum = 0;
      speedX = 12.5f;
    } else {
      StartBodyAttack();
    }
  }
  if (row->fromDash) {
    if (frameIndex >= 1) DecelerateForward(0.5f);
  } else {
    BrakeDashSlide();
    if (frameIndex >= 3) DecelerateForward(1.0f);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (!row->fromDash && AtEvent(3)) speedX = 12.0f;
  if (AtEvent(row->soundFrame)) PlaySystemSound(SYSTEM_SOUND_RUSH);
  if (row->shockwave && AtEvent(5)) {
    ShakeCamera(2.0f);
    SpawnProjectileAt(kShockwave, 170.0f, -6.0f, 0);
  }
}

void FighterPelka::UpdateSpiritShot() {
  const ShotRow* row = FindActionRow(kShots, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(KeptShare(row->start));
    if (row->start != ShotStart::Quarter) work1 = 0;
  }
  // Only the C shots in the air fall; they never land on their own.
  if (row->start == ShotStart::Falling) speedY -= gravity;
  const auto fire = [&](int16_t spirit) {
    if (row->writesDirection) SetSpawnF(0, row->direction + row->slope * static_cast<float>(work1));
    SpawnProjectileAt(row->projectile, row->dx, row->dy);
    PlaySound(row->sound);
    SpendSpirit(spirit);
  };
  if (row->beforeStep && AtFrameStart(row->frame)) fire(row->spirit);
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!row->beforeStep && AtEvent(row->frame)) {
    if (row->start == ShotStart::Falling) {
      // A kick back up as the shot leaves.
      speedX = -3.0f;
      speedY = 8.5f;
      gravity = 0.5f;
    }
    fire(row->spirit);
  }
  if (row->slope != 0.0f && AtEvent(7) && buttonC != 0 && work1 < kRepeats && spirit > 0) {
    ++work1;
    fire(kRepeatSpirit);
    SetFrame(6);
  }
}
