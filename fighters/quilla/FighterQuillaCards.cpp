#include <algorithm>

#include "engine/GameState.h"
#include "fighters/quilla/FighterQuilla.h"

namespace {

constexpr int kSoundGlow = 21;
constexpr int kSoundStreamShot = 12;
constexpr int kSoundBarrage = 13;
constexpr int kSoundTremor = 14;
constexpr int kSoundRing = 17;
constexpr int kSoundFamiliars = 18;
constexpr int kSoundPushWave = 9;
constexpr int kSoundVolley = 24;
constexpr int16_t kEffectCardFlash = 115;
constexpr int16_t kEffectCardFlashWide = 116;
constexpr int16_t kEffectSpark = 62;

constexpr int16_t kStreamSpread = 20;
constexpr int16_t kStreamNarrowest = 10;
constexpr int16_t kStreamWidest = 40;

// Every card object that acts through the opponent's freeze goes on layer 1
// unless said.
Projectile* SpawnUnfrozen(Fighter& f, int16_t action, float dx, float dy, int8_t layer = 1) {
  return f.SpawnProjectileUnfrozen(action, f.x + static_cast<float>(f.facing) * dx, f.y + dy, f.facing, layer, false,
                                   true);
}

}  // namespace

void FighterQuilla::StartCard() {
  actionCounter = 0;
  StartConnected();
}

// 700: a glow before her, then a striker that charges above her and falls
// on the opponent.
void FighterQuilla::UpdateStrikerCard() {
  if (AtFrameStart(0)) StartCard();
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) OpenCard(kEffectCardFlash, -33.0f, 170.0f);
  if (AtEvent(4)) {
    SpawnUnfrozen(*this, 800, 66.0f, 67.0f);
    PlaySound(kSoundGlow);
  }
  if (AtEvent(5)) {
    SpawnUnfrozen(*this, 801, -72.0f, 273.0f);
    SpendSpirit(250);
  }
}

void FighterQuilla::FireStreamShot() {
  // Forward narrows the spread, back widens it.
  const int32_t toward = facing * stickX;
  if (toward > 0) actionCounter2 = static_cast<int16_t>(actionCounter2 - 1);
  if (toward < 0) actionCounter2 = static_cast<int16_t>(actionCounter2 + 1);
  actionCounter2 = std::clamp(actionCounter2, kStreamNarrowest, kStreamWidest);
  SetSpawnF(0, static_cast<float>(RandomSynced(0, 2 * actionCounter2) - actionCounter2));
  PlaySound(kSoundStreamShot);
  SpawnProjectileAt(803, 70.0f, 110.0f);
  SpendSpirit(10);
}

// 701: 25 shots, one as frame 7 comes and one at each of twelve returns
// from frame 8 to 6.
void FighterQuilla::UpdateStreamCard() {
  if (AtFrameStart(0)) {
    StartCard();
    actionCounter2 = kStreamSpread;
  }
  if (Step()) {
    SetAction(y > 0.0f ? 9 : ACTION_STAND);
    return;
  }
  if (AtEvent(3)) OpenCard(kEffectCardFlash, 30.0f, 177.0f);
  if (AtEvent(7)) FireStreamShot();
  if (AtEvent(8) && actionCounter <= 11) {
    ++actionCounter;
    FireStreamShot();
    SetFrame(6);
  }
}

// 702: she rises slowly with three circling objects about her, frames 7 and
// 8 over and over until she lands on 9.
void FighterQuilla::UpdateBarrageCard() {
  if (AtFrameStart(0)) {
    StartCard();
    hitsLeft = 99;
  }
  if ((frameIndex == 7 || frameIndex == 8) && GravityStep()) {
    y = 0.0f;
    StopMotion();
    SetFrame(9);
    return;
  }
  if (AtFrameStart(7)) PlaySound(kSoundBarrage);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(4)) OpenCard(kEffectCardFlash, -62.0f, 107.0f);
  if (AtEvent(7)) {
    speedX = 2.0f;
    speedY = 3.5f;
    gravity = 0.05f;
    SpendSpirit(250);
    SpawnProjectileAt(841, 0.0f, 80.0f, 0);
    for (int i = 0; i < 3; ++i) {
      SetSpawnF(0, static_cast<float>(i));
      SpawnProjectileAt(840, 0.0f, 100.0f);
    }
  }
  if (AtEvent(9)) {
    hitResult = HIT_NONE;
    SetFrame(7);
  }
}

