#include "platform/raster/Span.h"

#include <cmath>

namespace platform::raster {
namespace {

int64_t ToFixed16(double value) {
  if (!(value == value)) return 0;
  constexpr double kLimit = 1099511627776.0;  // 2^40: far beyond any colour
  value = value > kLimit ? kLimit : (value < -kLimit ? -kLimit : value);
  return static_cast<int64_t>(std::floor(value * 65536.0 + 0.5));
}

uint32_t ClampChannel(int64_t value) {
  return value < 0 ? 0u : (value > 255 ? 255u : static_cast<uint32_t>(value));
}

}  // namespace

void TriangleSpans::Begin() {
  du_ = ToFraction32(u.dx);
  dv_ = ToFraction32(v.dx);
  dz_ = static_cast<float>(z.dx);
}

AffineRow TriangleSpans::Row(int32_t y, int32_t x) const {
  AffineRow row;
  row.u0 = ToFraction32(u.Eval(x, y));
  row.du = du_;
  row.v0 = ToFraction32(v.Eval(x, y));
  row.dv = dv_;
  row.z0 = static_cast<float>(z.Eval(x, y));
  row.dz = dz_;
  row.colour = colour;
  return row;
}

void TriangleSpans::Shade(const PixelPipeline& pipeline, const Target& target, int32_t y,
                          int32_t x, int32_t count) {
  ShadeGeneral(pipeline, target, y, x, count);
}

void TriangleSpans::ShadeGeneral(const PixelPipeline& pipeline, const Target& target, int32_t y,
                                 int32_t x, int32_t count) const {
  uint32_t* pixels = target.pixels + static_cast<size_t>(y) * target.width + x;
  uint16_t* depth =
      target.depth ? target.depth + static_cast<size_t>(y) * target.depthWidth + x : nullptr;
  if (!perspective) {
    AffineRow row = Row(y, x);
    int64_t channel[4] = {}, step[4] = {};
    if (!flatColour) {
      for (int ch = 0; ch < 4; ++ch) {
        // A half added up front makes the shift below round.
        channel[ch] = ToFixed16(colours[ch].Eval(x, y)) + 32768;
        step[ch] = ToFixed16(colours[ch].dx);
      }
    }
    for (int32_t i = 0; i < count; ++i) {
      uint32_t diffuse = row.colour;
      if (!flatColour) {
        diffuse = 0;
        for (int ch = 0; ch < 4; ++ch) {
          diffuse |= ClampChannel((channel[ch] + step[ch] * i) >> 16) << (8 * ch);
        }
      }
      uint32_t u = row.u0 + static_cast<uint32_t>(i) * row.du;
      uint32_t v = row.v0 + static_cast<uint32_t>(i) * row.dv;
      float zValue = row.z0 + static_cast<float>(i) * row.dz;
      uint32_t source = pipeline.Combine(diffuse, u, v);
      pipeline.Output(source, DepthValue(zValue), pixels + i, depth ? depth + i : nullptr);
    }
    return;
  }
  float z0 = static_cast<float>(z.Eval(x, y));
  for (int32_t i = 0; i < count; ++i) {
    double px = static_cast<double>(x) + i;
    double qValue = q.Eval(px, y);
    // Inside the triangle q stays positive; a centre on its very edge may
    // round to the far side.
    double w = qValue > 1e-30 ? 1.0 / qValue : 0.0;
    uint32_t diffuse = colour;
    if (!flatColour) {
      diffuse = 0;
      for (int ch = 0; ch < 4; ++ch) {
        double value = std::floor(colours[ch].Eval(px, y) * w + 0.5);
        diffuse |= ClampChannel(value < 0 ? -1 : (value > 255 ? 256 : static_cast<int64_t>(value)))
                   << (8 * ch);
      }
    }
    uint32_t u0 = ToFraction32(u.Eval(px, y) * w);
    uint32_t v0 = ToFraction32(v.Eval(px, y) * w);
    float zValue = z0 + static_cast<float>(i) * dz_;
    uint32_t source = pipeline.Combine(diffuse, u0, v0);
    pipeline.Output(source, DepthValue(zValue), pixels + i, depth ? depth + i : nullptr);
  }
}

}  // namespace platform::raster
