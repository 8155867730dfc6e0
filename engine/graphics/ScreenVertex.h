#pragma once
#include <cstdint>

// The pre-transformed vertex of all drawing: screen position in pixels, depth
// 0..1, reciprocal w, ARGB colour and texture coordinates.
struct ScreenVertex {
  float x;
  float y;
  float z;
  float rhw;
  uint32_t diffuse;
  float u;
  float v;
};
static_assert(sizeof(ScreenVertex) == 28, "ScreenVertex is the 28-byte vertex of every draw");
