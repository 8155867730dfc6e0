#include "battle/fighter/ActionRows.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

constexpr int kSoundShot = 0;
constexpr int kSoundClaw = 10;
constexpr int kSoundStamp = 17;
constexpr int kSoundAirBlow = 24;
constexpr int kSoundHeavyBlow = 32;
constexpr int16_t kClaw = 800;
constexpr int16_t kShockwave = 832;
constexpr int16_t kAirBurstRing = 834;
constexpr int16_t kAirBurst = 835;
constexpr int16_t kEffectDust = 129;

// A sound at a frame's event, of the system bank or his own.
struct AttackSound {
  int8_t frame = -1;
  int16_t id = 0;
  bool system = true;
};

// The ground attacks of one shape: started (stopped unless sliding out of a
// dash) with their hits and result, and for the dash attacks a speed of their
// own; then the dash's slide or their own friction after a frame, an extra
// drag that leaves the momentum alone, the animation with its end, the new
// frames that may hit again, and the events of their frames.
struct GroundAttackRow {
  int16_t action;
  int16_t hits;
  int32_t result = HIT_NONE;
  float startSpeed = 0.0f;  // 0: none
  bool slide = true;        // the dash's slide by 0.6
  float friction = 0.0f;    // 0: none; else after frictionAfter, to a standstill
  int8_t frictionAfter = 0;
  float drag = 0.0f;        // after dragAfter, to a standstill, momentum kept
  int8_t dragAfter = 0;
  int8_t refreshBelow = 0;
  int16_t exit = ACTION_STAND;
  bool clearsCounter = false;
  AttackSound sounds[3] = {};
  int8_t eventFrame = -1;
  void (FighterGaddo::*event)() = nullptr;
};

constexpr int16_t kLight = SYSTEM_SOUND_LIGHT_HIT;
constexpr int16_t kHeavy = SYSTEM_SOUND_HEAVY_HIT;

// Spirit shots: thrown on the ground (their shot frame after the step) or
// hovering in the air (before it), with the spawn record's angle or speed
// where one is given.
struct SpiritShotRow {
  int16_t action;
  bool air;
  int8_t shotFrame;
  int16_t projectile;
  float dx, dy;
  int8_t layer;
  bool hasParameter;
  float parameter;
  int16_t spirit;
  int16_t exit;
  int8_t repeatAfter;  // -1: no repeat; else B past this frame fires again
};

constexpr SpiritShotRow kSpiritShots[] = {
    {400, false, 6, 803, 100.0f, 100.0f, 1, false, 0.0f, 150, ACTION_STAND, -1},
    {401, false, 6, 807, 100.0f, 100.0f, 1, false, 0.0f, 150, ACTION_STAND, -1},
    {402, false, 3, 808, 20.0f, 90.0f, 1, false, 0.0f, 150, ACTION_CROUCH, -1},
    {404, true, 5, 803, 85.0f, 95.0f, 1, false, 0.0f, 150, 9, -1},
    {405, true, 5, 807, 85.0f, 95.0f, 1, false, 0.0f, 150, 9, -1},
    {406, false, 6, 824, 100.0f, 100.0f, 1, true, 0.0f, 200, ACTION_STAND, -1},
    {407, false, 6, 824, 100.0f, 100.0f, 1, true, 30.0f, 200, ACTION_STAND, -1},
    {408, false, 3, 825, 20.0f, 90.0f, 0, true, 20.0f, 300, ACTION_CROUCH, -1},
    {410, true, 5, 824, 85.0f, 95.0f, 1, true, 0.0f, 200, 9, -1},
    {411, true, 5, 824, 85.0f, 95.0f, 1, true, -30.0f, 200, 9, -1},
    {412, false, 6, 829, 100.0f, 100.0f, 1, true, 0.0f, 100, ACTION_STAND, 6},
    {414, false, 3, 828, 20.0f, 90.0f, 0, true, 35.0f, 300, ACTION_CROUCH, -1},
    {416, true, 5, 829, 85.0f, 95.0f, 1, true, 0.0f, 100, 9, 5},
};

// The hops: the take-off frame and speeds, the frames in the air and the
// frame a landing sets.
struct HopRow {
  int16_t action;
  int8_t takeOffFrame;
  float speedX, speedY, gravity;
  int8_t airAfter, airBefore;  // airborne frames strictly between
  int8_t landFrame;
  bool clearsCounter;
};
constexpr HopRow kHops[] = {
    {309, 4, 13.5f, 6.5f, 1.0f, 3, 6, 6, true},
    {310, 5, 15.0f, 6.0f, 0.9f, 4, 7, 7, false},
};

}  // namespace

