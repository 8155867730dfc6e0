#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/FighterValues.h"
#include "battle/objects/AnimatedObject.h"

class Projectile;

// The rows a projectile class gives the base's shared behaviours: which
// owner actions an object watches, when the owner's hit breaks it, how it
// rides its owner, when it bursts on contact and what a graze costs it. Each
// class states only its numbers.

// A frame limit that no animation reaches.
inline constexpr int16_t kAnyFrame = std::numeric_limits<int16_t>::max();

// Owner actions an object watches: a few numbers or one range. An empty set
// holds no action.
struct ActionSet {
  static constexpr int kMaxSpans = 6;
  struct Span {
    int16_t first = 0;
    int16_t last = -1;
  };
  std::array<Span, kMaxSpans> spans = {};
  uint8_t count = 0;

  template <class... A>
  static constexpr ActionSet Of(A... actions) {
    static_assert(sizeof...(A) <= kMaxSpans, "an action set holds at most kMaxSpans actions");
    ActionSet set;
    ((set.spans[set.count++] = Span{static_cast<int16_t>(actions), static_cast<int16_t>(actions)}), ...);
    return set;
  }
  static constexpr ActionSet Range(int16_t first, int16_t last) {
    ActionSet set;
    set.spans[0] = Span{first, last};
    set.count = 1;
    return set;
  }
  static constexpr ActionSet Any() {
    return Range(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  }
  constexpr bool Contains(int16_t action) const {
    for (uint8_t i = 0; i < count && i < kMaxSpans; ++i)
      if (action >= spans[i].first && action <= spans[i].last) return true;
    return false;
  }
};

// The owner hit while this object is still starting breaks it: it is killed
// and its sparks fly to the opponent. It breaks while the owner's action is
// one of `ownerActions` (the hit reactions unless a class says otherwise),
// its own frame is at most `lastFrame`, and the class's further test, if it
// has one, holds. The small sparks rise `sparkDy` above it.
struct OwnerHitBreak {
  int count = 0;
  SparkOrder order = SparkOrder::LargeLast;
  int16_t lastFrame = kAnyFrame;
  ActionSet ownerActions = ActionSet::Range(ACTION_HIT_FIRST, ACTION_HIT_LAST);
  float sparkDy = 0.0f;
  bool (*also)(const Projectile&) = nullptr;
};

// Where an object held on its owner stands: while the owner is in one of
// `actions` at a frame from `firstOwnerFrame` to `lastOwnerFrame`, at the
// owner's x + facing * dx (the object's own facing) and y + dy; with `xOnly`
// its height stays its own.
struct OwnerHold {
  ActionSet actions;
  float dx = 0.0f;
  float dy = 0.0f;
  bool xOnly = false;
  int16_t firstOwnerFrame = 0;
  int16_t lastOwnerFrame = kAnyFrame;
};

// What a held object does once its owner lets go: it stays where it is, it
// is killed, it jumps once to the frames it plays out in (and rides no
// more), or it fades by `letGoValue` an update and is killed at that alpha
// or less.
enum class LetGo : uint8_t { Stay, Kill, ToFrame, Fade };

struct HeldObject {
  OwnerHold hold;
  LetGo letGo = LetGo::Kill;
  int16_t letGoValue = 0;  // ToFrame: the frame; Fade: the alpha per update
  // While the owner is in one of these, its hit-stop holds the animation.
  ActionSet hitStopGate = ActionSet::Any();
  // Where the animation starts over at its wrap; below 0 the object ends.
  int16_t loopFrame = -1;
};

// Whether an attack hit: cleanly, or through armour, which every class counts
// as a hit wherever it asks whether something hit.
constexpr bool HitLanded(int32_t hitResult) { return hitResult == HIT_LANDED || hitResult == HIT_ARMOURED; }

// The hit results as a set of bits (bit n is hitResult n). A set that holds
// a hit holds a hit through armour too.
constexpr uint8_t HitResults(std::initializer_list<int32_t> results) {
  uint8_t bits = 0;
  for (int32_t r : results)
    if (r >= 0 && r < 8) bits = static_cast<uint8_t>(bits | 1u << r);
  if (bits & (1u << HIT_LANDED)) bits = static_cast<uint8_t>(bits | 1u << HIT_ARMOURED);
  return bits;
}
inline constexpr uint8_t kAnyHitResult = HitResults(
    {HIT_LANDED, HIT_GUARDED, HIT_CLASH, HIT_CLASH_LOST, HIT_CLASH_EVEN, HIT_GRAZED, HIT_ARMOURED});

// A shot that bursts where it meets something: in its frames `firstFrame` to
// `lastFrame`, a result among `results` (or, with `whenSpent`, no hits left)
// sends it to `burstFrame`, stopped with `stops`, and the update ends.
struct ContactBurst {
  uint8_t results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH_LOST, HIT_GRAZED});
  bool whenSpent = false;
  int16_t firstFrame = 0;
  int16_t lastFrame = 1;
  int16_t burstFrame = 2;
  bool stops = false;
};

// What a graze gives back: the hits set afresh, or one more than are left.
enum class GrazeRefund : uint8_t { Set, OneMore };
