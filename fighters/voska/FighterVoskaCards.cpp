#include <array>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/HeldJumpFrames.h"
#include "engine/GameState.h"
#include "fighters/voska/FighterVoska.h"

namespace {

constexpr int16_t kCardBomb = 900;
constexpr int16_t kHomingStriker = 906;
constexpr int16_t kBeamShooter = 907;
constexpr int kSoundFan = 7;
constexpr int kSoundLeapThrow = 3;

// Where the ring's objects stand about its centre.
constexpr std::array<float, 6> kRingOffsets = {180.0f, 120.0f, 60.0f, 0.0f, -60.0f, -120.0f};

// When a card's own sound comes in its release.
enum class CardSound : uint8_t {
  Last,         // spirit, objects, sound
  AfterSpirit,  // spirit, sound, objects
  First,        // sound, spirit, objects
};

// A player's card: declared in its own animation (the opponent frozen, the
// gauge paid, the flash), then released: its spirit, the rings of orbiters
// and its one object, and its sound. Two hold their release pose.
struct PlayerCard {
  int16_t action;
  int8_t declareFrame;
  int16_t flash;
  float flashDx, flashDy;
  int16_t spirit;
  bool paysAtDeclaration;
  int8_t releaseFrame;
  std::array<int16_t, 2> rings;  // six objects each (0: none)
  int16_t projectile;
  float dx, dy;
  int8_t sound;
  CardSound soundAt;
  int16_t frontFlash;  // put out as frame 4 begins (0: none)
  int8_t holds;        // frame 8 goes back to 6 this many times
};
constexpr PlayerCard kPlayerCards[] = {
    {700, 1, 115, -40.0f, 120.0f, 250, false, 14, {0, 0}, 832, 90.0f, 165.0f, 7, CardSound::Last, 0, 0},
    {701, 1, 115, -40.0f, 120.0f, 500, false, 6, {837, 0}, 838, 0.0f, 100.0f, 11, CardSound::Last, 0, 0},
    {702, 2, 115, -61.0f, 150.0f, 500, false, 6, {0, 0}, 830, 140.0f, 110.0f, 13, CardSound::AfterSpirit, 828, 6},
    {703, 1, 116, -40.0f, 120.0f, 500, false, 14, {0, 0}, 833, 90.0f, 165.0f, 9, CardSound::Last, 0, 0},
    {704, 1, 116, -40.0f, 120.0f, 500, false, 6, {839, 840}, 841, 0.0f, 100.0f, 12, CardSound::First, 0, 0},
    {705, 2, 116, -61.0f, 150.0f, 500, true, 6, {0, 0}, 831, 180.0f, 110.0f, 14, CardSound::Last, 829, 10},
};

}  // namespace

void FighterVoska::StartCard() {
  actionCounter = 0;
  StartConnected();
}

void FighterVoska::UpdatePlayerCard() {
  const PlayerCard* row = FindActionRow(kPlayerCards, action);
  if (!row) return RunDefaultAction();
  // Only the card's objects hit.
  if (AtFrameStart(0)) StartCard();
  if (row->frontFlash != 0 && AtFrameStart(4)) SpawnProjectileAt(row->frontFlash, 65.0f, 110.0f);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(row->declareFrame)) {
    if (row->paysAtDeclaration) SpendSpirit(row->spirit);
    OpenCard(row->flash, row->flashDx, row->flashDy);
  }
  if (AtEvent(row->releaseFrame)) {
    if (row->soundAt == CardSound::First) PlaySound(row->sound);
    if (!row->paysAtDeclaration) SpendSpirit(row->spirit);
    if (row->soundAt == CardSound::AfterSpirit) PlaySound(row->sound);
    for (int16_t ring : row->rings) {
      if (ring == 0) continue;
      for (float offset : kRingOffsets) {
        SetSpawnF(0, offset);
        SpawnProjectileAt(ring, 0.0f, 100.0f);
      }
    }
    SpawnProjectileAt(row->projectile, row->dx, row->dy);
    if (row->soundAt == CardSound::Last) PlaySound(row->sound);
  }
  // The release is not made again on the way back to frame 6.
  if (row->holds > 0 && AtEvent(8) && actionCounter < row->holds) {
    ++actionCounter;
    SetFrame(6);
  }
}

