/*
 * The general per-pixel path: texture sampling, stage combining or a pixel shader, tests and the
 * frame-buffer blend. PixelPipeline::Prepare keeps a pointer to the render state and binds one
 * Sampler per textured stage, so the state must stay valid while Combine and Output are used.
 * Combine turns a diffuse colour and texture coordinates into a source colour, through the shader
 * when one is set and otherwise through the fixed texture stages. Output then applies the alpha
 * test, the depth test and depth write, and finally the blend or a plain copy.
 */
#include <cmath>

#include "platform/raster/PixelShader.h"
#include "platform/raster/Raster.h"

namespace platform::raster {
namespace {

// Rounds up to the smallest log with 1 << log >= size. For the power-of-two sides used here it is
// exact: 256 gives 8, and 1 gives 0.
uint32_t Log2(uint32_t size) {
  uint32_t log = 0;
  while ((1u << log) < size) ++log;
  return log;
}

uint32_t Channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// keep is the running colour, returned when the stage op is Disable.
uint32_t CombineOp(StageOp op, uint32_t a, uint32_t b, uint32_t keep) {
  switch (op) {
    case StageOp::SelectArg1: return a;
    case StageOp::SelectArg2: return b;
    case StageOp::Modulate:
      // Each of the four channels is multiplied separately and the results are reassembled in ARGB
      // order.
      return (Mul255(a >> 24, b >> 24) << 24) | (Mul255(Channel(a, 16), Channel(b, 16)) << 16) |
             (Mul255(Channel(a, 8), Channel(b, 8)) << 8) | Mul255(a & 0xFF, b & 0xFF);
    case StageOp::Add: {
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = Channel(a, shift) + Channel(b, shift);
        // Saturating each channel at 255 stops a carry from reaching the next channel.
        out |= (sum > 255 ? 255 : sum) << shift;
      }
      return out;
    }
    case StageOp::Disable: return keep;
  }
  return keep;
}

uint32_t Factor(BlendFactor factor, uint32_t source, uint32_t dest, int shift) {
  switch (factor) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 255;
    case BlendFactor::SrcColour: return Channel(source, shift);
    case BlendFactor::InvSrcColour: return 255 - Channel(source, shift);
    case BlendFactor::SrcAlpha: return source >> 24;
    case BlendFactor::InvSrcAlpha: return 255 - (source >> 24);
    case BlendFactor::DestAlpha: return dest >> 24;
    case BlendFactor::InvDestAlpha: return 255 - (dest >> 24);
    case BlendFactor::DestColour: return Channel(dest, shift);
    case BlendFactor::InvDestColour: return 255 - Channel(dest, shift);
  }
  return 0;
}

}  // namespace

bool ComparePasses(Compare compare, uint32_t value, uint32_t reference) {
  switch (compare) {
    case Compare::Never: return false;
    case Compare::Less: return value < reference;
    case Compare::Equal: return value == reference;
    case Compare::LessEqual: return value <= reference;
    case Compare::Greater: return value > reference;
    case Compare::NotEqual: return value != reference;
    case Compare::GreaterEqual: return value >= reference;
    case Compare::Always: return true;
  }
  return true;
}

// round((s × sf + d × df) / 255) per channel, saturated at 255.
uint32_t Blend(BlendFactor sourceFactor, BlendFactor destFactor, uint32_t source, uint32_t dest) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t sum = Channel(source, shift) * Factor(sourceFactor, source, dest, shift) +
                   Channel(dest, shift) * Factor(destFactor, source, dest, shift);
    // (2 × sum + 255) / 510 is sum / 255 rounded half up. Source 200 with SrcAlpha 128 and dest
    // 100 with InvSrcAlpha 127 give sum 38300, which becomes 150. One/One on 200 and 100 gives
    // 300, saturated to 255.
    uint32_t value = (2 * sum + 255) / 510;
    out |= (value > 255 ? 255 : value) << shift;
  }
  return out;
}

void Sampler::Bind(const Texture* texture, Filter filter) {
  texels = texture->Pixels();
  width = texture->Width();
  height = texture->Height();
  // A width of 256 gives shiftU 24. A width of 1 gives 32, which SampleLinear treats separately.
  shiftU = 32 - Log2(width);
  shiftV = 32 - Log2(height);
  // FlatCubic is sampled bilinearly as well.
  linear = filter == Filter::Linear || filter == Filter::FlatCubic;
  runs = texture->Runs();
}

