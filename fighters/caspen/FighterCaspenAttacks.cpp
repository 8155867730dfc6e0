#include "battle/fighter/ActionRows.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

constexpr int kSoundSpread = 0;
constexpr int kSoundReturningShot = 1;
constexpr int kSoundVolley = 2;
constexpr int kSoundAimedShot = 3;

constexpr int16_t kAirJabGlow = 825;
constexpr int16_t kDashGlow = 830;
constexpr int16_t kRisingGlow = 831;
constexpr int16_t kStrikeGlow = 833;
constexpr int16_t kSecondStrikeGlow = 834;
constexpr int16_t kBullet = 804;
constexpr int16_t kVolleyShot = 816;

// The close attacks: each brakes a dash's slide and makes one sound; after
// some the first counter starts afresh.
constexpr CloseAttackRow kCloseAttacks[] = {
    {.action = 300, .sounds = {{2, SYSTEM_SOUND_LIGHT_HIT}}},
    {.action = 301, .sounds = {{4, SYSTEM_SOUND_RUSH}}, .clearsCounter = true},
    {.action = 302, .sounds = {{2, SYSTEM_SOUND_RUSH}}, .exit = ACTION_CROUCH},
    {.action = 308, .sounds = {{1, SYSTEM_SOUND_RUSH}}, .clearsCounter = true},
    {.action = 310, .sounds = {{6, SYSTEM_SOUND_RUSH}}},
};

// 304 and 305 in the air: the sounds, 304's glow and 305's second hit.
struct AirAttackRow {
  int16_t action;
  int8_t soundFrame;
  int sound;
  int8_t rearmFrame;   // -1: none
  int8_t secondSoundFrame;  // -1: none
  int16_t glow;        // 0: none
};
constexpr AirAttackRow kAirAttacks[] = {
    {304, 3, SYSTEM_SOUND_RUSH, -1, -1, kAirJabGlow},
    {305, 3, SYSTEM_SOUND_HEAVY_HIT, 5, 6, 0},
};

// How a shot begins: stopped on the ground (the repeat counter cleared or
// not), stopped with a leap back at its event's frame, or in the air,
// keeping the jump's speeds and coming to rest on the ground.
enum class ShotBody : uint8_t { Ground, GroundKeepsCounter, Leap, Air };

// The shots of one event: the C spreads (eight bullets from one point), the
// returning shot and the aimed shots. At the event: own sound, the kick of
// the row's motion, the direction in the spawn record, the spirit, the
// shots.
struct ShotRow {
  int16_t action;
  ShotBody body;
  bool holdEvent;  // the event as its frame stands at tick 0, else as it is entered
  int8_t frame;
  int sound;
  bool kicks;
  float kickX, kickY, kickGravity;
  float direction;
  int16_t spirit;
  int16_t projectile;
  int8_t count;
  float dx, dy;
  int16_t exit;  // -1: the last frames repeat (from 10) until the landing
};
constexpr ShotRow kShots[] = {
    {400, ShotBody::Ground, true, 5, kSoundSpread, false, 0, 0, 0, 0.0f, 200, kBullet, 8, 70, 106, ACTION_STAND},
    {401, ShotBody::Ground, true, 4, kSoundSpread, false, 0, 0, 0, 20.0f, 200, kBullet, 8, 64, 161, ACTION_STAND},
    {402, ShotBody::GroundKeepsCounter, true, 4, kSoundSpread, false, 0, 0, 0, 45.0f, 200, kBullet, 8, 44, 91,
     ACTION_CROUCH},
    {404, ShotBody::Air, true, 4, kSoundSpread, true, -4.0f, 9.0f, 0.65f, 0.0f, 200, kBullet, 8, 35, 111, 9},
    {405, ShotBody::Air, true, 4, kSoundSpread, true, -4.0f, 9.0f, 0.65f, -30.0f, 200, kBullet, 8, 27, 89, 9},
    {408, ShotBody::Ground, true, 4, kSoundReturningShot, false, 0, 0, 0, 60.0f, 250, 839, 1, 28, 87,
     ACTION_CROUCH},
    {412, ShotBody::Ground, false, 5, kSoundAimedShot, false, 0, 0, 0, 0.0f, 200, 821, 1, 40, 102, ACTION_STAND},
    {414, ShotBody::Leap, false, 5, kSoundAimedShot, false, 0, 0, 0, -20.0f, 200, 821, 1, 27, 89, -1},
    {416, ShotBody::Air, true, 4, kSoundAimedShot, true, -8.0f, 10.0f, 0.65f, 0.0f, 200, 821, 1, 45, 115, 9},
    {417, ShotBody::Air, true, 4, kSoundAimedShot, true, -8.0f, 10.0f, 0.65f, -20.0f, 200, 821, 1, 27, 89, 9},
};

