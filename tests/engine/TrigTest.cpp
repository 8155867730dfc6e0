#include <gtest/gtest.h>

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
  // short (the true pi gives 6e-17 and -1.8e-16).
  EXPECT_FLOAT_EQ(g_cosTable[900], 4.4896593e-11f);
  EXPECT_FLOAT_EQ(g_cosTable[2700], -1.3468977e-10f);
  EXPECT_FLOAT_EQ(g_cosTable[600], 0.5f);
  EXPECT_FLOAT_EQ(g_cosTable[450], 0.70710677f);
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
      {2.2e8f, 400, 3100},
      {-2.2e8f, 400, 1300},
      {123456789.0f, 1920, 1020},  // the float holds 123456792
      {3.4e38f, 2240, 2240},       // the 900 tenths of the sine vanish at this size
      {-3.4e38f, 2240, 2240},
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

TEST_F(TrigTest, TangentsOfTheTable) {
  EXPECT_EQ(TanDegrees(45.0f), 1.0f);
  EXPECT_FLOAT_EQ(TanDegrees(30.0f), 0.57735026f);
  EXPECT_FLOAT_EQ(TanDegrees(-30.0f), -0.57735026f);
  EXPECT_FLOAT_EQ(TanDegrees(60.0f), 1.7320508f);
  // cos(90) and cos(270) are tiny but not zero (4.49e-11 and -1.35e-10), so
  // the tangents there are huge rather than 0, and the one at 270 is positive.
  EXPECT_FLOAT_EQ(TanDegrees(90.0f), 2.2273405e10f);
  EXPECT_FLOAT_EQ(TanDegrees(270.0f), 7.4244685e9f);
  EXPECT_FLOAT_EQ(TanDegrees(0.0f), 4.4896593e-11f);
}

// Angles from data files can be anything; none may index outside the table.
TEST_F(TrigTest, NonFiniteAnglesReadTheFirstEntry) {
  const float inf = std::numeric_limits<float>::infinity();
  for (float degrees : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
    SCOPED_TRACE(degrees);
    EXPECT_EQ(CosDegrees(degrees), 1.0f);
    EXPECT_EQ(SinDegrees(degrees), 1.0f);
    EXPECT_EQ(TanDegrees(degrees), 1.0f);
  }
}

TEST_F(TrigTest, RadianFunctionsAtKnownAngles) {
  struct Case {
    float radians;
    float cosine;
    float sine;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 0.0f},
      {1.5707964f, -4.3711388e-8f, 1.0f},  // the float nearest pi / 2
      {3.1415927f, -1.0f, -8.7422777e-8f},
      {1.0471976f, 0.5f, 0.8660254f},
      {-0.5235988f, 0.8660254f, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radians);
    EXPECT_FLOAT_EQ(CosRadians(c.radians), c.cosine);
    EXPECT_FLOAT_EQ(SinRadians(c.radians), c.sine);
  }
}

}  // namespace
