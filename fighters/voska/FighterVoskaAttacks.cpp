#include <array>

#include "battle/fighter/ActionRows.h"
#include "fighters/voska/FighterVoska.h"

namespace {

// The flurries: the heavy blow's sound entering frame 3, then a light one
// every other frame from `light`; any frame they enter below 11 may hit.
constexpr CloseAttackRow Flurry(int16_t action, int16_t hits, int16_t light, int16_t exit) {
  return {action,
          hits,
          {{3, SYSTEM_SOUND_HEAVY_HIT},
           {light, SYSTEM_SOUND_LIGHT_HIT},
           {static_cast<int16_t>(light + 2), SYSTEM_SOUND_LIGHT_HIT},
           {static_cast<int16_t>(light + 4), SYSTEM_SOUND_LIGHT_HIT}},
          exit,
          false,
          11};
}

// The close attacks standing still (unless out of a dash, whose slide they
// brake).
constexpr CloseAttackRow kCloseAttacks[] = {
    Flurry(300, 5, 6, ACTION_STAND),
    {301, 1, {{2, SYSTEM_SOUND_HEAVY_HIT}}, ACTION_STAND, true},
    Flurry(302, 6, 5, ACTION_CROUCH),
    {303, 1, {{3, SYSTEM_SOUND_HEAVY_HIT}}, ACTION_CROUCH},
    {307, 1, {{4, SYSTEM_SOUND_HEAVY_HIT}}, ACTION_STAND, true},
    {308, 1, {{3, SYSTEM_SOUND_RUSH}}, ACTION_STAND, true},
    {309, 1, {{5, SYSTEM_SOUND_RUSH}}, ACTION_STAND, true},
};

// The attacks that run in: 310 lunging from a standstill entering frame 8,
// the dash attacks at their own speed from the start.
struct RunningAttack {
  int16_t action;
  float speed;  // 0: the lunge of 310
  CloseAttackRow blow;
};
constexpr RunningAttack kRunningAttacks[] = {
    {310, 0.0f, {310, 1, {{10, SYSTEM_SOUND_RUSH}}}},
    {390, 10.0f, Flurry(390, 5, 6, ACTION_STAND)},
    {391, 12.5f, {391, 1, {{3, SYSTEM_SOUND_RUSH}}}},
    {392, 10.0f, Flurry(392, 5, 5, ACTION_STAND)},
    {393, 12.5f, {393, 1, {{3, SYSTEM_SOUND_HEAVY_HIT}}}},
};

constexpr int16_t kFlash = 880;
constexpr int16_t kSweeper = 846;
constexpr int16_t kLeadSweeper = 847;
constexpr int16_t kSpiralStriker = 807;
constexpr int16_t kHighSpiralStriker = 808;

// How a shot attack begins and how the fighter moves while it lasts.
enum class ShotStart : uint8_t { Stop, Slow, Keep };  // stopped; speeds times 0.2; as it was
enum class ShotMotion : uint8_t {
  None,
  Lunge,     // one step of 41 forward with the release
  Hop,       // falls on its gravity; kicked up and back by the release
  Fall,      // falls on its gravity once the release is out
  Drift,     // no gravity; stops dead at the ground
  Leap,      // kicked up and back by the release, falls into frame 9
};

// The shot attacks: the body never hits, the move counts as connected at
// once, and the release pays spirit, then puts out its objects (each with
// its spawn record), then plays the fighter's own sound.
struct ShotAttack {
  int16_t action;
  ShotStart start;
  bool clearsCounter;
  int8_t frame;   // the release
  bool entering;  // as the step enters the frame, else as it begins
  int16_t spirit;
  int16_t projectile;
  float dx, dy;
  uint8_t count;
  bool recorded;  // the objects get records of their own
  std::array<std::array<float, 2>, 3> records;
  int8_t sound;  // -1: none
  bool soundFirst;
  ShotMotion motion;
  int16_t exit;
};
constexpr ShotAttack Shooter(int16_t action, ShotStart start, int8_t frame, bool entering, int16_t projectile,
                             float dx, float dy, ShotMotion motion, int16_t exit) {
  return {action, start, false, frame, entering, 200, projectile, dx, dy, 1, false, {}, 0, false, motion, exit};
}
constexpr ShotAttack Escort(int16_t action, ShotStart start, float dy, int16_t exit, ShotMotion motion) {
  return {action, start, true, 2, false, 100, 844, 60.0f, dy, 1, false, {}, -1, false, motion, exit};
}
constexpr ShotAttack Fan(int16_t action, std::array<std::array<float, 2>, 3> records) {
  return {action, ShotStart::Stop, true, 5, true, 250, 845, 90.0f, 165.0f, 3, true, records, 7, false,
          ShotMotion::None, ACTION_STAND};
}
constexpr ShotAttack kShotAttacks[] = {
    Shooter(400, ShotStart::Stop, 2, false, 816, 7.0f, 100.0f, ShotMotion::None, ACTION_STAND),
    Shooter(401, ShotStart::Stop, 10, true, 817, 51.0f, 190.0f, ShotMotion::Lunge, ACTION_STAND),
    Shooter(402, ShotStart::Stop, 3, false, 818, 93.0f, 64.0f, ShotMotion::None, ACTION_CROUCH),
    Shooter(404, ShotStart::Keep, 4, true, 842, 26.0f, 67.0f, ShotMotion::Hop, 9),
    {407, ShotStart::Slow, false, 4, true, 200, 843, 27.0f, 158.0f, 1, true, {{{10.0f, -40.0f}}}, 0, false,
     ShotMotion::Fall, 9},
    Escort(408, ShotStart::Stop, 120.0f, ACTION_STAND, ShotMotion::None),
    Escort(410, ShotStart::Stop, 60.0f, ACTION_CROUCH, ShotMotion::None),
    Escort(412, ShotStart::Slow, 120.0f, 9, ShotMotion::Drift),
    Escort(413, ShotStart::Slow, 120.0f, 9, ShotMotion::Drift),
    Fan(414, {{{4.0f, 15.0f}, {6.0f, 18.0f}, {8.0f, 21.0f}}}),
    Fan(415, {{{8.0f, 17.0f}, {10.0f, 18.0f}, {12.0f, 21.0f}}}),
    Fan(416, {{{2.0f, 22.0f}, {3.0f, 24.0f}, {4.0f, 26.0f}}}),
    {418, ShotStart::Stop, false, 5, false, 250, 845, 10.0f, 100.0f, 3, true,
     {{{6.0f, 8.0f}, {8.0f, 10.0f}, {10.0f, 12.0f}}}, 3, true, ShotMotion::Leap, ACTION_STAND},
};

}  // namespace

