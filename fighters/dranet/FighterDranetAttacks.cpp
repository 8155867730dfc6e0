// Her normal attacks, 300 to 420: the plain strikes, the shot volleys, the
// shot fans, and the bursts of shots that stand in for every normal attack
// while her halt runs.
#include <array>

#include "battle/fighter/ActionRows.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

constexpr int kSoundLight = SYSTEM_SOUND_LIGHT_HIT;
constexpr int kSoundHeavy = SYSTEM_SOUND_HEAVY_HIT;
constexpr int kSoundSweep = SYSTEM_SOUND_RUSH;
constexpr int kSoundShot = 0;  // her own bank
constexpr int16_t kEffectDust = 128;
constexpr int16_t kVolleyShot = 800;
constexpr int16_t kReboundShot = 806;
constexpr int16_t kFanShot = 808;
constexpr int16_t kBurstShot = 836;
constexpr int16_t kAirGlow = 821;

// How a strike brakes a dash's slide by 0.6.
enum class Brake : uint8_t {
  Sliding,      // while the slide lasts, on the ground
  FromFrame1,   // from frame 1 on, slide or not
  BeforeFrame2,
  Grounded,     // whenever on the ground
};
// Whether a strike leaves the ground.
enum class Flight : uint8_t {
  None,
  Falls,       // gravity until it lands on landFrame
  FallsEarly,  // the same, but only a landing before landFrame counts
  Hop,         // frames 3 and 4 pull down by 1 a frame; it lands on 5
};

// The close attacks: stopped unless sliding out of a dash, one hit, their
// sound at its frame; two leave an object at her for the attack's length.
constexpr CloseAttackRow kCloseAttacks[] = {
    {.action = 300, .sounds = {{3, kSoundLight}}},
    {.action = 301, .sounds = {{4, kSoundHeavy}}, .clearsCounter = true},
    {.action = 302, .sounds = {{4, kSoundSweep}}, .exit = ACTION_CROUCH},
    {.action = 303, .sounds = {{4, kSoundHeavy}}, .exit = ACTION_CROUCH},
    {.action = 307, .sounds = {{4, kSoundHeavy}}, .clearsCounter = true},
};
struct AttachedAt {
  int16_t action;
  int16_t frame;
  int16_t object;
};
constexpr AttachedAt kAttached[] = {{302, 4, 819}, {307, 3, 804}};

// The strikes that leave the ground or come out of the dash at 10: how
// their slide brakes, how they fly and land, their launch, second hit and
// air loop.
struct StrikeRow {
  int16_t action;
  int16_t hits;
  bool fromDash;  // out of the dash at 10
  Brake brake;
  int8_t soundFrame;  // a system sound entering it; -1 none
  int8_t sound;
  int8_t attachFrame;  // -1: nothing stays with her
  int16_t attached;
  Flight flight;
  int8_t launchFrame;  // -1: no launch
  float launchX, launchY, launchGravity;
  int8_t landFrame;
  int8_t rearmFrame;  // -1: one hit only; else the second hit is armed entering it
  int8_t loopFrame;   // -1: none; reached in the air, back to loopTo
  int8_t loopTo;
  int16_t exit;
};

constexpr StrikeRow kStrikes[] = {
    {309, 1, false, Brake::Sliding, -1, 0, -1, 0, Flight::Hop, 3, 15.0f, 4.5f, 0, 5, -1, -1, -1, 0},
    {310, 2, false, Brake::Sliding, -1, 0, 8, 823, Flight::FallsEarly, 6, 4.0f, 9.5f, 1.0f, 12, 9, -1, -1, 0},
    {390, 1, true, Brake::FromFrame1, 4, kSoundHeavy, 3, 804, Flight::None, -1, 0, 0, 0, -1, -1, -1, -1, 0},
    {391, 2, true, Brake::BeforeFrame2, 7, kSoundHeavy, -1, 0, Flight::Falls, 2, 15.0f, 8.5f, 0.6f, 14, 8, 14, 12, 0},
    {392, 1, true, Brake::Grounded, 4, kSoundHeavy, -1, 0, Flight::Falls, 6, 10.0f, 12.5f, 1.0f, 12, -1, -1, -1, 0},
    {393, 1, true, Brake::FromFrame1, 4, kSoundHeavy, -1, 0, Flight::None, -1, 0, 0, 0, -1, -1, -1, -1, 2},
};

