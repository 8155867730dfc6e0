#include "battle/fighter/ActionRows.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

constexpr int kSoundShot = 0;
constexpr int kSoundRisingShot = 1;
constexpr int kSoundBlast = 4;
constexpr int kSoundRisingRing = 3;
constexpr int16_t kRisingRing = 813;
constexpr int16_t kEffectTakeOff = 127;

// The close attacks that only slide out of a dash: the jabs, which make one
// sound, and the low flurry 303, whose every new frame may hit again.
constexpr int16_t kLight = SYSTEM_SOUND_LIGHT_HIT;
constexpr CloseAttackRow kCloseAttacks[] = {
    {.action = 300, .sounds = {{3, kLight}}},
    {.action = 301, .sounds = {{2, SYSTEM_SOUND_HEAVY_HIT}}},
    {.action = 303, .hits = 6, .sounds = {{3, kLight}, {5, kLight}, {7, kLight}, {9, kLight}},
     .exit = ACTION_CROUCH, .rearmBelow = 12},
    {.action = 308, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}},
};

struct LeapAttack {
  int16_t action;
  float startSpeedX;
  bool dashBrake;  // the dash's speed brakes on the ground before frame 5
  float airBrake;  // 0: in the air only a backward speed is stopped
  int8_t landFrame;
  float takeOffX, takeOffY, takeOffGravity;
  bool ring;
};
constexpr LeapAttack kLeapAttacks[] = {
    {307, 0.0f, false, 0.2f, 11, 10.0f, 8.0f, 0.8f, false},
    {391, 9.0f, true, 0.0f, 11, 10.0f, 12.5f, 0.85f, false},
    {506, 0.0f, false, 0.3f, 10, 7.5f, 8.5f, 0.9f, true},
    {507, 0.0f, false, 0.3f, 10, 9.5f, 12.5f, 0.9f, true},
};

// The fan of C: a volley, then up to two more while C stays held.
struct FanRow {
  int16_t action;
  bool air;
  FighterTovan::Volley volley;
};
constexpr FighterTovan::Volley FanVolley(float dx, float dy, float a0, float a1, float a2, float a3, float a4) {
  return {.projectile = 811, .dx = dx, .dy = dy, .directions = {a0, a1, a2, a3, a4}, .count = 5, .speed = 10.0f,
          .spirit = 100, .sound = kSoundShot};
}
constexpr FanRow kFans[] = {
    {400, false, FanVolley(114.0f, 96.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f)},
    {401, false, FanVolley(90.0f, 158.0f, 60.0f, 50.0f, 40.0f, 30.0f, 20.0f)},
    {404, true, FanVolley(83.0f, 117.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f)},
    {405, true, FanVolley(67.0f, 75.0f, -30.0f, -40.0f, -50.0f, -60.0f, -70.0f)},
};
constexpr int16_t kExtraVolleySpirit = 25;

// The shots of A and B from afar: two, then one more on each pass while the
// button stays held. Each aims at base - r(0, spread).
struct AimedShot {
  float base;
  int16_t spread;
  int16_t spirit;
};
struct AimedRow {
  int16_t action;
  bool air;
  int16_t projectile;
  float dx, dy;
  float speed;
  AimedShot first, second, repeat;
  int held;  // 0 A, 1 B
  int8_t repeats;
};
constexpr AimedRow kAimed[] = {
    {406, false, 827, 114.0f, 96.0f, 25.0f, {2, 4, 20}, {2, 4, 20}, {2, 4, 20}, 0, 4},
    {407, false, 827, 90.0f, 158.0f, 25.0f, {22, 4, 20}, {22, 4, 20}, {22, 4, 20}, 0, 4},
    {410, true, 827, 83.0f, 117.0f, 25.0f, {2, 4, 20}, {2, 4, 20}, {2, 4, 20}, 0, 4},
    {411, true, 827, 67.0f, 75.0f, 25.0f, {-28, 4, 20}, {-28, 4, 20}, {-28, 4, 20}, 0, 4},
    {412, false, 834, 114.0f, 96.0f, 10.0f, {5, 10, 30}, {5, 10, 20}, {5, 10, 30}, 1, 3},
    {416, true, 834, 83.0f, 117.0f, 25.0f, {5, 10, 30}, {2, 4, 30}, {2, 4, 20}, 1, 3},
};

// The discs thrown down in front, replaying their frames 4 and 5 twice.
struct BlastRow {
  int16_t action;
  int16_t projectile;
};
constexpr BlastRow kBlasts[] = {{402, 824}, {408, 826}, {414, 825}};

}  // namespace

void FighterTovan::UpdateCloseAttack() { RunCloseAttack(*this, kCloseAttacks); }