void FighterVoska::UpdateCloseAttack() {
  RunCloseAttack(*this, kCloseAttacks);
  if (action == 307 && AtEvent(6)) SpawnProjectileAt(kFlash, 260.0f, 96.0f);
  if (action == 309 && AtEvent(5)) {
    // The sweepers stand left and right of her whatever her facing.
    SpawnProjectile(kLeadSweeper, x, y, facing, 1);
    SpawnProjectile(kSweeper, x + 70.0f, y + 10.0f, facing, 1);
    SpawnProjectile(kSweeper, x - 70.0f, y + 10.0f, facing, 1);
    SpawnProjectile(kSweeper, x, y + 30.0f, facing, 0);
  }
}

// 310 and the dash attacks 390..393: the dash attacks start at their own
// speed and bleed off 0.5 a frame from their second frame; 310 brakes a
// dash's slide, lunges at 8 entering frame 8 and brakes by 0.8 from frame 9.
void FighterVoska::UpdateRunningAttack() {
  const RunningAttack* row = FindActionRow(kRunningAttacks, action);
  if (!row) return RunDefaultAction();
  const CloseAttackRow& blow = row->blow;
  const bool dashAttack = row->speed != 0.0f;
  if (AtFrameStart(0)) {
    if (dashAttack) {
      dashMomentum = 0;
      speedX = row->speed;
      ArmHits(blow.hits);
    } else {
      StartBodyAttack(blow.hits);
    }
  }
  if (!dashAttack) {
    BrakeDashSlide();
    if (frameIndex > 8) DecelerateForward(0.8f);
  } else if (frameIndex > 0) {
    BrakeMomentum(0.5f);
  }
  if (Step()) {
    SetAction(blow.exit);
    return;
  }
  if (tick == 0 && frameIndex < blow.rearmBelow) hitResult = HIT_NONE;
  for (const CloseAttackRow::Sound& sound : blow.sounds)
    if (AtEvent(sound.frame)) PlaySystemSound(sound.id);
  if (!dashAttack && AtEvent(8)) speedX = 8.0f;
}