// 720: the story computer's jump, forward or back at random, and back when
// a wall is near in front.
void FighterVoska::UpdateRandomJump() {
  if (frameIndex == 0 && dashMomentum == 0) StopMotion();
  if (y > 0.0f && GravityStep()) {
    LandTo10();
    return;
  }
  if (frameIndex == 4 && speedY < 4.0f) SetFrame(5);
  // A step past the last frame enters none: it repeats the last two.
  const int16_t entered = StepHoldingLastTwo(*this);
  if (entered != 2 || entered >= frameCount) return;
  const bool back = RandomSynced(0, 100) > 49;
  speedX = back ? -12.0f : 12.0f;
  if ((facing == 1 && x > 1000.0f) || (facing == -1 && x < 280.0f)) speedX = -12.0f;
  speedY = 17.0f;
  gravity = 0.65f;
}

// 731: up into the air and a fan of 3 + difficulty card bombs.
void FighterVoska::UpdateAirFan() {
  if (AtFrameStart(0)) StartCard();
  if (y > 0.0f && GravityStep()) {
    LandTo10();
    return;
  }
  if (Step()) {
    SetFrame(16);
    return;
  }
  if (AtEvent(2)) {
    speedY = 16.0f;
    speedX = static_cast<float>(RandomSynced(0, 4) + 10);
    gravity = 0.4f;
  }
  if (AtEvent(10)) {
    const int n = 3 + Difficulty();
    for (int i = 0; i < n; ++i)
      Throw(kCardBomb, 27.0f, 65.0f, static_cast<float>(80 * i - 40 * (n - 1)), 10.0f);
    PlaySound(kSoundFan);
  }
}

// 732: a fan of 3 + difficulty card bombs thrown high from the ground.
void FighterVoska::UpdateGroundFan() {
  if (AtFrameStart(0)) StartCard();
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(14)) {
    const int n = 3 + Difficulty();
    for (int i = 0; i < n; ++i) Throw(kCardBomb, 90.0f, 165.0f, static_cast<float>(40 * i + 20), 200.0f);
    PlaySound(kSoundFan);
  }
}

// 733 and 751: a leap back (LeapBackLanded). 733 throws a card bomb
// on each pass through frame 8, 2 * difficulty + 2 at most; 751 lets loose
// 3 * difficulty + 6 beam shooters as frame 6 begins, leaping away from a
// wall close behind.
void FighterVoska::UpdateLeapingThrows() {
  const bool bombs = action == 733;
  if (AtFrameStart(0)) StartCard();
  if (LeapBackLanded()) return;
  const int d = Difficulty();
  if (bombs) {
    if (AtFrameStart(5)) {
      speedX = -10.0f;
      speedY = 14.0f;
      gravity = -0.5f;
    }
    if (AtFrameStart(8) && actionCounter < 2 * d + 2) {
      Throw(kCardBomb, 10.0f, 100.0f, static_cast<float>(20 * actionCounter), static_cast<float>(30 * actionCounter));
      PlaySound(kSoundLeapThrow);
      ++actionCounter;
    }
  } else {
    if (AtFrameStart(5)) {
      const bool wallBehind = (x > 1000.0f && facing == -1) || (x < 280.0f && facing == 1);
      speedX = wallBehind ? 10.0f : -1.5f;
      speedY = wallBehind ? 15.0f : 8.0f;
      gravity = wallBehind ? -0.4f : -0.09f;
    }
    if (AtFrameStart(6)) {
      PlaySound(kSoundLeapThrow);
      for (int i = 0; i < 3 * d + 6; ++i) {
        const int32_t a = RandomSynced(0, 180) - 90;
        const int32_t b = RandomSynced(0, 80) + 150;
        Throw(kBeamShooter, 10.0f, 100.0f, static_cast<float>(a), static_cast<float>(b));
      }
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(9)) SetFrame(7);
}

// 741: one homing striker, then the computer waits before its next card
// move; the pose holds through frames 5 and 6 five more times.
void FighterVoska::UpdateHomingCard() {
  if (AtFrameStart(0)) StartCard();
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(5)) {
    const int32_t up = RandomSynced(0, 10);
    const int32_t back = RandomSynced(0, 10);
    SpawnProjectileAt(kHomingStriker, static_cast<float>(16 - back), static_cast<float>(133 + up));
    cpuCardDelay = static_cast<int16_t>(360 - 60 * Difficulty());
  }
  if (AtEvent(7) && actionCounter < 5) {
    ++actionCounter;
    SetFrame(5);
  }
}
