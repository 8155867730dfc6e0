#include <array>
#include <initializer_list>

#include "battle/fighter/ActionRows.h"
#include "fighters/quilla/FighterQuilla.h"

namespace {

using Shot = FighterQuilla::Shot;
using Start = FighterQuilla::ShotStart;

constexpr int kSoundFan = 0;
constexpr int kSoundRing = 2;
constexpr int kSoundShot = 6;
constexpr int kSoundStream = 22;
constexpr int kSoundHeavyShot = 24;
constexpr int16_t kOverlayKick = 812;
constexpr int16_t kOverlayWide = 813;
constexpr int16_t kOverlayAirKick = 814;
constexpr int16_t kOverlayCast = 815;
constexpr int16_t kDiagonalShot = 821;
constexpr int16_t kDivingShot = 804;

// The plain blows slide out of a dash and strike with their own frames.
constexpr CloseAttackRow kBlows[] = {
    {.action = 300, .sounds = {{3, SYSTEM_SOUND_HEAVY_HIT}}},
    {.action = 301, .sounds = {{3, SYSTEM_SOUND_RUSH}}, .clearsCounter = true},
    {.action = 302, .sounds = {{3, SYSTEM_SOUND_LIGHT_HIT}}, .exit = ACTION_CROUCH},
    {.action = 303, .sounds = {{4, SYSTEM_SOUND_RUSH}}, .exit = ACTION_CROUCH},
};

// The attacks out of a dash: the entry speed, braked by `step` from frame
// `brakeFrom` on, and their events; 393 and 395 go back for more.
struct DashAttack {
  int16_t action;
  float entrySpeed;
  float step;
  int16_t brakeFrom;
  int16_t hits;
  int16_t exit;
  int16_t eventFrame;
  int8_t systemSound;  // -1 none
  std::array<Shot, 2> shots;
  uint8_t shotCount;
  int8_t ownSound;  // -1 none
  int16_t loopAt;   // -1 none: back to loopTo twice, clearing the result
  int16_t loopTo;
  int16_t loopHits;  // and arming these hits afresh (0: the hits stay)
  bool loopFirst;    // the loop comes before the events, so the looped frame's event runs again
};
constexpr DashAttack kDashAttacks[] = {
    {390, 8.0f, 0.5f, 1, 1, ACTION_STAND, 3, SYSTEM_SOUND_HEAVY_HIT, {}, 0, -1, -1, 0, 0, false},
    {391, 10.0f, 0.4f, 1, 1, ACTION_STAND, 3, SYSTEM_SOUND_RUSH, {Shot{kOverlayWide}}, 1, -1, -1, 0, 0, false},
    {392, 10.0f, 0.4f, 1, 1, ACTION_STAND, 4, SYSTEM_SOUND_RUSH, {}, 0, -1, -1, 0, 0, false},
    {393, 10.0f, 0.3f, 1, 3, ACTION_STAND, 5, -1, {Shot{kOverlayCast}, Shot{855, 120.0f, 120.0f}}, 2, kSoundShot, 7,
     5, 0, false},
    {394, 15.0f, 0.6f, 0, 1, ACTION_STAND, 5, -1, {Shot{807, 151.0f, 104.0f}}, 1, -1, -1, 0, 0, false},
    // 808 flies at the angle the record last held: this move writes none.
    {395, 10.0f, 0.6f, 7, 1, ACTION_CROUCH, 6, -1, {Shot{808, 128.0f, 70.0f}}, 1, -1, 7, 6, 1, true},
};

constexpr std::array<Shot, 8> Volley(int16_t projectile, float dx, float dy, std::initializer_list<float> angles) {
  std::array<Shot, 8> shots{};
  size_t i = 0;
  for (float angle : angles) shots[i++] = Shot{projectile, dx, dy, true, angle};
  return shots;
}
// The ring of turning missiles, one every 45 degrees.
constexpr std::array<Shot, 8> EightWays(float dx, float dy) {
  return Volley(862, dx, dy, {0, 45, 90, 135, 180, 225, 270, 315});
}

using M = FighterQuilla::ShotMove;
// The normals that put out shots: the short-range ones, the fans of four
// homing shots, the rings of eight missiles and the single shots.
constexpr M kNormalShots[] = {
    {.action = 307, .start = Start::SlideIn, .eventFrame = 5, .shots = {Shot{kOverlayCast}, Shot{819, 60.0f}},
     .shotCount = 2, .soundAfter = kSoundShot, .exitClearsCounter = true},
    {.action = 308, .start = Start::SlideIn, .clearsCounters = 2, .eventFrame = 5, .shots = {Shot{820, 60.0f}},
     .shotCount = 1, .soundAfter = kSoundShot, .exitClearsCounter = true},
    {.action = 311, .start = Start::AirLanding, .clearsCounters = 1, .eventFrame = 5,
     .shots = {Shot{kOverlayCast}, Shot{820, 60.0f}}, .shotCount = 2, .soundAfter = kSoundShot, .exit = 9},
    {.action = 312, .start = Start::AirLanding, .clearsCounters = 1, .eventFrame = 5, .shots = {Shot{822, 60.0f}},
     .shotCount = 1, .soundAfter = kSoundShot, .exit = 9},
    {.action = 400, .clearsCounters = 1, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = Volley(827, 77.0f, 118.0f, {5, -5, 20, -20}), .shotCount = 4, .soundAfter = kSoundFan},
    {.action = 401, .clearsCounters = 1, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = Volley(829, 77.0f, 118.0f, {45, -25, 25, -45}), .shotCount = 4, .soundAfter = kSoundFan},
    {.action = 402, .clearsCounters = 1, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = Volley(835, 115.0f, 60.0f, {55, 65, 45, 75}), .shotCount = 4, .soundAfter = kSoundFan,
     .exit = ACTION_CROUCH},
    {.action = 404, .start = Start::Hover, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = Volley(833, 77.0f, 118.0f, {5, -5, 20, -20}), .shotCount = 4, .soundAfter = kSoundFan, .exit = 9},
    // Its second angle is -35 where 401 has -25.
    {.action = 405, .start = Start::Hover, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = Volley(831, 77.0f, 118.0f, {45, -35, 25, -45}), .shotCount = 4, .soundAfter = kSoundFan, .exit = 9},
    {.action = 406, .start = Start::SlideIn, .eventFrame = 5, .spirit = 100, .shots = EightWays(106.0f, 144.0f),
     .shotCount = 8, .soundAfter = kSoundRing, .exitClearsCounter = true},
    {.action = 407, .start = Start::SlideIn, .eventFrame = 5, .spirit = 100,
     .shots = {Shot{kOverlayCast}, Shot{852, 60.0f}}, .shotCount = 2, .soundAfter = kSoundShot,
     .exitClearsCounter = true},
    {.action = 408, .clearsCounters = 1, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = {Shot{856, 115.0f, 60.0f}}, .shotCount = 1, .soundAfter = kSoundHeavyShot, .exit = ACTION_CROUCH},
    {.action = 410, .start = Start::Hover, .eventFrame = 5, .beforeStep = true, .spirit = 100,
     .shots = EightWays(78.0f, 105.0f), .shotCount = 8, .soundAfter = kSoundRing, .exit = 9, .fallFrom = 9},
    {.action = 414, .clearsCounters = 1, .eventFrame = 5, .beforeStep = true, .spirit = 150,
     .shots = {Shot{853, 115.0f, 60.0f}}, .shotCount = 1, .soundAfter = kSoundHeavyShot, .exit = ACTION_CROUCH},
    {.action = 416, .start = Start::Hover, .eventFrame = 5, .beforeStep = true, .spirit = 150,
     .shots = {Shot{853, 77.0f, 118.0f}}, .shotCount = 1, .soundAfter = kSoundHeavyShot, .exit = 9, .fallFrom = 9},
};

// The streams: ten diving shots at most, one every second frame from the
// given frame on, each costing 10 spirit, at a random slant.
struct StreamRow {
  int16_t action;
  bool air;
  int16_t firstAfter;  // the shots begin once the frame index is past this
  float dx, dy;
  int16_t exit;
};
constexpr StreamRow kStreams[] = {{412, false, 4, 65.0f, 118.0f, ACTION_STAND}, {417, true, 3, 78.0f, 105.0f, 9}};
constexpr int16_t kStreamShots = 10;

}  // namespace