void FighterGaddo::ThrowClaw() {
  SpawnProjectile(kClaw, x + facing * 128.0f, y - 66.0f, facing, 1);
  PlaySound(kSoundClaw);
}

void FighterGaddo::StrikeGround() {
  ShakeCamera(5.0f);
  SpawnProjectile(kShockwave, x + facing * 190.0f, 0.0f, facing, 0);
  SpawnEffect(kEffectDust, x + facing * 190.0f, 0.0f, 1, 0);
  PlaySound(kSoundStamp);
}

void FighterGaddo::Lunge() {
  dashMomentum = 0;
  speedX = 8.0f;
  PlaySystemSound(kHeavy);
}

void FighterGaddo::SecondHit() { hitResult = HIT_NONE; }

// 300..303, 308 and the dash attacks 390, 392, 393.
void FighterGaddo::UpdateGroundAttack() {
  using F = FighterGaddo;
  static constexpr GroundAttackRow kRows[] = {
      {.action = 300, .hits = 8, .refreshBelow = 12, .sounds = {{4, kHeavy}}},
      {.action = 301, .hits = 1, .result = HIT_LANDED, .clearsCounter = true, .eventFrame = 6, .event = &F::ThrowClaw},
      {.action = 302, .hits = 1, .exit = ACTION_CROUCH, .sounds = {{3, SYSTEM_SOUND_RUSH}}, .eventFrame = 4,
       .event = &F::StrikeGround},
      {.action = 303, .hits = 1, .drag = 0.8f, .dragAfter = 2, .exit = ACTION_CROUCH, .eventFrame = 3,
       .event = &F::Lunge},
      {.action = 308, .hits = 1, .clearsCounter = true, .sounds = {{6, kSoundHeavyBlow, false}}},
      {.action = 390, .hits = 2, .startSpeed = 7.0f, .slide = false, .friction = 0.6f, .frictionAfter = 16,
       .eventFrame = 17, .event = &F::SecondHit},
      {.action = 392, .hits = 6, .startSpeed = 10.0f, .slide = false, .friction = 0.6f, .frictionAfter = 0,
       .refreshBelow = 11, .sounds = {{5, kLight}, {7, kLight}, {9, kLight}}},
      {.action = 393, .hits = 3, .startSpeed = 10.0f, .slide = false, .friction = 0.7f, .frictionAfter = 7,
       .refreshBelow = 9},
  };
  const GroundAttackRow* row = FindActionRow(kRows, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartBodyAttack(row->hits);
    hitResult = row->result;
    if (row->startSpeed != 0.0f) speedX = row->startSpeed;
  }
  if (row->slide) BrakeDashSlide(0.6f);
  if (row->friction != 0.0f && frameIndex > row->frictionAfter) BrakeMomentum(row->friction);
  if (row->drag != 0.0f && frameIndex > row->dragAfter) {
    speedX -= row->drag;
    if (speedX < 0.0f) speedX = 0.0f;
  }
  if (Step()) {
    SetAction(row->exit);
    if (row->clearsCounter) actionCounter0 = 0;
  }
  if (tick == 0 && frameIndex < row->refreshBelow) hitResult = HIT_NONE;
  for (const AttackSound& sound : row->sounds) {
    if (sound.frame < 0 || !AtEvent(sound.frame)) continue;
    if (sound.system) PlaySystemSound(sound.id);
    else PlaySound(sound.id);
  }
  if (row->event != nullptr && AtEvent(row->eventFrame)) (this->*row->event)();
}

// 394 and 395: low lunges that throw a shot, 395 three times.
void FighterGaddo::UpdateLowLunge() {
  const bool triple = action == 395;
  if (AtFrameStart(0)) {
    ArmHits();
    speedX = triple ? 10.0f : 15.0f;
    actionCounter0 = 0;
  }
  if (!triple || frameIndex > 6) BrakeMomentum(0.6f);
  if (Step()) SetAction(triple ? ACTION_CROUCH : ACTION_STAND);
  if (!triple) {
    if (AtEvent(5)) SpawnProjectileAt(807, 151.0f, 104.0f);
    return;
  }
  // Back from 7 to 6 fires the next shot in the same update.
  if (AtEvent(7) && actionCounter0 < 2) {
    ++actionCounter0;
    SetFrame(6);
    ArmHits();
  }
  if (AtEvent(6)) SpawnProjectileAt(808, 128.0f, 70.0f);
}