// The volleys: from the frame after `after`, every second update one volley
// of `shots` shots, five volleys at most, 40 spirit each. The origin and the
// headings move with the volley count.
enum class Air : uint8_t { Ground, Falls, Lands };
struct VolleyRow {
  int16_t action;
  int8_t after;
  int16_t projectile;
  float dx, dy;
  float dxStep, dyStep;  // per volley
  float headingStep;     // per volley
  std::array<float, 3> headings;  // at the first volley
  uint8_t shots;
  float speed;
  Air air;
  int16_t exit;
};

constexpr VolleyRow kVolleys[] = {
    {400, 5, kVolleyShot, 49, 116, 0, 0, 4, {-8, -4, -12}, 3, 7, Air::Ground, 0},
    {401, 4, kVolleyShot, 97, 153, 0, 0, 4, {30, 34, 26}, 3, 7, Air::Ground, 0},
    {402, 4, kVolleyShot, 47, 60, -10, 20, 4, {45, 49, 41}, 3, 7, Air::Ground, 2},
    {404, 4, kVolleyShot, 0, 110, 0, 0, 4, {-8, -4, -12}, 3, 7, Air::Falls, 9},
    {405, 4, kVolleyShot, 0, 110, 0, 0, 4, {-45, -41, -49}, 3, 7, Air::Falls, 9},
    {411, 5, kReboundShot, 49, 116, 0, 0, 4, {-30}, 1, 15, Air::Ground, 0},
    {412, 4, kReboundShot, 97, 153, 0, 0, 4, {30}, 1, 15, Air::Ground, 0},
    {413, 5, kReboundShot, 47, 60, -10, 20, 4, {55}, 1, 15, Air::Ground, 2},
    {414, 4, kReboundShot, 0, 110, 0, 0, -4, {0}, 1, 15, Air::Lands, 9},
    {415, 4, kReboundShot, 0, 110, 0, 0, -4, {-45}, 1, 15, Air::Lands, 9},
};

struct Point {
  float dx, dy;
};

// The fans: five shots at once, 150 spirit.
struct FanRow {
  int16_t action;
  int8_t frame;
  float heading;
  std::array<Point, 5> points;
  bool air;
  int16_t exit;
};

constexpr FanRow kFans[] = {
    {406, 6, 0, {{{39, 146}, {44, 131}, {49, 116}, {54, 101}, {59, 86}}}, false, 0},
    {407, 5, 25, {{{85, 173}, {91, 163}, {97, 153}, {103, 143}, {109, 133}}}, false, 0},
    {408, 6, 0, {{{92, 75}, {98, 60}, {104, 45}, {110, 30}, {116, 15}}}, false, 2},
    {409, 5, 0, {{{76, 136}, {81, 122}, {86, 107}, {91, 92}, {96, 77}}}, true, 9},
    {410, 5, -20, {{{98, 77}, {92, 67}, {86, 57}, {80, 47}, {74, 37}}}, true, 9},
};

// The halt bursts: shot i of a burst at (x + xStep i + r, y + yStep i + s),
// r and s drawn; five shots with two rounds left, else eight on a tighter
// column.
struct BurstColumn {
  float x, xStep, y, yStep;
  int32_t spread;  // the distance draw's range
};
struct BurstRow {
  int16_t action;
  float heading;
  BurstColumn five;
  BurstColumn eight;
  bool air;
  int16_t exit;
};

constexpr BurstRow kBursts[] = {
    {416, 0, {30, 0, 20, 40, 80}, {20, 0, 20, 30, 100}, false, 0},
    {417, 30, {30, -10, 20, 40, 80}, {20, -10, 20, 30, 100}, false, 0},
    {418, 0, {}, {}, false, 2},
    {419, 0, {30, 0, 40, 30, 80}, {20, 0, 40, 20, 100}, true, 9},
    {420, -30, {30, 10, 20, 40, 80}, {20, 10, 20, 30, 100}, true, 9},
};
// The crouching burst always throws this fixed fan.
constexpr float kLowBurstHeadings[] = {65, 55, 45, 35, 25};

}  // namespace

