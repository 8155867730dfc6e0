// Its normal attacks, 300 to 499: the close attacks and their chains, the
// air attacks, the attacks out of the dash and the shots paid in spirit.
#include <span>

#include "battle/fighter/ActionRows.h"
#include "fighters/lotrin/FighterLotrin.h"

namespace {

enum : int16_t {
  kBlast = 800,
  kChargeBall = 803,
  kRollingBlast = 804,
  kFirstFanShot = 811,
  kWave = 825,
  kAirWave = 826,
  kRisingWave = 827,
  kLowBurst = 831,
  kAirTrail = 846,
};

// The close attacks whose own frames do the work: stopped unless sliding out
// of a dash, the slide braking; the blow's sound at its frame.
constexpr CloseAttackRow kCloseAttacks[] = {
    {.action = 300, .sounds = {{1, SYSTEM_SOUND_LIGHT_HIT}}},
    {.action = 303, .sounds = {{1, SYSTEM_SOUND_LIGHT_HIT}}, .exit = ACTION_CROUCH},
    {.action = 304, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}, .exit = ACTION_CROUCH},
    {.action = 308, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}},
    {.action = 309, .sounds = {{4, SYSTEM_SOUND_HEAVY_HIT}}},
    {.action = 320, .sounds = {{1, SYSTEM_SOUND_LIGHT_HIT}}},
};

// A shot: what it spawns at its release frame and what that costs.
struct ShotRow {
  int16_t action;
  int16_t exit;
  int16_t releaseFrame;
  int16_t projectile;
  float dx, dy;
  int8_t sound;
};
constexpr ShotRow kShots[] = {
    {400, ACTION_STAND, 4, kBlast, 90.0f, 95.0f, 4},
    {402, ACTION_CROUCH, 4, kLowBurst, 120.0f, 0.0f, 7},
    {404, 9, 4, kBlast, 125.0f, 115.0f, 4},
    {408, ACTION_CROUCH, 4, kChargeBall, 134.0f, 82.0f, 8},
    {412, ACTION_STAND, 3, kWave, 100.0f, 0.0f, 6},
    {416, 9, 3, kAirWave, 100.0f, 0.0f, 6},
};
constexpr int16_t kShotSpirit = 250;

// A fan: where its seven shots leave from, the first angle and the step
// down to the next.
struct FanRow {
  int16_t action;
  bool air;
  float dx, dy;
  float first, step;
};
constexpr FanRow kFans[] = {
    {406, false, 0.0f, 100.0f, 36.0f, 12.0f},
    {407, false, 0.0f, 100.0f, 15.0f, 5.0f},
    {410, true, 10.0f, 130.0f, 36.0f, 12.0f},
    {411, true, 10.0f, 130.0f, 15.0f, 5.0f},
};

// The shots on the ground stop it and count as connected from their first
// frame; in the air they keep a tenth of their speed.
void OpenShot(FighterLotrin& f, bool air) {
  f.StartConnected(air ? 0.1f : 0.0f);
  f.actionCounter0 = 0;
}

// An attack out of the dash that sets off at its own speed: the dash's
// momentum dropped, the rest of the motion kept.
void RushOutOfDash(Fighter& f, float speed) {
  f.dashMomentum = 0;
  f.ArmHits();
  f.speedX = speed;
}

}  // namespace

void FighterLotrin::LungeBefore(int16_t frame, float length) {
  if (!AtFrameStart(frame)) return;
  speedX -= length;
  if (speedX < 0.0f) speedX = 0.0f;
}

void FighterLotrin::LungeAfter(int16_t frame, float length) {
  if (AtEvent(frame)) speedX += length;
}

bool FighterLotrin::AirAttackLanded() {
  if (y + speedY > 0.0f) return false;
  SetAction(10);
  y = 0.0f;
  gravity = 0.0f;
  speedY = 0.0f;
  return true;
}

