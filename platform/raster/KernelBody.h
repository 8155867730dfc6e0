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
using platform::raster::SpanRange;
using platform::raster::RowBatch;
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
#define KERNEL_INLINE_LAMBDA __attribute__((always_inline))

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

// The first n lanes of a group from `from` on (n at most a group), the rest
// 0, and the first n lanes of a group stored from `p`: nothing past them is
// read or written. With AVX-512 and AVX2 masked moves; elsewhere through a
// group on the stack.
KERNEL_INLINE Pixels LoadFirst(const uint32_t* from, int n) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  return reinterpret_cast<Pixels>(_mm512_maskz_loadu_epi32(static_cast<__mmask16>((1u << n) - 1), from));
#elif KERNEL_X86 && KERNEL_PIXELS == 8
  const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  return reinterpret_cast<Pixels>(_mm256_maskload_epi32(reinterpret_cast<const int*>(from), lanes));
#else
  uint32_t group[kPixels] = {};
  CopyTail(group, from, n);
  return LoadPixels(group);
#endif
}

KERNEL_INLINE void StoreFirst(uint32_t* to, Pixels p, int n) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  _mm512_mask_storeu_epi32(to, static_cast<__mmask16>((1u << n) - 1), reinterpret_cast<__m512i>(p));
#elif KERNEL_X86 && KERNEL_PIXELS == 8
  const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  _mm256_maskstore_epi32(reinterpret_cast<int*>(to), lanes, reinterpret_cast<__m256i>(p));
#else
  uint32_t group[kPixels];
  StorePixels(group, p);
  CopyTail(to, group, n);
#endif
}

KERNEL_INLINE DepthWords LoadDepths(const uint16_t* from, int n) {
  DepthWords words;
#if KERNEL_X86 && KERNEL_PIXELS == 16
  if (n < kPixels) return reinterpret_cast<DepthWords>(_mm256_maskz_loadu_epi16(static_cast<__mmask16>((1u << n) - 1), from));
#else
  if (n < kPixels) {
    uint16_t group[kPixels] = {};
    CopyTail(group, from, n);
    std::memcpy(&words, group, sizeof(words));
    return words;
  }
#endif
  std::memcpy(&words, from, sizeof(words));
  return words;
}

KERNEL_INLINE void StoreDepths(uint16_t* to, DepthWords words, int n) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  if (n < kPixels) {
    _mm256_mask_storeu_epi16(to, static_cast<__mmask16>((1u << n) - 1), reinterpret_cast<__m256i>(words));
    return;
  }
#else
  if (n < kPixels) {
    uint16_t group[kPixels];
    std::memcpy(group, &words, sizeof(words));
    CopyTail(to, group, n);
    return;
  }
#endif
  std::memcpy(to, &words, sizeof(words));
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

// The texels at the given indices of `base`, every lane's index in range.
KERNEL_INLINE Pixels GatherPixels(const uint32_t* base, Pixels index) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  // (The masked form starts from a defined vector.)
  return reinterpret_cast<Pixels>(_mm512_mask_i32gather_epi32(_mm512_setzero_si512(), 0xFFFF,
                                                              reinterpret_cast<__m512i>(index), base, 4));
#elif KERNEL_X86 && KERNEL_PIXELS == 8
  return reinterpret_cast<Pixels>(
      _mm256_i32gather_epi32(reinterpret_cast<const int*>(base), reinterpret_cast<__m256i>(index), 4));
#else
  Pixels out;
  for (int l = 0; l < kPixels; ++l) out[l] = base[index[l]];
  return out;
#endif
}

// The same for the first n lanes only (n below a group), the rest 0.
KERNEL_INLINE Pixels GatherFirst(const uint32_t* base, Pixels index, int n) {
#if KERNEL_X86 && KERNEL_PIXELS == 16
  // A gather costs by its width: the few lanes of a short tail take a
  // narrower one.
  if (n <= 8) {
    typedef uint32_t Eight __attribute__((vector_size(32)));
    const Eight first = __builtin_shufflevector(index, index, 0, 1, 2, 3, 4, 5, 6, 7);
    const Eight texels = reinterpret_cast<Eight>(_mm256_mmask_i32gather_epi32(
        _mm256_setzero_si256(), static_cast<__mmask8>((1u << n) - 1), reinterpret_cast<__m256i>(first), base, 4));
    return __builtin_shufflevector(texels, Eight{}, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  }
  return reinterpret_cast<Pixels>(_mm512_mask_i32gather_epi32(
      _mm512_setzero_si512(), static_cast<__mmask16>((1u << n) - 1), reinterpret_cast<__m512i>(index), base, 4));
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

// The first n lanes (n at most a group).
KERNEL_INLINE Pixels Gather(const uint32_t* base, Pixels index, int n) {
  return n < kPixels ? GatherFirst(base, index, n) : GatherPixels(base, index);
}

// The channels of a group, two 16-bit lanes a pixel: channels 0 and 2 in
// one vector, 1 and 3 in the other, each in the low byte of its lane. All the
// arithmetic below fits 16 bits, so a group takes one vector a half instead
// of being widened to two.
struct Split {
  Half even, odd;
};

KERNEL_INLINE Split SplitOf(Pixels p) {
  // The odd channels are the high bytes of the 16-bit lanes: one shift of
  // those lanes leaves them alone in them.
  return {reinterpret_cast<Half>(p & 0x00FF00FFu), reinterpret_cast<Half>(p) >> 8};
}

// Back to pixels from halves whose lanes are below 256.
KERNEL_INLINE Pixels Join(Half even, Half odd) {
  return reinterpret_cast<Pixels>(even) | (reinterpret_cast<Pixels>(odd) << 8);
}

// A value below 256 per pixel in both lanes of the pixel.
KERNEL_INLINE Half Both(Pixels v) { return reinterpret_cast<Half>(v | (v << 16)); }

// round(x / 255) for x up to 255 × 255: with y = x + 128, (y + (y >> 8)) >> 8,
// which is (y × 257) >> 16 (y below 2^16), the high half of one multiply.
KERNEL_INLINE Half Div255(Half x) {
  x += 128;
#if KERNEL_X86 && KERNEL_PIXELS == 16
  return reinterpret_cast<Half>(_mm512_mulhi_epu16(reinterpret_cast<__m512i>(x), _mm512_set1_epi16(257)));
#elif KERNEL_X86 && KERNEL_PIXELS == 8
  return reinterpret_cast<Half>(_mm256_mulhi_epu16(reinterpret_cast<__m256i>(x), _mm256_set1_epi16(257)));
#elif KERNEL_X86
  return reinterpret_cast<Half>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(x), _mm_set1_epi16(257)));
#else
  return (x + (x >> 8)) >> 8;
#endif
}

