#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Float to integer stores of the battle truncate toward zero and saturate at
// the type's limits (NaN gives 0), so hostile pattern values or long combos
// never reach an undefined conversion.
template <typename Int>
Int SaturateTo(float value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<float>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (value >= static_cast<float>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}
inline int16_t SaturateInt16(float value) { return SaturateTo<int16_t>(value); }
inline int32_t SaturateInt32(float value) { return SaturateTo<int32_t>(value); }
// Integer sums kept in 16-bit fields stop at the limits the same way.
inline int16_t ClampInt16(int32_t value) {
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}
