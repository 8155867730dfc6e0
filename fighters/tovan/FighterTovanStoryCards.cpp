// The story computer's cards: the moves its card codes start, paced by
// cpuCardDelay and stronger with the difficulty, and the declarations it rises
// into from a knock-out.
#include "battle/fighter/ActionRows.h"
#include "engine/GameState.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

constexpr int kSoundShot = 0;
constexpr int kSoundOrb = 6;
constexpr int kSoundWave = 7;
constexpr int kSoundHeavyOrb = 8;
constexpr int kSoundTeleport = 2;
constexpr int kSoundBall = 12;

constexpr int16_t kVolleyShot = 913;
constexpr int16_t kTimedOrb = 900;  // 900, 901, 902 in turn
constexpr int16_t kFloatingRing = 950;
constexpr int16_t kWave = 910;
constexpr int16_t kBall = 916;
constexpr int16_t kHeavyOrb = 917;
constexpr int16_t kGiantOrb = 918;
constexpr int16_t kSatellite = 919;
constexpr int16_t kSwingingOrbit = 931;
constexpr int16_t kSteadyOrbit = 932;
constexpr int16_t kFinalShot = 929;
constexpr int16_t kFinalHeavyShot = 930;

// The volleys of shots 913: one at the first two frames, and on the third,
// while the difficulty allows more, one more and back to the first, so each
// repeat adds two.
struct StoryVolley {
  int16_t action;
  bool air;  // falls with its gravity and lands into 10; the last frame holds
  int8_t first, second, third;
  float dx, dy;
  float direction;  // of the first shot, then `turn` more each
  float turn;
};

constexpr StoryVolley kStoryVolleys[] = {
    {720, false, 8, 9, 10, 114.0f, 96.0f, 0.0f, 5.0f},
    {721, false, 8, 9, 10, 90.0f, 158.0f, 30.0f, 5.0f},
    {722, true, 4, 5, 6, 83.0f, 117.0f, 0.0f, -6.0f},
    {723, true, 4, 5, 6, 67.0f, 75.0f, -30.0f, -9.0f},
};
constexpr int16_t kVolleyAirHold = 9;

int16_t DelayOf(int value) { return static_cast<int16_t>(value); }

}  // namespace

void FighterTovan::UpdateStoryVolley() {
  const StoryVolley* row = FindActionRow(kStoryVolleys, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    // In the air it keeps its course.
    StartConnected(row->air ? 1.0f : 0.0f);
    actionCounter = 0;
  }
  if (row->air) {
    speedY -= gravity;
    if (y + speedY <= 0.0f) {
      SetAction(10);
      y = gravity = speedY = 0.0f;
      return;
    }
  }
  if (Step()) {
    if (!row->air) {
      SetAction(ACTION_STAND);
      return;
    }
    SetFrame(kVolleyAirHold);
  }
  auto shot = [&] {
    FireShot(kVolleyShot, row->dx, row->dy, row->direction + row->turn * static_cast<float>(actionCounter), 0.0f);
    PlaySound(kSoundShot);
    ++actionCounter;
  };
  if (AtEvent(row->first) || AtEvent(row->second)) shot();
  if (AtEvent(row->third) && actionCounter < 3 * Difficulty() + 1) {
    shot();
    SetFrame(row->first);
  }
}

