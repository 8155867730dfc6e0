#include <algorithm>
#include <cmath>

#include "platform/raster/Raster.h"

namespace platform::raster {
namespace {

constexpr double kGuard = 8192.0;

int64_t Snap(float value) { return static_cast<int64_t>(std::floor(static_cast<double>(value) * 256.0 + 0.5)); }

// Whether the blend's result leaves out what the pixel held.
bool IgnoresDestination(const RenderState& s, uint32_t source) {
  if (!s.alphaBlend) return true;
  const auto readsDestination = [](BlendFactor f) {
    return f == BlendFactor::DestAlpha || f == BlendFactor::InvDestAlpha || f == BlendFactor::DestColour ||
           f == BlendFactor::InvDestColour;
  };
  if (readsDestination(s.srcBlend)) return false;
  return s.dstBlend == BlendFactor::Zero || (s.dstBlend == BlendFactor::InvSrcAlpha && (source >> 24) == 0xFF);
}

}  // namespace

PixelRect HiddenByDraw(const RenderState& s, const Target& target, Primitive type, const Vertex* vertices, int count) {
  if (count != 4 || (type != Primitive::TriangleFan && type != Primitive::TriangleStrip)) return {};
  if (s.shader || target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return {};
  for (const Texture* texture : s.textures) {
    if (texture) return {};
  }
  // Every pixel passes whatever depth holds.
  if (s.depthEnable && s.depthFunc != Compare::Always) return {};
  const Vertex& first = vertices[0];
  for (int i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !(v.rhw > 0.0f) ||
        v.rhw != first.rhw || v.diffuse != first.diffuse || std::fabs(v.x) > kGuard || std::fabs(v.y) > kGuard) {
      return {};
    }
  }
  // Untextured and flat: one source colour for every pixel.
  PixelPipeline pipeline;
  pipeline.Prepare(s);
  const uint32_t source = pipeline.Combine(first.diffuse, 0, 0);
  if (s.alphaTest && !ComparePasses(s.alphaFunc, source >> 24, s.alphaRef)) return {};
  if (!IgnoresDestination(s, source)) return {};

  // The corners in order round the rectangle, and its first triangle.
  const int order[4] = {0, 1, type == Primitive::TriangleFan ? 2 : 3, type == Primitive::TriangleFan ? 3 : 2};
  int64_t X[4], Y[4];
  for (int i = 0; i < 4; ++i) {
    X[i] = Snap(vertices[order[i]].x);
    Y[i] = Snap(vertices[order[i]].y);
  }
  const bool rectangle = (Y[0] == Y[1] && X[1] == X[2] && Y[2] == Y[3] && X[3] == X[0]) ||
                         (X[0] == X[1] && Y[1] == Y[2] && X[2] == X[3] && Y[3] == Y[0]);
  if (!rectangle || X[0] == X[2] || Y[0] == Y[2]) return {};
  // Both triangles wind as the first (a strip's second is taken reversed).
  const int64_t area = (Snap(vertices[1].x) - Snap(vertices[0].x)) * (Snap(vertices[2].y) - Snap(vertices[0].y)) -
                       (Snap(vertices[2].x) - Snap(vertices[0].x)) * (Snap(vertices[1].y) - Snap(vertices[0].y));
  if ((s.cull == Cull::Clockwise && area > 0) || (s.cull == Cull::CounterClockwise && area < 0)) return {};
  // Pixel centres lie on whole coordinates; the left and top edges take
  // theirs, the right and bottom do not: the pixels from ceil(left) up to
  // ceil(right), inside the clip.
  const auto pixel = [](int64_t snapped, int32_t low, int32_t high) {
    const int64_t centre = snapped >= 0 ? (snapped + 255) / 256 : -((-snapped) / 256);
    return static_cast<int32_t>(std::clamp<int64_t>(centre, low, high));
  };
  PixelRect hidden{pixel(std::min(X[0], X[2]), target.clipX0, target.clipX1),
                   pixel(std::min(Y[0], Y[2]), target.clipY0, target.clipY1),
                   pixel(std::max(X[0], X[2]), target.clipX0, target.clipX1),
                   pixel(std::max(Y[0], Y[2]), target.clipY0, target.clipY1)};
  if (hidden.x0 >= hidden.x1 || hidden.y0 >= hidden.y1) return {};
  return hidden;
}

}  // namespace platform::raster
