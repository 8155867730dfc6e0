/*
 * Rasterises line lists and strips one segment at a time. Each segment steps one pixel along its
 * major axis, rounds the minor coordinate, and sends the pixel through a PixelPipeline prepared
 * once per draw. Colour, texture coordinates and depth are all interpolated by the same parameter
 * t along the segment. A segment's last pixel is not drawn, so in a strip the shared end point is
 * drawn only once, by the segment that starts there.
 */
#include <algorithm>
#include <cmath>

#include "platform/raster/Raster.h"

namespace platform::raster {
namespace {

int64_t RoundToPixel(double value) {
  constexpr double kLimit = 1e15;
  // The clamp keeps the cast to int64_t in range. Halves round up: 2.5 gives 3 and -2.5 gives -2.
  value = std::clamp(value, -kLimit, kLimit);
  return static_cast<int64_t>(std::floor(value + 0.5));
}

uint32_t LerpColour(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // With t in [0, 1] each channel stays within 0..255, so no channel spills into the next.
    out |= static_cast<uint32_t>(std::floor(ca + (cb - ca) * t + 0.5)) << shift;
  }
  return out;
}

// One segment: one pixel per step along the major axis, from the first end
// point's pixel up to, not including, the last one's.
void DrawSegment(const PixelPipeline& pipeline, const Target& target, const Vertex& a,
                 const Vertex& b) {
  for (const Vertex* v : {&a, &b}) {
    if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z) ||
        !std::isfinite(v->rhw) || !(v->rhw > 0.0f)) {
      return;
    }
  }
  double dx = static_cast<double>(b.x) - a.x;
  double dy = static_cast<double>(b.y) - a.y;
  // Ties go to x, so a diagonal segment steps along x.
  bool xMajor = std::fabs(dx) >= std::fabs(dy);
  double major = xMajor ? dx : dy;
  // A zero-length segment draws nothing, because equal major coordinates imply equal minor ones
  // here.
  if (major == 0.0) return;
  double startMajor = xMajor ? a.x : a.y;
  int64_t first = RoundToPixel(startMajor);
  int64_t last = RoundToPixel(xMajor ? b.x : b.y);  // excluded
  int64_t direction = major > 0 ? 1 : -1;
  int64_t lowClip = xMajor ? target.clipX0 : target.clipY0;
  int64_t highClip = (xMajor ? target.clipX1 : target.clipY1) - 1;
  // a.x = 2.4 and b.x = 7.6 give first 2 and last 8, so pixels 2..7 are drawn. Reversed, first 8
  // and last 2 give pixels 3..8.
  int64_t low = direction > 0 ? first : last + 1;
  int64_t high = direction > 0 ? last - 1 : first;
  low = std::max(low, lowClip);
  high = std::min(high, highClip);
  for (int64_t step = low; step <= high; ++step) {
    // Rounding can put the first step before the start point (step 2 against 2.4), which would
    // make t negative without the clamp.
    double t = std::clamp((static_cast<double>(step) - startMajor) / major, 0.0, 1.0);
    int64_t minor = RoundToPixel(xMajor ? a.y + dy * t : a.x + dx * t);
    int64_t px = xMajor ? step : minor;
    int64_t py = xMajor ? minor : step;
    // Only the major axis was clipped above, so the minor coordinate can still fall outside the
    // clip rectangle.
    if (px < target.clipX0 || px >= target.clipX1 || py < target.clipY0 || py >= target.clipY1) {
      continue;
    }
    uint32_t diffuse = a.diffuse == b.diffuse ? a.diffuse : LerpColour(a.diffuse, b.diffuse, t);
    double u = std::isfinite(a.u) && std::isfinite(b.u) ? a.u + (b.u - a.u) * t : 0.0;
    double v = std::isfinite(a.v) && std::isfinite(b.v) ? a.v + (b.v - a.v) * t : 0.0;
    float z = static_cast<float>(a.z + (static_cast<double>(b.z) - a.z) * t);
    uint32_t source = pipeline.Combine(diffuse, ToFraction32(u), ToFraction32(v));
    uint16_t* depth =
        target.depth ? target.depth + static_cast<size_t>(py) * target.depthWidth + px : nullptr;
    pipeline.Output(source, DepthValue(z), target.pixels + static_cast<size_t>(py) * target.width + px,
                    depth);
  }
}

}  // namespace

void DrawLines(const RenderState& state, const Target& target, Primitive type,
               const Vertex* vertices, int vertexCount) {
  if (target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
  PixelPipeline pipeline;
  pipeline.Prepare(state);
  if (type == Primitive::LineList) {
    // An odd trailing vertex is ignored, and primitive types other than the two line kinds draw
    // nothing.
    for (int i = 0; i + 1 < vertexCount; i += 2) {
      DrawSegment(pipeline, target, vertices[i], vertices[i + 1]);
    }
  } else if (type == Primitive::LineStrip) {
    for (int i = 0; i + 1 < vertexCount; ++i) {
      DrawSegment(pipeline, target, vertices[i], vertices[i + 1]);
    }
  }
}

}  // namespace platform::raster
