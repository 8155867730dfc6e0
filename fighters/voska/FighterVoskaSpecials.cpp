#include <array>

#include "battle/fighter/ActionRows.h"
#include "fighters/voska/FighterVoska.h"

namespace {

constexpr int kSoundThrow = 1;
constexpr int kSoundLeapThrow = 3;
constexpr int kSoundVolley = 5;
constexpr int16_t kTrailShooter = 816;
constexpr int16_t kDiver = 821;

// The leaping attacks: 500 low and long, 501 high and steep.
struct LeapingTrail {
  int16_t action;
  float brake;
  float takeOffX, takeOffY;
};
constexpr LeapingTrail kLeapingTrails[] = {{500, 0.3f, 8.0f, 14.0f}, {501, 0.6f, 18.0f, 16.0f}};

// One object from the fighter's hand as a frame begins: the throws pay
// spirit and sound; the air throw keeps a quarter of the fighter's speeds
// and does not fall.
struct GroundThrow {
  int16_t action;
  bool air;
  int8_t frame;
  int16_t spirit;  // 0: free
  int16_t projectile;
  float dx, dy;
  int8_t sound;  // -1: none
  int16_t exit;
};
constexpr GroundThrow kGroundThrows[] = {
    {600, false, 3, 200, 807, 10.0f, 95.0f, kSoundThrow, ACTION_STAND},
    {601, false, 3, 200, 808, 10.0f, 95.0f, kSoundThrow, ACTION_STAND},
    {602, false, 3, 200, 809, 10.0f, 95.0f, kSoundThrow, ACTION_STAND},
    {603, true, 5, 0, 813, 100.0f, 60.0f, -1, 9},
    {605, false, 5, 0, 819, 70.0f, 159.0f, -1, ACTION_STAND},
};

// The four divers of a volley: launch angle and extra hover loops.
struct Volley {
  int16_t action;
  std::array<std::array<float, 2>, 4> divers;
};
constexpr Volley kVolleys[] = {
    {606, {{{85.0f, 2.0f}, {75.0f, 3.0f}, {95.0f, 1.0f}, {105.0f, 0.0f}}}},
    {607, {{{90.0f, 0.0f}, {100.0f, 1.0f}, {110.0f, 2.0f}, {120.0f, 3.0f}}}},
    {608, {{{90.0f, 0.0f}, {80.0f, 1.0f}, {70.0f, 2.0f}, {60.0f, 3.0f}}}},
};

}  // namespace

// 500, 501: a leap forward leaving a trail of shooters, one synced draw on
// every update and two more for each shooter.
void FighterVoska::UpdateLeapingTrail() {
  const LeapingTrail* row = FindActionRow(kLeapingTrails, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartFromStandstill();
  if (RandomSynced(0, 100) < 40 && frameIndex >= 4 && frameIndex <= 7) {
    const int32_t up = RandomSynced(0, 140);
    const int32_t back = RandomSynced(0, 60);
    // Offsets on the stage, not by facing.
    SpawnProjectile(kTrailShooter, x + 30.0f - static_cast<float>(back), y + 40.0f + static_cast<float>(up),
                    facing, 1);
  }
  DecelerateForward(row->brake);
  if (y > 0.0f && GravityStep()) {
    LandOnFrame(12);
    return;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(4)) {
    speedX = row->takeOffX;
    speedY = row->takeOffY;
    gravity = 0.8f;
  }
  // Frames 10 and 11 repeat in the air until the landing sets 12.
  if (AtEvent(12)) SetFrame(10);
}

void FighterVoska::UpdateGroundThrow() {
  const GroundThrow* row = FindActionRow(kGroundThrows, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartConnected(row->air ? 0.25f : 0.0f);
  if (AtFrameStart(row->frame)) {
    if (row->spirit > 0) SpendSpirit(row->spirit);
    SpawnProjectileAt(row->projectile, row->dx, row->dy);
    if (row->sound >= 0) PlaySound(row->sound);
  }
  if (Step()) SetAction(row->exit);
}

// 606..608: four divers for one payment, released as the step enters frame
// 5; frames 5 and 6 play twice without a second release.
void FighterVoska::UpdateVolley() {
  const Volley* row = FindActionRow(kVolleys, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartConnected();
    actionCounter = 0;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) {
    SpendSpirit(250);
    for (const std::array<float, 2>& diver : row->divers) {
      const int32_t up = RandomSynced(0, 10);
      const int32_t back = RandomSynced(0, 10);
      Throw(kDiver, static_cast<float>(16 - back), static_cast<float>(133 + up), diver[0], diver[1]);
    }
    PlaySound(kSoundVolley);
  }
  if (AtEvent(7) && actionCounter < 1) {
    ++actionCounter;
    SetFrame(5);
  }
}

// The leaps back of 612, 613, 733 and 751 fall on a negative gravity, added
// to the rising speed, and repeat frames 7 and 8 until the landing sets 9;
// 612 also speeds up by `gain` on the way.
bool FighterVoska::LeapBackLanded(float gain) {
  if (frameIndex >= 9 || y <= 0.0f) return false;
  speedX += gain;
  speedY += gravity;
  if (y + speedY > 0.0f) return false;
  LandOnFrame(9);
  return true;
}

// 612 and 613: a leap backward. 612 throws three as it takes off; 613
// throws on each pass through frame 7, four at most and while its spirit
// lasts.
void FighterVoska::UpdateBackLeap() {
  const bool volley = action == 612;
  if (AtFrameStart(0)) {
    StartConnected();
    if (!volley) actionCounter = 0;
  }
  if (LeapBackLanded(volley ? 0.3f : 0.0f)) return;
  // Only the record's first word is the thrower's to set.
  const auto toss = [&](int16_t projectile, float a) {
    SetSpawnF(0, a);
    SpawnProjectileAt(projectile, 10.0f, 100.0f);
  };
  if (volley && AtFrameStart(5)) {
    PlaySound(kSoundLeapThrow);
    SpendSpirit(250);
    toss(810, 0.0f);
    speedX = -8.0f;
    speedY = 16.0f;
    gravity = -1.2f;
    toss(810, 1.0f);
    toss(810, 2.0f);
  }
  if (!volley) {
    if (AtFrameStart(5)) {
      speedX = -6.0f;
      speedY = 16.0f;
      gravity = -0.8f;
    }
    if (AtFrameStart(7) && actionCounter < 4 && spirit > 0) {
      SpendSpirit(30);
      toss(812, static_cast<float>(70 - 15 * actionCounter));
      PlaySound(kSoundLeapThrow);
      ++actionCounter;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(9)) SetFrame(7);
}
