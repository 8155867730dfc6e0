#pragma once
// The span kernel, written once over GCC vector types. Each including file
// defines KERNEL_PIXELS (pixels per vector) and sets its own target before
// including, and gets its own copy (internal linkage), so no version leaks
// into another.
#include <cstdint>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KERNEL_X86 1
#else
#define KERNEL_X86 0
#endif

#include "platform/raster/Kernels.h"
#include "platform/raster/Raster.h"

// The helpers below pass vectors wider than the target's registers; they are
// internal and always inlined, so the calling convention never shows.
#pragma GCC diagnostic ignored "-Wpsabi"

// Clang has no file-wide target pragma: the target goes on every function of
// the kernel instead.
#if defined(__clang__) && defined(KERNEL_TARGET)
#pragma clang attribute push(__attribute__((target(KERNEL_TARGET))), apply_to = function)
#define KERNEL_TARGET_PUSHED 1
#endif

// Inside the target region, so that clang builds it for the kernel's width.
#include "platform/raster/LaneShuffle.h"

namespace {

using platform::Compare;
using platform::raster::BlendKind;
using platform::raster::ShuffleLanes;
using platform::raster::SpanSource;
using platform::raster::SpanRow;
using platform::raster::SpanTarget;

constexpr int kPixels = KERNEL_PIXELS;
constexpr int kChannels = kPixels * 4;
typedef uint8_t Bytes __attribute__((vector_size(kChannels)));
typedef uint16_t Half __attribute__((vector_size(kChannels)));
typedef uint32_t Pixels __attribute__((vector_size(kChannels)));
typedef int32_t Lanes __attribute__((vector_size(kChannels)));
typedef float Floats __attribute__((vector_size(kChannels)));
typedef uint16_t DepthWords __attribute__((vector_size(kPixels * 2)));

#define KERNEL_INLINE inline __attribute__((always_inline))

KERNEL_INLINE Pixels LoadPixels(const uint32_t* from) {
  Pixels p;
  std::memcpy(&p, from, sizeof(p));
  return p;
}

KERNEL_INLINE void StorePixels(uint32_t* to, Pixels p) { std::memcpy(to, &p, sizeof(p)); }

// Copies the few elements of a group's tail (fewer than a group) in pieces of
// fixed sizes, which the compiler turns into plain moves instead of a call.
template <typename T>
KERNEL_INLINE void CopyTail(T* to, const T* from, int n) {
  if constexpr (kPixels > 8) {
    if (n & 8) {
      std::memcpy(to, from, 8 * sizeof(T));
      to += 8;
      from += 8;
    }
  }
  if constexpr (kPixels > 4) {
    if (n & 4) {
      std::memcpy(to, from, 4 * sizeof(T));
      to += 4;
      from += 4;
    }
  }
  if (n & 2) {
    std::memcpy(to, from, 2 * sizeof(T));
    to += 2;
    from += 2;
  }
  if (n & 1) *to = *from;
}

// True when every lane of v is zero.
KERNEL_INLINE bool AllZero(Pixels v) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  const __m512i x = reinterpret_cast<__m512i>(v);
  return _mm512_test_epi32_mask(x, x) == 0;
#elif KERNEL_X86 && KERNEL_PIXELS == 8
  const __m256i x = reinterpret_cast<__m256i>(v);
  return _mm256_testz_si256(x, x) != 0;
#else
  uint64_t words[kPixels / 2];
  std::memcpy(words, &v, sizeof(words));
  uint64_t any = 0;
  for (uint64_t w : words) any |= w;
  return any == 0;
#endif
}

KERNEL_INLINE bool AllZero(Lanes v) { return AllZero(reinterpret_cast<Pixels>(v)); }

// The texels at the given indices of `base`, in the first n lanes (the rest
// 0). (The masked forms start from a defined vector.)
KERNEL_INLINE Pixels GatherPixels(const uint32_t* base, Pixels index, int n) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  const __mmask16 lanes = static_cast<__mmask16>(n >= 16 ? 0xFFFF : (1u << n) - 1);
  return reinterpret_cast<Pixels>(_mm512_mask_i32gather_epi32(
      _mm512_setzero_si512(), lanes, reinterpret_cast<__m512i>(index), base, 4));
#elif KERNEL_X86 && KERNEL_PIXELS == 8
  const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  return reinterpret_cast<Pixels>(_mm256_mask_i32gather_epi32(
      _mm256_setzero_si256(), reinterpret_cast<const int*>(base), reinterpret_cast<__m256i>(index), lanes, 4));