// Bilinear between the four texels around the sample point, weights in 1/256:
// first along the rows, then between them, each step rounded to 8 bits.
uint32_t Sampler::SampleLinear(uint32_t u, uint32_t v) const {
  // Subtracting half a texel moves the sample point onto texel centres. A one-texel side has no
  // half to take.
  uint32_t halfU = shiftU >= 32 ? 0 : 1u << (shiftU - 1);
  uint32_t halfV = shiftV >= 32 ? 0 : 1u << (shiftV - 1);
  u -= halfU;
  v -= halfV;
  uint32_t x0 = Column(u);
  uint32_t y0 = Row(v);
  uint32_t x1 = (x0 + 1) & (width - 1);
  uint32_t y1 = (y0 + 1) & (height - 1);
  // fx is the 8 bits just below the column bits; with shiftU 24 that is bits 16..23.
  uint32_t fx = shiftU >= 32 ? (u >> 24) : (u >> (shiftU - 8)) & 0xFF;
  uint32_t fy = shiftV >= 32 ? (v >> 24) : (v >> (shiftV - 8)) & 0xFF;
  uint32_t t00 = texels[y0 * width + x0];
  uint32_t t01 = texels[y0 * width + x1];
  uint32_t t10 = texels[y1 * width + x0];
  uint32_t t11 = texels[y1 * width + x1];
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // The weights sum to 256 and the +128 rounds. Channels 0 and 255 with fx 64 give (255 × 64 +
    // 128) >> 8 = 64.
    uint32_t top = (Channel(t00, shift) * (256 - fx) + Channel(t01, shift) * fx + 128) >> 8;
    uint32_t bottom = (Channel(t10, shift) * (256 - fx) + Channel(t11, shift) * fx + 128) >> 8;
    out |= ((top * (256 - fy) + bottom * fy + 128) >> 8) << shift;
  }
  return out;
}

void PixelPipeline::Prepare(const RenderState& renderState) {
  state = &renderState;
  for (int stage = 0; stage < kStageCount; ++stage) {
    // The per-stage textured flags let Combine avoid looking at the state's texture pointers.
    textured[stage] = renderState.textures[stage] != nullptr;
    if (textured[stage]) {
      samplers[stage].Bind(renderState.textures[stage], renderState.stages[stage].filter);
    }
  }
}

uint32_t PixelPipeline::Combine(uint32_t diffuse, uint32_t u, uint32_t v) const {
  if (state->shader) {
    const Sampler* bound[kStageCount];
    for (int stage = 0; stage < kStageCount; ++stage) {
      // The shader receives null for unbound stages and reads them as opaque white.
      bound[stage] = textured[stage] ? &samplers[stage] : nullptr;
    }
    return state->shader->Run(diffuse, bound, u, v, state->shaderConstants);
  }
  uint32_t current = diffuse;
  for (int stage = 0; stage < kStageCount; ++stage) {
    const TextureStage& st = state->stages[stage];
    // Stages after the first disabled one are never evaluated.
    if (st.colourOp == StageOp::Disable) break;
    // An unbound stage reads opaque white, so untextured draws show the
    // vertex colour.
    uint32_t texel = textured[stage] ? samplers[stage].Sample(u, v) : 0xFFFFFFFFu;
    auto arg = [&](StageArg which) {
      switch (which) {
        case StageArg::Diffuse: return diffuse;
        case StageArg::Current: return current;
        case StageArg::Texture: return texel;
      }
      return current;
    };
    uint32_t colour = CombineOp(st.colourOp, arg(st.colourArg1), arg(st.colourArg2), current);
    uint32_t alpha = CombineOp(st.alphaOp, arg(st.alphaArg1), arg(st.alphaArg2), current);
    // The colour op supplies RGB and the alpha op supplies alpha.
    current = (colour & 0x00FFFFFFu) | (alpha & 0xFF000000u);
  }
  return current;
}

void PixelPipeline::Output(uint32_t source, uint32_t depthValue, uint32_t* pixel,
                           uint16_t* depth) const {
  const RenderState& s = *state;
  // A failed alpha test leaves both the pixel and its depth untouched.
  if (s.alphaTest && !ComparePasses(s.alphaFunc, source >> 24, s.alphaRef)) return;
  // Depth is tested only with a buffer and depthEnable. It is written after the test passes and
  // before the blend.
  if (depth && s.depthEnable) {
    if (!ComparePasses(s.depthFunc, depthValue, *depth)) return;
    if (s.depthWrite) *depth = static_cast<uint16_t>(depthValue);
  }
  *pixel = s.alphaBlend ? Blend(s.srcBlend, s.dstBlend, source, *pixel) : source;
}

}  // namespace platform::raster
