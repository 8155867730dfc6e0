#pragma once
#include <cstdint>

#include "battle/objects/PatternData.h"
#include "battle/objects/SpriteObject.h"

// What hit resolution wrote about the current attack (hitResult).
enum : int32_t {
  HIT_NONE = 0,
  HIT_LANDED = 1,
  HIT_GUARDED = 2,     // also a guard point
  HIT_CLASH = 3,
  HIT_CLASH_LOST = 4,  // projectiles only
  HIT_CLASH_EVEN = 5,  // projectiles only
  HIT_GRAZED = 6,
  HIT_ARMOURED = 7,    // hit through armour
};

// The level shared by fighters and projectiles: the current pattern frame and
// action of a ".pat" table, and the fields hit resolution reads on both.
// Start values: zero, and 1.0 for the damage multipliers.
class AnimatedObject : public SpriteObject {
 public:
  // The frame's flags; 0 without a frame.
  uint32_t StateFlags() const { return patternFrame ? patternFrame->stateFlags : 0; }
  uint32_t AttackFlags() const { return patternFrame ? patternFrame->attackFlags : 0; }
  // The snapshot (saved...) that one hit step judges the object on, so that
  // what an earlier outcome of the step changes cannot undo a later one.
  void SaveAttackFrame();

  const PatternFrame* patternFrame = nullptr;  // `frame` is its head
  const PatternAction* patternAction = nullptr;
  int32_t hitResult = HIT_NONE;
  int16_t hitsLeft = 0;
  int16_t hitStop = 0;
  int16_t invulnerableTime = 0;
  int16_t throwImmuneTime = 0;
  int16_t actionTimer = 0;  // the graze window
  int16_t keepRunning = 0;
  float clashX = 0.0f;
  float clashY = 0.0f;
  float hitSpeedX = 0.0f;  // knock-back received from the last hit or guard
  float hitSpeedY = 0.0f;
  float damageScale = 1.0f;
  float damageScale2 = 1.0f;
  float playerDamageScale = 1.0f;
  // The attack as it was before the hit step.
  int32_t savedHitResult = HIT_NONE;
  const PatternFrame* savedFrame = nullptr;
  const PatternAction* savedAction = nullptr;
  int16_t savedActionNumber = 0;
  float savedX = 0.0f;
  float savedY = 0.0f;
  int8_t savedFacing = 0;

 protected:
  // Binds frame `frameIndex` of action `action` of the table (the fighter's
  // own, or a projectile's owner's). An action outside the table, without a
  // record, or a frame outside it leaves everything bound as it was and is
  // reported once under `className`.
  void BindFromTable(const PatternTable& table, const char* className);
};