#else
  Pixels out{};
  for (int l = 0; l < n; ++l) out[l] = base[index[l]];
  return out;
#endif
}

// The channels of a group, two 16-bit lanes a pixel: channels 0 and 2 in
// one vector, 1 and 3 in the other, each in the low byte of its lane. All the
// arithmetic below fits 16 bits, so a group takes one vector a half instead
// of being widened to two.
struct Split {
  Half even, odd;
};

KERNEL_INLINE Split SplitOf(Pixels p) {
  return {reinterpret_cast<Half>(p & 0x00FF00FFu), reinterpret_cast<Half>((p >> 8) & 0x00FF00FFu)};
}

// Back to pixels from halves whose lanes are below 256.
KERNEL_INLINE Pixels Join(Half even, Half odd) {
  return reinterpret_cast<Pixels>(even) | (reinterpret_cast<Pixels>(odd) << 8);
}

// A value below 256 per pixel in both lanes of the pixel.
KERNEL_INLINE Half Both(Pixels v) { return reinterpret_cast<Half>(v | (v << 16)); }

// round(x / 255) for x up to 255 × 255.
KERNEL_INLINE Half Div255(Half x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Each channel times the factor in the same lane, over 255, rounded.
KERNEL_INLINE Pixels Scale(Pixels p, const Split& factor) {
  const Split c = SplitOf(p);
  return Join(Div255(c.even * factor.even), Div255(c.odd * factor.odd));
}

template <BlendKind K>
KERNEL_INLINE Half BlendHalf(Half s, Half d, Half a) {
  if constexpr (K == BlendKind::Alpha) {
    return Div255(s * a + d * (255 - a));
  } else if constexpr (K == BlendKind::MulInv) {
    return Div255(d * (255 - s));
  } else if constexpr (K == BlendKind::Mul) {
    return Div255(d * s);
  } else if constexpr (K == BlendKind::Brighten) {
    const Half sum = d + Div255(s * d);
    return sum < 255 ? sum : Half{} + 255;
  } else {
    return Div255(s * (255 - d));  // Invert
  }
}

// The blend of every lane, as Blend() gives it for the kind's factors.
template <BlendKind K>
KERNEL_INLINE Pixels BlendPixels(Pixels source, Pixels dest) {
  if constexpr (K == BlendKind::Copy) {
    return source;
  } else if constexpr (K == BlendKind::AddAlpha || K == BlendKind::Add) {
    // What is added depends on the source alone, so the destination stays in
    // bytes and takes a saturating add.
    Pixels added = source;
    if constexpr (K == BlendKind::AddAlpha) {
      const Half alpha = Both(source >> 24);
      added = Scale(source, Split{alpha, alpha});
    }
    Bytes sum = reinterpret_cast<Bytes>(dest) + reinterpret_cast<Bytes>(added);
    sum |= reinterpret_cast<Bytes>(sum < reinterpret_cast<Bytes>(dest));
    return reinterpret_cast<Pixels>(sum);
  } else {
    const Half alpha = K == BlendKind::Alpha ? Both(source >> 24) : Half{};
    const Split s = SplitOf(source), d = SplitOf(dest);
    return Join(BlendHalf<K>(s.even, d.even, alpha), BlendHalf<K>(s.odd, d.odd, alpha));
  }
}

KERNEL_INLINE Lanes Passes(Compare func, Pixels value, Pixels stored) {
  switch (func) {
    case Compare::Never: return Lanes{};
    case Compare::Less: return value < stored;
    case Compare::Equal: return value == stored;
    case Compare::LessEqual: return value <= stored;
    case Compare::Greater: return value > stored;
    case Compare::NotEqual: return value != stored;
    case Compare::GreaterEqual: return value >= stored;
    case Compare::Always: break;
  }
  return Lanes{} - 1;
}

// As DepthValue: clamped to [0, 1] (NaN reads as 0), then 16 bits, rounded.
KERNEL_INLINE Pixels DepthValues(Floats z) {
  z = z > 0.0f ? (z < 1.0f ? z : Floats{} + 1.0f) : Floats{};
  return __builtin_convertvector(z * 65535.0f + 0.5f, Pixels);
}

KERNEL_INLINE Pixels LaneNumbers() {
  Pixels lane;
  for (int l = 0; l < kPixels; ++l) lane[l] = static_cast<uint32_t>(l);
  return lane;
}

// The source of a span, a group of pixels at a time.
class Fetch {
 public:
  KERNEL_INLINE explicit Fetch(const SpanSource& s)
      : kind_(s.kind),
        texels_(s.texels),
        width_(s.width),
        colour_(Pixels{} + s.colour),
        factor_(SplitOf(Pixels{} + s.colour)),
        modulate_(s.modulate) {
    if (kind_ == SpanSource::Kind::Colour || kind_ == SpanSource::Kind::Texels) return;
    u_ = s.u;
    stepU_ = s.du * kPixels;
    stepV_ = s.dv * kPixels;
    lastLane_ = s.du * (kPixels - 1);
    // A side of one texel reads column (row) 0 whatever the coordinate.
    columnShift_ = s.shiftU >= 32 ? 31 : static_cast<int>(s.shiftU);
    rowShift_ = s.shiftV >= 32 ? 31 : static_cast<int>(s.shiftV);
    fractionU_ = static_cast<int>(s.shiftU) - 8;
    fractionV_ = static_cast<int>(s.shiftV) - 8;
    columnMask_ = s.width - 1;
    rowMask_ = s.height - 1;
    logWidth_ = 32 - s.shiftU;
    uint32_t v = s.v;
    if (kind_ == SpanSource::Kind::Linear) {
      // Linear filtering weighs the texels around the point half a texel up
      // and to the left.
      if (s.shiftU < 32) u_ -= 1u << (s.shiftU - 1);
      if (s.shiftV < 32) v -= 1u << (s.shiftV - 1);
    }
    du_ = s.du;
    U_ = u_ + LaneNumbers() * s.du;
    V_ = v + LaneNumbers() * s.dv;
    forward_ = static_cast<int32_t>(s.du) >= 0;
    const uint32_t reach = forward_ ? s.du : 0u - s.du;
    // At most a texel a pixel, a group's columns lie within one group's
    // width of texels, unless they wrap round the row's end: one load of the
    // row serves the group.
    const bool near = s.shiftU < 32 && reach <= (1u << s.shiftU);
    near_ = near && s.width >= static_cast<uint32_t>(kPixels);
    if (kind_ == SpanSource::Kind::Linear && s.dv == 0 && near && s.width > static_cast<uint32_t>(kPixels)) {
      // Along one pair of texel rows, with one vertical weight.
      linearRow_ = true;
      const uint32_t y0 = (v >> rowShift_) & rowMask_;
      row0_ = texels_ + (y0 << logWidth_);
      row1_ = texels_ + (((y0 + 1) & rowMask_) << logWidth_);
      fy_ = Both((V_ >> fractionV_) & 0xFF);
    }
  }

  // How many whole groups of `count` pixels, from here on, read one texel
  // row by point going forwards with each group's texels in one load of the
  // row (none round its end, none past it): those take RowGroup.
  KERNEL_INLINE int ForwardRowGroups(int count) const {
    if (kind_ != SpanSource::Kind::Row || !near_ || !forward_) return 0;
    // Group g starts at u_ + g × step; it passes while its first column
    // leaves a load's room in the row. (Its last lane then lies at most a
    // group's width of texels further on, short of the row's end: no wrap.)
    const uint64_t end = uint64_t{width_ - kPixels + 1} << columnShift_;
    const uint64_t whole = static_cast<uint64_t>(count / kPixels);
    if (u_ >= end) return 0;
    const uint64_t step = uint64_t{du_} * kPixels;
    const uint64_t groups = step == 0 ? whole : (end - 1 - u_) / step + 1;
    return static_cast<int>(groups < whole ? groups : whole);
  }

  // The next group as ForwardRowGroups vouches for it: a load of the row and
  // a shuffle, with no test.
  KERNEL_INLINE Pixels RowGroup() {
    const uint32_t low = u_ >> columnShift_;
    Pixels out = ShuffleLanes(LoadPixels(texels_ + low), (U_ >> columnShift_) - low);
    u_ += stepU_;
    U_ += stepU_;
    if (modulate_) out = Scale(out, factor_);
    return out;
  }

  // Pixels i to i + n - 1 (n at most a group); the lanes past them hold
  // whatever the source gives there.
  KERNEL_INLINE Pixels Group(int i, int n) {
    Pixels out = colour_;
    switch (kind_) {
      case SpanSource::Kind::Colour:
        break;
      case SpanSource::Kind::Texels:
        if (n == kPixels) {
          out = LoadPixels(texels_ + i);
        } else {
          uint32_t tail[kPixels] = {};
          CopyTail(tail, texels_ + i, n);
          out = LoadPixels(tail);
        }
        break;
      case SpanSource::Kind::Row: {
        const Pixels column = (U_ >> columnShift_) & columnMask_;
        uint32_t low;
        if (near_ && Window(&low, 0)) {
          out = ShuffleLanes(LoadPixels(texels_ + low), column - low);
        } else {
          out = GatherPixels(texels_, column, n);
        }
        break;
      }
      case SpanSource::Kind::Point:
        out = GatherPixels(texels_,
                           (((V_ >> rowShift_) & rowMask_) << logWidth_) + ((U_ >> columnShift_) & columnMask_),
                           n);
        break;
      case SpanSource::Kind::Linear: {
        const Pixels x0 = (U_ >> columnShift_) & columnMask_;
        const Half fx = Both((U_ >> fractionU_) & 0xFF);
        Pixels t00, t01, t10, t11;
        Half fy;
        uint32_t low;
        if (linearRow_ && Window(&low, 1)) {
          // Each texel's right-hand neighbour is the next in the row.
          const Pixels at = x0 - low;
          t00 = ShuffleLanes(LoadPixels(row0_ + low), at);
          t01 = ShuffleLanes(LoadPixels(row0_ + low + 1), at);
          t10 = ShuffleLanes(LoadPixels(row1_ + low), at);
          t11 = ShuffleLanes(LoadPixels(row1_ + low + 1), at);
          fy = fy_;
        } else {
          const Pixels y0 = (V_ >> rowShift_) & rowMask_;
          const Pixels x1 = (x0 + 1) & columnMask_, y1 = (y0 + 1) & rowMask_;
          const Pixels row0 = y0 << logWidth_, row1 = y1 << logWidth_;
          t00 = GatherPixels(texels_, row0 + x0, n);
          t01 = GatherPixels(texels_, row0 + x1, n);
          t10 = GatherPixels(texels_, row1 + x0, n);
          t11 = GatherPixels(texels_, row1 + x1, n);
          fy = Both((V_ >> fractionV_) & 0xFF);
        }
        // Weights in 1/256: along the rows, then between them, each step
        // rounded, as the sampler does.
        const auto mix = [](Half a, Half b, Half w) { return (a * (256 - w) + b * w + 128) >> 8; };
        const Split a = SplitOf(t00), b = SplitOf(t01), c = SplitOf(t10), d = SplitOf(t11);
        out = Join(mix(mix(a.even, b.even, fx), mix(c.even, d.even, fx), fy),
                   mix(mix(a.odd, b.odd, fx), mix(c.odd, d.odd, fx), fy));
        break;
      }
    }
    if (kind_ != SpanSource::Kind::Colour && kind_ != SpanSource::Kind::Texels) {
      u_ += stepU_;
      U_ += stepU_;
      V_ += stepV_;
    }
    if (modulate_) out = Scale(out, factor_);
    return out;
  }

 private:
  // The group's lowest column in *low when all its columns (and `extra`
  // more texels to the right) lie in one load of the row.
  KERNEL_INLINE bool Window(uint32_t* low, uint32_t extra) const {
    const uint32_t first = (u_ >> columnShift_) & columnMask_;
    const uint32_t last = ((u_ + lastLane_) >> columnShift_) & columnMask_;
    *low = forward_ ? first : last;
    const uint32_t high = forward_ ? last : first;
    return high - *low < static_cast<uint32_t>(kPixels) && *low + kPixels + extra <= width_;
  }

  SpanSource::Kind kind_;
  const uint32_t* texels_;
  uint32_t width_;
  Pixels colour_;
  Split factor_;
  bool modulate_;
  Pixels U_{}, V_{};
  uint32_t u_ = 0, du_ = 0, stepU_ = 0, stepV_ = 0, lastLane_ = 0;
  int columnShift_ = 0, rowShift_ = 0, fractionU_ = 0, fractionV_ = 0;
  uint32_t columnMask_ = 0, rowMask_ = 0, logWidth_ = 0;
  bool forward_ = true;
  bool near_ = false;
  bool linearRow_ = false;
  const uint32_t* row0_ = nullptr;
  const uint32_t* row1_ = nullptr;
  Half fy_{};
};

enum class DepthMode { None, Flat, Sloped };

// The alpha test, the depth test and write, and the blend of one group.
template <BlendKind K, DepthMode D>
KERNEL_INLINE void Output(Pixels source, uint32_t* dst, uint16_t* depth, uint32_t alphaRef,
                          Pixels value, Compare func, bool write) {
  Lanes pass = Lanes{} - 1;
  if (alphaRef > 0) {
    pass = (source >> 24) >= alphaRef;
    if (AllZero(pass)) return;
  } else if constexpr (D == DepthMode::None &&
                       (K == BlendKind::Alpha || K == BlendKind::AddAlpha)) {
    // The blends weighted by source alpha leave the destination under alpha 0.
    if (AllZero(source >> 24)) return;
  }
  if constexpr (D != DepthMode::None) {
    DepthWords storedWords;
    std::memcpy(&storedWords, depth, sizeof(storedWords));
    const Pixels stored = __builtin_convertvector(storedWords, Pixels);
    pass &= Passes(func, value, stored);
    if (AllZero(pass)) return;
    if (write) {
      const DepthWords written = __builtin_convertvector(pass ? value : stored, DepthWords);
      std::memcpy(depth, &written, sizeof(written));
    }
  }
  if constexpr (K == BlendKind::Copy || K == BlendKind::Alpha) {
    // The alpha blend gives an opaque source itself, to the bit.
    if ((K == BlendKind::Copy || AllZero(~source & 0xFF000000u)) && AllZero(~pass)) {
      StorePixels(dst, source);
      return;
    }
  }
  const Pixels dest = LoadPixels(dst);
  const Pixels result = BlendPixels<K>(source, dest);
  StorePixels(dst, pass ? result : dest);
}

template <BlendKind K, DepthMode D>
KERNEL_INLINE void SpanBody(const SpanSource& source, const SpanTarget& t, int count) {
  Fetch fetch(source);
  Pixels value = DepthValues(Floats{} + t.z0);
  const Lanes lanes = reinterpret_cast<Lanes>(LaneNumbers());
  // Pixel j of the span at z0 + j × dz, as the per-pixel path has it.
  const auto sloped = [&](int i) {
    return DepthValues(t.z0 + __builtin_convertvector(lanes + (t.first + i), Floats) * t.dz);
  };
  int i = 0;
  for (const int quick = fetch.ForwardRowGroups(count) * kPixels; i < quick; i += kPixels) {
    if constexpr (D == DepthMode::Sloped) value = sloped(i);
    Output<K, D>(fetch.RowGroup(), t.pixels + i, D == DepthMode::None ? nullptr : t.depth + i, t.alphaRef, value,
                 t.func, t.write);
  }
  for (; i < count; i += kPixels) {
    const int n = count - i < kPixels ? count - i : kPixels;
    const Pixels texels = fetch.Group(i, n);
    if constexpr (D == DepthMode::Sloped) value = sloped(i);
    uint16_t* depth = D == DepthMode::None ? nullptr : t.depth + i;
    if (n == kPixels) {
      Output<K, D>(texels, t.pixels + i, depth, t.alphaRef, value, t.func, t.write);
      continue;
    }
    // The last few pixels through one padded group.
    uint32_t pixels[kPixels] = {};
    uint16_t depths[kPixels] = {};
    CopyTail(pixels, t.pixels + i, n);
    if (depth) CopyTail(depths, depth, n);
    Output<K, D>(texels, pixels, depth ? depths : nullptr, t.alphaRef, value, t.func, t.write);
    CopyTail(t.pixels + i, pixels, n);
    if (depth && t.write) CopyTail(depth, depths, n);
  }
}

template <BlendKind K, DepthMode D>
void SpanRun(const SpanSource& source, const SpanTarget& target, int count) {
  SpanBody<K, D>(source, target, count);
}

template <BlendKind K, DepthMode D>
void RowsRun(const SpanSource& source, const SpanTarget& target, const SpanRow* rows, int count) {
  const uint32_t columnMask = source.width - 1, rowMask = source.height - 1;
  const int columnShift = source.shiftU >= 32 ? 31 : static_cast<int>(source.shiftU);
  const int rowShift = source.shiftV >= 32 ? 31 : static_cast<int>(source.shiftV);
  SpanSource in = source;
  SpanTarget out = target;
  for (int r = 0; r < count; ++r) {
    const SpanRow& row = rows[r];
    in.kind = row.kind;
    in.u = row.u;
    in.v = row.v;
    out.pixels = row.pixels;
    out.depth = row.depth;
    out.z0 = row.z0;
    out.first = 0;
    if (row.kind == SpanSource::Kind::Point || row.kind == SpanSource::Kind::Linear ||
        row.kind == SpanSource::Kind::Colour) {
      in.texels = source.texels;
      SpanBody<K, D>(in, out, row.count);
      continue;
    }
    const uint32_t* texels = source.texels + (((row.v >> rowShift) & rowMask) << (32 - source.shiftU));
    if (row.kind == SpanSource::Kind::Row) {
      in.texels = texels;
      SpanBody<K, D>(in, out, row.count);
      continue;
    }
    // One texel a pixel along the row, round its end and on.
    uint32_t column = (row.u >> columnShift) & columnMask;
    for (int done = 0; done < row.count; column = 0) {
      const int n = row.count - done < static_cast<int>(source.width - column)
                        ? row.count - done
                        : static_cast<int>(source.width - column);
      in.texels = texels + column;
      out.pixels = row.pixels + done;
      out.depth = D == DepthMode::None ? nullptr : row.depth + done;
      out.first = done;
      SpanBody<K, D>(in, out, n);
      done += n;
    }
  }
}

template <BlendKind K>
void SpanOfKind(const SpanSource& source, const SpanTarget& target, int count) {
  if (!target.depth) {
    SpanRun<K, DepthMode::None>(source, target, count);
  } else if (target.dz == 0.0f) {
    // A flat sprite: one depth value for the whole span.
    SpanRun<K, DepthMode::Flat>(source, target, count);
  } else {
    SpanRun<K, DepthMode::Sloped>(source, target, count);
  }
}

template <BlendKind K>
void RowsOfKind(const SpanSource& source, const SpanTarget& target, const SpanRow* rows, int count) {
  if (!target.depth) {
    RowsRun<K, DepthMode::None>(source, target, rows, count);
  } else if (target.dz == 0.0f) {
    RowsRun<K, DepthMode::Flat>(source, target, rows, count);
  } else {
    RowsRun<K, DepthMode::Sloped>(source, target, rows, count);
  }
}

void Rows(const SpanSource& source, const SpanTarget& target, const SpanRow* rows, int count) {
  switch (target.kind) {
    case BlendKind::Copy: RowsOfKind<BlendKind::Copy>(source, target, rows, count); break;
    case BlendKind::Alpha: RowsOfKind<BlendKind::Alpha>(source, target, rows, count); break;
    case BlendKind::AddAlpha: RowsOfKind<BlendKind::AddAlpha>(source, target, rows, count); break;
    case BlendKind::MulInv: RowsOfKind<BlendKind::MulInv>(source, target, rows, count); break;
    case BlendKind::Mul: RowsOfKind<BlendKind::Mul>(source, target, rows, count); break;
    case BlendKind::Add: RowsOfKind<BlendKind::Add>(source, target, rows, count); break;
    case BlendKind::Brighten: RowsOfKind<BlendKind::Brighten>(source, target, rows, count); break;
    case BlendKind::Invert: RowsOfKind<BlendKind::Invert>(source, target, rows, count); break;
  }
}

void Span(const SpanSource& source, const SpanTarget& target, int count) {
  switch (target.kind) {
    case BlendKind::Copy: SpanOfKind<BlendKind::Copy>(source, target, count); break;
    case BlendKind::Alpha: SpanOfKind<BlendKind::Alpha>(source, target, count); break;
    case BlendKind::AddAlpha: SpanOfKind<BlendKind::AddAlpha>(source, target, count); break;
    case BlendKind::MulInv: SpanOfKind<BlendKind::MulInv>(source, target, count); break;
    case BlendKind::Mul: SpanOfKind<BlendKind::Mul>(source, target, count); break;
    case BlendKind::Add: SpanOfKind<BlendKind::Add>(source, target, count); break;
    case BlendKind::Brighten: SpanOfKind<BlendKind::Brighten>(source, target, count); break;
    case BlendKind::Invert: SpanOfKind<BlendKind::Invert>(source, target, count); break;
  }
}

#undef KERNEL_INLINE

}  // namespace

#if defined(KERNEL_TARGET_PUSHED)
#pragma clang attribute pop
#endif
