#pragma once
#include <cstdint>

// A rectangle of whole pixels or texels: left and top inclusive, right and
// bottom as the drawing operation that takes it says.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