// The far A volleys: the first shot, then while A stays held up to six more
// from the frame after it, each cheaper, the animation going back to the
// first shot's frame.
struct VolleyRow {
  int16_t action;
  bool air;
  int8_t firstFrame;
  float direction;
  float repeatDirection;
  float dx, dy;
};
constexpr VolleyRow kVolleys[] = {
    {406, false, 6, 0.0f, 0.0f, 60, 112},
    {407, false, 6, 30.0f, 20.0f, 68, 159},
    {410, true, 4, 0.0f, 0.0f, 35, 111},
    {411, true, 4, -20.0f, -20.0f, 27, 89},
};
constexpr int16_t kVolleyRepeats = 6;

// The air attacks' fall: the landing ends the attack at once, standing.
bool LandsFromAirAttack(Fighter& f) {
  if (!f.GravityStep()) return false;
  f.SetAction(10);
  f.y = f.gravity = f.speedY = 0.0f;
  return true;
}

// The air shots keep falling on their own gravity and rest on the ground
// without ending.
void RestOnGround(Fighter& f) {
  f.speedY -= f.gravity;
  if (f.y + f.speedY <= 0.0f) f.speedY = f.speedX = f.y = 0.0f;
}

}  // namespace

void FighterCaspen::UpdateCloseAttack() {
  RunCloseAttack(*this, kCloseAttacks);
  // 2N2A leaves its glow on entering 5.
  if (action == 310 && AtEvent(5)) SpawnProjectile(kDashGlow, x, y, facing, 1);
}

// 303: the low rush brakes a dash's slide until frame 4, where it lunges
// forward and slows by 0.9 a frame.
void FighterCaspen::UpdateLowRush() {
  if (AtFrameStart(0)) StartBodyAttack();
  if (frameIndex < 4) BrakeDashSlide();
  else DecelerateForward(0.9f);
  if (Step()) {
    SetAction(ACTION_CROUCH);
    return;
  }
  if (AtEvent(4)) {
    speedX = 25.0f;
    PlaySystemSound(SYSTEM_SOUND_RUSH);
  }
}

void FighterCaspen::UpdateAirAttack() {
  const AirAttackRow* row = FindActionRow(kAirAttacks, action);
  if (!row) return RunDefaultAction();
  if (LandsFromAirAttack(*this)) return;
  if (AtFrameStart(0)) ArmHits();
  if (Step()) {
    SetAction(9);
    return;
  }
  if (AtEvent(row->soundFrame)) {
    PlaySystemSound(row->sound);
    if (row->glow != 0) SpawnProjectile(row->glow, x, y, facing, 1);
  }
  // 305 can hit a second time.
  if (AtEvent(row->rearmFrame)) ArmHits();
  if (AtEvent(row->secondSoundFrame)) PlaySystemSound(SYSTEM_SOUND_RUSH);
}