// Each pixel's alpha in both of its lanes, from the odd half of its split
// (green and alpha).
KERNEL_INLINE Half AlphaOf(Half odd) {
  Half index;
  for (int l = 0; l < kChannels / 2; ++l) index[l] = static_cast<uint16_t>(l | 1);
  return ShuffleLanes(odd, index);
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
#if KERNEL_X86 && KERNEL_PIXELS == 16
    return reinterpret_cast<Pixels>(_mm512_adds_epu8(reinterpret_cast<__m512i>(dest), reinterpret_cast<__m512i>(added)));
#elif KERNEL_X86 && KERNEL_PIXELS == 8
    return reinterpret_cast<Pixels>(_mm256_adds_epu8(reinterpret_cast<__m256i>(dest), reinterpret_cast<__m256i>(added)));
#else
    Bytes sum = reinterpret_cast<Bytes>(dest) + reinterpret_cast<Bytes>(added);
    sum |= reinterpret_cast<Bytes>(sum < reinterpret_cast<Bytes>(dest));
    return reinterpret_cast<Pixels>(sum);
#endif
  } else {
    const Split s = SplitOf(source), d = SplitOf(dest);
    const Half alpha = K == BlendKind::Alpha ? AlphaOf(s.odd) : Half{};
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

// ---- sources ---------------------------------------------------------------
// Each kind of source is a class of its own, chosen once a span: a group's
// fetch is straight-line code with no question of what it reads. Group(i)
// gives the texels of pixels i to i + kPixels - 1 (times the colour where
// asked); Tail(i, n) those of the last n pixels, the lanes past them holding
// whatever the source gives there. Sources that step their coordinates are
// asked for their groups in order from where Seek(i) put them (pixel 0 at
// first). Reseat(s) starts a source on another row of the same triangle: the
// same texture, steps and colour, from another place.

// The colour that texels are multiplied by, where they are.
class Tint {
 public:
  KERNEL_INLINE explicit Tint(const SpanSource& s)
      : factor_(SplitOf(Pixels{} + s.colour)), modulate_(s.modulate) {}
  KERNEL_INLINE Pixels operator()(Pixels p) const { return modulate_ ? Scale(p, factor_) : p; }

 private:
  Split factor_;
  bool modulate_;
};

// No texture: the colour itself.
class ColourSource {
 public:
  KERNEL_INLINE explicit ColourSource(const SpanSource& s) : colour_(Tint(s)(Pixels{} + s.colour)) {}
  KERNEL_INLINE void Reseat(const SpanSource&) {}
  KERNEL_INLINE void Seek(int) {}
  KERNEL_INLINE Pixels Group(int) const { return colour_; }
  KERNEL_INLINE Pixels Tail(int, int) const { return colour_; }

 private:
  Pixels colour_;
};

// One texel a pixel, in order.
class TexelSource {
 public:
  KERNEL_INLINE explicit TexelSource(const SpanSource& s) : texels_(s.texels), tint_(s) {}
  KERNEL_INLINE void Reseat(const SpanSource& s) { texels_ = s.texels; }
  KERNEL_INLINE void Seek(int) {}
  KERNEL_INLINE Pixels Group(int i) const { return tint_(LoadPixels(texels_ + i)); }
  KERNEL_INLINE Pixels Tail(int i, int n) const { return tint_(LoadFirst(texels_ + i, n)); }

 private:
  const uint32_t* texels_;
  Tint tint_;
};

// Where a source's lanes read along u (and v), a group at a time.
struct Steps {
  KERNEL_INLINE explicit Steps(const SpanSource& s, uint32_t u, uint32_t v)
      : laneU(LaneNumbers() * s.du),
        laneV(LaneNumbers() * s.dv),
        U(u + laneU),
        V(v + laneV),
        U0(U),
        V0(V),
        du(s.du),
        dv(s.dv),
        stepU(s.du * kPixels),
        stepV(s.dv * kPixels),
        columnShift(s.shiftU >= 32 ? 31 : static_cast<int>(s.shiftU)),
        rowShift(s.shiftV >= 32 ? 31 : static_cast<int>(s.shiftV)),
        columnMask(s.width - 1),
        rowMask(s.height - 1) {}
  // A side of one texel reads column (row) 0 whatever the coordinate: its
  // mask is 0.
  KERNEL_INLINE Pixels Columns() const { return (U >> columnShift) & columnMask; }
  KERNEL_INLINE Pixels Rows() const { return (V >> rowShift) & rowMask; }
  KERNEL_INLINE void Next() {
    U += stepU;
    V += stepV;
  }
  KERNEL_INLINE void Seek(int i) {
    U = U0 + static_cast<uint32_t>(i) * du;
    V = V0 + static_cast<uint32_t>(i) * dv;
  }
  // Pixel 0 at (u, v).
  KERNEL_INLINE void Start(uint32_t u, uint32_t v) {
    U = U0 = u + laneU;
    V = V0 = v + laneV;
  }

  Pixels laneU, laneV;  // each lane's steps from the group's first
  Pixels U, V;
  Pixels U0, V0;  // pixel 0's
  uint32_t du, dv, stepU, stepV;
  int columnShift, rowShift;
  uint32_t columnMask, rowMask;
};

// The columns of a group along one texel row: the first lane's coordinate
// and the reach to the last lane's, to tell whether the group's columns lie
// within a few loads of the row.
class Window {
 public:
  KERNEL_INLINE Window(const SpanSource& s, uint32_t u)
      : u_(u),
        u0_(u),
        du_(s.du),
        step_(s.du * kPixels),
        last_(s.du * (kPixels - 1)),
        shift_(s.shiftU >= 32 ? 31 : static_cast<int>(s.shiftU)),
        mask_(s.width - 1),
        forward_(static_cast<int32_t>(s.du) >= 0) {}
  // The group's lowest column in *low when its columns, and `extra` more
  // texels to the right, lie within the row (none round its end) and within
  // `span` texels of each other; *low is then moved back, where the row ends
  // within `width` texels of it, so that loads from it of `width` texels
  // stay in the row.
  template <uint32_t kSpan, uint32_t kExtra>
  KERNEL_INLINE bool Within(uint32_t* low, uint32_t width) const {
    const uint32_t first = (u_ >> shift_) & mask_;
    const uint32_t last = ((u_ + last_) >> shift_) & mask_;
    const uint32_t lo = forward_ ? first : last;
    const uint32_t hi = forward_ ? last : first;
    *low = lo < width ? lo : width;
    return hi - lo < kSpan && hi + kExtra <= mask_;
  }
  KERNEL_INLINE void Next() { u_ += step_; }
  KERNEL_INLINE void Seek(int i) { u_ = u0_ + static_cast<uint32_t>(i) * du_; }
  KERNEL_INLINE void Start(uint32_t u) { u_ = u0_ = u; }

 private:
  uint32_t u_, u0_, du_, step_, last_;
  int shift_;
  uint32_t mask_;
  bool forward_;
};

// By point along one texel row that two registers hold whole (rows of at
// most two groups' width): any step, round the row's end and on.
class HeldRowSource {
 public:
  KERNEL_INLINE explicit HeldRowSource(const SpanSource& s) : steps_(s, s.u, 0), tint_(s) { Hold(s); }
  KERNEL_INLINE void Reseat(const SpanSource& s) {
    steps_.Start(s.u, 0);
    Hold(s);
  }
  KERNEL_INLINE void Seek(int i) { steps_.Seek(i); }
  KERNEL_INLINE Pixels Group(int) {
    const Pixels columns = steps_.Columns();
    steps_.Next();
    return tint_(ShuffleLanes(low_, high_, columns));
  }
  KERNEL_INLINE Pixels Tail(int i, int) { return Group(i); }

 private:
  KERNEL_INLINE void Hold(const SpanSource& s) {
    const int width = static_cast<int>(s.width);
    low_ = width < kPixels ? LoadFirst(s.texels, width) : LoadPixels(s.texels);
    high_ = width <= kPixels ? Pixels{} : width < 2 * kPixels ? LoadFirst(s.texels + kPixels, width - kPixels)
                                                               : LoadPixels(s.texels + kPixels);
  }

  Steps steps_;
  Tint tint_;
  Pixels low_, high_;
};

// By point along one texel row, a group's columns within kRegisters loads of
// the row: those loads and a shuffle; a group round the row's end gathers.
template <int kRegisters>
class RowSource {
 public:
  KERNEL_INLINE explicit RowSource(const SpanSource& s)
      : texels_(s.texels), steps_(s, s.u, 0), window_(s, s.u), lastLoad_(s.width - kRegisters * kPixels), tint_(s) {}
  KERNEL_INLINE void Reseat(const SpanSource& s) {
    texels_ = s.texels;
    steps_.Start(s.u, 0);
    window_.Start(s.u);
  }
  KERNEL_INLINE void Seek(int i) {
    steps_.Seek(i);
    window_.Seek(i);
  }
  KERNEL_INLINE Pixels Group(int) {
    const Pixels columns = steps_.Columns();
    uint32_t low;
    Pixels out;
    if (window_.Within<kRegisters * kPixels, 0>(&low, lastLoad_)) {
      if constexpr (kRegisters > 1) {
        out = ShuffleLanes(LoadPixels(texels_ + low), LoadPixels(texels_ + low + kPixels), columns - low);
      } else {
        out = ShuffleLanes(LoadPixels(texels_ + low), columns - low);
      }
    } else {
      out = GatherPixels(texels_, columns);
    }
    steps_.Next();
    window_.Next();
    return tint_(out);
  }
  KERNEL_INLINE Pixels Tail(int i, int) { return Group(i); }

 private:
  const uint32_t* texels_;
  Steps steps_;
  Window window_;
  uint32_t lastLoad_;
  Tint tint_;
};

// By point anywhere: one gather a group; `alongRow`, from the texel row
// `texels` (v read as 0).
class PointSource {
 public:
  KERNEL_INLINE explicit PointSource(const SpanSource& s, bool alongRow = false)
      : texels_(s.texels),
        steps_(s, s.u, alongRow ? 0 : s.v),
        logWidth_(32 - (s.shiftU >= 32 ? 32 : s.shiftU)),
        alongRow_(alongRow),
        tint_(s) {}
  KERNEL_INLINE void Reseat(const SpanSource& s) {
    texels_ = s.texels;
    steps_.Start(s.u, alongRow_ ? 0 : s.v);
  }
  KERNEL_INLINE void Seek(int i) { steps_.Seek(i); }
  KERNEL_INLINE Pixels Group(int) {
    const Pixels out = GatherPixels(texels_, (steps_.Rows() << logWidth_) + steps_.Columns());
    steps_.Next();
    return tint_(out);
  }
  // Only the last pixels' texels are gathered: a gather costs by the lane.
  KERNEL_INLINE Pixels Tail(int, int n) {
    return tint_(GatherFirst(texels_, (steps_.Rows() << logWidth_) + steps_.Columns(), n));
  }

 private:
  const uint32_t* texels_;
  Steps steps_;
  uint32_t logWidth_;
  bool alongRow_;
  Tint tint_;
};

// Weights in 1/256: along the rows, then between them, each step rounded, as
// the sampler does.
KERNEL_INLINE Pixels Bilinear(Pixels t00, Pixels t01, Pixels t10, Pixels t11, Half fx, Half fy) {
  const auto mix = [](Half a, Half b, Half w) { return (a * (256 - w) + b * w + 128) >> 8; };
  const Split a = SplitOf(t00), b = SplitOf(t01), c = SplitOf(t10), d = SplitOf(t11);
  return Join(mix(mix(a.even, b.even, fx), mix(c.even, d.even, fx), fy),
              mix(mix(a.odd, b.odd, fx), mix(c.odd, d.odd, fx), fy));
}

// The same where the row below weighs nothing (mixed with weight 0, a value
// stays itself): along the row only.
KERNEL_INLINE Pixels Linear(Pixels t00, Pixels t01, Half fx) {
  const auto mix = [](Half a, Half b, Half w) { return (a * (256 - w) + b * w + 128) >> 8; };
  const Split a = SplitOf(t00), b = SplitOf(t01);
  return Join(mix(a.even, b.even, fx), mix(a.odd, b.odd, fx));
}

// Linear filtering weighs the texels around the point half a texel up and to
// the left.
KERNEL_INLINE uint32_t HalfBack(uint32_t coordinate, uint32_t shift) {
  return shift < 32 ? coordinate - (1u << (shift - 1)) : coordinate;
}

// Filtered linearly anywhere: four gathers a group.
class LinearSource {
 public:
  KERNEL_INLINE explicit LinearSource(const SpanSource& s)
      : texels_(s.texels),
        steps_(s, HalfBack(s.u, s.shiftU), HalfBack(s.v, s.shiftV)),
        fractionU_(static_cast<int>(s.shiftU) - 8),
        fractionV_(static_cast<int>(s.shiftV) - 8),
        logWidth_(32 - (s.shiftU >= 32 ? 32 : s.shiftU)),
        shiftU_(s.shiftU),
        shiftV_(s.shiftV),
        tint_(s) {}
  KERNEL_INLINE void Reseat(const SpanSource& s) { steps_.Start(HalfBack(s.u, shiftU_), HalfBack(s.v, shiftV_)); }
  KERNEL_INLINE void Seek(int i) { steps_.Seek(i); }
  KERNEL_INLINE Pixels Group(int) { return Filter(kPixels); }
  KERNEL_INLINE Pixels Tail(int, int n) { return Filter(n); }

 private:
  // The first n lanes' texels.
  KERNEL_INLINE Pixels Filter(int n) {
    const Pixels x0 = steps_.Columns(), y0 = steps_.Rows();
    const Pixels x1 = (x0 + 1) & steps_.columnMask, y1 = (y0 + 1) & steps_.rowMask;
    const Pixels row0 = y0 << logWidth_, row1 = y1 << logWidth_;
    const Pixels out = Bilinear(Gather(texels_, row0 + x0, n), Gather(texels_, row0 + x1, n),
                                Gather(texels_, row1 + x0, n), Gather(texels_, row1 + x1, n),
                                Both((steps_.U >> fractionU_) & 0xFF), Both((steps_.V >> fractionV_) & 0xFF));
    steps_.Next();
    return tint_(out);
  }

  const uint32_t* texels_;
  Steps steps_;
  int fractionU_, fractionV_;
  uint32_t logWidth_, shiftU_, shiftV_;
  Tint tint_;
};

// Filtered linearly along one pair of texel rows (no vertical step, so one
// vertical weight), at most a texel a pixel, in rows wider than a group: each
// texel's right-hand neighbour is the next in the row, so a group takes two
// loads of each row and a shuffle of each; a group round the row's end
// gathers.
class LinearRowSource {
 public:
  KERNEL_INLINE explicit LinearRowSource(const SpanSource& s)
      : steps_(s, HalfBack(s.u, s.shiftU), HalfBack(s.v, s.shiftV)),
        window_(s, HalfBack(s.u, s.shiftU)),
        fractionU_(static_cast<int>(s.shiftU) - 8),
        lastLoad_(s.width - kPixels - 1),
        tint_(s) {
    Rows(s);
  }
  KERNEL_INLINE void Reseat(const SpanSource& s) {
    steps_.Start(HalfBack(s.u, s.shiftU), HalfBack(s.v, s.shiftV));
    window_.Start(HalfBack(s.u, s.shiftU));
    Rows(s);
  }
  KERNEL_INLINE void Seek(int i) {
    steps_.Seek(i);
    window_.Seek(i);
  }
  KERNEL_INLINE Pixels Group(int) {
    const Pixels x0 = steps_.Columns();
    const Half fx = Both((steps_.U >> fractionU_) & 0xFF);
    uint32_t low;
    Pixels out;
    if (window_.Within<kPixels, 1>(&low, lastLoad_)) {
      const Pixels at = x0 - low;
      if (oneRow_) {
        out = Linear(ShuffleLanes(LoadPixels(row0_ + low), at), ShuffleLanes(LoadPixels(row0_ + low + 1), at), fx);
      } else {
        out = Bilinear(ShuffleLanes(LoadPixels(row0_ + low), at), ShuffleLanes(LoadPixels(row0_ + low + 1), at),
                       ShuffleLanes(LoadPixels(row1_ + low), at), ShuffleLanes(LoadPixels(row1_ + low + 1), at), fx,
                       fy_);
      }
    } else {
      const Pixels x1 = (x0 + 1) & steps_.columnMask;
      out = Bilinear(GatherPixels(row0_, x0), GatherPixels(row0_, x1), GatherPixels(row1_, x0),
                     GatherPixels(row1_, x1), fx, fy_);
    }
    steps_.Next();
    window_.Next();
    return tint_(out);
  }
  KERNEL_INLINE Pixels Tail(int i, int) { return Group(i); }

 private:
  // The pair of texel rows and the weight between them, from v.
  KERNEL_INLINE void Rows(const SpanSource& s) {
    const uint32_t logWidth = 32 - (s.shiftU >= 32 ? 32 : s.shiftU);
    const uint32_t y0 = steps_.Rows()[0];
    row0_ = s.texels + (y0 << logWidth);
    row1_ = s.texels + (((y0 + 1) & steps_.rowMask) << logWidth);
    fy_ = Both((steps_.V >> (static_cast<int>(s.shiftV) - 8)) & 0xFF);
    oneRow_ = fy_[0] == 0;  // (one weight in every lane: no vertical step)
  }

  Steps steps_;
  Window window_;
  int fractionU_;
  uint32_t lastLoad_;
  Tint tint_;
  const uint32_t* row0_;
  const uint32_t* row1_;
  Half fy_;
  bool oneRow_;  // the row below weighs nothing
};

enum class DepthMode { None, Flat, Sloped };

// The alpha test, the depth test and write, and the blend of one group.
// `Tested` spans may hold groups all clear or all opaque, which are passed
// over or written as they are; other spans blend every group (the pixels come
// out the same either way).
// What every group of a span is tested against, held apart from the target
// (which the stores could reach, for all the compiler knows), so that it
// stays in registers. Under the blends weighted by source alpha a source of
// alpha 0 leaves the pixel as it is: without depth, an alpha test of 1
// changes nothing, and `alphaTest` is off.
struct Tests {
  uint32_t alphaRef;
  Compare func;
  bool write;
  bool alphaTest;
};

template <BlendKind K, DepthMode D>
KERNEL_INLINE bool AlphaTests(uint32_t alphaRef) {
  constexpr bool kWeighted = K == BlendKind::Alpha || K == BlendKind::AddAlpha;
  return alphaRef > (kWeighted && D == DepthMode::None ? 1u : 0u);
}

template <BlendKind K, DepthMode D, bool Tested, bool kTail = false>
KERNEL_INLINE void Output(Pixels source, uint32_t* dst, uint16_t* depth, const Tests t, Pixels value,
                          int n = kPixels) {
  // The last few pixels of a span: only theirs are read and written.
  const auto load = [&] { return kTail ? LoadFirst(dst, n) : LoadPixels(dst); };
  const auto store = [&](Pixels p) {
    if constexpr (kTail) {
      StoreFirst(dst, p, n);
    } else {
      StorePixels(dst, p);
    }
  };
  const bool alphaTest = t.alphaTest;
  Lanes pass = Lanes{} - 1;
  if (alphaTest) {
    pass = (source >> 24) >= t.alphaRef;
    if (Tested && AllZero(pass)) return;
  } else if constexpr (Tested && K == BlendKind::Alpha && D == DepthMode::None) {
    // (A clear group under the additive blend adds nothing: it is blended
    // all the same, which costs less than a branch that the texels decide.)
    if (AllZero(source >> 24)) return;
  }
  if constexpr (D != DepthMode::None) {
    const DepthWords storedWords = LoadDepths(depth, kTail ? n : kPixels);
    const Pixels stored = __builtin_convertvector(storedWords, Pixels);
    pass &= Passes(t.func, value, stored);
    if (AllZero(pass)) return;
    if (t.write) StoreDepths(depth, __builtin_convertvector(pass ? value : stored, DepthWords), kTail ? n : kPixels);
  }
  if constexpr (Tested && (K == BlendKind::Copy || K == BlendKind::Alpha)) {
    // The alpha blend gives an opaque source itself, to the bit.
    if ((K == BlendKind::Copy || AllZero(~source & 0xFF000000u)) && AllZero(~pass)) {
      store(source);
      return;
    }
  }
  if constexpr (K == BlendKind::Copy && D == DepthMode::None) {
    if (!alphaTest) {
      store(source);
      return;
    }
  }
  const Pixels dest = load();
  const Pixels result = BlendPixels<K>(source, dest);
  if (D == DepthMode::None && !alphaTest) {
    store(result);
  } else {
    store(pass ? result : dest);
  }
}

// Pixels [begin, end) of a span from a source set at `begin`, a group at a
// time, the last few pixels in a group of their own. The source and what
// the target holds are copied in, so that no store makes the compiler load
// them again.
template <BlendKind K, DepthMode D, bool Tested, class Source>
KERNEL_INLINE void Body(Source source, const SpanTarget& target, int begin, int end) {
  uint32_t* const pixels = target.pixels;
  uint16_t* const depths = target.depth;
  const Tests tests{target.alphaRef, target.func, target.write, AlphaTests<K, D>(target.alphaRef)};
  const float z0 = target.z0, dz = target.dz;
  const int first = target.first;
  Pixels value = DepthValues(Floats{} + z0);
  const Lanes lanes = reinterpret_cast<Lanes>(LaneNumbers());
  // Pixel j of the span at z0 + j × dz, as the per-pixel path has it.
  const auto sloped = [&](int i) { return DepthValues(z0 + __builtin_convertvector(lanes + (first + i), Floats) * dz); };
  int i = begin;
  if (!Tested && D == DepthMode::None && !tests.alphaTest) {
    // A mixed span whose alpha test changes nothing: every group blended and
    // written whole, in a loop of its own.
    const Tests none{tests.alphaRef, tests.func, tests.write, false};
    for (; i + kPixels <= end; i += kPixels) Output<K, D, Tested>(source.Group(i), pixels + i, nullptr, none, value);
  } else {
    for (; i + kPixels <= end; i += kPixels) {
      const Pixels texels = source.Group(i);
      if constexpr (D == DepthMode::Sloped) value = sloped(i);
      Output<K, D, Tested>(texels, pixels + i, D == DepthMode::None ? nullptr : depths + i, tests, value);
    }
  }
  const int n = end - i;
  if (n <= 0) return;
  const Pixels texels = source.Tail(i, n);
  if constexpr (D == DepthMode::Sloped) value = sloped(i);
  Output<K, D, Tested, true>(texels, pixels + i, D == DepthMode::None ? nullptr : depths + i, tests, value, n);
}

// Steps of at most `texels` texels a pixel either way.
KERNEL_INLINE bool StepsWithin(const SpanSource& s, uint64_t texels) {
  const uint32_t step = static_cast<int32_t>(s.du) >= 0 ? s.du : 0u - s.du;
  return s.shiftU < 32 && step <= texels << s.shiftU;
}

// Calls body(source) with the source `s` reads, its class chosen once. With
// `kRowLoops`, rows read by point or filtered along one texel row get the
// loops made for them (otherwise they read as any texture: the same pixels);
// with `kAnyKind`, untextured and turned sources are taken too.
template <bool kRowLoops, bool kAnyKind, class Body>
KERNEL_INLINE void WithSource(const SpanSource& s, Body&& body) {
  switch (s.kind) {
    case SpanSource::Kind::Colour:
      if constexpr (kAnyKind) {
        ColourSource source(s);
        body(source);
      }
      return;
    case SpanSource::Kind::Texels: {
      TexelSource source(s);
      body(source);
      return;
    }
    case SpanSource::Kind::Row:
      if constexpr (kRowLoops) {
        if (s.width <= static_cast<uint32_t>(2 * kPixels)) {
          HeldRowSource source(s);
          body(source);
          return;
        }
        if (StepsWithin(s, 1)) {
          RowSource<1> source(s);
          body(source);
          return;
        }
        if (StepsWithin(s, 2)) {
          // Minified, a group's columns spread over two loads.
          RowSource<2> source(s);
          body(source);
          return;
        }
      }
      {
        // A gather along the row.
        PointSource source(s, true);
        body(source);
      }
      return;
    case SpanSource::Kind::Point:
      if constexpr (kAnyKind) {
        PointSource source(s);
        body(source);
      }
      return;
    case SpanSource::Kind::Linear:
      if constexpr (kRowLoops) {
        if (s.dv == 0 && s.width > static_cast<uint32_t>(kPixels) && StepsWithin(s, 1)) {
          LinearRowSource source(s);
          body(source);
          return;
        }
      }
      {
        LinearSource source(s);
        body(source);
      }
      return;
  }
}

// The blends the game draws most, flat or with no depth: each source of
// theirs has a loop of its own. The others read rows as any texture (the
// same pixels). So do all at four pixels a vector, where shuffles by lane
// numbers are made lane by lane and gain nothing.
constexpr bool Common(BlendKind k, DepthMode d) {
  return (k == BlendKind::Copy || k == BlendKind::Alpha || k == BlendKind::AddAlpha || k == BlendKind::Add) &&
         d != DepthMode::Sloped && kPixels >= 8;
}

// Mixed spans, from texture rows split into runs, have loops of their own for
// the blends that pass over clear groups or write opaque ones, without depth;
// other mixed spans are drawn as any (the same pixels).
template <BlendKind K, DepthMode D>
constexpr bool kMixedLoops =
    (K == BlendKind::Copy || K == BlendKind::Alpha || K == BlendKind::AddAlpha) && D == DepthMode::None;

// A part of a row a kernel call draws: where it lands and where it reads
// from, the rest of the source (texture, steps, colour) shared by all of the
// call's parts.
struct Line {
  uint32_t* pixels;
  uint16_t* depth;
  const uint32_t* texels;  // the source's, or for Row and Texels the row's
  uint32_t u, v;
  float z0;
  int first;  // the part's first pixel in its span, for sloped depth
  int count;
};

// Parts that read alike: one source, started anew on each part.
template <BlendKind K, DepthMode D, bool Tested>
__attribute__((noinline)) void Lines(const SpanSource& shape, const SpanTarget& target, const Line* lines, int count) {
  SpanSource in = shape;
  SpanTarget out = target;
  const auto read = [&](const Line& line) -> const SpanSource& {
    in.u = line.u;
    in.v = line.v;
    in.texels = line.texels;
    return in;
  };
  WithSource<Common(K, D), Tested>(read(lines[0]), [&](auto& reader) KERNEL_INLINE_LAMBDA {
    for (int k = 0; k < count; ++k) {
      const Line& line = lines[k];
      if (k > 0) reader.Reseat(read(line));
      out.pixels = line.pixels;
      out.depth = line.depth;
      out.z0 = line.z0;
      out.first = line.first;
      Body<K, D, Tested>(reader, out, 0, line.count);
    }
  });
}

// One span.
template <BlendKind K, DepthMode D, bool Tested>
KERNEL_INLINE void Draw(const SpanSource& s, const SpanTarget& t, int count) {
  const Line line{t.pixels, t.depth, s.texels, s.u, s.v, t.z0, t.first, count};
  Lines<K, D, Tested>(s, t, &line, 1);
}

// A row in ranges: its source made once, and set at each range's start.
template <BlendKind K, DepthMode D>
void RangesRun(const SpanSource& s, const SpanTarget& t, const SpanRange* ranges, int count) {
  SpanTarget copy = t;
  copy.kind = BlendKind::Copy;
  copy.alphaRef = 0;
  if constexpr (kMixedLoops<K, D>) {
    WithSource<Common(K, D), false>(s, [&](auto& source) KERNEL_INLINE_LAMBDA {
      int begin = 0;
      for (int r = 0; r < count; ++r) {
        const int end = ranges[r].end;
        if (ranges[r].op == SpanRange::Op::Copy) {
          source.Seek(begin);
          Body<BlendKind::Copy, D, false>(source, copy, begin, end);
        } else if (ranges[r].op == SpanRange::Op::Blend) {
          source.Seek(begin);
          Body<K, D, false>(source, t, begin, end);
        }
        begin = end;
      }
    });
  } else {
    // Range by range, each a span of its own.
    int begin = 0;
    for (int r = 0; r < count; ++r) {
      const int end = ranges[r].end;
      if (ranges[r].op != SpanRange::Op::Skip) {
        SpanSource in = s;
        in.u += static_cast<uint32_t>(begin) * s.du;
        in.v += static_cast<uint32_t>(begin) * s.dv;
        if (s.kind == SpanSource::Kind::Texels) in.texels += begin;
        SpanTarget out = ranges[r].op == SpanRange::Op::Copy ? copy : t;
        out.pixels += begin;
        if (out.depth) out.depth += begin;
        out.first += begin;
        if (ranges[r].op == SpanRange::Op::Copy) {
          Draw<BlendKind::Copy, D, true>(in, out, end - begin);
        } else {
          Draw<K, D, true>(in, out, end - begin);
        }
      }
      begin = end;
    }
  }
}

// Where a row read one texel a pixel, or by point along a texel row, reads
// from: its texel row; for other kinds the texture.
KERNEL_INLINE const uint32_t* RowTexels(const SpanSource& source, SpanSource::Kind kind, uint32_t v) {
  if (kind != SpanSource::Kind::Row && kind != SpanSource::Kind::Texels) return source.texels;
  const int rowShift = source.shiftV >= 32 ? 31 : static_cast<int>(source.shiftV);
  return source.texels + (((v >> rowShift) & (source.height - 1)) << (32 - source.shiftU));
}

// The rows of a batch that read as the source does, each straight from the
// batch to the kernel: one source, started anew on each row; rows read one
// texel a pixel in parts round the texture's end.
template <BlendKind K, DepthMode D>
__attribute__((noinline)) void BatchLines(const SpanSource& source, const SpanTarget& target, const RowBatch& batch,
                                          int first) {
  const RowBatch b = batch;
  SpanSource in = source;
  SpanTarget out = target;
  const auto read = [&](int k) -> const SpanSource& {
    in.u = b.u[k];
    in.v = b.v[k];
    in.texels = RowTexels(source, source.kind, in.v);
    return in;
  };
  const bool texels = source.kind == SpanSource::Kind::Texels;
  const int columnShift = source.shiftU >= 32 ? 31 : static_cast<int>(source.shiftU);
  const uint32_t columnMask = source.width - 1;
  WithSource<Common(K, D), true>(read(first), [&](auto& reader) KERNEL_INLINE_LAMBDA {
    for (int k = first; k < b.count; ++k) {
      const platform::raster::RowExtent row = b.rows[k];
      if (row.count >= b.longRow) continue;
      if (k > first) reader.Reseat(read(k));
      const size_t at = static_cast<size_t>(row.y) * b.pitch + row.x;
      out.pixels = b.pixels + at;
      if constexpr (D != DepthMode::None) out.depth = b.depth + static_cast<size_t>(row.y) * b.depthPitch + row.x;
      out.z0 = b.z[k];
      if (!texels) {
        Body<K, D, true>(reader, out, 0, row.count);
        continue;
      }
      // One texel a pixel along the row, round its end and on.
      const uint32_t* const texelRow = in.texels;
      uint32_t column = (in.u >> columnShift) & columnMask;
      for (int done = 0; done < row.count; column = 0) {
        const int n = row.count - done < static_cast<int>(source.width - column)
                          ? row.count - done
                          : static_cast<int>(source.width - column);
        in.texels = texelRow + column;
        reader.Reseat(in);
        out.pixels = b.pixels + at + done;
        if constexpr (D != DepthMode::None) out.depth = b.depth + static_cast<size_t>(row.y) * b.depthPitch + row.x + done;
        out.first = done;
        Body<K, D, true>(reader, out, 0, n);
        done += n;
      }
      out.first = 0;
    }
  });
}

// The rows of one triangle. Read as the source does, straight to the
// kernel; read by kind, consecutive rows that read alike go to the kernel
// together, rows read one texel a pixel in parts round the texture's end.
template <BlendKind K, DepthMode D>
void RowsRun(const SpanSource& source, const SpanTarget& target, const RowBatch& batch) {
  int first = 0;
  while (first < batch.count && batch.rows[first].count >= batch.longRow) ++first;
  if (first == batch.count) return;
  if (!batch.kinds) {
    BatchLines<K, D>(source, target, batch, first);
    return;
  }
  const uint32_t columnMask = source.width - 1;
  const int columnShift = source.shiftU >= 32 ? 31 : static_cast<int>(source.shiftU);
  SpanSource shape = source;
  SpanTarget out = target;
  constexpr int kLot = 64;
  Line lot[kLot];
  int lines = 0;
  const auto flush = [&] {
    if (lines > 0) Lines<K, D, true>(shape, out, lot, lines);
    lines = 0;
  };
  for (int r = first; r < batch.count; ++r) {
    const platform::raster::RowExtent& row = batch.rows[r];
    if (row.count >= batch.longRow) continue;
    const SpanSource::Kind kind = batch.kinds[r];
    if (lines > 0 && kind != shape.kind) flush();
    shape.kind = kind;
    const uint32_t u = batch.u[r], v = batch.v[r];
    const float z0 = batch.z[r];
    const uint32_t* texels = RowTexels(source, kind, v);
    uint32_t* const pixels = batch.pixels + static_cast<size_t>(row.y) * batch.pitch + row.x;
    uint16_t* const depth =
        D == DepthMode::None ? nullptr : batch.depth + static_cast<size_t>(row.y) * batch.depthPitch + row.x;
    if (kind != SpanSource::Kind::Texels) {
      lot[lines++] = {pixels, depth, texels, u, v, z0, 0, row.count};
      if (lines == kLot) flush();
      continue;
    }
    // One texel a pixel along the row, round its end and on.
    uint32_t column = (u >> columnShift) & columnMask;
    for (int done = 0; done < row.count; column = 0) {
      const int n = row.count - done < static_cast<int>(source.width - column) ? row.count - done
                                                                               : static_cast<int>(source.width - column);
      lot[lines++] = {pixels + done, D == DepthMode::None ? nullptr : depth + done, texels + column, 0, 0, z0, done, n};
      if (lines == kLot) flush();
      done += n;
    }
  }
  flush();
}

// Calls body.operator()<K, D>() with the target's blend and depth mode: the
// one place where a call of the table meets its kernel's instantiation.
template <class Body>
KERNEL_INLINE void ForTarget(const SpanTarget& target, Body&& body) {
  const auto withDepth = [&]<BlendKind K>() KERNEL_INLINE_LAMBDA {
    if (!target.depth) {
      body.template operator()<K, DepthMode::None>();
    } else if (target.dz == 0.0f) {
      // A flat sprite: one depth value for the whole span.
      body.template operator()<K, DepthMode::Flat>();
    } else {
      body.template operator()<K, DepthMode::Sloped>();
    }
  };
  switch (target.kind) {
    case BlendKind::Copy: withDepth.template operator()<BlendKind::Copy>(); break;
    case BlendKind::Alpha: withDepth.template operator()<BlendKind::Alpha>(); break;
    case BlendKind::AddAlpha: withDepth.template operator()<BlendKind::AddAlpha>(); break;
    case BlendKind::MulInv: withDepth.template operator()<BlendKind::MulInv>(); break;
    case BlendKind::Mul: withDepth.template operator()<BlendKind::Mul>(); break;
    case BlendKind::Add: withDepth.template operator()<BlendKind::Add>(); break;
    case BlendKind::Brighten: withDepth.template operator()<BlendKind::Brighten>(); break;
    case BlendKind::Invert: withDepth.template operator()<BlendKind::Invert>(); break;
  }
}

void Ranges(const SpanSource& source, const SpanTarget& target, const SpanRange* ranges, int count) {
  ForTarget(target, [&]<BlendKind K, DepthMode D>() KERNEL_INLINE_LAMBDA { RangesRun<K, D>(source, target, ranges, count); });
}

void Rows(const SpanSource& source, const SpanTarget& target, const RowBatch& batch) {
  ForTarget(target, [&]<BlendKind K, DepthMode D>() KERNEL_INLINE_LAMBDA { RowsRun<K, D>(source, target, batch); });
}

void Span(const SpanSource& source, const SpanTarget& target, int count) {
  ForTarget(target, [&]<BlendKind K, DepthMode D>() KERNEL_INLINE_LAMBDA { Draw<K, D, true>(source, target, count); });
}

// One row's start, as the rows' own start is worked out.
KERNEL_INLINE void StartOf(const platform::raster::Plane& u, const platform::raster::Plane& v,
                           const platform::raster::Plane& z, const platform::raster::RowExtent& row, uint32_t* uOut,
                           uint32_t* vOut, float* zOut) {
  if (uOut) {
    *uOut = platform::raster::ToFraction32(u.Eval(row.x, row.y));
    *vOut = platform::raster::ToFraction32(v.Eval(row.x, row.y));
  }
  if (zOut) *zOut = static_cast<float>(z.Eval(row.x, row.y));
}

// Row starts, as many rows a vector as doubles fit: each plane evaluated as
// Plane::Eval does, operation for operation, and its fraction taken as
// ToFraction32 does (floor within the clamp, modulo 2^32; NaN reads as 0).
#if KERNEL_X86 && KERNEL_PIXELS >= 8
constexpr int kRows = kPixels / 2;
typedef double Doubles __attribute__((vector_size(kRows * 8)));
typedef int32_t Ints __attribute__((vector_size(kRows * 4)));
typedef float Singles __attribute__((vector_size(kRows * 4)));

KERNEL_INLINE Doubles Floor(Doubles x) {
#if KERNEL_PIXELS == 16
  // (The masked form starts from a defined vector.)
  const __m512d v = reinterpret_cast<__m512d>(x);
  return reinterpret_cast<Doubles>(_mm512_mask_roundscale_pd(v, 0xFF, v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
#else
  return reinterpret_cast<Doubles>(_mm256_floor_pd(reinterpret_cast<__m256d>(x)));
#endif
}

#if KERNEL_PIXELS == 8
// One field of kRows rows, gathered (built lane by lane through memory, the
// load would wait on the stores).
KERNEL_INLINE Ints Take(const int32_t* field) {
  constexpr int kStride = sizeof(platform::raster::RowExtent) / sizeof(int32_t);
  const __m128i at = _mm_mullo_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(kStride));
  return reinterpret_cast<Ints>(_mm_i32gather_epi32(field, at, 4));
}
#endif

KERNEL_INLINE Doubles Evaluate(const platform::raster::Plane& p, Doubles x, Doubles y) {
  return p.at + p.dx * (x - p.x0) + p.dy * (y - p.y0);
}

// ToFraction32 of every lane the long way: clamped, floored, and taken
// modulo 2^32 in doubles, which hold every step exactly.
KERNEL_INLINE Ints FractionsClamped(Doubles value) {
  constexpr double kLimit = 4611686018427387904.0;  // 2^62
  constexpr double kWhole = 4294967296.0;           // 2^32
  Doubles scaled = value * kWhole;
  scaled = scaled > kLimit ? Doubles{} + kLimit : scaled;
  scaled = scaled < -kLimit ? Doubles{} - kLimit : scaled;
  const Doubles whole = Floor(scaled);
  // Modulo 2^32, exactly: both sides are whole numbers within 2^62, and so
  // is their difference, which lies in [0, 2^32).
  const Doubles low = whole - kWhole * Floor(whole * (1.0 / kWhole));
  // As a signed 32-bit value from 2^31 down, and back.
  const Ints fraction = __builtin_convertvector(low - 2147483648.0, Ints) ^ static_cast<int32_t>(0x80000000u);
  const auto number = __builtin_convertvector(value == value, Ints);
  return fraction & number;
}

// The same, the short way where every lane's value times 2^32 lies within
// 2^51 (as texture coordinates do): that plus 1.5 × 2^52, rounded down, is
// that floored plus 1.5 × 2^52, whose low 32 bits in the double are those of
// the floor, modulo 2^32. (NaN fails the test and goes the long way.)
KERNEL_INLINE Ints Fractions(Doubles value) {
  constexpr double kWhole = 4294967296.0;  // 2^32
  constexpr double kReach = 2251799813685248.0;  // 2^51
  constexpr double kMagic = 6755399441055744.0;  // 1.5 × 2^52
  const Doubles scaled = value * kWhole;
#if KERNEL_PIXELS == 16
  const __mmask8 near = _mm512_cmp_pd_mask(_mm512_abs_pd(reinterpret_cast<__m512d>(scaled)), _mm512_set1_pd(kReach),
                                           _CMP_LT_OQ);
  if (__builtin_expect(near != 0xFF, 0)) return FractionsClamped(value);
  // (The masked forms start from a defined vector.)
  const __m512d sum = _mm512_maskz_add_round_pd(0xFF, reinterpret_cast<__m512d>(scaled), _mm512_set1_pd(kMagic),
                                                _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
  typedef int64_t Longs __attribute__((vector_size(sizeof(Doubles))));
  return __builtin_convertvector(reinterpret_cast<Longs>(sum), Ints);
#else
  const __m256d size = _mm256_andnot_pd(_mm256_set1_pd(-0.0), reinterpret_cast<__m256d>(scaled));
  if (__builtin_expect(_mm256_movemask_pd(_mm256_cmp_pd(size, _mm256_set1_pd(kReach), _CMP_LT_OQ)) != 0xF, 0)) {
    return FractionsClamped(value);
  }
  typedef int64_t Longs __attribute__((vector_size(sizeof(Doubles))));
  return __builtin_convertvector(reinterpret_cast<Longs>(Floor(scaled) + kMagic), Ints);
#endif
}

#if KERNEL_PIXELS == 16
// Row starts a vector of eight rows at a time, the last few rows masked:
// their fields loaded plainly and sorted by a permute, nothing read or
// written past the batch.
void Starts(const platform::raster::Plane& uPlane, const platform::raster::Plane& vPlane,
            const platform::raster::Plane& zPlane, const platform::raster::RowExtent* rows, int count, uint32_t* uOut,
            uint32_t* vOut, float* zOut) {
  static_assert(sizeof(platform::raster::RowExtent) == 3 * sizeof(int32_t));
  const platform::raster::Plane u = uPlane, v = vPlane, z = zPlane;
  const int32_t* fields = &rows[0].y;
  const __m512i ys = _mm512_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m512i xs = _mm512_setr_epi32(1, 4, 7, 10, 13, 16, 19, 22, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int k = 0; k < count; k += kRows) {
    const int n = count - k < kRows ? count - k : kRows;
    const int words = 3 * n;
    const __mmask16 first = words >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << words) - 1);
    const __mmask16 second = words > 16 ? static_cast<__mmask16>((1u << (words - 16)) - 1) : 0;
    const __m512i low = _mm512_maskz_loadu_epi32(first, fields + 3 * k);
    const __m512i high = _mm512_maskz_loadu_epi32(second, fields + 3 * k + 16);
    const Lanes yLanes = reinterpret_cast<Lanes>(_mm512_permutex2var_epi32(low, ys, high));
    const Lanes xLanes = reinterpret_cast<Lanes>(_mm512_permutex2var_epi32(low, xs, high));
    // (Converted by one instruction: the compiler's own conversion goes a
    // half at a time. The masked form starts from a defined vector.)
    const Ints yInts = __builtin_shufflevector(yLanes, yLanes, 0, 1, 2, 3, 4, 5, 6, 7);
    const Ints xInts = __builtin_shufflevector(xLanes, xLanes, 0, 1, 2, 3, 4, 5, 6, 7);
    const Doubles y = reinterpret_cast<Doubles>(_mm512_maskz_cvtepi32_pd(0xFF, reinterpret_cast<__m256i>(yInts)));
    const Doubles x = reinterpret_cast<Doubles>(_mm512_maskz_cvtepi32_pd(0xFF, reinterpret_cast<__m256i>(xInts)));
    const __mmask8 lanes = static_cast<__mmask8>((1u << n) - 1);
    if (uOut) {
      const Ints us = Fractions(Evaluate(u, x, y)), vs = Fractions(Evaluate(v, x, y));
      _mm256_mask_storeu_epi32(uOut + k, lanes, reinterpret_cast<__m256i>(us));
      _mm256_mask_storeu_epi32(vOut + k, lanes, reinterpret_cast<__m256i>(vs));
    }
    if (zOut) {
      const Singles zs = __builtin_convertvector(Evaluate(z, x, y), Singles);
      _mm256_mask_storeu_ps(zOut + k, lanes, reinterpret_cast<__m256>(zs));
    }
  }
}
#else
void Starts(const platform::raster::Plane& uPlane, const platform::raster::Plane& vPlane,
            const platform::raster::Plane& zPlane, const platform::raster::RowExtent* rows, int count, uint32_t* uOut,
            uint32_t* vOut, float* zOut) {
  // Copied in, so that the stores do not make the compiler load them again.
  const platform::raster::Plane u = uPlane, v = vPlane, z = zPlane;
  int k = 0;
  for (; k + kRows <= count; k += kRows) {
    const Doubles x = __builtin_convertvector(Take(&rows[k].x), Doubles);
    const Doubles y = __builtin_convertvector(Take(&rows[k].y), Doubles);
    if (uOut) {
      const Ints us = Fractions(Evaluate(u, x, y)), vs = Fractions(Evaluate(v, x, y));
      std::memcpy(uOut + k, &us, sizeof(us));
      std::memcpy(vOut + k, &vs, sizeof(vs));
    }
    if (zOut) {
      const Singles zs = __builtin_convertvector(Evaluate(z, x, y), Singles);
      std::memcpy(zOut + k, &zs, sizeof(zs));
    }
  }
  for (; k < count; ++k) StartOf(u, v, z, rows[k], uOut ? uOut + k : nullptr, vOut + k, zOut ? zOut + k : nullptr);
}
#endif
void Perspective(const platform::raster::Plane& qPlane, const platform::raster::Plane& uPlane,
                 const platform::raster::Plane& vPlane, int32_t x, int32_t y, int count, uint32_t* uOut,
                 uint32_t* vOut) {
  const platform::raster::Plane q = qPlane, u = uPlane, v = vPlane;
  Doubles lanes;
  for (int l = 0; l < kRows; ++l) lanes[l] = l;
  const Doubles row = Doubles{} + static_cast<double>(y);
  int i = 0;
  for (; i + kRows <= count; i += kRows) {
    const Doubles column = static_cast<double>(x + i) + lanes;
    const Doubles depth = Evaluate(q, column, row);
    // Inside the triangle q stays positive; a centre on its very edge may
    // round to the far side.
    const Doubles w = depth > 1e-30 ? 1.0 / depth : Doubles{};
    const Ints us = Fractions(Evaluate(u, column, row) * w), vs = Fractions(Evaluate(v, column, row) * w);
    std::memcpy(uOut + i, &us, sizeof(us));
    std::memcpy(vOut + i, &vs, sizeof(vs));
  }
  for (; i < count; ++i) platform::raster::PerspectiveAt(q, u, v, x + i, y, uOut + i, vOut + i);
}
#else
void Perspective(const platform::raster::Plane& q, const platform::raster::Plane& u, const platform::raster::Plane& v,
                 int32_t x, int32_t y, int count, uint32_t* uOut, uint32_t* vOut) {
  for (int i = 0; i < count; ++i) platform::raster::PerspectiveAt(q, u, v, x + i, y, uOut + i, vOut + i);
}

void Starts(const platform::raster::Plane& u, const platform::raster::Plane& v, const platform::raster::Plane& z,
            const platform::raster::RowExtent* rows, int count, uint32_t* uOut, uint32_t* vOut, float* zOut) {
  for (int k = 0; k < count; ++k) StartOf(u, v, z, rows[k], uOut ? uOut + k : nullptr, vOut + k, zOut ? zOut + k : nullptr);
}
#endif

#undef KERNEL_INLINE
#undef KERNEL_INLINE_LAMBDA

}  // namespace

#if defined(KERNEL_TARGET_PUSHED)
#pragma clang attribute pop
#endif
