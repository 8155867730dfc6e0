/*
 * Implements the fallback path of action dispatch and the small motion and attack helpers that
 * class tables build on. RunSharedAction searches the shared rows after a class's own rows miss,
 * and then falls back to RunDefaultAction, which steps the animation and returns to standing when
 * it ends. The braking, landing and attack-start helpers act directly on speedX, speedY,
 * dashMomentum and hitResult. RunCloseAttack combines them for table-driven close attacks.
 */
#include "battle/fighter/ActionCase.h"
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"

namespace {

// The rows every class's table ends with: its own rows come first and
// override these.
constexpr ActionCase<Fighter> kSharedCases[] = {
    {0, 10, &Fighter::UpdateMovement},
    {200, 210, &Fighter::UpdateMovement},
    {594, 596, &Fighter::UpdateStockMove},
    {597, 599, &Fighter::UpdateAirStockMove},
    {795, 796, &Fighter::UpdateCardDeclaration},
    {50, 199, &Fighter::UpdateCommonReaction},
};

}  // namespace

// Style returns this when no style is set, so callers read default-constructed values instead of
// following a null pointer.
const FighterStyle kDefaultFighterStyle{};

const FighterStyle& Fighter::Style() const { return style ? *style : kDefaultFighterStyle; }

// A null argument points the field at one of three private slots, so each bound pointer is
// non-null after the call and writes through it still have somewhere to go.
void Fighter::BindActionFields(int16_t* counter, int16_t* counter2, int16_t* guardLatch) {
  boundCounter_ = counter ? counter : &unboundFields_[0];
  boundCounter2_ = counter2 ? counter2 : &unboundFields_[1];
  boundGuardLatch_ = guardLatch ? guardLatch : &unboundFields_[2];
}

// A null opponent counts as not frozen; the opponent's freeze is read from the previous tick's
// value.
bool Fighter::ActionHeld() const {
  return hitStop != 0 || (opponent && opponent->freezeTimePrevious != 0);
}

void Fighter::RunSharedAction() {
  // The shared rows are searched in order and their ranges do not overlap, so at most one row
  // matches.
  if (const ActionCase<Fighter>* row = FindActionCase<Fighter>(kSharedCases, action)) {
    (this->*row->run)();
    return;
  }
  RunDefaultAction();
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
  // Only speedY changes here, not y. Example: y 3, speedY 2, gravity 0.8 gives speedY 1.2, and 3 +
  // 1.2 = 4.2 is above 0, so it returns false.
  speedY -= gravity;
  return y + speedY <= 0.0f;
}

void Fighter::LandTo10() {
  SetAction(10);
  y = 0.0f;
  StopMotion();
}

void Fighter::LandOnFrame(int16_t n) {
  StopMotion();
  y = 0.0f;
  SetFrame(n);
}

void Fighter::DecelerateBack(float d) {
  // Only a backward speed is slowed, and it stops at zero instead of reversing: speedX -1 with d
  // 0.6 gives -0.4, and the next call gives 0.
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
  // Without dash momentum the fighter stops at once. With it, speedX moves 0.5 toward zero per
  // call, and momentum is dropped only when a step crosses zero. For example, 1.2 goes to 0.7,
  // then 0.2, then crosses and stops.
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

void Fighter::ArmHits(int16_t hits) {
  hitsLeft = hits;
  hitResult = HIT_NONE;
}

void Fighter::StartBodyAttack(int16_t hits) {
  // Dash momentum is kept so the attack can slide; otherwise the fighter is stopped before the
  // hits are armed.
  if (dashMomentum == 0) StopMotion();
  ArmHits(hits);
}

void Fighter::StartFromStandstill(int16_t hits) {
  StopMotion();
  dashMomentum = 0;
  ArmHits(hits);
}

void Fighter::StartConnected(float keepShare) {
  hitResult = HIT_LANDED;
  // A keepShare of 0 stops all motion; any other value scales both speeds, so 0.5 halves them.
  if (keepShare == 0.0f) {
    StopMotion();
  } else {
    speedX *= keepShare;
    speedY *= keepShare;
  }
}

void Fighter::BrakeMomentum(float d) {
  // Unlike the Decelerate helpers, this always subtracts, and dashMomentum is cleared only when
  // speedX would fall below zero.
  speedX -= d;
  if (speedX < 0.0f) {
    speedX = 0.0f;
    dashMomentum = 0;
  }
}

void Fighter::BrakeDashSlide(float d) {
  if (dashMomentum > 0) BrakeMomentum(d);
}

void RunCloseAttack(Fighter& f, std::span<const CloseAttackRow> rows) {
  const CloseAttackRow* row = FindActionRow(rows, f.action);
  if (!row) return f.RunDefaultAction();
  if (f.AtFrameStart(0)) f.StartBodyAttack(row->hits);
  f.BrakeDashSlide();
  // Returning on the last step skips the rearm and the sounds for that step; the exit action is
  // set before the counter is cleared.
  if (f.Step()) {
    f.SetAction(row->exit);
    if (row->clearsCounter) f.Counter() = 0;
    return;
  }
  // On the first tick of a frame below rearmBelow, hitResult is cleared so the attack may connect
  // again; rearmBelow 0 never rearms.
  if (f.tick == 0 && f.frameIndex < row->rearmBelow) f.hitResult = HIT_NONE;
  for (const CloseAttackRow::Sound& sound : row->sounds)
    if (f.AtEvent(sound.frame)) f.PlaySystemSound(sound.id);
}

Projectile* Fighter::SpawnProjectileAt(int16_t newAction, float dx, float dy, int8_t layer, int8_t spawnFacing) {
  // dx is multiplied by facing, so a positive dx is in front of the fighter; spawnFacing 0 means
  // the fighter's own facing.
  return SpawnProjectile(newAction, x + facing * dx, y + dy, spawnFacing ? spawnFacing : facing, layer);
}

void Fighter::SpawnEffectAt(int16_t id, float dx, float dy, int8_t layer, int8_t spawnFacing) {
  SpawnEffect(id, x + facing * dx, y + dy, spawnFacing ? spawnFacing : facing, layer);
}