// 731: seeking orbs from the raised hands, three more per difficulty step,
// while the fighter hangs (or stands) and then drops.
void FighterTovan::UpdateStoryOrbs() {
  if (AtFrameStart(0)) {
    actionCounter = actionCounter2 = 0;
    StartConnected(y > 0.0f ? 0.2f : 0.0f);
  }
  if (y > 0.0f) {
    if (frameIndex >= 12) {
      if (GravityStep() && frameIndex < 16) {
        y = 0.0f;
        StopMotion();
        SetFrame(16);
        return;
      }
    } else {
      speedY -= 0.01f;
      if (y + speedY <= 0.0f) speedX = 0.0f;
    }
  }
  if (AtFrameStart(10) && actionCounter < 3 * Difficulty() + 4) {
    PlaySound(kSoundOrb);
    SetSpawnF(0, static_cast<float>(RandomSynced(0, 359)));
    SpawnProjectileAt(static_cast<int16_t>(kTimedOrb + actionCounter2), 18.0f, 120.0f);
    // A second draw that no orb reads; replays count on it all the same.
    SetSpawnF(0, static_cast<float>(RandomSynced(0, 359)));
    actionCounter2 = static_cast<int16_t>(actionCounter2 < 2 ? actionCounter2 + 1 : 0);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = DelayOf(300 - 20 * Difficulty());
    return;
  }
  if (AtEvent(4)) SpawnProjectileUnfrozen(kFloatingRing, x, y + 200.0f, facing, 1, false, true);
  if (AtEvent(12) && actionCounter < 30) {
    ++actionCounter;
    SetFrame(10);
  }
  if (AtEvent(15) && y == 0.0f) {
    SetAction(10);
    return;
  }
  if (AtEvent(16)) SetFrame(14);
}

// 735 and 736: a random hop forward or back, to come down into 10.
void FighterTovan::UpdateStoryHop() {
  const bool back = action == 736;
  if (AtFrameStart(0)) {
    StartConnected();
  }
  if (y > 0.0f && GravityStep()) {
    LandTo10();
    return;
  }
  if (Step()) SetFrame(back ? 8 : 10);
  if (AtEvent(2)) {
    if (back) {
      speedX = static_cast<float>(-RandomSynced(0, 3) - 6);
      speedY = static_cast<float>(RandomSynced(0, 3) + 10);
    } else {
      speedX = static_cast<float>(6 + RandomSynced(0, 3));
      speedY = static_cast<float>(10 + RandomSynced(0, 4));
    }
    gravity = 0.3f;
  }
}

// 741: the ground wave that splits in two.
void FighterTovan::UpdateStoryWave() {
  if (AtFrameStart(0)) {
    actionCounter = actionCounter2 = 0;
    StartConnected();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = DelayOf(240 - 30 * Difficulty());
    return;
  }
  if (AtEvent(8)) {
    SpawnProjectileAt(kWave, 0.0f, 0.0f);
    PlaySound(kSoundWave);
    cpuCardDelay = 180;
  }
  if (AtEvent(12) && actionCounter < 1) {
    ++actionCounter;
    SetFrame(10);
  }
  if (AtEvent(14) && actionCounter2 < 1) {
    ++actionCounter2;
    SetFrame(12);
  }
}

// 751: vanishes, comes back at random high above the stage facing the
// opponent, and throws bouncing balls on the way down. The throwing frames
// repeat up to six throws, whatever the difficulty lets it throw.
void FighterTovan::UpdateStoryBall() {
  if (AtFrameStart(0)) {
    StartFromStandstill();
    actionCounter = 0;
  }
  VanishAndReturn(1, 3);
  if (y > 0.0f && frameIndex < 14) {
    speedY -= 0.2f;
    if (y + speedY < 0.0f) {
      y = speedX = speedY = 0.0f;
      SetFrame(14);
      return;
    }
  }
  if ((AtFrameStart(7) || AtFrameStart(8)) && actionCounter < 2 * Difficulty() + 3) {
    ++actionCounter;
    PlaySound(kSoundBall);
    SetSpawnF(0, static_cast<float>(actionCounter));
    SpawnProjectileAt(kBall, 80.0f, 120.0f);
    cpuCardDelay = 120;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = DelayOf(RandomSynced(0, 60) - 40 * Difficulty() + 120);
    return;
  }
  if (AtEvent(3)) {
    x = (opponent->x + 1000.0f) - static_cast<float>(RandomSynced(0, 2000));
    y = 200.0f;
    speedX = static_cast<float>(3 - RandomSynced(0, 6));
    speedY = 6.0f;
    PlaySound(kSoundTeleport);
    facing = x > opponent->x ? -1 : 1;
  }
  if (AtEvent(9) && actionCounter < 6) SetFrame(7);
  if (AtEvent(14)) SetFrame(12);
}

