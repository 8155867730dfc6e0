#pragma once
// The span kernels, written once over GCC vector types. Each including file
// sets kPixels (pixels per vector) and its own target before including, and
// gets its own copy (internal linkage), so no version leaks into another.
#include <cstdint>
#include <cstring>

#include "platform/raster/Kernels.h"
#include "platform/raster/Raster.h"

// The helpers below pass vectors wider than the target's registers; they are
// internal and always inlined, so the calling convention never shows.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using platform::raster::BlendKind;

constexpr int kChannels = kPixels * 4;
typedef uint8_t Bytes __attribute__((vector_size(kChannels)));
typedef uint16_t Words __attribute__((vector_size(kChannels * 2)));
typedef uint32_t Pixels __attribute__((vector_size(kChannels)));
typedef int32_t Lanes __attribute__((vector_size(kChannels)));
typedef uint8_t MaskBytes __attribute__((vector_size(kPixels)));

#define KERNEL_INLINE inline __attribute__((always_inline))

// Copies the few elements of a group's tail (fewer than a group) in pieces of
// fixed sizes, which the compiler turns into plain moves instead of a call.
template <typename T>
KERNEL_INLINE void CopyTail(T* to, const T* from, int n) {
  for (int piece = 16; piece >= 1; piece /= 2) {
    if (n & piece) {
      switch (piece) {
        case 16: std::memcpy(to, from, 16 * sizeof(T)); break;
        case 8: std::memcpy(to, from, 8 * sizeof(T)); break;
        case 4: std::memcpy(to, from, 4 * sizeof(T)); break;
        case 2: std::memcpy(to, from, 2 * sizeof(T)); break;
        default: std::memcpy(to, from, sizeof(T)); break;
      }
      to += piece;
      from += piece;
    }
  }
}

