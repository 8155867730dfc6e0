#pragma once

namespace platform::raster {

// Picks lane index[i] & (lanes - 1) of v into lane i. GCC shuffles by run-time
// indices with a builtin; clang has none, so it gets the lane loop that builtin
// stands for (clang builds serve the sanitizer runs, where speed matters less).
template <class Vector, class Index>
inline __attribute__((always_inline)) Vector ShuffleLanes(Vector v, Index index) {
#if defined(__clang__)
  constexpr int kLanes = static_cast<int>(sizeof(Vector) / sizeof(v[0]));
  Vector out;
  for (int i = 0; i < kLanes; ++i) out[i] = v[index[i] & (kLanes - 1)];
  return out;
#else
  return __builtin_shuffle(v, index);
#endif
}

// The same over the lanes of a and then b: lane index[i] & (2 × lanes - 1).
template <class Vector, class Index>
inline __attribute__((always_inline)) Vector ShuffleLanes(Vector a, Vector b, Index index) {
#if defined(__clang__)
  constexpr int kLanes = static_cast<int>(sizeof(Vector) / sizeof(a[0]));
  Vector out;
  for (int i = 0; i < kLanes; ++i) {
    const int at = static_cast<int>(index[i] & (2 * kLanes - 1));
    out[i] = at < kLanes ? a[at] : b[at - kLanes];
  }
  return out;
#else
  return __builtin_shuffle(a, b, index);
#endif
}

}  // namespace platform::raster
