#pragma once
#include <cstdint>

#include "engine/graphics/DGraphics.h"

// The combo counter of one side: hits, damage and combo scale of the running
// combo, shown while it grows and faded out once it stops.
class ComboDisplay {
 public:
  // `side` +1 slides in from the left edge (side 0), -1 from the right.
  ComboDisplay(Texture* texture, int8_t side);

  // Shows the values when the count grew or a new combo began; the second hit
  // slides the panel in.
  void RegisterHit(int16_t hits, int16_t damage, int16_t scale);
  // Draws the panel from the second hit on and advances its slide and fade
  // (in the draw, so it goes on while the battle is paused).
  void Draw();

  Texture* texture = nullptr;
  int8_t side = 1;
  int16_t hits = 0;
  int16_t damage = 0;
  int16_t scale = 0;  // combo scale in thousandths
  uint8_t alpha = 0;
  int16_t showTime = 0;
  int16_t slideTimer = 0;
  float slide = -200.0f;
};