// 761: one slow heavy orb, far larger from the third difficulty on.
void FighterTovan::UpdateStoryHeavyOrb() {
  if (AtFrameStart(0)) {
    StartConnected();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = DelayOf(240 - 20 * Difficulty());
    return;
  }
  if (AtEvent(7)) {
    SpawnProjectileAt(Difficulty() < 2 ? kHeavyOrb : kGiantOrb, 228.0f, 93.0f);
    PlaySound(kSoundHeavyOrb);
  }
}

void FighterTovan::SpawnSatellites() { SpawnRing(kSatellite, Difficulty() < 2 ? 6 : 8, x, y + 100.0f); }

// 771: up from a knock-out, a jump to the middle of the stage, and the final
// card declared high in the air while the satellites spread out.
void FighterTovan::UpdateFinalCardRise() {
  if (AtFrameStart(0)) {
    actionCounter = 0;
    StartConnected();
  }
  pushOpponent = 0.0f;
  opponent->pushOpponent = 0.0f;
  if (frameIndex < 15) {
    if (y > 0.0f) speedY -= gravity;
  } else {
    orbitRadius = static_cast<int16_t>(orbitRadius + 5);
  }
  if (Step()) {
    if (actionCounter > 7) {
      SetAction(772);
      return;
    }
    ++actionCounter;
    SetFrame(15);
    upright = 1;
    return;
  }
  if (AtEvent(3)) {
    speedX = (640.0f - x) / 30.0f * static_cast<float>(facing);
    speedY = 12.0f;
    gravity = 0.5f;
    pushOpponent = 0.0f;
    opponent->pushOpponent = 0.0f;
  }
  if (AtEvent(13)) StopMotion();
  if (AtEvent(15)) {
    StartCutIn(0);
    StartCardTimer();
    PlaySystemSound(SYSTEM_SOUND_CARD);
    cpuCardDelay = 0;
    SetSpawnF(1, 0.0f);
    SpawnProjectile(kSteadyOrbit, x, y + 100.0f, 1, 1);
    SpawnSatellites();
  }
}

// 772: the final card's attack, until a hit reaction ends it. It stands a
// knocked-down opponent up at once, and lets loose a ring of thirty shots
// (sixty from the third difficulty) sooner the lower its own life.
void FighterTovan::UpdateFinalCard() {
  if (AtFrameStart(0)) {
    StartConnected();
    actionCounter = 0;
  }
  Fighter& other = *opponent;
  if (other.health > 0 && other.action == 99 && other.frameIndex == 2 && other.roundsLeft > 0) {
    other.SetAction(95);
    other.upright = 1;
    return;
  }
  ++actionCounter;
  const int threshold = 300 - (kFullHealth - 2 * health) / 100 - 30 * Difficulty();
  if (actionCounter > threshold) {
    const float ringY = y + 100.0f;
    SetSpawnF(1, 60.0f);
    SpawnRing(kFinalShot, 30, x, ringY);
    if (Difficulty() >= 2) {
      SetSpawnF(1, 100.0f);
      SpawnRing(kFinalHeavyShot, 30, x, ringY);
    }
    actionCounter = 0;
  }
  pushOpponent = 0.0f;
  other.pushOpponent = 0.0f;
  if (Step()) SetFrame(1);
}

// 796: the shared declaration; a satellite card brings its orbit and ring
// as the declaration ends.
void FighterTovan::UpdateStoryDeclaration() {
  UpdateCardDeclaration();
  if (action != ACTION_STAND) return;
  const bool satellites = roundsLeft >= 0 && roundsLeft < kStoryCardEntries && cardBehaviour[roundsLeft] == 4;
  if (!satellites) return;
  orbitRadius = 0;
  cpuCardDelay = 0;
  SetSpawnF(1, 0.0f);
  SpawnProjectile(kSwingingOrbit, x, y + 100.0f, 1, 1);
  SpawnSatellites();
}
