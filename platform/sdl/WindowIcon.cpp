#include "platform/sdl/WindowIcon.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Distance from point p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax;
  float dy = by - ay;
  float t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0f, 1.0f);
  float ex = px - (ax + t * dx);
  float ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

// A crimson disc with a gold rim and a white V: readable at 16 pixels too.
std::vector<uint32_t> WindowIconPixels() {
  constexpr int n = kWindowIconSize;
  std::vector<uint32_t> pixels(n * n, 0);
  const float centre = (n - 1) / 2.0f;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      float fx = static_cast<float>(x);
      float fy = static_cast<float>(y);
      float radius = std::hypot(fx - centre, fy - centre);
      uint32_t colour = 0;
      if (radius <= 15.5f) colour = 0xFFE0B040;  // rim
      if (radius <= 13.5f) colour = 0xFF9A1830;  // disc
      float stroke = std::min(SegmentDistance(fx, fy, 8.5f, 8.0f, 15.5f, 24.0f),
                              SegmentDistance(fx, fy, 22.5f, 8.0f, 15.5f, 24.0f));
      if (radius <= 13.5f && stroke <= 2.2f) colour = 0xFFFFFFFF;
      pixels[y * n + x] = colour;
    }
  }
  return pixels;
}

}  // namespace platform