void FighterQuilla::FireShot(const Shot& shot) {
  if (shot.aimed) SetSpawnF(0, shot.angle);
  if (shot.atOpponent) {
    if (opponent != nullptr) SpawnProjectile(shot.projectile, opponent->x, 0.0f, facing, 1);
  } else if (shot.onGround) {
    SpawnProjectile(shot.projectile, x + static_cast<float>(facing) * shot.dx, shot.dy, facing, 1);
  } else {
    SpawnProjectileAt(shot.projectile, shot.dx, shot.dy);
  }
}

void FighterQuilla::RunShotMove(const ShotMove& move) {
  if (AtFrameStart(0)) {
    switch (move.start) {
      case ShotStart::SlideIn:
        StartBodyAttack(0);
        hitResult = HIT_LANDED;
        break;
      case ShotStart::Standstill:
        StartConnected();
        break;
      case ShotStart::AirLanding:
        break;
      case ShotStart::Hover:
        StartConnected(0.25f);
        break;
    }
  }
  if (move.start == ShotStart::AirLanding) {
    // Landing early keeps the sideways speed.
    if (GravityStep()) {
      SetAction(10);
      y = gravity = speedY = 0.0f;
      return;
    }
    if (AtFrameStart(0)) ArmHits();
  }
  if (AtFrameStart(0)) {
    if (move.clearsCounters >= 1) actionCounter = 0;
    if (move.clearsCounters >= 2) actionCounter2 = 0;
  }
  if (move.start == ShotStart::SlideIn) BrakeDashSlide();
  if (move.start == ShotStart::Hover) {
    // It never falls before fallFrom: the ground stops it, and it finishes
    // standing.
    if (move.fallFrom >= 0 && frameIndex >= move.fallFrom) speedY -= gravity;
    if (y + speedY <= 0.0f) speedX = speedY = y = 0.0f;
  }
  const auto fire = [&] {
    if (move.spirit > 0) SpendSpirit(move.spirit);
    if (move.soundBefore >= 0) PlaySound(move.soundBefore);
    for (uint8_t i = 0; i < move.shotCount; ++i) FireShot(move.shots[i]);
    if (move.groundEffect != 0) SpawnEffect(move.groundEffect, x + static_cast<float>(facing) * move.groundEffectDx,
                                            0.0f, facing, 1);
    if (move.soundAfter >= 0) PlaySound(move.soundAfter);
  };
  if (move.beforeStep && AtFrameStart(move.eventFrame)) fire();
  if (Step()) {
    SetAction(move.exit);
    if (move.exitClearsCounter) actionCounter = 0;
    return;
  }
  if (!move.beforeStep && AtEvent(move.eventFrame)) fire();
}