void FighterDranet::Shot(int16_t projectile, float dx, float dy, float heading, float speed) {
  SetSpawnF(0, heading);
  SetSpawnF(1, speed);
  SpawnProjectileAt(projectile, dx, dy);
}

void FighterDranet::Attached(int16_t projectile) { SpawnProjectileUnfrozen(projectile, x, y, facing, 1, false, true); }

bool FighterDranet::LandOnFrame(int16_t frame) {
  if (!GravityStep()) return false;
  y = 0.0f;
  StopMotion();
  SetFrame(frame);
  return true;
}

void FighterDranet::UpdateCloseAttack() {
  RunCloseAttack(*this, kCloseAttacks);
  for (const AttachedAt& at : kAttached)
    if (action == at.action && AtEvent(at.frame)) Attached(at.object);
}

void FighterDranet::UpdateStrike() {
  const StrikeRow* row = FindActionRow(kStrikes, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartBodyAttack(row->hits);
    if (row->fromDash) speedX = 10.0f;
  }
  switch (row->brake) {
    case Brake::Sliding:
      if (y == 0.0f) BrakeDashSlide();
      break;
    case Brake::FromFrame1:
      if (frameIndex >= 1) BrakeMomentum(0.6f);
      break;
    case Brake::BeforeFrame2:
      if (frameIndex < 2) BrakeMomentum(0.6f);
      break;
    case Brake::Grounded:
      if (y == 0.0f) BrakeMomentum(0.6f);
      break;
  }
  switch (row->flight) {
    case Flight::None:
      break;
    case Flight::Falls:
      if (y > 0.0f && LandOnFrame(row->landFrame)) return;
      break;
    case Flight::FallsEarly:
      if (y > 0.0f) {
        speedY -= gravity;
        if (frameIndex < row->landFrame && y + speedY <= 0.0f) {
          y = 0.0f;
          StopMotion();
          SetFrame(row->landFrame);
          return;
        }
      }
      break;
    case Flight::Hop:
      if (frameIndex == 3 || frameIndex == 4) {
        speedY -= 1.0f;
        if (y + speedY <= 0.0f) {
          y = 0.0f;
          StopMotion();
          SetFrame(row->landFrame);
          // The dust of the landing is thrown far ahead of her.
          SpawnEffectAt(kEffectDust, 150.0f, 0.0f);
          return;
        }
      }
      if (frameIndex > 4) DecelerateForward(0.4f);
      break;
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (row->soundFrame >= 0 && AtEvent(row->soundFrame)) PlaySystemSound(row->sound);
  if (row->attachFrame >= 0 && AtEvent(row->attachFrame)) Attached(row->attached);
  if (row->launchFrame >= 0 && AtEvent(row->launchFrame)) {
    speedX = row->launchX;
    speedY = row->launchY;
    if (row->flight == Flight::Hop) {
      dashMomentum = 0;
    } else {
      gravity = row->launchGravity;
    }
  }
  if (row->flight == Flight::Hop && AtEvent(5)) speedX = 4.0f;
  if (row->rearmFrame >= 0 && AtEvent(row->rearmFrame)) hitResult = HIT_NONE;
  if (row->loopFrame >= 0 && AtEvent(row->loopFrame)) SetFrame(row->loopTo);
}

// 304 and 305 end the moment the fall reaches the ground, whatever their
// frame.
void FighterDranet::UpdateAirStrike() {
  if (GravityStep()) {
    SetAction(10);
    y = gravity = speedY = 0.0f;
    return;
  }
  if (AtFrameStart(0)) ArmHits();
  if (Step()) {
    SetAction(9);
    return;
  }
  if (action == 304) {
    if (AtEvent(3)) {
      PlaySystemSound(kSoundHeavy);
      Attached(820);
    }
  } else if (AtEvent(5)) {
    PlaySystemSound(kSoundSweep);
  }
}

// 308: a leaping kick whose frames 12 and 13 repeat until she lands on 14.
void FighterDranet::UpdateLeapingKick() {
  if (AtFrameStart(0)) {
    // Not stopped: its acceleration stays.
    speedX = speedY = gravity = 0.0f;
    ArmHits();
  }
  if (speedX > 0.0f) speedX -= 0.5f;
  // In the air she never drifts slower than 2.
  if (y > 0.0f && speedX < 2.0f) speedX = 2.0f;
  if (y > 0.0f && frameIndex < 14 && GravityStep()) {
    speedX = speedY = gravity = y = 0.0f;
    SetFrame(14);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(2)) {
    speedX = 12.5f;
    speedY = 8.5f;
    gravity = 0.65f;
  }
  if (AtEvent(7)) {
    Attached(822);
    PlaySystemSound(kSoundSweep);
  }
  if (AtEvent(14)) SetFrame(12);
}

void FighterDranet::UpdateVolley() {
  const VolleyRow* row = FindActionRow(kVolleys, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    // Stopped on the ground; the far air B keeps a quarter of its speeds,
    // the air C all of them.
    StartConnected(row->air == Air::Lands ? 0.25f : y == 0.0f ? 0.0f : 1.0f);
    work1 = 0;
    work2 = 0;
  }
  if (frameIndex > row->after && work1 <= 0 && work2 < 5) {
    PlaySound(kSoundShot);
    SpendSpirit(40);
    const float volley = static_cast<float>(work2);
    const float dx = row->dx + row->dxStep * volley;
    const float dy = row->dy + row->dyStep * volley;
    for (int i = 0; i < row->shots; ++i)
      Shot(row->projectile, dx, dy, row->headingStep * volley + row->headings[static_cast<size_t>(i)], row->speed);
    work1 = 2;
    ++work2;
  }
  --work1;
  if (row->air == Air::Falls) {
    speedY -= gravity;
  } else if (row->air == Air::Lands && y + speedY <= 0.0f) {
    LandTo10();
    return;
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (row->air != Air::Ground && AtEvent(4)) SpawnProjectile(kAirGlow, x, y, facing, 1);
  if (row->air == Air::Falls && AtEvent(5)) {
    // A hop backwards.
    speedX = -6.0f;
    speedY = 9.0f;
    gravity = 0.7f;
  }
}

void FighterDranet::UpdateFan() {
  const FanRow* row = FindActionRow(kFans, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartConnected(y > 0.0f ? 0.25f : 0.0f);
  if (row->air && y + speedY <= 0.0f) {
    LandTo10();
    return;
  }
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (AtEvent(row->frame)) {
    PlaySound(kSoundShot);
    for (const Point& p : row->points) Shot(kFanShot, p.dx, p.dy, row->heading, 20.0f);
    SpendSpirit(150);
  }
}

// The bursts act through the halt's freeze, which stops her other objects.
void FighterDranet::UpdateHaltBurst() {
  const BurstRow* row = FindActionRow(kBursts, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartConnected(y == 0.0f ? 0.0f : 1.0f);
  if (row->air) speedY -= gravity;
  if (Step()) {
    SetAction(row->exit);
    return;
  }
  if (!AtEvent(5)) return;
  PlaySound(kSoundShot);
  SetSpawnF(1, 10.0f);
  const auto burstShot = [&](float dx, float dy) {
    SpawnProjectileUnfrozen(kBurstShot, x + facing * dx, y + dy, facing, 1, false, true);
  };
  if (action == 418) {
    for (float heading : kLowBurstHeadings) {
      SetSpawnF(0, heading);
      burstShot(47.0f, 60.0f);
    }
    return;
  }
  SetSpawnF(0, row->heading);
  const bool five = roundsLeft == 2;
  const BurstColumn& column = five ? row->five : row->eight;
  for (int i = 0; i < (five ? 5 : 8); ++i) {
    const float s = static_cast<float>(RandomSynced(0, 20));
    const float r = static_cast<float>(RandomSynced(0, column.spread));
    const float fi = static_cast<float>(i);
    burstShot(column.x + column.xStep * fi + r, column.y + column.yStep * fi + s);
  }
}