// 307: a strike from a standstill, a step forward and a second strike, each
// with its glow.
void FighterCaspen::UpdateTwinStrike() {
  if (AtFrameStart(0)) {
    speedX = speedY = gravity = 0.0f;
    ArmHits();
  }
  DecelerateForward(1.5f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) {
    PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    SpawnProjectile(kStrikeGlow, x, y, facing, 1);
  }
  if (AtEvent(6)) speedX = 15.0f;
  if (AtEvent(8)) {
    PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    ArmHits();
    SpawnProjectile(kSecondStrikeGlow, x, y, facing, 1);
  }
}

// 309 (2N2B): a lunge entering 7 that slows in frames 10 and 11.
void FighterCaspen::UpdateRisingKick() {
  if (AtFrameStart(0)) StartBodyAttack();
  BrakeDashSlide();
  if (frameIndex == 10 || frameIndex == 11) DecelerateForward(0.5f);
  if (Step()) {
    SetAction(ACTION_STAND);
    moveCounter = 0;
    return;
  }
  if (AtEvent(7)) speedX = 20.0f;
  if (AtEvent(10)) SpawnProjectile(kRisingGlow, x, y, facing, 1);
}

void FighterCaspen::UpdateShot() {
  const ShotRow* row = FindActionRow(kShots, action);
  if (!row) return RunDefaultAction();
  const bool air = row->body == ShotBody::Air;
  if (air) RestOnGround(*this);
  // The leap back comes down into a landing, whatever its frame.
  if (row->body == ShotBody::Leap && y > 0.0f && GravityStep()) {
    StopMotion();
    y = 0.0f;
    SetAction(10);
    return;
  }
  if (AtFrameStart(0)) {
    if (air) {
      hitResult = HIT_LANDED;
    } else {
      StartConnected();
      if (row->body != ShotBody::GroundKeepsCounter) moveCounter = 0;
    }
  }
  const auto fire = [&] {
    PlaySound(row->sound);
    if (row->kicks) {
      speedX = row->kickX;
      speedY = row->kickY;
      gravity = row->kickGravity;
    }
    SetSpawnF(0, row->direction);
    SpendSpirit(row->spirit);
    for (int i = 0; i < row->count; ++i) SpawnProjectileAt(row->projectile, row->dx, row->dy);
  };
  if (row->holdEvent && AtFrameStart(row->frame)) fire();
  if (Step()) {
    if (row->exit >= 0) SetAction(row->exit);
    else SetFrame(10);
    return;
  }
  if (row->body == ShotBody::Leap && AtEvent(2)) {
    speedX = -6.0f;
    speedY = 17.5f;
    gravity = 0.8f;
  }
  if (!row->holdEvent && AtEvent(row->frame)) fire();
}

void FighterCaspen::UpdateFarVolley() {
  const VolleyRow* row = FindActionRow(kVolleys, action);
  if (!row) return RunDefaultAction();
  // In the air she falls once past the volley's frames, landing into 10.
  if (row->air && frameIndex >= 6) {
    if (GravityStep()) {
      StopMotion();
      y = 0.0f;
      SetAction(10);
      return;
    }
  }
  if (AtFrameStart(0)) {
    moveCounter = 0;
    if (row->air) StartConnected(0.25f);
    else StartConnected();
  }
  if (row->air && y + speedY <= 0.0f) speedY = speedX = y = 0.0f;
  if (Step()) {
    SetAction(row->air ? 9 : ACTION_STAND);
    return;
  }
  const auto fire = [&](float direction, int16_t spirit) {
    PlaySound(kSoundVolley);
    SetSpawnF(0, direction);
    SpawnProjectileAt(kVolleyShot, row->dx, row->dy);
    SpendSpirit(spirit);
  };
  if (AtEvent(row->firstFrame)) fire(row->direction, 100);
  if (AtEvent(static_cast<int16_t>(row->firstFrame + 1)) && buttonA != 0 && moveCounter < kVolleyRepeats &&
      spirit > 0) {
    fire(row->repeatDirection, row->air ? 20 : 10);
    SetFrame(row->firstFrame);
    ++moveCounter;
  }
}
