#include "battle/fighter/ActionRows.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

constexpr int16_t kEffectTakeOff = 60;
constexpr int16_t kCardAura = 820;
constexpr uint32_t kRed = 0xFF0000;

// The ground bursts 700 and 705: she rises slowly, her pillar and its glow
// bursting from the floor under her, then falls back. The pillar's height is
// from the ground, not from her.
struct BurstRow {
  int16_t action;
  int16_t flash;
  float riseSlowing;
  float shake;
  int16_t pillar;
  float pillarDx, pillarY;
  int16_t glow;
  int sound;
  int16_t firstLoops, secondLoops;
};
constexpr BurstRow kBursts[] = {
    {700, 115, 0.45f, 2.0f, 806, 0.0f, 0.0f, 827, 8, 7, 9},
    {705, 116, 0.35f, 5.0f, 810, 40.0f, 10.0f, 832, 12, 12, 14},
};

// The forward shots 703 and 708: the aura that keeps running through the
// freeze, then the shot and its companion from her hand.
struct CardShotRow {
  int16_t action;
  int16_t flash;
  int openingSound;
  int16_t shot, companion;
  int16_t spirit;
  bool paysFirst;  // the spirit before the shots, else after
  int shotSound;
};
constexpr CardShotRow kCardShots[] = {
    {703, 115, 9, 808, 828, 500, false, 10},
    {708, 116, 13, 811, 829, 750, true, 14},
};

// The ring rushes: the player's 704 and 709 open their card on entering 1
// and pay spirit as they leave; the story computer's 734 does neither and
// trails red. Each flies from entering 7, its rings spun off from its
// frames 7 on, the rush frames repeating a few times.
struct RingRushRow {
  int16_t action;
  bool card;
  int16_t flash;
  int16_t airFirst;
  int16_t ringsUntil;
  int16_t loopAt, loopTo, loops;
  int16_t ring;
  int16_t companion;  // 0: none
  float kickX, kickY;
  int sound;
};
constexpr RingRushRow kRingRushes[] = {
    {704, true, 115, 16, 14, 15, 11, 3, 809, 0, 20.0f, 9.0f, 11},
    {709, true, 116, 16, 14, 15, 11, 5, 814, 836, 25.0f, 10.5f, 15},
    {734, false, 0, 15, 15, 16, 12, 3, 809, 0, 20.0f, 9.0f, 11},
};

}  // namespace

void FighterCaspen::UpdateGroundBurst() {
  const BurstRow* row = FindActionRow(kBursts, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
    OpenCard(row->flash, 0.0f, 100.0f);
  }
  if (frameIndex >= 4 && frameIndex <= 10) {
    speedY -= row->riseSlowing;
    if (speedY < 0.0f) speedY = 0.0f;
  }
  if (frameIndex >= 11 && frameIndex <= 13 && GravityStep()) {
    SetFrame(14);
    return;
  }
  // Each pass back through frame 5 shakes the camera again.
  if (AtFrameStart(5)) ShakeCamera(row->shake);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(4)) {
    speedY = 15.0f;
    gravity = 0.85f;
  }
  if (AtEvent(5)) {
    SpawnProjectile(row->pillar, x + facing * row->pillarDx, row->pillarY, facing, 1);
    SpawnProjectile(row->glow, x, 0.0f, facing, 1);
    SpendSpirit(500);
    PlaySound(row->sound);
  }
  if (AtEvent(8) && moveCounter < row->firstLoops) {
    SetFrame(5);
    ++moveCounter;
  }
  if (AtEvent(11) && moveCounter < row->secondLoops) {
    SetFrame(8);
    ++moveCounter;
  }
  // Frames 12 and 13 repeat until the landing.
  if (AtEvent(14)) SetFrame(12);
}

void FighterCaspen::UpdateCardShot() {
  const CardShotRow* row = FindActionRow(kCardShots, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
    OpenCard(row->flash, -20.0f, 180.0f);
    PlaySound(row->openingSound);
    SpawnProjectileUnfrozen(kCardAura, x, y, facing, 1, false, true);
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(12)) {
    if (row->paysFirst) SpendSpirit(row->spirit);
    SpawnProjectileAt(row->shot, 65.0f, 140.0f);
    SpawnProjectileAt(row->companion, 65.0f, 140.0f);
    if (!row->paysFirst) SpendSpirit(row->spirit);
    PlaySound(row->shotSound);
  }
}

void FighterCaspen::UpdateRingRush() {
  const RingRushRow* row = FindActionRow(kRingRushes, action);
  if (!row) return RunDefaultAction();
  if (!row->card) StoryTrail(kRed);
  if (AtFrameStart(0)) {
    StartFromStandstill(99);
    moveCounter = 0;
  }
  if (frameIndex >= row->airFirst && frameIndex <= 24 && y > 0.0f) {
    speedX -= 0.8f;
    speedY -= gravity;
    if (speedX < 3.0f) speedX = 3.0f;
    if (y + speedY <= 0.0f) {
      SetFrame(25);
      y = 0.0f;
      StopMotion();
      return;
    }
  }
  if (Step()) {
    if (row->card) SetAction(ACTION_STAND);
    else EndWithDelay(100, 180, 30);
    return;
  }
  // Every new frame opens the hit window again.
  if (tick == 0) hitResult = HIT_NONE;
  if (row->card && AtEvent(1)) OpenCard(row->flash, -46.0f, 75.0f);
  if (AtEvent(7)) {
    SpawnEffect(kEffectTakeOff, x, y, facing, 1);
    if (row->companion != 0) SpawnProjectileAt(row->companion, 55.0f, 86.0f);
    PlaySound(row->sound);
    speedY = row->kickY;
    speedX = row->kickX;
    gravity = 0.8f;
    if (row->card) SpendSpirit(500);
  }
  if (frameIndex >= 7 && frameIndex <= row->ringsUntil) SpawnProjectileAt(row->ring, 62.0f, 83.0f);
  if (AtEvent(row->loopAt) && moveCounter < row->loops) {
    SetFrame(row->loopTo);
    ++moveCounter;
    return;
  }
  // Frames 23 and 24 repeat until the landing.
  if (AtEvent(25)) SetFrame(23);
}
