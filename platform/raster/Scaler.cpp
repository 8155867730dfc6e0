#include "platform/raster/Scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// The loops below pass vectors wider than the baseline's registers; they are
// internal, so the calling convention never shows.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "platform/raster/LaneShuffle.h"

namespace platform::raster {
namespace {

// Clang refuses vectors wider than the baseline's registers in the default
// clone, so its builds take half the width (the same pixels).
#if defined(__clang__)
constexpr int kLanes = 4;
#else
constexpr int kLanes = 8;
#endif
// Past the end of a blended row: room for one group read from its last pixel.
constexpr int kPad = kLanes + 1;

typedef uint32_t Pixels __attribute__((vector_size(kLanes * 4)));
typedef uint16_t Half __attribute__((vector_size(kLanes * 4)));

// No clones under ThreadSanitizer: their resolver runs while the program is
// loaded, before the sanitizer's runtime is there to serve its calls.
#if defined(__SANITIZE_THREAD__)
#define SCALER_NO_CLONES 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SCALER_NO_CLONES 1
#endif
#endif

#if (defined(__x86_64__) || defined(__i386__)) && !defined(SCALER_NO_CLONES)
#define SCALER_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SCALER_CLONES
#endif

#define SCALER_INLINE inline __attribute__((always_inline))

SCALER_INLINE Pixels Load(const uint32_t* from) {
  Pixels p;
  std::memcpy(&p, from, sizeof(p));
  return p;
}

// a × (256 - w) + b × w in 1/256, rounded, for each channel (two channels a
// 32-bit lane, in 16-bit halves, so nothing overflows).
SCALER_INLINE Pixels MixHalves(Pixels x, Pixels y, Half weight) {
  const Half hx = reinterpret_cast<Half>(x & 0x00FF00FFu), hy = reinterpret_cast<Half>(y & 0x00FF00FFu);
  return reinterpret_cast<Pixels>((hx * (256 - weight) + hy * weight + 128) >> 8);
}

SCALER_INLINE Pixels Mix(Pixels a, Pixels b, Pixels w) {
  const Half weight = reinterpret_cast<Half>(w | (w << 16));
  return MixHalves(a, b, weight) | (MixHalves(a >> 8, b >> 8, weight) << 8);
}

inline uint32_t MixOne(uint32_t a, uint32_t b, uint32_t w) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
    out |= ((x * (256 - w) + y * w + 128) >> 8) << shift;
  }
  return out;
}

// Row a and row b weighed by w (in 1/256) into out.
SCALER_CLONES void BlendRows(const uint32_t* a, const uint32_t* b, uint32_t w, uint32_t* out, int n) {
  if (w == 0) {
    std::memcpy(out, a, static_cast<size_t>(n) * 4);
    return;
  }
  const Pixels weight = Pixels{} + w;
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const Pixels mixed = Mix(Load(a + i), Load(b + i), weight);
    std::memcpy(out + i, &mixed, sizeof(mixed));
  }
  for (; i < n; ++i) out[i] = MixOne(a[i], b[i], w);
}

// out[x] is row[index[x]], and with weights, weighed with row[index[x] + 1];
// `readable` pixels of the row may be read. Indices never fall, so where
// each step is at most a pixel a group's pixels come from one load.
SCALER_CLONES void StretchRow(const uint32_t* row, int readable, const uint32_t* index, const uint16_t* weight,
                              uint32_t* out, int n) {
  int x = 0;
  for (; x + kLanes <= n; x += kLanes) {
    const Pixels at = Load(index + x);
    const uint32_t low = at[0];
    Pixels a, b{};
    const bool near = at[kLanes - 1] - low < kLanes && static_cast<int>(low) + kLanes + (weight ? 1 : 0) <= readable;
    if (near) {
      a = ShuffleLanes(Load(row + low), at - low);
      if (weight) b = ShuffleLanes(Load(row + low + 1), at - low);
    } else {
      for (int l = 0; l < kLanes; ++l) {
        a[l] = row[at[l]];
        if (weight) b[l] = row[at[l] + 1];
      }
    }
    if (weight) {
      Pixels w{};
      for (int l = 0; l < kLanes; ++l) w[l] = weight[x + l];
      a = Mix(a, b, w);
    }
    std::memcpy(out + x, &a, sizeof(a));
  }
  for (; x < n; ++x) out[x] = weight ? MixOne(row[index[x]], row[index[x] + 1], weight[x]) : row[index[x]];
}

}  // namespace

void FrameScaler::Axis::Build(int sourceLength, int destinationLength, bool filtered) {
  if (from == sourceLength && to == destinationLength && linear == filtered) return;
  from = sourceLength;
  to = destinationLength;
  linear = filtered;
  index.assign(static_cast<size_t>(destinationLength), 0);
  weight.assign(static_cast<size_t>(destinationLength), 0);
  const int64_t last = sourceLength - 1;
  for (int64_t i = 0; i < destinationLength; ++i) {
    // The destination pixel's centre in source pixels, times 256.
    const int64_t at = (2 * i + 1) * sourceLength * 256 / (2 * int64_t{destinationLength});
    if (!linear) {
      index[i] = static_cast<uint32_t>(std::min(at >> 8, last));
      continue;
    }
    const int64_t left = at - 128;  // from the centre of the pixel before
    if (left < 0) continue;         // the first pixel, repeated
    if ((left >> 8) >= last) {
      index[i] = static_cast<uint32_t>(last);  // the last pixel, repeated
      continue;
    }
    index[i] = static_cast<uint32_t>(left >> 8);
    weight[i] = static_cast<uint16_t>(left & 0xFF);
  }
}

void FrameScaler::Scale(const uint32_t* src, int srcWidth, int srcHeight, int srcPitch, uint32_t* dst,
                        int dstPitch, int toWidth, int toHeight, bool linear) {
  if (srcWidth <= 0 || srcHeight <= 0 || toWidth <= 0 || toHeight <= 0) return;
  columns_.Build(srcWidth, toWidth, linear);
  rows_.Build(srcHeight, toHeight, linear);
  if (linear) blended_.resize(static_cast<size_t>(srcWidth) + kPad);
  for (int y = 0; y < toHeight; ++y) {
    uint32_t* out = dst + static_cast<ptrdiff_t>(y) * dstPitch;
    const uint32_t top = rows_.index[y];
    const uint16_t w = rows_.weight[y];
    // Rows taken from the same place as the one above repeat it.
    if (y > 0 && top == rows_.index[y - 1] && w == rows_.weight[y - 1]) {
      std::memcpy(out, out - dstPitch, static_cast<size_t>(toWidth) * 4);
      continue;
    }
    const uint32_t* row = src + static_cast<ptrdiff_t>(top) * srcPitch;
    if (!linear) {
      StretchRow(row, srcWidth, columns_.index.data(), nullptr, out, toWidth);
      continue;
    }
    const uint32_t* below = src + static_cast<ptrdiff_t>(std::min<int>(top + 1, srcHeight - 1)) * srcPitch;
    BlendRows(row, below, w, blended_.data(), srcWidth);
    std::fill(blended_.begin() + srcWidth, blended_.end(), blended_[srcWidth - 1]);
    StretchRow(blended_.data(), static_cast<int>(blended_.size()), columns_.index.data(), columns_.weight.data(),
               out, toWidth);
  }
}

}  // namespace platform::raster
