// Berrit's special moves: the rising strikes, the three-step chain, the
// counter stances, the grab and throw, the lunge and the spinner; the air
// forms of the stock move.
#include "battle/fighter/ActionRows.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

constexpr int16_t kLaunchEffect = 127;
constexpr int16_t kStrikeEffect = 128;

// One event of a rising strike: a take-off (speedX alone when gravity is
// 0), its effect, a strike object with the fighter's own sound, a new hit.
struct RiseEvent {
  int16_t frame = -1;
  float speedX = 0.0f;
  float speedY = 0.0f;
  float gravity = 0.0f;
  bool effect = false;
  int16_t projectile = 0;
  int16_t sound = -1;
  bool newHit = false;
};

// 500, 501 and 504 leave the ground and fall until they land on their
// landing frame; the event at that frame sends the air frames round again
// while they are still up.
struct RisingStrikeRow {
  int16_t action = 0;
  float brake = 0.0f;
  float floor = 0.0f;       // a forward speed never brakes below this
  bool brakesOnGround = false;  // the brake works only while on the ground
  int16_t landing = 0;
  int16_t airLoop = 0;
  RiseEvent events[5] = {};
};

constexpr RisingStrikeRow kRisingStrikes[] = {
    {.action = 500,
     .brake = 0.3f,
     .landing = 13,
     .airLoop = 11,
     .events = {{.frame = 4, .speedX = 8.0f, .speedY = 9.5f, .gravity = 0.65f, .effect = true, .projectile = 824,
                 .sound = 1}}},
    {.action = 501,
     .brake = 0.3f,
     .floor = 2.0f,
     .landing = 24,
     .airLoop = 22,
     .events = {{.frame = 1, .speedX = 9.5f, .effect = true},
                {.frame = 2, .projectile = 827, .sound = 1},
                {.frame = 13, .projectile = 824, .sound = 1},
                {.frame = 14, .newHit = true},
                {.frame = 15, .speedX = 10.0f, .speedY = 15.0f, .gravity = 0.65f, .effect = true}}},
    {.action = 504,
     .brake = 0.6f,
     .brakesOnGround = true,
     .landing = 15,
     .airLoop = 14,
     .events = {{.frame = 3, .speedX = 8.0f, .speedY = 12.0f, .gravity = 0.8f, .effect = true},
                {.frame = 7, .projectile = 821, .sound = 4}}},
};

// The throw's hold on the opponent, frame by frame: how far in front.
constexpr float kThrowPlaces[2][5] = {{74.0f, 40.0f, 36.0f, 33.0f, 32.0f}, {46.0f, 23.0f, 13.0f, -6.0f, -26.0f}};

}  // namespace

void FighterBerrit::UpdateAirborneSpecial() {
  const RisingStrikeRow* row = FindActionRow(kRisingStrikes, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartFromStandstill();
  if (!row->brakesOnGround || y == 0.0f) {
    if (speedX > 0.0f) {
      speedX -= row->brake;
      if (speedX < row->floor) speedX = row->floor;
    }
  }
  if (y > 0.0f && GravityStep()) {
    StopMotion();
    y = 0.0f;
    SetFrame(row->landing);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  for (const RiseEvent& event : row->events) {
    if (!AtEvent(event.frame)) continue;
    if (event.projectile != 0) {
      SpawnProjectileAt(event.projectile, 0.0f, 0.0f);
      PlaySound(event.sound);
    }
    if (event.newHit) ArmHits();
    if (event.speedX != 0.0f) speedX = event.speedX;
    if (event.gravity != 0.0f) {
      speedY = event.speedY;
      gravity = event.gravity;
    }
    if (event.effect) SpawnEffectAt(kLaunchEffect, 0.0f, 0.0f);
  }
  if (AtEvent(row->landing) && y > 0.0f) SetFrame(row->airLoop);
}

bool FighterBerrit::FollowChain(int16_t first, int16_t last, int16_t next) {
  if (frameIndex < first || frameIndex > last || command != CMD_214) return false;
  SetAction(next);
  StopMotion();
  FlushInputHistory();
  return true;
}

void FighterBerrit::UpdateChainStep() {
  const bool first = action == 502;
  if (AtFrameStart(0)) StartFromStandstill();
  if (first ? FollowChain(8, 10, 503) : FollowChain(4, 6, 504)) return;
  DecelerateForward(0.5f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (first && AtEvent(5)) {
    speedX = 14.0f;
    SpawnEffectAt(kStrikeEffect, 100.0f, 0.0f);
    SpawnProjectileAt(822, 0.0f, 0.0f);
    PlaySound(2);
  }
  if (!first && AtEvent(3)) {
    SpawnProjectileAt(823, 0.0f, 0.0f);
    PlaySound(3);
  }
}

void FighterBerrit::UpdateCounterStance() {
  const bool standing = action == 505;
  if (AtFrameStart(0)) StartFromStandstill();
  // Only an attack that met the stance in frame 2 sets off the strike.
  if (frameIndex == 2 && hitResult == HIT_CLASH) {
    SpawnEffectAt(50, standing ? 50.0f : 36.0f, standing ? 76.0f : 41.0f);
    PlaySystemSound(20);
    if (opponent) opponent->hitStop = 30;
    SetAction(standing ? 507 : 508);
    return;
  }
  if (Step()) SetAction(ACTION_STAND);
}

void FighterBerrit::UpdateCounterStrike() {
  if (AtFrameStart(0)) StartFromStandstill();
  DecelerateForward(0.75f);
  if (AtFrameStart(6)) {
    ArmHits();
    dashMomentum = 0;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(6)) speedX = 15.0f;
}

void FighterBerrit::UpdateGrab() {
  if (AtFrameStart(0)) StartFromStandstill(0);
  if (frameIndex == 2 && HitLanded(hitResult) && opponent) {
    SpawnEffectAt(80, 80.0f, 41.0f);
    opponent->SetAction(102);
    opponent->StopMotion();
    opponent->x = x + static_cast<float>(facing) * 80.0f;
    SetAction(action == 509 ? 511 : 512);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) {
    // Only a standing opponent, not one already reeling or in the air, can be
    // taken.
    const bool takeable = opponent && opponent->y == 0.0f && !opponent->IsInHitState();
    hitsLeft = takeable ? 1 : 0;
  }
}

void FighterBerrit::UpdateThrow() {
  if (AtFrameStart(0)) StartFromStandstill(0);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (!opponent) return;
  for (int16_t frame = 1; frame <= 5; ++frame) {
    if (!AtEvent(frame)) continue;
    opponent->SetAction(100);
    opponent->x = x + static_cast<float>(facing) * kThrowPlaces[action == 511 ? 0 : 1][frame - 1];
    if (action == 512 && frame == 4) opponent->facing = facing;
  }
  if (AtEvent(6)) opponent->SetAction(53);
}

void FighterBerrit::UpdateLunge() {
  if (AtFrameStart(0)) StartFromStandstill();
  DecelerateForward(0.75f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) {
    SpawnProjectileAt(822, 0.0f, 0.0f);
    PlaySound(2);
    speedX = 30.0f;
  }
}

void FighterBerrit::UpdateSpinner() {
  if (AtFrameStart(0)) {
    StartFromStandstill();
    // It hits nothing itself, so it may be cancelled from the start.
    hitResult = HIT_LANDED;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) {
    const bool large = action == 601;
    SpawnProjectileAt(large ? 845 : 832, 80.0f, 0.0f);
    SpendSpirit(large ? 500 : 250);
    PlaySound(5);
  }
}
