#pragma once
#include <cstdint>

class Fighter;

// The objects every fighter class has in the same form, and the terms their
// projectile classes share.

enum : int16_t {
  ACTION_LARGE_SPARK = 995,  // gives the opponent a stock, or 20000 points
  ACTION_SPARK = 996,        // feeds the opponent's spirit and skill gauge
  ACTION_CARD_TIME_RING = 997,
};

// Whether a release of sparks tests for the large spark before or after the
// small ones (classes differ, and one class has both).
enum class SparkOrder : uint8_t { LargeFirst, LargeLast };

// A large spark of `owner` at (x, y), facing +1 on layer 1, when more than 25
// of its sparks have reached the opponent since the last one (the count
// starts again).
void ReleaseLargeSpark(Fighter& owner, float x, float y);
// Releases `count` sparks of `owner` at (x, y + smallDy), facing +1 on layer
// 1, and, when more than 25 of its sparks have reached the opponent since the
// last one, a large spark at (x, y) (the count starts again).
void ReleaseSparks(Fighter& owner, float x, float y, int count, SparkOrder order, float smallDy = 0.0f);

// A stage box: a projectile strictly beyond any side of it is gone.
struct KillBox {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
};

// Sides of the owner's view that a projectile has crossed while moving out
// through them (its y falls as speedY grows).
enum : uint8_t { VIEW_TOP = 0x1, VIEW_BOTTOM = 0x2, VIEW_LEFT = 0x4, VIEW_RIGHT = 0x8 };

// The card-time ring's per-class values: the frame it loops from, its height,
// what is added to its scale and its turn per frame.
struct CardTimeRing {
  int16_t loopFrame = 9;
  float y = 0.0f;
  float scaleOffset = 0.0f;
  float spin = 1.0f;
};
