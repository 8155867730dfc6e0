#pragma once
#include <cstdint>

#include "platform/Graphics.h"
#include "platform/raster/Raster.h"

// The span kernels of the fast path: whole runs of pixels at once, in SIMD
// where the processor has it. Each gives exactly the pixels of the general
// per-pixel path.
namespace platform::raster {

// The frame-buffer blends the fast path knows: the game's eight modes, and
// blending switched off (a plain copy).
enum class BlendKind : uint8_t { Copy, Alpha, AddAlpha, MulInv, Mul, Add, Brighten, Invert };

// False for factor pairs the fast path does not know.
bool BlendKindOf(const RenderState& state, BlendKind* kind);

struct KernelTable {
  // dst[i] = blend(src[i], dst[i]) where mask[i] is set (no mask: everywhere)
  // and the source alpha is at least alphaRef.
  void (*blend)(BlendKind kind, const uint32_t* src, uint32_t* dst, int count, uint32_t alphaRef,
                const uint8_t* mask);
  // Each channel of each pixel times the colour's, over 255, rounded.
  void (*modulate)(uint32_t* pixels, int count, uint32_t colour);
  // The texels of `count` pixels whose texture coordinates start at (u, v)
  // and step by (du, dv), sampled as the sampler's filter says.
  void (*gather)(const Sampler& sampler, uint32_t u, uint32_t du, uint32_t v, uint32_t dv,
                 uint32_t* out, int count);
  // The alpha test (source alpha at least alphaRef) and the depth test of
  // `count` pixels: pixel i has depth z0 + (first + i) × dz. Writes the
  // depth of the pixels that pass both when `write` is set; mask[i] is
  // non-zero for those pixels.
  void (*depth)(const uint32_t* src, uint16_t* depth, uint8_t* mask, int count, uint32_t alphaRef,
                float z0, float dz, int first, Compare func, bool write);
  // The alpha test, the depth test against one depth value (a flat sprite)
  // and the blend in one pass: pixels whose source fails the alpha test cost
  // no depth work, and only those that pass both are blended and, with
  // `write`, write depth.
  void (*blendDepth)(BlendKind kind, const uint32_t* src, uint32_t* dst, uint16_t* depth, int count,
                     uint32_t alphaRef, uint32_t depthValue, Compare func, bool write);
  // Point samples along one texel row: out[i] is row[((u + i × du) mod 2^32)
  // >> shift] (shift 32 and more: row[0]). Steps of at most a texel take whole
  // groups of pixels from one load of the row.
  void (*row)(const uint32_t* row, uint32_t width, uint32_t shift, uint32_t u, uint32_t du,
              uint32_t* out, int count);
};

enum class KernelSet { Baseline, Avx2, Avx512 };

// The kernels in use: the widest set this processor runs, unless a test or a
// benchmark chose another.
const KernelTable& Kernels();
// One set by name; null when this processor cannot run it.
const KernelTable* KernelsFor(KernelSet set);
// Draws with one set from now on; false (and no change) when this processor
// cannot run it.
bool UseKernels(KernelSet set);

// The fast path can be switched off, so that tests can compare its pixels
// with those of the general path.
void SetFastPathEnabled(bool enabled);
bool FastPathEnabled();

}  // namespace platform::raster
