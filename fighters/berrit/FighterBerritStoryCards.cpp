// The cards berrit plays as the story computer: dashing strikes, placed
// blasts by difficulty and the card dashes. They cost nothing, freeze nobody
// and set the pause before the computer's next card move.
#include <cmath>

#include "battle/Saturate.h"
#include "engine/GameState.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

constexpr int16_t kStrikeEffect = 128;
constexpr int16_t kLaunchEffect = 127;

// A jump into the air loop's landing frame once the strike comes down; true
// when it landed.
bool LandsOnFrame(FighterBerrit& f, float gravity, int16_t landing) {
  if (f.y <= 0.0f || f.frameIndex >= landing) return false;
  f.speedY -= gravity;
  if (f.y + f.speedY > 0.0f) return false;
  f.speedX = f.speedY = f.y = 0.0f;
  f.SetFrame(landing);
  return true;
}

void ResetCounters(FighterBerrit& f) { f.actionCounter = f.actionCounter2 = f.actionCounter3 = 0; }

}  // namespace

void FighterBerrit::SparkTrail(float dx, float dy) {
  if (++actionCounter2 <= 4) return;
  SpawnEffectAt(62, dx, dy, 1, 1);
  actionCounter2 = 0;
}

void FighterBerrit::UpdateStoryStrike() {
  if (AtFrameStart(0)) {
    ArmHits();
    ResetCounters(*this);
    StopMotion();
  }
  // Already close, it skips the approach.
  if (frameIndex >= 2 && frameIndex <= 9 && opponent && std::fabs(opponent->x - x) < 320.0f) {
    SetFrame(10);
    return;
  }
  if (frameIndex >= 16) DecelerateForward(0.25f);
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(30, 60));
    return;
  }
  if (AtEvent(2)) speedX = 12.5f;
  if (AtEvent(10) && actionCounter < 1) {
    ++actionCounter;
    SetFrame(2);
  }
  if (AtEvent(15)) {
    SpawnEffectAt(kStrikeEffect, 100.0f, 0.0f);
    SpawnProjectileAt(822, 0.0f, 0.0f);
    PlaySound(2);
  }
  if (AtEvent(16)) speedX = 17.5f;
}

bool FighterBerrit::SetsOffAtFrame2() {
  if (AtFrameStart(0)) {
    ResetCounters(*this);
    StopMotion();
  }
  if (!AtFrameStart(2)) return false;
  ArmHits();
  speedX = 10.0f;
  speedY = 0.0f;
  return true;
}

void FighterBerrit::UpdateStoryLeap() {
  if (SetsOffAtFrame2()) {
    SpawnProjectileAt(827, 0.0f, 0.0f);
    PlaySound(1);
  }
  if (AtFrameStart(13)) {
    SpawnProjectileAt(824, 0.0f, 0.0f);
    PlaySound(1);
  }
  DecelerateForward(0.5f);
  if (LandsOnFrame(*this, 0.65f, 24)) return;
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 30));
    return;
  }
  // The first pass goes back for a second throw before it reaches 13's.
  if (AtEvent(13) && actionCounter < 1) {
    ++actionCounter;
    SetFrame(2);
  }
  if (AtEvent(15)) {
    speedX = 12.5f;
    speedY = 15.0f;
    ArmHits();
  }
  if (AtEvent(24)) SetFrame(22);
}

void FighterBerrit::UpdateStoryRise() {
  SetsOffAtFrame2();
  if (LandsOnFrame(*this, 0.8f, 26)) return;
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60));
    return;
  }
  if (AtEvent(3)) {
    SpawnEffectAt(kLaunchEffect, 0.0f, 0.0f);
    speedX = 10.5f + static_cast<float>(RandomSynced(0, 6));
    speedY = 16.0f;
    ArmHits();
  }
  if (AtEvent(18)) {
    SpawnProjectileAt(821, 0.0f, 0.0f);
    PlaySound(4);
  }
  if (AtEvent(26)) SetFrame(24);
}

void FighterBerrit::UpdateStoryBlast() {
  if (AtFrameStart(0)) {
    actionCounter = 0;
    ArmHits(99);
    StopMotion();
  }
  if (frameIndex == 3 && tick < 30) SparkTrail(-65.0f, 90.0f);
  if (Step()) {
    SetAction(ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(RandomSynced(0, 60) - Difficulty() + 60);
    return;
  }
  // One hit a frame, of the 99 it may deal.
  if (tick == 0) hitResult = HIT_NONE;
  if (AtEvent(2)) {
    PlaySystemSound(SYSTEM_SOUND_CARD);
    actionCounter = SaturateInt16(x);
    actionCounter2 = SaturateInt16(y);
  }
  if (AtEvent(9)) {
    SpawnProjectileUnfrozen(action <= 744 ? 907 : 908, x, y, facing, 1, false, true);
    PlaySound(7);
  }
  if (AtEvent(11)) {
    ShakeCamera(10.0f);
    SpawnEffectAt(kLaunchEffect, 0.0f, 0.0f);
  }
}

void FighterBerrit::SquashForDash() {
  if (frameIndex == 7) {
    renderBlock.scaleX += 0.2f;
    renderBlock.scaleY -= 0.19f;
  }
  if (frameIndex == 9) {
    renderBlock.scaleX -= 0.2f;
    renderBlock.scaleY += 0.19f;
  }
}

void FighterBerrit::UpdateStoryDash() {
  const bool final = action == 760;
  const int difficulty = Difficulty();
  if (AtFrameStart(0)) {
    ResetCounters(*this);
    ArmHits();
    StopMotion();
  }
  if (frameIndex <= 5 && (!final || tick < 10)) SparkTrail(-40.0f, 35.0f);
  if (frameIndex >= (final ? 14 : 11)) DecelerateForward(1.0f);
  SquashForDash();
  if (frameIndex == 9) speedX = 2.0f;
  if (AtFrameStart(8)) {
    PlaySound(13);
    if (final) SpawnProjectile(915, x, 0.0f, facing, 1);
    else SpawnProjectileAt(909, 0.0f, 100.0f);
  }
  // The rays scatter about the fighter on the stage, whichever way it faces.
  if (final && frameIndex >= 7 && frameIndex <= 12)
    SpawnProjectile(914, x + 100.0f - static_cast<float>(RandomSynced(0, 200)), y + 80.0f, facing, 1);
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(7)) {
    PlaySound(10);
    WindUpDash();
  }
  if (AtEvent(8)) {
    if (!final) cpuCardDelay = static_cast<int16_t>(30 * difficulty + 240);
    LaunchDash(final ? 25.0f + static_cast<float>(RandomSynced(0, 60)) : 20.0f);
  }
  if (AtEvent(final ? 13 : 10)) renderBlock.scaleX = renderBlock.scaleY = 1.0f;
  // The final card turns round and dashes again, once more each difficulty.
  if (final && AtEvent(static_cast<int16_t>(13 - difficulty)) && actionCounter3 < difficulty + 1) {
    ++actionCounter3;
    SetFrame(7);
    PlaySound(10);
    WindUpDash();
    facing = static_cast<int8_t>(-facing);
  }
  if (AtEvent(final ? 14 : 11)) speedX = 15.0f;
}