// 392 out of a dash: it runs on at 8, braking, and each new frame may hit
// again.
void FighterTovan::UpdateDashFlurry() {
  if (AtFrameStart(0)) {
    StartBodyAttack(8);
    speedX = 8.0f;
  }
  if (frameIndex >= 1) BrakeMomentum(0.6f);
  if (Step()) {
    SetAction(ACTION_CROUCH);
    return;
  }
  if (tick == 0 && frameIndex < 12) hitResult = HIT_NONE;
  for (int16_t n : {3, 5, 7, 9})
    if (AtEvent(n)) PlaySystemSound(SYSTEM_SOUND_LIGHT_HIT);
}

// 302 a lunge that becomes 310 when A was held long; 310 and 390 rushes.
void FighterTovan::UpdateRush() {
  if (AtFrameStart(0)) {
    if (action == 310) dashMomentum = 0;
    StartBodyAttack();
  }
  BrakeDashSlide();
  const int16_t slowFrom = action == 302 ? 3 : 4;
  if (frameIndex >= slowFrom) DecelerateForward(action == 310 ? 1.5f : 1.0f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (action != 302) {
    if (AtEvent(4)) {
      speedX = 15.0f;
      PlaySystemSound(SYSTEM_SOUND_RUSH);
    }
    return;
  }
  if (AtEvent(3)) {
    speedX = 12.0f;
    if (buttonA > 9) {
      SetAction(310);
      speedX = 0.0f;
      return;
    }
  }
  if (AtEvent(5)) {
    ShakeCamera(2.0f);
    SpawnProjectileAt(805, 170.0f, -6.0f, 0);
  }
}

// 305 and 306: the air attacks land the moment the fall reaches the ground,
// keeping their sideways speed.
void FighterTovan::UpdateAirAttack() {
  speedY -= gravity;
  if (y + speedY <= 0.0f) {
    SetAction(10);
    y = gravity = speedY = 0.0f;
    return;
  }
  const bool triple = action == 305;
  if (AtFrameStart(0)) {
    if (triple) actionCounter = 0;
    ArmHits(triple ? 3 : 1);
  }
  if (Step()) {
    SetAction(9);
    return;
  }
  if (!triple) {
    if (AtEvent(2)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    return;
  }
  if (AtEvent(1)) PlaySystemSound(SYSTEM_SOUND_LIGHT_HIT);
  if (AtEvent(2)) SpawnProjectileAt(808, 145.0f, 66.0f);
  // Frames 2 and 3 play three times; the shot comes with the first only.
  if (AtEvent(4) && actionCounter <= 1) {
    ++actionCounter;
    SetFrame(2);
    hitResult = HIT_NONE;
  }
}

// 304: a low hop that hits on the way up.
void FighterTovan::UpdateLowHop() {
  if (AtFrameStart(0)) StartBodyAttack();
  BrakeDashSlide();
  if (y > 0.0f) speedY -= gravity;
  if (y + speedY <= 0.0f && frameIndex >= 6 && frameIndex <= 11) {
    SetFrame(12);
    y = gravity = speedY = speedX = 0.0f;
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) {
    speedX = 5.0f;
    speedY = 12.5f;
    gravity = 1.0f;
    dashMomentum = 0;
    PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
  }
  // Frame 11 holds until the landing sets 12.
  if (AtEvent(12)) SetFrame(11);
}

// The leaps that hit on the way up: 307 forward, 391 out of a dash, and the
// rising attacks 506 (623A) and 507 (623B), which first raise a ring.
void FighterTovan::UpdateLeap() {
  const LeapAttack* row = FindActionRow(kLeapAttacks, action);
  if (!row) return RunDefaultAction();
  if (row->dashBrake && frameIndex < 5 && y == 0.0f) BrakeMomentum(0.75f);
  if (AtFrameStart(0)) {
    speedX = row->startSpeedX;
    speedY = gravity = 0.0f;
    ArmHits();
  }
  if (y > 0.0f) {
    speedY -= gravity;
    if (row->airBrake > 0.0f) DecelerateForward(row->airBrake);
    else if (speedX < 0.0f) speedX = 0.0f;
    if (speedY + y <= 0.0f) {
      speedX = speedY = gravity = y = 0.0f;
      SetFrame(row->landFrame);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (row->ring && AtEvent(4)) {
    SpawnProjectileAt(kRisingRing, 0.0f, 0.0f);
    PlaySound(kSoundRisingRing);
  }
  if (AtEvent(5)) {
    speedX = row->takeOffX;
    speedY = row->takeOffY;
    gravity = row->takeOffGravity;
    if (row->ring) SpawnEffectAt(kEffectTakeOff, 0.0f, 0.0f);
    else PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
  }
  // The rising attacks repeat frames 8 and 9 until the landing sets 10.
  if (row->ring && AtEvent(row->landFrame)) SetFrame(8);
}

// 309 (2N2B) a sliding hop; 393 a slide out of a dash that hits twice.
void FighterTovan::UpdateSlide() {
  const bool fromDash = action == 393;
  if (AtFrameStart(0)) {
    if (fromDash) {
      StartBodyAttack();
      speedX = 12.0f;
      dashMomentum = 0;
      actionCounter = 0;
    } else {
      StopMotion();
    }
  }
  if (frameIndex >= 5 && y == 0.0f) BrakeMomentum(0.75f);
  if (!fromDash) {
    if (y > 0.0f) speedY -= gravity;
    if (y + speedY <= 0.0f && speedY < 0.0f && frameIndex == 2) {
      SetFrame(3);
      y = gravity = speedY = 0.0f;
      PlaySystemSound(SYSTEM_SOUND_RUSH);
      return;
    }
  }
  if (Step()) {
    SetAction(ACTION_CROUCH);
    return;
  }
  if (AtEvent(2)) {
    ArmHits();
    speedX = 12.0f;
    if (!fromDash) {
      speedY = 6.0f;
      gravity = 0.8f;
    }
  }
  if (!fromDash) return;
  if (AtEvent(3)) PlaySystemSound(SYSTEM_SOUND_RUSH);
  if (AtEvent(5) && actionCounter < 1) {
    ++actionCounter;
    SetFrame(3);
  }
}

void FighterTovan::UpdateFan() {
  const FanRow* row = FindActionRow(kFans, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(row->air ? 1.0f : 0.0f);
    actionCounter = 0;
  }
  if (row->air) speedY -= gravity;
  if (Step()) {
    SetAction(row->air ? 9 : ACTION_STAND);
    return;
  }
  const int16_t first = row->air ? 4 : 8;
  if (AtEvent(first)) {
    if (row->air) {
      speedX = -3.0f;
      speedY = 8.0f;
      gravity = 0.55f;
    }
    FireVolley(row->volley);
  }
  if (AtEvent(static_cast<int16_t>(first + 2)) && actionCounter < 2 && buttonC != 0) {
    FireVolley(row->volley, kExtraVolleySpirit);
    ++actionCounter;
    SetFrame(first);
  }
}

void FighterTovan::UpdateBlast() {
  const BlastRow* row = FindActionRow(kBlasts, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(0.0f);
    actionCounter = 0;
  }
  if (Step()) {
    SetAction(ACTION_CROUCH);
    return;
  }
  if (AtEvent(3)) {
    FireShot(row->projectile, 0.0f, 0.0f, 40.0f, 10.0f, 0);
    PlaySound(kSoundBlast);
    SpendSpirit(250);
  }
  if (AtEvent(6) && actionCounter < 2) {
    ++actionCounter;
    SetFrame(4);
  }
}

void FighterTovan::UpdateAimedShots() {
  const AimedRow* row = FindActionRow(kAimed, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(row->air ? 0.1f : 0.0f);
    actionCounter = 0;
  }
  if (row->air) {
    if (frameIndex >= 6) speedY -= gravity;
    if (y + speedY <= 0.0f) {
      SetAction(10);
      y = gravity = speedY = 0.0f;
      return;
    }
  }
  if (Step()) {
    SetAction(row->air ? 9 : ACTION_STAND);
    return;
  }
  const auto shoot = [&](const AimedShot& shot) {
    const float a = shot.base - static_cast<float>(RandomSynced(0, shot.spread));
    FireShot(row->projectile, row->dx, row->dy, a, row->speed);
    PlaySound(kSoundShot);
    SpendSpirit(shot.spirit);
  };
  const int16_t first = row->air ? 4 : 5;
  if (AtEvent(first)) shoot(row->first);
  if (AtEvent(static_cast<int16_t>(first + 1))) shoot(row->second);
  const int32_t held = row->held == 0 ? buttonA : buttonB;
  if (AtEvent(static_cast<int16_t>(first + 2)) && actionCounter < row->repeats && held != 0) {
    shoot(row->repeat);
    ++actionCounter;
    SetFrame(first);
  }
}

// 413 on the ground and 417 in the air: one rising shot; no input of this
// character starts them.
void FighterTovan::UpdateRisingShot() {
  const bool air = action == 417;
  if (air && speedY + y <= 0.0f) {
    SetAction(10);
    y = gravity = speedY = 0.0f;
    return;
  }
  if (AtFrameStart(0)) StartConnected(air ? 0.1f : 0.0f);
  const auto shoot = [&](float a, float dx, float dy) {
    FireShot(812, dx, dy, a, 8.0f);
    PlaySound(kSoundRisingShot);
    SpendSpirit(200);
  };
  if (!air && AtFrameStart(6)) shoot(-30.0f, 37.0f, 117.0f);
  if (Step()) {
    SetAction(air ? 9 : ACTION_STAND);
    return;
  }
  if (air && AtEvent(3)) shoot(30.0f, 12.0f, 120.0f);
}
