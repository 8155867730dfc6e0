#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/Quad.h"
#include "engine/Trig.h"

namespace {

void ExpectCorner(const Vector4& corner, float x, float y, float z, float tolerance = 0.0f) {
  EXPECT_NEAR(corner.x, x, tolerance);
  EXPECT_NEAR(corner.y, y, tolerance);
  EXPECT_NEAR(corner.z, z, tolerance);
}

TEST(Quad, TheFourBuildersMakeTheSameCornersInPictureOrder) {
  Quad set, assigned;
  set.corners[0].Set(9, 9, 9, 9);
  set.SetRect(0, 0, 64, 32);
  assigned.corners[2].Set(9, 9, 9, 9);
  assigned.AssignRect({0, 0, 64, 32});
  for (const Quad& quad : {set, assigned, Quad::FromCoords(0, 0, 64, 32), Quad::FromRect({0, 0, 64, 32})}) {
    ExpectCorner(quad.corners[0], 0, 0, 0);
    ExpectCorner(quad.corners[1], 64, 0, 0);
    ExpectCorner(quad.corners[2], 64, 32, 0);
    ExpectCorner(quad.corners[3], 0, 32, 0);
    for (const Vector4& corner : quad.corners) EXPECT_EQ(corner.w, 0.0f);
  }
}

TEST(Quad, TranslateMovesEveryCornerAndLeavesW) {
  Quad quad = Quad::FromCoords(1, 2, 3, 4);
  quad.corners[1].w = 7;
  quad.Translate(10, 20, 30);
  ExpectCorner(quad.corners[0], 11, 22, 30);
  ExpectCorner(quad.corners[2], 13, 24, 30);
  EXPECT_EQ(quad.corners[1].w, 7.0f);
}

TEST(Quad, ScaleAboutLeavesAxesWithFactorOneExactlyAlone) {
  Quad quad = Quad::FromCoords(1e-8f, 12, 20, 30);
  for (Vector4& corner : quad.corners) corner.z = 1e-8f;
  // 10 + (1e-8 - 10) × 1 would round to 0; the axis must not be touched.
  quad.ScaleAbout(10, 10, 10, 1, 2, 1);
  EXPECT_EQ(quad.corners[0].x, 1e-8f);
  EXPECT_EQ(quad.corners[0].z, 1e-8f);
  EXPECT_EQ(quad.corners[0].y, 14.0f);
  EXPECT_EQ(quad.corners[2].y, 50.0f);
  // A negative factor mirrors about the point.
  quad.ScaleAbout(0, 0, 0, -1, 1, 1);
  EXPECT_EQ(quad.corners[1].x, -20.0f);
}

class QuadRotate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitTrigTable(); }
  static Quad Corners(float x, float y, float z) {
    Quad quad;
    for (Vector4& corner : quad.corners) corner.Set(x, y, z, 5);
    return quad;
  }
};

TEST_F(QuadRotate, TurnsAboutZThenYThenX) {
  struct Case {
    float px, py, pz;  // corner
    float cx, cy, cz;  // centre
    float ax, ay, az;
    float x, y, z;  // expected
  };
  const Case cases[] = {
      // A positive z angle turns clockwise on the screen.
      {1, 0, 0, 0, 0, 0, 0, 0, 90, 0, 1, 0},
      {0, 1, 0, 0, 0, 0, 180, 0, 0, 0, -1, 0},
      {1, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, -1},
      // y before x: about y the corner goes to z -1, then about x to y -1.
      // Turned about x first it would end at (0, 0, -1).
      {1, 0, 0, 0, 0, 0, 90, 90, 0, 0, -1, 0},
      // About a centre other than the origin.
      {110, 50, 0, 100, 50, 0, 0, 0, 90, 100, 60, 0},
      // The shadow tip: 160 degrees about x.
      {0, 10, 0, 0, 0, 0, 160, 0, 0, 0, -9.396926f, -3.420201f},
  };
  for (const Case& c : cases) {
    Quad quad = Corners(c.px, c.py, c.pz);
    quad.RotateAbout(c.cx, c.cy, c.cz, c.ax, c.ay, c.az);
    for (const Vector4& corner : quad.corners) {
      ExpectCorner(corner, c.x, c.y, c.z, 1e-4f);
      EXPECT_EQ(corner.w, 5.0f);
    }
  }
}

TEST_F(QuadRotate, ZeroAnglesChangeNothing) {
  Quad quad = Quad::FromCoords(0.1f, 0.2f, 0.3f, 0.4f);
  quad.corners[3].z = 0.7f;
  Quad before = quad;
  quad.RotateAbout(0.33f, 0.66f, 0.99f, 0.0f, -0.0f, 0.0f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(quad.corners[i].x, before.corners[i].x);
    EXPECT_EQ(quad.corners[i].y, before.corners[i].y);
    EXPECT_EQ(quad.corners[i].z, before.corners[i].z);
  }
}

}  // namespace
