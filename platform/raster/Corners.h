#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster/Raster.h"

// What the triangle set-up and a look ahead at a draw share: which vertices
// are drawn, where corners snap, and which pixels an axis-aligned rectangle
// covers.
namespace platform::raster {

// Vertices beyond this many pixels from the origin are clipped first, so the
// fixed-point edge arithmetic never overflows.
constexpr double kGuard = 8192.0;
constexpr double kSubpixels = 256.0;  // positions snap to 1/256 pixel

inline bool Usable(const Vertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.rhw) && v.rhw > 0.0f;
}

// Positions within the guard band only: there a truncation and a step down
// for negative values floors, without a call.
inline int64_t Snap(double value) {
  const double scaled = value * kSubpixels + 0.5;
  const int64_t whole = static_cast<int64_t>(scaled);
  return static_cast<double>(whole) > scaled ? whole - 1 : whole;
}

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// A four-vertex strip's or fan's corners in order round it, and its first
// triangle.
struct QuadCorners {
  const Vertex* around[4];
  const Vertex* first[3];
};

inline QuadCorners CornersOf(Primitive type, const Vertex* v) {
  if (type == Primitive::TriangleStrip) return {{&v[0], &v[1], &v[3], &v[2]}, {&v[0], &v[1], &v[2]}};
  return {{&v[0], &v[1], &v[2], &v[3]}, {&v[0], &v[1], &v[2]}};
}

// Whether corners within the guard band snap to an axis-aligned rectangle
// with area; if so, `pixels` are those whose centres it covers inside the
// clip, half-open (whole coordinates; the left and top edges take theirs, the
// right and bottom do not), empty where it lies outside.
inline bool SnapsToRectangle(const Vertex* const around[4], const Target& target, PresentRect* pixels) {
  int64_t X[4], Y[4];
  for (int i = 0; i < 4; ++i) {
    X[i] = Snap(around[i]->x);
    Y[i] = Snap(around[i]->y);
  }
  const bool rectangle = (Y[0] == Y[1] && X[1] == X[2] && Y[2] == Y[3] && X[3] == X[0]) ||
                         (X[0] == X[1] && Y[1] == Y[2] && X[2] == X[3] && Y[3] == Y[0]);
  if (!rectangle || X[0] == X[2] || Y[0] == Y[2]) return false;
  const auto within = [](int64_t snapped, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp<int64_t>(CeilDiv(snapped, 256), low, high));
  };
  *pixels = {within(std::min(X[0], X[2]), target.clipX0, target.clipX1),
             within(std::min(Y[0], Y[2]), target.clipY0, target.clipY1),
             within(std::max(X[0], X[2]), target.clipX0, target.clipX1),
             within(std::max(Y[0], Y[2]), target.clipY0, target.clipY1)};
  return true;
}

}  // namespace platform::raster