// 703: the ground shakes while her spirit drains, down to 1 and never
// broken; the column grows and blasts meanwhile.
void FighterQuilla::UpdateTremorCard() {
  if (AtFrameStart(0)) {
    StartCard();
    actionCounter2 = 0;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (frameIndex == 7 || frameIndex == 8) {
    ShakeCamera(10.0f);
    SpendSpirit(static_cast<int16_t>(spirit > 5 ? 5 : spirit - 1));
  }
  if (AtEvent(6)) {
    OpenCard(kEffectCardFlashWide, 20.0f, 240.0f);
    PlaySound(kSoundTremor);
    SpawnUnfrozen(*this, 849, 20.0f, 240.0f);
  }
  if (AtEvent(9) && spirit > 5) SetFrame(7);
  if (AtEvent(11) && actionCounter < 10) {
    ++actionCounter;
    SetFrame(9);
  }
}

// 704: a ring on the ground and a ring of columns turning about her; her
// own speeds serve as the ring's offset and are cleared again.
void FighterQuilla::UpdateRingCard() {
  if (AtFrameStart(0)) {
    StartCard();
    actionCounter2 = actionCounter3 = 0;
    OpenCard(kEffectCardFlashWide, 12.0f, 100.0f);
    SpawnUnfrozen(*this, 842, 0.0f, 0.0f, 0);
  }
  actionCounter2 = static_cast<int16_t>(actionCounter2 - 1);
  if (AtFrameStart(3)) SpawnProjectileAt(858, 0.0f, 0.0f, 0);
  if (frameIndex >= 3 && frameIndex <= 6 && actionCounter2 < 1) {
    SpendSpirit(5);
    SetVelocityFromAngle(actionCounter3, 220.0f);
    actionCounter3 = static_cast<int16_t>(actionCounter3 + 10);
    if (actionCounter3 >= 180) actionCounter3 = 0;
    // Stage offsets, not turned by her facing; heights from the ground. The
    // far half of the ring goes behind her.
    const int8_t layer = speedY < 0.0f ? 1 : 0;
    for (const float side : {1.0f, -1.0f}) {
      for (const int16_t column : {843, 860})
        SpawnProjectile(column, x + side * speedX, side * speedY * 0.13f, facing, layer);
    }
    actionCounter2 = 2;
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(3)) PlaySound(kSoundRing);
  if (AtEvent(7) && actionCounter < 7) {
    ++actionCounter;
    SetFrame(3);
  }
  speedX = speedY = 0.0f;
}

// 705: five familiars that circle above her.
void FighterQuilla::UpdateFamiliarCard() {
  if (AtFrameStart(0)) {
    StartCard();
    actionCounter2 = 0;
  }
  if (AtFrameStart(1)) OpenCard(kEffectCardFlashWide, 12.0f, 100.0f);
  if (AtFrameStart(3)) {
    SpendSpirit(250);
    PlaySound(kSoundFamiliars);
    for (int i = 0; i < 5; ++i) {
      SetSpawnF(0, static_cast<float>(i));
      SpawnUnfrozen(*this, static_cast<int16_t>(844 + i), 0.0f, 0.0f);
    }
  }
  if (Step()) SetAction(ACTION_STAND);
}

// 720 and 721: random hops forward and back.
void FighterQuilla::UpdateStoryHop() {
  if (frameIndex == 0 && dashMomentum == 0) StopMotion();
  if (y > 0.0f && GravityStep()) {
    LandTo10();
    return;
  }
  if (Step()) {
    SetAction(10);
    return;
  }
  if (AtEvent(2)) {
    const auto run = static_cast<float>(RandomSynced(0, 4) + 8);
    speedX = action == 721 ? -run : run;
    speedY = static_cast<float>(RandomSynced(0, 5) + 9);
    gravity = 0.3f;
  }
  if (AtEvent(8)) SetFrame(6);
}

// 731: card 700's striker, aimed a little differently every time.
void FighterQuilla::UpdateStoryStriker() {
  if (AtFrameStart(0)) {
    actionCounter = static_cast<int16_t>(RandomSynced(0, 36));
    StartConnected();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60) - Difficulty() * 30 + 180);
    return;
  }
  if (AtEvent(4)) PlaySound(kSoundGlow);
  if (AtEvent(5)) {
    SetSpawnF(0, static_cast<float>(actionCounter + 18));
    SetSpawnF(1, -20.0f);
    SpawnUnfrozen(*this, 900, -72.0f, 273.0f);
  }
}

