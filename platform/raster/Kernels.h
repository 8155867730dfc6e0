#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Graphics.h"
#include "platform/raster/Raster.h"

// The span kernels of the fast path: whole runs of pixels at once, in SIMD
// where the processor has it. Each gives exactly the pixels of the general
// per-pixel path.
namespace platform::raster {

// An attribute as a plane over the screen: its value at (x0, y0) and its
// steps per pixel.
struct Plane {
  double x0 = 0, y0 = 0, at = 0, dx = 0, dy = 0;
  double Eval(double x, double y) const { return at + dx * (x - x0) + dy * (y - y0); }
};

// The texture coordinates at pixel (x, y) of a perspective triangle: u and v
// carried times q, which the planes interpolate, divided by q there.
inline void PerspectiveAt(const Plane& q, const Plane& u, const Plane& v, int32_t x, int32_t y, uint32_t* uOut,
                          uint32_t* vOut) {
  const double qValue = q.Eval(x, y);
  // Inside the triangle q stays positive; a centre on its very edge may
  // round to the far side.
  const double w = qValue > 1e-30 ? 1.0 / qValue : 0.0;
  *uOut = ToFraction32(u.Eval(x, y) * w);
  *vOut = ToFraction32(v.Eval(x, y) * w);
}

// One row's part of a triangle: pixels [x, x + count) of row y.
struct RowExtent {
  int32_t y, x, count;
};

// The frame-buffer blends the fast path knows: the game's eight modes, and
// blending switched off (a plain copy).
enum class BlendKind : uint8_t { Copy, Alpha, AddAlpha, MulInv, Mul, Add, Brighten, Invert };

// False for factor pairs the fast path does not know.
bool BlendKindOf(const RenderState& state, BlendKind* kind);

// What a span reads, pixel by pixel: the pixel's texel, times the colour
// where `modulate` is set.
struct SpanSource {
  enum class Kind : uint8_t {
    Colour,  // no texture: the colour itself
    Texels,  // one texel a pixel, from `texels` on
    Row,     // by point along the texel row `texels`: column (u + i × du) >> shift
    Point,   // by point from the level `texels` at (u + i × du, v + i × dv)
    Linear,  // the same, filtered linearly as Sampler::SampleLinear does
  };
  Kind kind = Kind::Colour;
  const uint32_t* texels = nullptr;
  uint32_t width = 1;  // the level's sides, powers of two
  uint32_t height = 1;
  uint32_t shiftU = 32;  // 32 - log2 of each side
  uint32_t shiftV = 32;
  uint32_t u = 0, du = 0, v = 0, dv = 0;
  uint32_t colour = 0xFFFFFFFFu;
  bool modulate = false;
};

// Where a span lands and what it passes: the alpha test (source alpha at
// least alphaRef), the depth test when `depth` is set (pixel i at depth
// z0 + (first + i) × dz), the blend, and the depth write.
struct SpanTarget {
  uint32_t* pixels = nullptr;
  uint16_t* depth = nullptr;
  BlendKind kind = BlendKind::Copy;
  uint32_t alphaRef = 0;
  Compare func = Compare::Always;
  bool write = false;
  float z0 = 0.0f, dz = 0.0f;
  int first = 0;
};

// The rows of one triangle for `rows`: where each lies, the texture
// coordinates of its first pixel and its depth there, and where the target's
// pixel (0, 0) and depth value are and how far apart its rows. With `kinds`,
// each row reads as its kind says (a row read as Texels from the texel under
// its coordinates, wrapping round its row's end); without, as the source's.
struct RowBatch {
  const RowExtent* rows = nullptr;
  const uint32_t* u = nullptr;
  const uint32_t* v = nullptr;
  const float* z = nullptr;
  const SpanSource::Kind* kinds = nullptr;
  int count = 0;
  // Rows at least this long are left out (drawn some other way).
  int32_t longRow = INT32_MAX;
  uint32_t* pixels = nullptr;
  uint16_t* depth = nullptr;  // null for none
  size_t pitch = 0, depthPitch = 0;
};

// A part of a row, from where the one before ended to `end`, and what its
// pixels take: nothing (clear texels that leave every pixel and depth as they
// are), the texels as they are (opaque ones under a blend that gives them
// so), or the span's blend.
struct SpanRange {
  enum class Op : uint8_t { Skip, Copy, Blend };
  int32_t end;
  Op op;
};

struct KernelTable {
  // Draws `count` pixels of a span: the pixels and depth values that the
  // per-pixel pipeline would give, a group of pixels at a time. Groups whose
  // sources all fail the alpha test cost no depth work; groups of opaque
  // sources under the alpha blend are written as they are.
  void (*span)(const SpanSource& source, const SpanTarget& target, int count);
  // The rows of one triangle, each as `span` draws it with the source and
  // target given (their coordinates, pixels, depth and z0, and with kinds
  // their kind, from the batch's row): one call for many short rows. The
  // target's depth is only asked whether it is null.
  void (*rows)(const SpanSource& source, const SpanTarget& target, const RowBatch& batch);
  // One row in ranges, read from its first pixel on as `span` reads it:
  // copied ranges are written as their texels are (no blend, no alpha
  // test), blended ones as `span` draws them, with no test a group for all
  // clear or all opaque sources (their runs show them mixed).
  void (*ranges)(const SpanSource& source, const SpanTarget& target, const SpanRange* ranges, int count);
  // Where rows start: u and v at each row's first pixel as fractions
  // (ToFraction32 of the planes there) and z as a float, several rows a
  // vector, to the bit as row by row. With uOut (zOut) null, u and v (z)
  // are not worked out.
  void (*starts)(const Plane& u, const Plane& v, const Plane& z, const RowExtent* rows, int count, uint32_t* uOut,
                 uint32_t* vOut, float* zOut);
  // The texture coordinates of pixels x to x + count - 1 of row y of a
  // perspective triangle, as PerspectiveAt gives them, several a vector.
  void (*perspective)(const Plane& q, const Plane& u, const Plane& v, int32_t x, int32_t y, int count,
                      uint32_t* uOut, uint32_t* vOut);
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