// 304 and 305: the air attacks land the moment the fall reaches the ground,
// keeping their sideways speed.
void FighterVoska::UpdateAirAttack() {
  if (GravityStep()) {
    SetAction(10);
    y = gravity = speedY = 0.0f;
    return;
  }
  const bool flurry = action == 304;
  if (AtFrameStart(0)) ArmHits(flurry ? 4 : 1);
  if (Step()) {
    SetAction(9);
    return;
  }
  if (!flurry) {
    if (AtEvent(4)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
    return;
  }
  if (tick == 0 && frameIndex < 8) hitResult = HIT_NONE;
  if (AtEvent(1)) PlaySystemSound(SYSTEM_SOUND_HEAVY_HIT);
  for (int16_t n : {4, 6, 8})
    if (AtEvent(n)) PlaySystemSound(SYSTEM_SOUND_LIGHT_HIT);
}

// 394 lunges and throws one spiral striker; 395 throws three, its hit
// opened again with each of the last two.
void FighterVoska::UpdateLungingThrow() {
  const bool triple = action == 395;
  if (AtFrameStart(0)) {
    ArmHits();
    actionCounter = 0;
    speedX = triple ? 10.0f : 15.0f;
  }
  if (!triple || frameIndex > 6) BrakeMomentum(0.6f);
  if (Step()) {
    SetAction(triple ? ACTION_CROUCH : ACTION_STAND);
    return;
  }
  if (!triple) {
    if (AtEvent(5)) SpawnProjectileAt(kSpiralStriker, 151.0f, 104.0f);
    return;
  }
  if (AtEvent(7) && actionCounter < 2) {
    ++actionCounter;
    SetFrame(6);
    ArmHits();
  }
  // Entering frame 6, and again after each jump back to it.
  if (AtEvent(6)) SpawnProjectileAt(kHighSpiralStriker, 128.0f, 70.0f);
}

void FighterVoska::UpdateShotAttack() {
  const ShotAttack* row = FindActionRow(kShotAttacks, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    if (row->start == ShotStart::Stop) StartConnected();
    else if (row->start == ShotStart::Slow) StartConnected(0.2f);
    else hitResult = HIT_LANDED;
    if (row->clearsCounter) actionCounter = 0;
  }
  switch (row->motion) {
    case ShotMotion::None:
      break;
    case ShotMotion::Lunge:
      if (AtFrameStart(10)) speedX = 0.0f;
      break;
    case ShotMotion::Hop:
    case ShotMotion::Fall:
      if (row->motion == ShotMotion::Hop || frameIndex >= 4) {
        if (GravityStep()) speedX = 0.0f;
      }
      break;
    case ShotMotion::Drift:
      if (y + speedY <= 0.0f) speedX = speedY = y = 0.0f;
      break;
    case ShotMotion::Leap:
      if (frameIndex < 9 && y > 0.0f && GravityStep()) {
        LandOnFrame(9);
        return;
      }
      break;
  }
  const auto release = [&] {
    if (row->soundFirst) PlaySound(row->sound);
    SpendSpirit(row->spirit);
    for (int i = 0; i < row->count; ++i) {
      if (row->recorded) {
        Throw(row->projectile, row->dx, row->dy, row->records[static_cast<size_t>(i)][0],
              row->records[static_cast<size_t>(i)][1]);
      } else {
        SpawnProjectileAt(row->projectile, row->dx, row->dy);
      }
    }
    if (!row->soundFirst && row->sound >= 0) PlaySound(row->sound);
    if (row->motion == ShotMotion::Lunge) {
      speedX = 41.0f;
    } else if (row->motion == ShotMotion::Hop) {
      speedX = -6.0f;
      speedY = 8.0f;
      gravity = 0.5f;
    } else if (row->motion == ShotMotion::Leap) {
      speedX = -3.0f;
      speedY = 12.0f;
      gravity = 0.8f;
    }
  };
  if (!row->entering && AtFrameStart(row->frame)) release();
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (row->entering && AtEvent(row->frame)) release();
  // 408 holds its pose for two more volleys of its escort; 418 repeats
  // frames 7 and 8 until the landing sets 9.
  if (action == 408 && AtEvent(7) && actionCounter < 2) {
    ++actionCounter;
    SetFrame(4);
  }
  if (row->motion == ShotMotion::Leap && AtEvent(9)) SetFrame(7);
}
