#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Trig.h"

namespace {

class TrigTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitTrigTable(); }
};

TEST_F(TrigTest, TableIsBuiltWithTheShortenedPi) {
  EXPECT_EQ(g_cosTable[0], 1.0f);
  EXPECT_EQ(g_cosTable[1800], -1.0f);
  // 90 and 270 degrees are not exact zeros: pi is 3.1415926535, about 9e-11
  // short, so cos sits near +4.5e-11 and -1.3e-10 (the true pi gives 6e-17).
  EXPECT_GT(g_cosTable[900], 4.4e-11f);
  EXPECT_LT(g_cosTable[900], 4.6e-11f);
  EXPECT_LT(g_cosTable[2700], -1.3e-10f);
  EXPECT_GT(g_cosTable[2700], -1.4e-10f);
  EXPECT_FLOAT_EQ(g_cosTable[600], 0.5f);
  EXPECT_FLOAT_EQ(g_cosTable[450], std::sqrt(0.5f));
}

// Angles quantise toward zero to a tenth of a degree, negative angles read the
// entry of their magnitude, and the sine is the cosine 90 degrees earlier.
TEST_F(TrigTest, AnglesReadTheirTableEntry) {
  struct Case {
    float degrees;
    int cosIndex;
    int sinIndex;
  };
  const Case cases[] = {
      {0.0f, 0, 900},
      {360.0f, 0, 2700},  // sin 360 reads cos 270, not cos 90
      {30.0f, 300, 600},
      {-30.0f, 300, 1200},
      {45.0f, 450, 450},
      {90.0f, 900, 0},
      {-90.0f, 900, 1800},
      {0.19f, 1, 898},     // 1.9 tenths down to 1; sine -898.1 toward zero
      {0.1f, 1, 898},
      {-0.19f, 1, 901},    // toward zero, not down to -2
      {0.05f, 0, 899},     // -899.5 truncates to -899
      {359.99f, 3599, 2699},
      {720.5f, 5, 2705},
      {-1000.0f, 2800, 100},  // magnitude first, then the wrap
      {1e9f, 2800, 1900},  // 1e10 tenths wrap far beyond a 32-bit count
      {-1e9f, 2800, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(CosDegrees(c.degrees), g_cosTable[c.cosIndex]);
    EXPECT_EQ(SinDegrees(c.degrees), g_cosTable[c.sinIndex]);
  }
  EXPECT_EQ(CosDegrees(360.0f), CosDegrees(0.0f));
  EXPECT_EQ(CosDegrees(0.19f), CosDegrees(0.1f));
  EXPECT_EQ(SinDegrees(90.0f), 1.0f);
  EXPECT_EQ(SinDegrees(-90.0f), -1.0f);
}

TEST_F(TrigTest, TangentIsSineOverCosineAndZeroOnlyForAnExactZero) {
  EXPECT_EQ(TanDegrees(45.0f), g_cosTable[450] / g_cosTable[450]);
  EXPECT_EQ(TanDegrees(30.0f), g_cosTable[600] / g_cosTable[300]);
  EXPECT_EQ(TanDegrees(-30.0f), g_cosTable[1200] / g_cosTable[300]);
  // cos(90) is tiny but not zero, so the tangent is huge rather than 0.
  EXPECT_GT(TanDegrees(90.0f), 1e10f);
  EXPECT_GT(std::fabs(TanDegrees(270.0f)), 1e9f);
}

// Angles from data files can be anything; none may index outside the table.
TEST_F(TrigTest, NonFiniteAndHugeAnglesStayInTheTable) {
  const float inf = std::numeric_limits<float>::infinity();
  for (float degrees : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
    SCOPED_TRACE(degrees);
    EXPECT_EQ(CosDegrees(degrees), 1.0f);
    EXPECT_EQ(SinDegrees(degrees), 1.0f);
    EXPECT_EQ(TanDegrees(degrees), 1.0f);
  }
  for (float degrees : {3.4e38f, -3.4e38f, 2.2e8f, -2.2e8f, 123456789.0f}) {
    SCOPED_TRACE(degrees);
    const double tenths = std::fabs(std::trunc(static_cast<double>(degrees) * 10.0));
    EXPECT_EQ(CosDegrees(degrees), g_cosTable[static_cast<int>(std::fmod(tenths, 3600.0))]);
    EXPECT_TRUE(std::isfinite(SinDegrees(degrees)));
  }
}

TEST_F(TrigTest, RadianFunctionsAreTheFloatRuntimeOnes) {
  for (float radians : {0.0f, 0.5f, -1.25f, 3.1415927f, 100.0f}) {
    EXPECT_EQ(CosRadians(radians), std::cos(radians));
    EXPECT_EQ(SinRadians(radians), std::sin(radians));
  }
}

}  // namespace
