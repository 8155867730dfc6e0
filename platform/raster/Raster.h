#pragma once
#include <cstdint>

#include "platform/Graphics.h"

// The rasteriser behind the device. Texture coordinates travel as 0.32 fixed
// point fractions of the texture (wrap addressing is the natural overflow of
// 32 bits), colours as 8-bit channels, depth as 16-bit values.
namespace platform::raster {

// Where a draw lands: the colour target, its depth buffer (null when it has
// none) and the clip rectangle (viewport within both), half-open.
struct Target {
  uint32_t* pixels = nullptr;
  int32_t width = 0;
  uint16_t* depth = nullptr;
  int32_t depthWidth = 0;
  int32_t clipX0 = 0;
  int32_t clipY0 = 0;
  int32_t clipX1 = 0;
  int32_t clipY1 = 0;
};

void DrawTriangles(const RenderState& state, const Target& target, Primitive type,
                   const Vertex* vertices, int vertexCount);
void DrawLines(const RenderState& state, const Target& target, Primitive type,
               const Vertex* vertices, int vertexCount);

// round(a × b / 255) for 8-bit a and b, exactly.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// A fraction of the texture in 0.32 fixed point, taken modulo 1. Values out of
// range are clamped first and non-finite ones read as 0, so no read leaves the
// texture.
uint32_t ToFraction32(double value);

// A texture as the pixel stages see it.
struct Sampler {
  const uint32_t* texels = nullptr;
  uint32_t width = 1;
  uint32_t height = 1;
  uint32_t shiftU = 32;  // 32 - log2(width): the texel column is u >> shiftU
  uint32_t shiftV = 32;
  bool linear = false;

  void Bind(const Texture* texture, Filter filter);
  uint32_t Column(uint32_t u) const { return shiftU >= 32 ? 0 : u >> shiftU; }
  uint32_t Row(uint32_t v) const { return shiftV >= 32 ? 0 : v >> shiftV; }
  uint32_t SamplePoint(uint32_t u, uint32_t v) const {
    return texels[Row(v) * width + Column(u)];
  }
  uint32_t SampleLinear(uint32_t u, uint32_t v) const;
  uint32_t Sample(uint32_t u, uint32_t v) const {
    return linear ? SampleLinear(u, v) : SamplePoint(u, v);
  }
};

// The whole pixel pipeline for one pixel after its inputs are interpolated:
// texture stages or pixel shader, alpha test, depth test, blend, writes.
struct PixelPipeline {
  const RenderState* state = nullptr;
  Sampler samplers[kStageCount];
  bool textured[kStageCount] = {false, false};

  void Prepare(const RenderState& renderState);
  // The source colour of the pixel before the frame-buffer stages.
  uint32_t Combine(uint32_t diffuse, uint32_t u, uint32_t v) const;
  // Alpha test, depth test, blend and writes for one pixel.
  void Output(uint32_t source, uint32_t depthValue, uint32_t* pixel, uint16_t* depth) const;
};

bool ComparePasses(Compare compare, uint32_t value, uint32_t reference);
uint32_t Blend(BlendFactor sourceFactor, BlendFactor destFactor, uint32_t source,
               uint32_t dest);
// Depth 0..1 (clamped; NaN reads as 0) as a 16-bit depth value.
uint32_t DepthValue(float z);

}  // namespace platform::raster