// round(x / 255) for x up to 255 × 255.
KERNEL_INLINE Words Div255(Words x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

KERNEL_INLINE Words Saturate(Words x) { return x < 255 ? x : Words{} + 255; }

// Each pixel's alpha in all four of its channels.
KERNEL_INLINE Words AlphaWords(Pixels p) {
  Pixels a = p >> 24;
  a |= a << 8;
  a |= a << 16;
  return __builtin_convertvector(reinterpret_cast<Bytes>(a), Words);
}

template <BlendKind K>
KERNEL_INLINE Words BlendChannels(Words s, Words d, Words a) {
  if constexpr (K == BlendKind::Copy) {
    return s;
  } else if constexpr (K == BlendKind::Alpha) {
    return Div255(s * a + d * (255 - a));
  } else if constexpr (K == BlendKind::AddAlpha) {
    return Saturate(d + Div255(s * a));
  } else if constexpr (K == BlendKind::MulInv) {
    return Div255(d * (255 - s));
  } else if constexpr (K == BlendKind::Mul) {
    return Div255(d * s);
  } else if constexpr (K == BlendKind::Add) {
    return Saturate(s + d);
  } else if constexpr (K == BlendKind::Brighten) {
    return Saturate(d + Div255(s * d));
  } else {
    return Div255(s * (255 - d));
  }
}

// True when every lane of v is zero.
KERNEL_INLINE bool AllZero(Pixels v) {
  uint64_t words[kPixels / 2];
  std::memcpy(words, &v, sizeof(words));
  uint64_t any = 0;
  for (uint64_t w : words) any |= w;
  return any == 0;
}

KERNEL_INLINE bool AllZeroMask(MaskBytes m) {
  uint8_t bytes[kPixels];
  std::memcpy(bytes, &m, sizeof(bytes));
  uint64_t any = 0;
  for (int i = 0; i < kPixels; i += 4) {
    uint32_t word;
    std::memcpy(&word, bytes + i, sizeof(word));
    any |= word;
  }
  return any == 0;
}

KERNEL_INLINE Words ToWords(Pixels p) {
  return __builtin_convertvector(reinterpret_cast<Bytes>(p), Words);
}

template <BlendKind K>
KERNEL_INLINE void BlendVector(const uint32_t* src, uint32_t* dst, uint32_t alphaRef,
                               const uint8_t* mask) {
  Pixels source, dest;
  // Where the depth test failed everywhere, nothing changes.
  MaskBytes m{};
  if (mask) {
    std::memcpy(&m, mask, sizeof(m));
    if (AllZeroMask(m)) return;
  }
  std::memcpy(&source, src, sizeof(source));
  // Sprites and layers are mostly clear or opaque: the blends weighted by
  // the source's alpha leave the destination under alpha 0, and the alpha
  // blend gives the source itself under alpha 255, to the bit.
  if constexpr (K == BlendKind::Alpha || K == BlendKind::AddAlpha) {
    if (AllZero(source & 0xFF000000u)) return;
    if (K == BlendKind::Alpha && (!mask || AllZeroMask(reinterpret_cast<MaskBytes>(m == 0))) &&
        AllZero(~source & 0xFF000000u)) {
      std::memcpy(dst, &source, sizeof(source));
      return;
    }
  }
  std::memcpy(&dest, dst, sizeof(dest));
  if constexpr (K == BlendKind::AddAlpha || K == BlendKind::Add) {
    // What is added depends on the source alone, so the destination stays in
    // bytes and takes a saturating add; kept pixels add nothing.
    Pixels added = source;
    if constexpr (K == BlendKind::AddAlpha) {
      Words weighted = Div255(ToWords(source) * AlphaWords(source));
      added = reinterpret_cast<Pixels>(__builtin_convertvector(weighted, Bytes));
    }
    if (alphaRef > 0) added = (source >> 24) < alphaRef ? Pixels{} : added;
    if (mask) {
      Lanes keep = __builtin_convertvector(m, Lanes) == 0;
      added = keep ? Pixels{} : added;
    }
    Bytes sum = reinterpret_cast<Bytes>(dest) + reinterpret_cast<Bytes>(added);
    sum |= reinterpret_cast<Bytes>(sum < reinterpret_cast<Bytes>(dest));
    std::memcpy(dst, &sum, sizeof(sum));
    return;
  }
  Words alpha = (K == BlendKind::Alpha || K == BlendKind::AddAlpha) ? AlphaWords(source) : Words{};
  Words out = BlendChannels<K>(__builtin_convertvector(reinterpret_cast<Bytes>(source), Words),
                               __builtin_convertvector(reinterpret_cast<Bytes>(dest), Words), alpha);
  Pixels result = reinterpret_cast<Pixels>(__builtin_convertvector(out, Bytes));
  // Pixels that fail the alpha test, or are masked out, keep what was there.
  // Alpha blending of alpha 0 keeps it by itself.
  if (alphaRef > 1 || (alphaRef == 1 && K != BlendKind::Alpha)) {
    result = (source >> 24) < alphaRef ? dest : result;
  }
  if (mask) {
    Lanes keep = __builtin_convertvector(m, Lanes) == 0;
    result = keep ? dest : result;
  }
  std::memcpy(dst, &result, sizeof(result));
}

template <BlendKind K>
void BlendRun(const uint32_t* src, uint32_t* dst, int count, uint32_t alphaRef,
              const uint8_t* mask) {
  int i = 0;
  for (; i + kPixels <= count; i += kPixels) {
    BlendVector<K>(src + i, dst + i, alphaRef, mask ? mask + i : nullptr);
  }
  int rest = count - i;
  if (rest == 0) return;
  // The last few pixels go through one vector too, padded.
  uint32_t s[kPixels] = {}, d[kPixels] = {};
  uint8_t m[kPixels] = {};
  CopyTail(s, src + i, rest);
  CopyTail(d, dst + i, rest);
  if (mask) CopyTail(m, mask + i, rest);
  BlendVector<K>(s, d, alphaRef, mask ? m : nullptr);
  CopyTail(dst + i, d, rest);
}

void BlendSpan(BlendKind kind, const uint32_t* src, uint32_t* dst, int count, uint32_t alphaRef,
               const uint8_t* mask) {
  switch (kind) {
    case BlendKind::Copy: BlendRun<BlendKind::Copy>(src, dst, count, alphaRef, mask); break;
    case BlendKind::Alpha: BlendRun<BlendKind::Alpha>(src, dst, count, alphaRef, mask); break;
    case BlendKind::AddAlpha: BlendRun<BlendKind::AddAlpha>(src, dst, count, alphaRef, mask); break;
    case BlendKind::MulInv: BlendRun<BlendKind::MulInv>(src, dst, count, alphaRef, mask); break;
    case BlendKind::Mul: BlendRun<BlendKind::Mul>(src, dst, count, alphaRef, mask); break;
    case BlendKind::Add: BlendRun<BlendKind::Add>(src, dst, count, alphaRef, mask); break;
    case BlendKind::Brighten: BlendRun<BlendKind::Brighten>(src, dst, count, alphaRef, mask); break;
    case BlendKind::Invert: BlendRun<BlendKind::Invert>(src, dst, count, alphaRef, mask); break;
  }
}

void ModulateSpan(uint32_t* pixels, int count, uint32_t colour) {
  Pixels c = Pixels{} + colour;
  Words factor = __builtin_convertvector(reinterpret_cast<Bytes>(c), Words);
  int i = 0;
  for (; i + kPixels <= count; i += kPixels) {
    Bytes b;
    std::memcpy(&b, pixels + i, sizeof(b));
    Bytes out = __builtin_convertvector(Div255(__builtin_convertvector(b, Words) * factor), Bytes);
    std::memcpy(pixels + i, &out, sizeof(out));
  }
  int rest = count - i;
  if (rest == 0) return;
  uint32_t tail[kPixels] = {};
  CopyTail(tail, pixels + i, rest);
  Bytes b;
  std::memcpy(&b, tail, sizeof(b));
  Bytes out = __builtin_convertvector(Div255(__builtin_convertvector(b, Words) * factor), Bytes);
  CopyTail(pixels + i, reinterpret_cast<const uint32_t*>(&out), rest);
}

// Each pixel's low byte in all four of its channels.
KERNEL_INLINE Words SpreadWords(Pixels p) {
  p |= p << 8;
  p |= p << 16;
  return __builtin_convertvector(reinterpret_cast<Bytes>(p), Words);
}

void Gather(const platform::raster::Sampler& t, uint32_t u, uint32_t du, uint32_t v, uint32_t dv,
            uint32_t* out, int count) {
  if (t.shiftU >= 32 || t.shiftV >= 32) {
    // One texel wide or high: rare enough for the plain loop.
    for (int i = 0; i < count; ++i) out[i] = t.Sample(u + i * du, v + i * dv);
    return;
  }
  Pixels lane;
  for (int l = 0; l < kPixels; ++l) lane[l] = static_cast<uint32_t>(l);
  const uint32_t* texels = t.texels;
  const uint32_t logWidth = 32 - t.shiftU;
  const int shiftU = static_cast<int>(t.shiftU), shiftV = static_cast<int>(t.shiftV);
  Pixels U = u + lane * du;
  Pixels V = v + lane * dv;
  const uint32_t stepU = du * kPixels, stepV = dv * kPixels;
  if (t.linear) {
    U -= 1u << (shiftU - 1);
    V -= 1u << (shiftV - 1);
  }
  for (int i = 0; i < count; i += kPixels) {
    Pixels result;
    if (!t.linear) {
      Pixels index = (V >> shiftV << logWidth) + (U >> shiftU);
      for (int l = 0; l < kPixels; ++l) result[l] = texels[index[l]];
    } else {
      Pixels x0 = U >> shiftU, y0 = V >> shiftV;
      Pixels x1 = (x0 + 1) & (t.width - 1), y1 = (y0 + 1) & (t.height - 1);
      Pixels row0 = y0 << logWidth, row1 = y1 << logWidth;
      Pixels t00, t01, t10, t11;
      for (int l = 0; l < kPixels; ++l) {
        t00[l] = texels[row0[l] + x0[l]];
        t01[l] = texels[row0[l] + x1[l]];
        t10[l] = texels[row1[l] + x0[l]];
        t11[l] = texels[row1[l] + x1[l]];
      }
      Words fx = SpreadWords((U >> (shiftU - 8)) & 0xFF);
      Words fy = SpreadWords((V >> (shiftV - 8)) & 0xFF);
      Words top = (ToWords(t00) * (256 - fx) + ToWords(t01) * fx + 128) >> 8;
      Words bottom = (ToWords(t10) * (256 - fx) + ToWords(t11) * fx + 128) >> 8;
      Words mixed = (top * (256 - fy) + bottom * fy + 128) >> 8;
      result = reinterpret_cast<Pixels>(__builtin_convertvector(mixed, Bytes));
    }
    // Whole vectors store in one go; only the last, short one goes by its
    // length.
    if (count - i >= kPixels) {
      std::memcpy(out + i, &result, sizeof(result));
    } else {
      CopyTail(out + i, reinterpret_cast<const uint32_t*>(&result), count - i);
    }
    U += stepU;
    V += stepV;
  }
}

typedef float Floats __attribute__((vector_size(kChannels)));
typedef uint16_t DepthWords __attribute__((vector_size(kPixels * 2)));

KERNEL_INLINE Lanes Passes(platform::Compare func, Pixels value, Pixels stored) {
  using platform::Compare;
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

KERNEL_INLINE void DepthVector(const uint32_t* src, uint16_t* depth, uint8_t* mask,
                               uint32_t alphaRef, Pixels value, platform::Compare func,
                               bool write) {
  Pixels source;
  DepthWords storedWords;
  std::memcpy(&source, src, sizeof(source));
  std::memcpy(&storedWords, depth, sizeof(storedWords));
  Pixels stored = __builtin_convertvector(storedWords, Pixels);
  Lanes pass = ((source >> 24) >= alphaRef) & Passes(func, value, stored);
  if (write) {
    DepthWords written = __builtin_convertvector(pass ? value : stored, DepthWords);
    std::memcpy(depth, &written, sizeof(written));
  }
  MaskBytes passed = __builtin_convertvector(pass, MaskBytes);
  std::memcpy(mask, &passed, sizeof(passed));
}

// Depth at pixels first + i onwards; a span of one depth (any flat sprite)
// converts it once.
KERNEL_INLINE Pixels DepthAt(float z0, float dz, int first) {
  if (dz == 0.0f) return DepthValues(Floats{} + z0);
  Lanes index;
  for (int l = 0; l < kPixels; ++l) index[l] = first + l;
  return DepthValues(z0 + __builtin_convertvector(index, Floats) * dz);
}

void DepthSpan(const uint32_t* src, uint16_t* depth, uint8_t* mask, int count, uint32_t alphaRef,
               float z0, float dz, int first, platform::Compare func, bool write) {
  const Pixels flat = DepthAt(z0, 0.0f, 0);
  int i = 0;
  for (; i + kPixels <= count; i += kPixels) {
    Pixels value = dz == 0.0f ? flat : DepthAt(z0, dz, first + i);
    DepthVector(src + i, depth + i, mask + i, alphaRef, value, func, write);
  }
  int rest = count - i;
  if (rest == 0) return;
  uint32_t s[kPixels] = {};
  uint16_t d[kPixels] = {};
  uint8_t m[kPixels] = {};
  CopyTail(s, src + i, rest);
  CopyTail(d, depth + i, rest);
  DepthVector(s, d, m, alphaRef, DepthAt(z0, dz, first + i), func, write);
  CopyTail(depth + i, d, rest);
  CopyTail(mask + i, m, rest);
}

template <BlendKind K>
KERNEL_INLINE void BlendDepthVector(const uint32_t* src, uint32_t* dst, uint16_t* depth,
                                    uint32_t alphaRef, Pixels value, platform::Compare func,
                                    bool write) {
  Pixels source;
  std::memcpy(&source, src, sizeof(source));
  // Clear texels fail the alpha test: nothing to read or write.
  Lanes pass = (source >> 24) >= alphaRef;
  if (AllZero(reinterpret_cast<Pixels>(pass))) return;
  DepthWords storedWords;
  std::memcpy(&storedWords, depth, sizeof(storedWords));
  Pixels stored = __builtin_convertvector(storedWords, Pixels);
  pass &= Passes(func, value, stored);
  if (AllZero(reinterpret_cast<Pixels>(pass))) return;
  if (write) {
    DepthWords written = __builtin_convertvector(pass ? value : stored, DepthWords);
    std::memcpy(depth, &written, sizeof(written));
  }
  MaskBytes passed = __builtin_convertvector(pass, MaskBytes);
  uint8_t mask[kPixels];
  std::memcpy(mask, &passed, sizeof(mask));
  BlendVector<K>(src, dst, 0, mask);
}

template <BlendKind K>
void BlendDepthRun(const uint32_t* src, uint32_t* dst, uint16_t* depth, int count,
                   uint32_t alphaRef, uint32_t depthValue, platform::Compare func, bool write) {
  const Pixels value = Pixels{} + depthValue;
  int i = 0;
  for (; i + kPixels <= count; i += kPixels) {
    BlendDepthVector<K>(src + i, dst + i, depth + i, alphaRef, value, func, write);
  }
  int rest = count - i;
  if (rest == 0) return;
  // The tail through one padded vector; its padding is clear, so it fails
  // the alpha test unless there is none, and is dropped on the way back.
  uint32_t s[kPixels] = {}, d[kPixels] = {};
  uint16_t z[kPixels] = {};
  CopyTail(s, src + i, rest);
  CopyTail(d, dst + i, rest);
  CopyTail(z, depth + i, rest);
  BlendDepthVector<K>(s, d, z, alphaRef, value, func, write);
  CopyTail(dst + i, d, rest);
  CopyTail(depth + i, z, rest);
}

void BlendDepthSpan(BlendKind kind, const uint32_t* src, uint32_t* dst, uint16_t* depth, int count,
                    uint32_t alphaRef, uint32_t depthValue, platform::Compare func, bool write) {
#define BLEND_DEPTH_CASE(K)                                                          \
  case BlendKind::K:                                                                 \
    BlendDepthRun<BlendKind::K>(src, dst, depth, count, alphaRef, depthValue, func, write); \
    break;
  switch (kind) {
    BLEND_DEPTH_CASE(Copy)
    BLEND_DEPTH_CASE(Alpha)
    BLEND_DEPTH_CASE(AddAlpha)
    BLEND_DEPTH_CASE(MulInv)
    BLEND_DEPTH_CASE(Mul)
    BLEND_DEPTH_CASE(Add)
    BLEND_DEPTH_CASE(Brighten)
    BLEND_DEPTH_CASE(Invert)
  }
#undef BLEND_DEPTH_CASE
}

void RowSpan(const uint32_t* row, uint32_t width, uint32_t shift, uint32_t u, uint32_t du,
             uint32_t* out, int count) {
  if (shift >= 32) {
    for (int i = 0; i < count; ++i) out[i] = row[0];
    return;
  }
  Pixels lane;
  for (int l = 0; l < kPixels; ++l) lane[l] = static_cast<uint32_t>(l);
  Pixels U = u + lane * du;
  const uint32_t step = du * kPixels;
  const bool forward = static_cast<int32_t>(du) >= 0;
  const uint32_t reach = forward ? du : 0u - du;
  // At most a texel a pixel, a group's columns lie within one group's width
  // of texels, unless they wrap round the row's end.
  const bool near = reach <= (1u << shift) && width >= kPixels;
  for (int i = 0; i < count; i += kPixels) {
    const Pixels column = U >> shift;
    Pixels result;
    const uint32_t low = forward ? column[0] : column[kPixels - 1];
    const uint32_t high = forward ? column[kPixels - 1] : column[0];
    if (near && high - low < kPixels && low + kPixels <= width) {
      Pixels window;
      std::memcpy(&window, row + low, sizeof(window));
      result = __builtin_shuffle(window, column - low);
    } else {
      for (int l = 0; l < kPixels; ++l) result[l] = row[column[l]];
    }
    if (count - i >= kPixels) {
      std::memcpy(out + i, &result, sizeof(result));
    } else {
      CopyTail(out + i, reinterpret_cast<const uint32_t*>(&result), count - i);
    }
    U += step;
  }
}

#undef KERNEL_INLINE

}  // namespace
