#include <array>
#include <initializer_list>

#include "battle/fighter/ActionRows.h"
#include "fighters/quilla/FighterQuilla.h"

namespace {

using Shot = FighterQuilla::Shot;

constexpr int kSoundHeavyShot = 2;
constexpr int kSoundPushWave = 9;
constexpr int kSoundSpinners = 10;
constexpr int16_t kEffectBlast = 127;
constexpr int16_t kSpinner = 838;
constexpr int16_t kDivingCharge = 808;
constexpr int16_t kFastCharge = 809;

// The push-wave hops: the wave's length (2 a frame), its spirit, the hop.
struct HopRow {
  int16_t action;
  int16_t hits;
  int16_t wave;
  int16_t spirit;
  float speedY;
  float gravity;
  bool climbsAgain;  // the rising frames repeat while it still climbs fast
};
constexpr HopRow kHops[] = {{500, 0, 90, 200, 6.0f, 0.6f, false}, {501, 10, 120, 250, 10.0f, 0.5f, true}};

constexpr std::array<Shot, 8> Spinners(std::initializer_list<float> angles) {
  std::array<Shot, 8> shots{};
  size_t i = 0;
  for (float angle : angles) shots[i++] = Shot{kSpinner, 100.0f, 77.0f, true, angle};
  return shots;
}

using M = FighterQuilla::ShotMove;
// The heavy shots, the trap at the opponent's feet, the spinners and the
// distance strikes on the ground before her, which cost no spirit.
constexpr M kHeavyShots[] = {
    {.action = 600, .eventFrame = 7, .beforeStep = true, .spirit = 100,
     .shots = {Shot{810, 100.0f, 110.0f}, Shot{818}}, .shotCount = 2, .groundEffect = kEffectBlast,
     .groundEffectDx = -60.0f, .soundAfter = kSoundHeavyShot},
    {.action = 601, .eventFrame = 7, .beforeStep = true, .spirit = 100,
     .shots = {Shot{kFastCharge, 100.0f, 110.0f}, Shot{818}}, .shotCount = 2, .groundEffect = kEffectBlast,
     .groundEffectDx = -60.0f, .soundAfter = kSoundHeavyShot},
    {.action = 604, .eventFrame = 6, .beforeStep = true, .spirit = 100,
     .shots = {Shot{.projectile = 824, .atOpponent = true}}, .shotCount = 1},
    {.action = 608, .clearsCounters = 2, .eventFrame = 3, .beforeStep = true,
     .shots = {Shot{.projectile = 861, .dx = 100.0f, .onGround = true}}, .shotCount = 1, .exit = 9},
    {.action = 609, .clearsCounters = 2, .eventFrame = 3, .beforeStep = true,
     .shots = {Shot{.projectile = 861, .dx = 300.0f, .onGround = true}}, .shotCount = 1, .exit = 9},
    {.action = 610, .clearsCounters = 2, .eventFrame = 3, .beforeStep = true,
     .shots = {Shot{.projectile = 861, .dx = 500.0f, .onGround = true}}, .shotCount = 1, .exit = 9},
    {.action = 611, .eventFrame = 5, .spirit = 100, .soundBefore = kSoundSpinners,
     .shots = Spinners({75, -75, 60, -60, 45, -45}), .shotCount = 6},
    {.action = 612, .eventFrame = 5, .spirit = 150, .soundBefore = kSoundSpinners,
     .shots = Spinners({105, 90, 75, 60, -105, -90, -75, -60}), .shotCount = 8},
};

}  // namespace

void FighterQuilla::UpdateHeavyShot() {
  const ShotMove* move = FindActionRow(kHeavyShots, action);
  if (!move) return RunDefaultAction();
  RunShotMove(*move);
}

// 500 and 501: a hop that raises the push wave. A hop that lands early
// finishes standing from frame 17; in the air frames 15 and 16 repeat.
void FighterQuilla::UpdatePushWaveHop() {
  const HopRow* row = FindActionRow(kHops, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartFromStandstill(row->hits);
  if (y > 0.0f && GravityStep()) {
    StopMotion();
    SetFrame(17);
    y = 0.0f;
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(6)) {
    PlaySound(kSoundPushWave);
    SpendSpirit(row->spirit);
    pushWaveTimer = row->wave;
    speedY = row->speedY;
    gravity = row->gravity;
  }
  // Each frame's first tick may hit anew.
  if (tick == 0) hitResult = HIT_NONE;
  if (row->climbsAgain && AtEvent(13) && speedY > 4.0f) {
    SetFrame(6);
    hitResult = HIT_NONE;
  }
  if (AtEvent(17)) SetFrame(15);
}

// 602: 236A or 236B in the air fires the diving charge at the angle move
// selection left, and the recoil throws her up and back.
void FighterQuilla::UpdateAirShot() {
  if (AtFrameStart(0)) StartConnected(0.25f);
  if (AtFrameStart(3)) {
    SpendSpirit(100);
    SetSpawnF(0, static_cast<float>(actionCounter3));
    SpawnProjectileAt(kDivingCharge, 40.0f, 45.0f);
    PlaySound(kSoundHeavyShot);
    speedX = -8.0f;
    speedY = 8.0f;
  }
  if (frameIndex >= 3) {
    speedY -= 0.6f;
    if (y + speedY <= 0.0f) {
      y = 0.0f;
      StopMotion();
      SetAction(10);
      return;
    }
  }
  if (Step()) SetAction(9);
}

// 614: a rush that fires once and plays its rush frames twice.
void FighterQuilla::UpdateRushingShot() {
  if (AtFrameStart(0)) {
    StopMotion();
    actionCounter = actionCounter2 = 0;
  }
  if (frameIndex >= 14) DecelerateForward(0.6f);
  if (Step()) {
    SetAction(9);
    return;
  }
  if (AtEvent(6)) {
    speedX = 8.0f;
    SpawnProjectileAt(kFastCharge, 0.0f, 90.0f);
  }
  if (AtEvent(13) && actionCounter < 1) {
    ++actionCounter;
    SetFrame(6);
  }
}