// 741: a hop back, hanging in the air while a volley of weavers goes out.
void FighterQuilla::UpdateStoryVolley() {
  if (AtFrameStart(0)) {
    StopMotion();
    actionCounter = actionCounter2 = actionCounter3 = actionCounter4 = 0;
  }
  if (y > 0.0f && (frameIndex < 4 || frameIndex > 11) && GravityStep()) {
    SetFrame(16);
    y = 0.0f;
    StopMotion();
    return;
  }
  if (frameIndex >= 8 && frameIndex <= 10 && actionCounter3 < 2 * Difficulty() + 3) {
    actionCounter4 = static_cast<int16_t>(actionCounter4 - 1);
    if (actionCounter4 < 1) {
      SpawnProjectileAt(913, 77.0f, 118.0f);
      PlaySound(kSoundVolley);
      actionCounter4 = 15;
      actionCounter3 = static_cast<int16_t>(actionCounter3 + 1);
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(60, 90) - Difficulty() * 20);
    return;
  }
  if (AtEvent(2)) {
    speedX = -4.0f;
    speedY = 12.0f;
    gravity = 0.3f;
  }
  if (AtEvent(4)) {
    speedX *= 0.2f;
    speedY *= 0.2f;
  }
  if (AtEvent(12) && actionCounter2 < 5) {
    ++actionCounter2;
    SetFrame(8);
  }
  if (AtEvent(16)) SetFrame(14);
}

// 742: card 701's stream for the story computer, 17 shots, with a spark over
// her shoulder while it gathers.
void FighterQuilla::UpdateStoryStream() {
  if (AtFrameStart(0)) {
    StartCard();
    actionCounter2 = 20;
  }
  if (frameIndex <= 3 && tick < 25) {
    actionCounter2 = static_cast<int16_t>(actionCounter2 + 1);
    if (actionCounter2 > 3) {
      SpawnEffect(kEffectSpark, x - 28.0f * static_cast<float>(facing), y + 180.0f, 1, 1);
      actionCounter2 = 0;
    }
  }
  if (Step()) {
    SetAction(y > 0.0f ? 9 : ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(60, 90) - Difficulty() * 30);
    return;
  }
  const auto shoot = [&](int32_t spread) {
    SetSpawnF(0, static_cast<float>(RandomSynced(0, 2 * spread) - spread));
    PlaySound(kSoundStreamShot);
    SpawnProjectileAt(912, 70.0f, 110.0f);
  };
  if (AtEvent(7)) shoot(20);
  if (AtEvent(8) && actionCounter <= 7) {
    ++actionCounter;
    shoot(10);
    SetFrame(6);
  }
}

// 751: the push wave of the story computer: she drifts up pushing the
// opponent away while objects come in from behind her view.
void FighterQuilla::UpdateStoryWave() {
  if (AtFrameStart(0)) {
    StartFromStandstill(10);
    actionCounter = actionCounter2 = actionCounter3 = 0;
  }
  if (y > 0.0f && frameIndex > 19 && GravityStep()) {
    StopMotion();
    SetFrame(24);
    y = 0.0f;
    return;
  }
  if (frameIndex >= 6 && frameIndex <= 19) {
    PushOpponentAway(static_cast<float>(actionCounter) * 0.1f);
    actionCounter = static_cast<int16_t>(std::max(actionCounter - 2, 40));
    actionCounter3 = static_cast<int16_t>(actionCounter3 - 1);
    if (actionCounter3 < 1) {
      const bool right = facing == 1;
      const float edge = right ? viewLeft - 100.0f : viewRight + 100.0f;
      SpawnProjectile(907, edge, static_cast<float>(RandomSynced(0, 280)), facing, 1);
      actionCounter3 = static_cast<int16_t>(35 - Difficulty() * 8);
    }
    SpawnStreak();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(180 - Difficulty() * 30);
    return;
  }
  if (AtEvent(5)) actionCounter = 100;
  if (AtEvent(6)) {
    PlaySound(kSoundPushWave);
    speedX = static_cast<float>(RandomSynced(0, 4) - 2);
    speedY = 1.5f;
    gravity = 0.2f;
  }
  if (tick == 0) hitResult = HIT_NONE;
  if (AtEvent(20) && actionCounter2 < 10) {
    ++actionCounter2;
    SetFrame(13);
  }
  if (AtEvent(24)) SetFrame(22);
}

// 796: the story computer's declaration, rising from a knock-out; a card of
// behaviour 1 sends the edge spawner out as it ends.
void FighterQuilla::UpdateStoryDeclaration() {
  UpdateCardDeclaration();
  if (action == 796) return;
  if (roundsLeft >= 0 && roundsLeft < kStoryCardEntries && cardBehaviour[roundsLeft] == 1)
    SpawnProjectile(915, -200.0f, -200.0f, 1, 1);
}
