#include "engine/Trig.h"

#include <cmath>

float g_cosTable[3600];

namespace {

// The shortened pi the table has always been built with; entry 900 (90
// degrees) is therefore a tiny non-zero value, and motion depends on it.
constexpr double kTablePi = 3.1415926535;

// Tenth-degree count, truncated toward zero, made non-negative (cosine is
// even) and wrapped to the table. Angles from pattern files can be anything:
// NaN and infinities read entry 0, huge angles still wrap into the table.
int TableIndex(double tenths) {
  if (!std::isfinite(tenths)) return 0;
  return static_cast<int>(std::fmod(std::fabs(std::trunc(tenths)), 3600.0));
}

}  // namespace

void InitTrigTable() {
  for (int i = 0; i < 3600; ++i)
    g_cosTable[i] = static_cast<float>(std::cos((i / 10.0 * kTablePi) / 180.0));
}

float CosDegrees(float degrees) {
  return g_cosTable[TableIndex(static_cast<double>(degrees) * 10.0)];
}

// The sine is the cosine of the angle less 90 degrees.
float SinDegrees(float degrees) {
  return g_cosTable[TableIndex(static_cast<double>(degrees) * 10.0 - 900.0)];
}

float TanDegrees(float degrees) {
  float c = CosDegrees(degrees);
  if (c == 0.0f) return 0.0f;
  return SinDegrees(degrees) / c;
}

float CosRadians(float radians) { return std::cos(radians); }

float SinRadians(float radians) { return std::sin(radians); }

float Atan2Radians(float y, float x) { return std::atan2(y, x); }