void FighterLotrin::FireFan(float dx, float dy, float first, float step) {
  SpendSpirit(150);
  for (int i = 0; i < 7; ++i) {
    SetSpawnF(1, 13.0f);
    SetSpawnF(0, first - step * static_cast<float>(i));
    SpawnProjectileAt(static_cast<int16_t>(kFirstFanShot + i), dx, dy);
    PlaySound(5);
  }
}

// 300, 303, 304, 308, 309, 320.
void FighterLotrin::UpdateCloseAttack() { RunCloseAttack(*this, kCloseAttacks); }

// 301 and 321 lunge twice as they strike, gliding out of a dash; 391, out of
// the dash itself, starts at 12 and slows by 0.65.
void FighterLotrin::UpdateLunge() {
  const bool fromDash = action == 391;
  if (AtFrameStart(0)) {
    if (fromDash) {
      RushOutOfDash(*this, 12.0f);
    } else {
      StartBodyAttack();
    }
  }
  if (fromDash) DecelerateForward(0.65f);
  LungeBefore(3, 25.0f);
  LungeBefore(6, 36.0f);
  if (!fromDash) BrakeDashSlide();
  if (Step()) {
    SetAction(ACTION_STAND);
    actionCounter0 = 0;
    return;
  }
  LungeAfter(3, 25.0f);
  LungeAfter(6, 36.0f);
  if (AtEvent(4)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
}

// 307 and 323: a step forward at 8 from frame 2, braking from frame 3 on
// (and all along out of a dash).
void FighterLotrin::UpdateStepKick() {
  if (AtFrameStart(0)) StartBodyAttack();
  if (dashMomentum > 0 || frameIndex > 2) BrakeMomentum(0.6f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) speedX = 8.0f;
  if (AtEvent(4)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
}

// 310: a rush from a standstill, 12.5 at frame 1 and 25 at frame 5, braking
// hard after it.
void FighterLotrin::UpdateRush() {
  if (AtFrameStart(0)) StartFromStandstill();
  DecelerateForward(frameIndex < 5 ? 0.8f : 1.7f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(1)) speedX = 12.5f;
  if (AtEvent(5)) {
    speedX = 25.0f;
    PlaySystemSound(SYSTEM_SOUND_RUSH);
  }
}

// The chain's later links: 322 slides in at 12 from frame 1; 324 and 326
// stand; 325 steps 30 into frame 3 and 10 into frames 7 to 9, stopping again
// the update after each.
void FighterLotrin::UpdateChainStrike() {
  if (AtFrameStart(0)) {
    if (action == 322) {
      StartBodyAttack();
    } else {
      StopMotion();
      ArmHits();
    }
  }
  if (action == 322 && frameIndex > 0) DecelerateForward(1.0f);
  if (action == 325) {
    for (int16_t frame : {3, 7, 8, 9})
      if (AtFrameStart(frame)) speedX = 0.0f;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (action == 322) {
    if (AtEvent(1)) {
      PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
      speedX = 12.0f;
    }
  } else if (action == 325) {
    if (AtEvent(3)) {
      PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
      speedX = 30.0f;
    }
    if (AtEvent(7) || AtEvent(8) || AtEvent(9)) speedX = 10.0f;
  } else if (AtEvent(4)) {
    PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
  }
}

// 305 hits twice, armed again at frame 8, and trails its object; 306 once.
void FighterLotrin::UpdateAirAttack() {
  GravityStep();
  if (AirAttackLanded()) return;
  const bool twice = action == 305;
  if (AtFrameStart(0) || (twice && AtFrameStart(8))) {
    if (twice) actionCounter0 = 0;
    ArmHits();
  }
  if (Step()) {
    SetAction(9);
    return;
  }
  if (!twice) {
    if (AtEvent(2)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    return;
  }
  if (AtEvent(1)) SpawnProjectile(kAirTrail, x, y, facing, 1);
  if (AtEvent(4) || AtEvent(8)) PlaySound(9);
}

// Out of the dash: 390 lunges 20 at frame 1 and brakes hard from frame 2;
// 392 slides from 10 and 393 from 12, both crouching at the end.
void FighterLotrin::UpdateDashStrike() {
  if (AtFrameStart(0)) {
    if (action == 390) {
      RushOutOfDash(*this, 11.0f);
    } else {
      StartBodyAttack();
      speedX = action == 392 ? 10.0f : 12.0f;
      if (action == 393) actionCounter0 = 0;
    }
  }
  if (action == 390) {
    if (frameIndex == 0) {
      BrakeMomentum(0.5f);
      BrakeMomentum(0.5f);
    }
    if (frameIndex > 1) BrakeMomentum(4.0f);
  } else if (action == 393 || frameIndex > 0) {
    BrakeMomentum(action == 393 ? 0.65f : 0.6f);
  }
  if (Step()) {
    SetAction(action == 390 ? ACTION_STAND : ACTION_CROUCH);
    return;
  }
  if (action == 390 && AtEvent(1)) {
    PlaySystemSound(SYSTEM_SOUND_RUSH);
    speedX = 20.0f;
  }
  if (action == 392 && AtEvent(2)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
  if (action == 393 && AtEvent(4)) PlaySystemSound(SYSTEM_SOUND_LIGHT_HIT);
}

// The single shots: 400 and 404 a short blast, 402 a burst at the feet, 408
// the charge ball and the rolling blast, 412 and 416 a wave. 404 hops back as
// it shoots and falls without a landing of its own; 416 falls from frame 5
// and lands as an air attack does.
void FighterLotrin::UpdateShot() {
  const ShotRow* row = FindActionRow(kShots, action);
  if (!row) return RunDefaultAction();
  const bool air = row->exit == 9;
  if (AtFrameStart(0)) {
    if (action == 404) {
      hitResult = HIT_LANDED;
      actionCounter0 = 0;
    } else {
      OpenShot(*this, air);
    }
  }
  if (action == 404) GravityStep();
  if (action == 416) {
    if (frameIndex > 4) GravityStep();
    if (AirAttackLanded()) return;
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!AtEvent(row->releaseFrame)) return;
  if (action == 404) {
    speedX = -3.0f;
    speedY = 8.0f;
    gravity = 0.55f;
  }
  SpawnProjectileAt(row->projectile, row->dx, row->dy);
  if (action == 408) {
    SpendSpirit(kShotSpirit);
    SpawnProjectileAt(kRollingBlast, row->dx, row->dy);
    PlaySound(row->sound);
    return;
  }
  PlaySound(row->sound);
  SpendSpirit(kShotSpirit);
}

// 406 and 407 on the ground, 410 and 411 in the air: seven shots at once at
// frame 4. The air fans fall from frame 7 and land as an air attack does,
// from their first update.
void FighterLotrin::UpdateFan() {
  const FanRow* row = FindActionRow(kFans, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) OpenShot(*this, row->air);
  if (row->air) {
    if (frameIndex > 6) GravityStep();
    if (AirAttackLanded()) return;
  }
  if (Step()) {
    SetAction(row->air ? 9 : ACTION_STAND);
    return;
  }
  if (AtEvent(4)) FireFan(row->dx, row->dy, row->first, row->step);
}

// 414: a hop forward from frame 2 that shoots a climbing wave at frame 4;
// frames 8 and 9 repeat in the air, and the landing goes on at frame 10.
void FighterLotrin::UpdateHopShot() {
  if (AtFrameStart(0)) OpenShot(*this, false);
  if (frameIndex >= 2 && frameIndex <= 9 && GravityStep()) {
    SetFrame(10);
    StopMotion();
    y = 0.0f;
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) {
    speedX = 4.0f;
    speedY = 8.0f;
    gravity = 0.4f;
  }
  if (AtEvent(4)) {
    SpawnProjectileAt(kRisingWave, 50.0f, 40.0f);
    PlaySound(6);
    SpendSpirit(kShotSpirit);
  }
  if (AtEvent(10)) SetFrame(8);
}