void FighterQuilla::UpdateNormalShot() {
  const ShotMove* move = FindActionRow(kNormalShots, action);
  if (!move) return RunDefaultAction();
  RunShotMove(*move);
}

void FighterQuilla::UpdateBlow() {
  RunCloseAttack(*this, kBlows);
  if (action == 301 && AtEvent(3)) SpawnProjectileAt(kOverlayWide, 0.0f, 0.0f);
}

// 304 and 305 in the air: a landing ends them at once.
void FighterQuilla::UpdateAirBlow() {
  if (GravityStep()) {
    SetAction(10);
    y = gravity = speedY = 0.0f;
    return;
  }
  if (AtFrameStart(0)) {
    ArmHits();
    if (action == 304) actionCounter = 0;
  }
  if (Step()) {
    SetAction(9);
    return;
  }
  if (action == 304) {
    if (AtEvent(1)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    if (AtEvent(2)) SpawnProjectileAt(kDiagonalShot, 0.0f, 0.0f);
    return;
  }
  // Holding B as frame 3 comes plays the second half (frames 5 to 7)
  // instead of the first (3 and 4).
  if (AtEvent(3)) {
    if (buttonB != 0) {
      SetFrame(5);
      return;
    }
    PlaySystemSound(SYSTEM_SOUND_RUSH);
  }
  if (AtEvent(4)) SpawnProjectileAt(kOverlayAirKick, 0.0f, 0.0f);
  if (AtEvent(5)) SetFrame(8);
  if (AtEvent(6)) PlaySystemSound(SYSTEM_SOUND_RUSH);
  if (AtEvent(7)) SpawnProjectileAt(kOverlayKick, 0.0f, 0.0f);
}

// 309 and 310 lunge at 13 and slow by 0.9 a frame.
void FighterQuilla::UpdateLunge() {
  const bool high = action == 309;
  if (AtFrameStart(0)) StartFromStandstill();
  DecelerateForward(0.9f);
  if (Step()) {
    SetAction(ACTION_STAND);
    if (high) actionCounter = 0;
    return;
  }
  if (AtEvent(high ? 3 : 4)) speedX = 13.0f;
  if (AtEvent(high ? 4 : 6)) PlaySystemSound(SYSTEM_SOUND_RUSH);
}

void FighterQuilla::UpdateDashAttack() {
  const DashAttack* row = FindActionRow(kDashAttacks, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    // 390..393 keep a dash's speed to slide on; the others set theirs alone.
    if (action <= 393 && dashMomentum == 0) StopMotion();
    speedX = row->entrySpeed;
    ArmHits(row->hits);
    if (action >= 393) actionCounter = 0;
  }
  if (frameIndex >= row->brakeFrom) BrakeMomentum(row->step);
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  const auto loop = [&] {
    if (row->loopAt < 0 || !AtEvent(row->loopAt) || actionCounter >= 2) return;
    ++actionCounter;
    hitResult = HIT_NONE;
    if (row->loopHits > 0) hitsLeft = row->loopHits;
    SetFrame(row->loopTo);
  };
  if (row->loopFirst) loop();
  if (AtEvent(row->eventFrame)) {
    if (row->systemSound >= 0) PlaySystemSound(row->systemSound);
    for (uint8_t i = 0; i < row->shotCount; ++i) FireShot(row->shots[i]);
    if (row->ownSound >= 0) PlaySound(row->ownSound);
  }
  if (!row->loopFirst) loop();
}

void FighterQuilla::UpdateStream() {
  const StreamRow* row = FindActionRow(kStreams, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    actionCounter = actionCounter2 = 0;
    StartConnected(row->air ? 0.2f : 0.0f);
  }
  if (row->air && y + speedY <= 0.0f) speedX = speedY = y = 0.0f;
  actionCounter = static_cast<int16_t>(actionCounter - 1);
  if (frameIndex > row->firstAfter && actionCounter < 1 && actionCounter2 < kStreamShots) {
    SpendSpirit(10);
    PlaySound(kSoundStream);
    // The ground stream slants down, the air one up, by up to 10 degrees.
    const int32_t slant = RandomSynced(0, 20);
    SetSpawnF(0, static_cast<float>(row->air ? slant - 10 : 10 - slant));
    SpawnProjectileAt(kDivingShot, row->dx, row->dy);
    actionCounter2 = static_cast<int16_t>(actionCounter2 + 1);
    actionCounter = 2;
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (row->air && AtEvent(7) && actionCounter2 < kStreamShots) SetFrame(5);
}
