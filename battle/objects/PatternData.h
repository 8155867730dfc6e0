#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/objects/AnimationFrame.h"

// The animations of a fighter and its projectiles, as read from its ".pat"
// file: a table of actions by action number, each a list of frames with their
// complete hit data.

// A box of a frame, relative to the object's anchor.
struct HitBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const HitBox&) const = default;
};

// Properties of the frame's owner in this frame (stateFlags).
enum : uint32_t {
  STATE_CROUCH_REACTIONS = 0x1,      // crouching family of ground hit reactions
  STATE_STAND_REACTIONS = 0x2,       // the other family
  STATE_AIRBORNE = 0x4,              // counts as airborne for reactions and guarding
  STATE_CAN_GUARD = 0x10,
  STATE_CANCELLABLE = 0x20,          // may be cancelled into another action
  STATE_COUNTER_HIT = 0x40,          // counter-hit bonus attacks deal 1.25 times
  STATE_SUPER_ARMOUR = 0x80,
  STATE_ARMOUR = 0x100,              // while armour hits are left
  STATE_GUARD_POINT_HIGH = 0x200,    // meets ATTACK_STAND_GUARD_RIGHT
  STATE_GUARD_POINT_LOW = 0x400,     // meets ATTACK_CROUCH_GUARD_RIGHT
  STATE_THROW_MISS = 0x800,          // throw-type attacks miss
  STATE_THROW_IMMUNE = 0x1000,       // as 0x800, and throw immunity is renewed
  STATE_INVULNERABLE = 0x2000,       // only piercing attacks hit
  STATE_GRAZE = 0x4000,              // bullets graze
  STATE_CLASH_1 = 0x8000,            // the three clash classes
  STATE_CLASH_2 = 0x10000,
  STATE_CLASH_3 = 0x20000,
  STATE_NO_AIR_RECOVERY = 0x100000,  // no air recovery from this frame
};

// Properties of the frame's attack (attackFlags).
enum : uint32_t {
  ATTACK_ALT_CROUCH_REACTIONS = 0x1,
  ATTACK_STAND_GUARD_RIGHT = 0x2,    // a standing guard costs a quarter in spirit
  ATTACK_CROUCH_GUARD_RIGHT = 0x4,   // the same for a crouching guard
  ATTACK_AIR_GUARDABLE = 0x8,
  ATTACK_UNGUARDABLE = 0x10,
  ATTACK_IGNORES_ARMOUR = 0x20,
  ATTACK_THROW = 0x80,
  ATTACK_LONG_RECOVERY_LOCK = 0x100, // the defender's recovery lock becomes 15000
  ATTACK_COUNTER_BONUS = 0x400,
  ATTACK_CLASH_1 = 0x2000,           // meets STATE_CLASH_1, and so on
  ATTACK_CLASH_2 = 0x4000,
  ATTACK_CLASH_3 = 0x8000,
  ATTACK_UNGRAZEABLE = 0x40000,
  ATTACK_WRONG_GUARD_BREAKS = 0x80000,
  ATTACK_KNOCKDOWN = 0x100000,       // a defender on the ground goes down
  ATTACK_EMPTY_SPIRIT_GUARD = 0x200000,  // a guard with no spirit left gives result 41
  ATTACK_PIERCING = 0x400000,        // hits through invulnerability
};

struct PatternFrame : AnimationFrame {
  uint16_t damage = 0;  // 0: the frame does not attack
  float comboScaleFactor = 0.0f;
  uint16_t guardDamage = 0;
  uint16_t hitRecoveryLock = 0;
  uint16_t hitStopAttacker = 0;
  uint16_t hitStopDefender = 0;
  uint16_t guardStopAttacker = 0;
  uint16_t guardStopDefender = 0;
  uint16_t gaugeGainHit = 0;
  uint16_t gaugeGainGuard = 0;
  uint16_t airHitAction = 0;     // 0: action 70
  uint16_t groundHitAction = 0;  // 0: chosen from hitLevel
  float knockbackX = 0.0f;
  float knockbackY = 0.0f;
  uint16_t hitSound = 0;
  uint16_t hitSpark = 0;
  uint16_t hitLevel = 0;
  uint32_t stateFlags = 0;
  uint32_t attackFlags = 0;
  HitBox bodyBox;
  std::vector<HitBox> hurtBoxes;
  std::vector<HitBox> attackBoxes;
};

struct PatternAction {
  std::vector<PatternFrame> frames;
  int16_t moveLevel = 0;    // rank of this action as a cancel target
  int16_t cancelLevel = 0;  // rank a target needs to interrupt this action

  int16_t FrameCount() const { return static_cast<int16_t>(frames.size()); }
  const PatternFrame* Frame(int index) const {
    return index >= 0 && static_cast<size_t>(index) < frames.size() ? &frames[static_cast<size_t>(index)]
                                                                     : nullptr;
  }
};

// Actions by action number; null where the file defines none.
using PatternTable = std::vector<std::unique_ptr<PatternAction>>;

// The action of that number, or null.
inline const PatternAction* FindAction(const PatternTable& table, int number) {
  return number >= 0 && static_cast<size_t>(number) < table.size() ? table[static_cast<size_t>(number)].get()
                                                                   : nullptr;
}
