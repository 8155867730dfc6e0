/*
 * Works out which pixels a four-vertex fan or strip draw overwrites whatever they held, giving an
 * empty rectangle whenever that cannot be shown. HiddenByDraw turns away shaded, textured or
 * depth-tested draws and any whose vertices differ in colour or rhw, or lie past the guard band.
 * It then takes the pipeline's one source colour and checks that the alpha test passes and the
 * blend ignores the destination. Corners.h snaps the corners to a rectangle of pixels, and the
 * first triangle's winding is checked against the cull mode.
 */
#include <algorithm>
#include <cmath>

#include "platform/raster/Corners.h"
#include "platform/raster/Raster.h"

namespace platform::raster {
namespace {

// Whether the blend's result leaves out what the pixel held.
bool IgnoresDestination(const RenderState& s, uint32_t source) {
  if (!s.alphaBlend) return true;
  const auto readsDestination = [](BlendFactor f) {
    return f == BlendFactor::DestAlpha || f == BlendFactor::InvDestAlpha || f == BlendFactor::DestColour ||
           f == BlendFactor::InvDestColour;
  };
  if (readsDestination(s.srcBlend)) return false;
  // InvSrcAlpha weighs the destination by 255 minus source alpha, so only a fully opaque source
  // leaves it out.
  return s.dstBlend == BlendFactor::Zero || (s.dstBlend == BlendFactor::InvSrcAlpha && (source >> 24) == 0xFF);
}

}  // namespace

PresentRect HiddenByDraw(const RenderState& s, const Target& target, Primitive type, const Vertex* vertices, int count) {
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
    if (!Usable(v) || v.rhw != first.rhw || v.diffuse != first.diffuse || std::fabs(v.x) > kGuard ||
        std::fabs(v.y) > kGuard) {
      return {};
    }
  }
  // Untextured and flat: one source colour for every pixel.
  PixelPipeline pipeline;
  pipeline.Prepare(s);
  // With no texture bound, the vertex colour alone decides every pixel's source.
  const uint32_t source = pipeline.Combine(first.diffuse, 0, 0);
  if (s.alphaTest && !ComparePasses(s.alphaFunc, source >> 24, s.alphaRef)) return {};
  if (!IgnoresDestination(s, source)) return {};

  PresentRect hidden;
  if (!SnapsToRectangle(CornersOf(type, vertices).around, target, &hidden)) return {};
  // Both triangles wind as the first (a strip's second is taken reversed).
  const int64_t area = (Snap(vertices[1].x) - Snap(vertices[0].x)) * (Snap(vertices[2].y) - Snap(vertices[0].y)) -
                       (Snap(vertices[2].x) - Snap(vertices[0].x)) * (Snap(vertices[1].y) - Snap(vertices[0].y));
  // The area's sign is the first triangle's winding; a winding the cull mode drops draws nothing,
  // so nothing is hidden.
  if ((s.cull == Cull::Clockwise && area > 0) || (s.cull == Cull::CounterClockwise && area < 0)) return {};
  // Clipping can leave the rectangle empty.
  if (hidden.left >= hidden.right || hidden.top >= hidden.bottom) return {};
  return hidden;
}

}  // namespace platform::raster
