#include "platform/raster/Span.h"

#include <algorithm>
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

namespace {

constexpr int32_t kChunk = 256;

bool IsTextureTimesColour(StageOp op, StageArg a, StageArg b) {
  auto colour = [](StageArg arg) { return arg == StageArg::Diffuse || arg == StageArg::Current; };
  return op == StageOp::Modulate &&
         ((a == StageArg::Texture && colour(b)) || (b == StageArg::Texture && colour(a)));
}

}  // namespace

void TriangleSpans::PerspectiveCoordinates(int32_t x, int32_t y, uint32_t* uOut,
                                           uint32_t* vOut) const {
  double qValue = q.Eval(x, y);
  // Inside the triangle q stays positive; a centre on its very edge may
  // round to the far side.
  double w = qValue > 1e-30 ? 1.0 / qValue : 0.0;
  *uOut = ToFraction32(u.Eval(x, y) * w);
  *vOut = ToFraction32(v.Eval(x, y) * w);
}

void TriangleSpans::Begin(const PixelPipeline& pipeline) {
  du_ = ToFraction32(u.dx);
  dv_ = ToFraction32(v.dx);
  dz_ = static_cast<float>(z.dx);

  // The fast path takes what the game draws: flat-coloured affine triangles,
  // texture times colour, the alpha test as the game sets it, and the blends
  // of its eight modes.
  const RenderState& s = *pipeline.state;
  const TextureStage& stage = s.stages[0];
  fast_ = FastPathEnabled() && flatColour && !s.shader &&
          s.stages[1].colourOp == StageOp::Disable &&
          IsTextureTimesColour(stage.colourOp, stage.colourArg1, stage.colourArg2) &&
          IsTextureTimesColour(stage.alphaOp, stage.alphaArg1, stage.alphaArg2) &&
          (!s.alphaTest || s.alphaFunc == Compare::GreaterEqual) && BlendKindOf(s, &kind_);
  if (!fast_) return;
  alphaRef_ = s.alphaTest ? s.alphaRef : 0;
  sampler_ = pipeline.textured[0] ? &pipeline.samplers[0] : nullptr;
  oneToOne_ = !perspective && sampler_ && dv_ == 0 && sampler_->shiftU < 32 &&
              du_ == (1u << sampler_->shiftU);
  modulate_ = colour != 0xFFFFFFFFu;
  // A depth test that always passes and writes nothing leaves only the
  // alpha test, which the blend does by itself.
  depth_ = s.depthEnable && (s.depthFunc != Compare::Always || s.depthWrite);
  depthFunc_ = s.depthFunc;
  depthWrite_ = s.depthWrite;
}

AffineRow TriangleSpans::Row(int32_t y, int32_t x) const {
  AffineRow row;
  row.x = x;
  row.y = y;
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
  if (fast_) {
    ShadeFast(target, y, x, count);
  } else {
    ShadeGeneral(pipeline, target, y, x, count);
  }
}

const uint32_t* TriangleSpans::FetchSource(const AffineRow& row, int32_t offset, int32_t count,
                                           uint32_t* buffer) const {
  if (!sampler_) {
    // Untextured: white texels times the colour are the colour.
    std::fill(buffer, buffer + count, colour);
    return buffer;
  }
  const Sampler& t = *sampler_;
  if (perspective) {
    for (int32_t i = 0; i < count; ++i) {
      uint32_t pu, pv;
      PerspectiveCoordinates(row.x + offset + i, row.y, &pu, &pv);
      buffer[i] = t.Sample(pu, pv);
    }
    if (modulate_) Kernels().modulate(buffer, count, colour);
    return buffer;
  }
  uint32_t u = row.u0 + static_cast<uint32_t>(offset) * row.du;
  uint32_t v = row.v0 + static_cast<uint32_t>(offset) * row.dv;
  bool exact = oneToOne_;
  uint32_t us = u, vs = v;
  if (exact && t.linear) {
    // Linear filtering one to one on texel centres weighs one texel only.
    us = u - (1u << (t.shiftU - 1));
    vs = t.shiftV >= 32 ? v : v - (1u << (t.shiftV - 1));
    uint32_t fy = t.shiftV >= 32 ? vs >> 24 : (vs >> (t.shiftV - 8)) & 0xFF;
    exact = ((us >> (t.shiftU - 8)) & 0xFF) == 0 && fy == 0;
  }
  if (exact) {
    const uint32_t* texels = t.texels + static_cast<size_t>(t.Row(vs)) * t.width;
    uint32_t column = t.Column(us);
    if (!modulate_ && column + static_cast<uint32_t>(count) <= t.width) return texels + column;
    for (int32_t done = 0; done < count;) {
      int32_t run = std::min<int32_t>(count - done, static_cast<int32_t>(t.width - column));
      std::copy(texels + column, texels + column + run, buffer + done);
      done += run;
      column = 0;
    }
  } else {
    Kernels().gather(t, u, row.du, v, row.dv, buffer, count);
  }
  if (modulate_) Kernels().modulate(buffer, count, colour);
  return buffer;
}

void TriangleSpans::ShadeFast(const Target& target, int32_t y, int32_t x, int32_t count) const {
  AffineRow row = Row(y, x);
  uint32_t* pixels = target.pixels + static_cast<size_t>(y) * target.width + x;
  uint16_t* depth = depth_ && target.depth
                        ? target.depth + static_cast<size_t>(y) * target.depthWidth + x
                        : nullptr;
  const KernelTable& kernels = Kernels();
  alignas(64) uint32_t buffer[kChunk];
  uint8_t mask[kChunk];
  for (int32_t offset = 0; offset < count; offset += kChunk) {
    int32_t n = std::min(kChunk, count - offset);
    const uint32_t* source = FetchSource(row, offset, n, buffer);
    if (!depth) {
      kernels.blend(kind_, source, pixels + offset, n, alphaRef_, nullptr);
      continue;
    }
    // Alpha test, then the depth test; only what passes both writes depth.
    kernels.depth(source, depth + offset, mask, n, alphaRef_, row.z0, row.dz, offset, depthFunc_,
                  depthWrite_);
    kernels.blend(kind_, source, pixels + offset, n, 0, mask);
  }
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
    uint32_t u0, v0;
    PerspectiveCoordinates(x + i, y, &u0, &v0);
    float zValue = z0 + static_cast<float>(i) * dz_;
    uint32_t source = pipeline.Combine(diffuse, u0, v0);
    pipeline.Output(source, DepthValue(zValue), pixels + i, depth ? depth + i : nullptr);
  }
}

}  // namespace platform::raster
