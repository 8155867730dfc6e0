#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"

const FighterStyle kDefaultFighterStyle{};

const FighterStyle& Fighter::Style() const { return style ? *style : kDefaultFighterStyle; }

void Fighter::BindActionFields(int16_t* counter, int16_t* counter2, int16_t* guardLatch) {
  boundCounter_ = counter ? counter : &unboundFields_[0];
  boundCounter2_ = counter2 ? counter2 : &unboundFields_[1];
  boundGuardLatch_ = guardLatch ? guardLatch : &unboundFields_[2];
}

bool Fighter::ActionHeld() const {
  return hitStop != 0 || (opponent && opponent->freezeTimePrevious != 0);
}

void Fighter::RunDefaultAction() {
  if (Step()) SetAction(ACTION_STAND);
}

bool Fighter::Step() {
  const int16_t result = AdvanceFrame();
  // A step that keeps its frame returns 0, which must not pass for the end
  // of an action without frames.
  return result != 0 && result == frameCount;
}

bool Fighter::AtEvent(int16_t n) const {
  return Style().frameWord == FrameWord::Entered ? EnteredFrame(n) : AtFrameStart(n);
}

bool Fighter::GravityStep() {
  speedY -= gravity;
  return y + speedY <= 0.0f;
}

void Fighter::LandTo10() {
  SetAction(10);
  y = 0.0f;
  StopMotion();
}

void Fighter::DecelerateBack(float d) {
  if (speedX >= 0.0f) return;
  speedX += d;
  if (speedX > 0.0f) speedX = 0.0f;
}

void Fighter::DecelerateForward(float d) {
  if (speedX <= 0.0f) return;
  speedX -= d;
  if (speedX < 0.0f) speedX = 0.0f;
}

void Fighter::SlideBrake() {
  if (!dashMomentum) {
    StopMotion();
    return;
  }
  if (speedX > 0.0f) {
    speedX -= 0.5f;
    if (speedX < 0.0f) {
      StopMotion();
      dashMomentum = 0;
    }
  }
  if (speedX < 0.0f) {
    speedX += 0.5f;
    if (speedX > 0.0f) {
      StopMotion();
      dashMomentum = 0;
    }
  }
}

Projectile* Fighter::SpawnProjectileAt(int16_t newAction, float dx, float dy, int8_t layer, int8_t spawnFacing) {
  return SpawnProjectile(newAction, x + facing * dx, y + dy, spawnFacing ? spawnFacing : facing, layer);
}

void Fighter::SpawnEffectAt(int16_t id, float dx, float dy, int8_t layer, int8_t spawnFacing) {
  SpawnEffect(id, x + facing * dx, y + dy, spawnFacing ? spawnFacing : facing, layer);
}