// A jumping attack keeps its arc and lands as it comes down.
void FighterGaddo::UpdateJumpAttack() {
  if (GravityStep()) {
    SetAction(10);
    y = 0.0f;
    gravity = 0.0f;
    speedY = 0.0f;
    return;
  }
  if (AtFrameStart(0)) ArmHits();
  if (Step()) SetAction(9);
  if (action == 304 && AtEvent(5)) PlaySystemSound(kLight);
  if (action == 305 && AtEvent(3)) {
    ShakeCamera(5.0f);
    SpawnProjectileAt(kAirBurstRing, 90.0f, 80.0f);
    SpawnProjectileAt(kAirBurst, 90.0f, 80.0f);
    PlaySound(kSoundAirBlow);
  }
  if (action == 306 && AtEvent(6)) PlaySound(kSoundHeavyBlow);
}

// 307: a hop that stamps a shock wave where it lands; frame 5 is held in the
// air.
void FighterGaddo::UpdateStamp() {
  if (AtFrameStart(0)) {
    speedX = speedY = gravity = 0.0f;
    ArmHits();
  }
  if (y > 0.0f && frameIndex > 2 && frameIndex < 6 && GravityStep()) {
    speedX = speedY = gravity = y = 0.0f;
    SetFrame(6);
    ShakeCamera(10.0f);
    SpawnProjectile(kShockwave, x, 0.0f, facing, 0);
    SpawnEffect(kEffectDust, x, 0.0f, 1, 0);
    SpawnEffect(kEffectDust, x, 0.0f, -1, 0);
    PlaySound(kSoundStamp);
    return;
  }
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(3)) {
    speedX = 8.0f;
    speedY = 14.0f;
    gravity = 1.5f;
  }
  if (AtEvent(6)) SetFrame(5);
}

// 309 and 310: a low hop forward; on the ground the speed bleeds off.
void FighterGaddo::UpdateHopAttack() {
  const HopRow* row = FindActionRow(kHops, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartBodyAttack();
  if (y == 0.0f) BrakeMomentum(0.8f);
  if (y > 0.0f && frameIndex > row->airAfter && frameIndex < row->airBefore && GravityStep()) {
    SetFrame(row->landFrame);
    speedY = 0.0f;
    y = 0.0f;
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    if (row->clearsCounter) actionCounter0 = 0;
    return;
  }
  if (AtEvent(row->takeOffFrame)) {
    speedX = row->speedX;
    speedY = row->speedY;
    gravity = row->gravity;
  }
}

// 391: out of the dash he flies body first; meeting anything throws him
// back up, a miss flies on until it lands.
void FighterGaddo::UpdateBodyFlight() {
  if (AtFrameStart(0)) {
    dashMomentum = 0;
    ArmHits();
    gravity = 0.0f;
    speedY = 0.0f;
    speedX = 10.0f;
  }
  if (speedX > 0.0f && y == 0.0f) {
    speedX -= 0.15f;
    if (speedX < 0.0f) speedX = 0.0f;
  }
  if (y > 0.0f && frameIndex > 3 && frameIndex < 17) {
    if (hitResult != HIT_NONE) {
      SetFrame(17);
      speedX = -3.0f;
      speedY = 13.0f;
      gravity = 0.75f;
      hitResult = HIT_LANDED;
      return;
    }
    if (GravityStep()) {
      StopMotion();
      y = 0.0f;
      SetFrame(23);
      return;
    }
  }
  if (y > 0.0f && frameIndex > 16 && frameIndex < 23 && GravityStep()) {
    speedY = 0.0f;
    gravity = 0.0f;
    y = 0.0f;
    SetFrame(23);
    StopMotion();
    return;
  }
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(4)) {
    speedX = 12.0f;
    speedY = 9.0f;
    gravity = 0.5f;
  }
  if (AtEvent(17)) SetFrame(9);
  if (AtEvent(23)) SetFrame(21);
}

void FighterGaddo::FireSpiritShot() {
  const SpiritShotRow* row = FindActionRow(kSpiritShots, action);
  if (row->hasParameter) SetSpawnF(0, row->parameter);
  SpawnProjectileAt(row->projectile, row->dx, row->dy, row->layer);
  SpendSpirit(row->spirit);
  PlaySound(kSoundShot);
}

// 400..416: shots paid in spirit. They count as connected from the start;
// 412 and 416 fire again on B, twice at most, while spirit lasts.
void FighterGaddo::UpdateSpiritShot() {
  const SpiritShotRow* row = FindActionRow(kSpiritShots, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected(row->air ? 0.25f : 0.0f);
    if (row->repeatAfter >= 0) actionCounter0 = 0;
  }
  if (row->air && AtFrameStart(row->shotFrame)) FireSpiritShot();
  if (row->repeatAfter >= 0 && frameIndex > row->repeatAfter && actionCounter0 < 2 && buttonB == 1 && spirit > 0) {
    ++actionCounter0;
    SetFrame(1);
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!row->air && AtEvent(row->shotFrame)) FireSpiritShot();
}
