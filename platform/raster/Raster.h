#pragma once
#include <cstdint>

#include "platform/Graphics.h"
#include "platform/raster/TextureRuns.h"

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

// The pixels of the target's clip that a draw writes with values that do not
// depend on what they held (a flat, untextured rectangle through a pipeline
// that leaves the destination out), half-open; empty for any other draw. A clear just
// before it need not be written there.
PresentRect HiddenByDraw(const RenderState& state, const Target& target, Primitive type, const Vertex* vertices,
                       int vertexCount);

// round(a × b / 255) for 8-bit a and b, exactly.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// A fraction of the texture in 0.32 fixed point, taken modulo 1. Values out of
// range are clamped first and non-finite ones read as 0, so no read leaves the
// texture.
inline uint32_t ToFraction32(double value) {
  if (!(value == value)) return 0;
  double scaled = value * 4294967296.0;
  constexpr double kLimit = 4611686018427387904.0;  // 2^62
  if (scaled > kLimit) scaled = kLimit;
  if (scaled < -kLimit) scaled = -kLimit;
  // Floor by truncation and a step down for negative fractions: the same as
  // std::floor in this range, without a call per row.
  int64_t whole = static_cast<int64_t>(scaled);
  if (static_cast<double>(whole) > scaled) --whole;
  return static_cast<uint32_t>(static_cast<uint64_t>(whole));
}

// A texture as the pixel stages see it.
struct Sampler {
  const uint32_t* texels = nullptr;
  uint32_t width = 1;
  uint32_t height = 1;
  uint32_t shiftU = 32;  // 32 - log2(width): the texel column is u >> shiftU
  uint32_t shiftV = 32;
  bool linear = false;
  const TextureRuns* runs = nullptr;  // the texture's runs, when it has them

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
inline uint32_t DepthValue(float z) {
  z = z > 0.0f ? (z < 1.0f ? z : 1.0f) : 0.0f;
  return static_cast<uint32_t>(z * 65535.0f + 0.5f);
}

}  // namespace platform::raster
