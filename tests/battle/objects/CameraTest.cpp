/*
 * Tests the Camera statics. Update reads the two fighters' positions through the pointers given to
 * Bind and moves the target, smoothed, bias and shake globals. Bind also snaps scroll and height,
 * SetFixed overrides the targets, Snap copies the targets straight in, and constructing a Camera
 * resets the biases and shake. The fixture binds the camera to its own four floats, so Place
 * changes what the next Update sees.
 */
#include <gtest/gtest.h>

#include "battle/BattleStatics.h"
#include "battle/objects/Camera.h"
#include "engine/Trig.h"
#include "support/BattleFixture.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitTrigTable();
    // Binding in SetUp gives every test valid pointers before its first Update.
    Camera::Bind(&x1_, &y1_, &x2_, &y2_);
  }
  void Place(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
  }

  testsupport::BattleStaticsScope statics_;
  float x1_ = 480.0f, y1_ = 0.0f, x2_ = 800.0f, y2_ = 0.0f;
};

TEST_F(CameraTest, TheBiasWeightsTheFightersWidensTheZoomAndDecays) {
  struct Case {
    float bias, x1, x2;
    float targetX, targetZoom, biasAfter;
  };
  // The horizontal bias moves 10 toward 0 on each update and stops at 0: 25 goes to 15, -50 to -40
  // and 5 to 0. Zoom 320 is the nearest view, and 0 the widest.
  const Case cases[] = {
      {0, 400, 800, 40, 320, 0},        // the middle; close enough for the nearest view
      {25, 240, 1040, -200, 160, 15},   // toward player 2; the bias keeps the zoom from 80
      {-50, 240, 1040, 320, 320, -40},  // all on player 1, clamped
      {5, 100, 1200, -65, 32, 0},       // the decay stops at 0
      {0, 40, 1240, 0, 0, 0},           // 880 or more apart: the widest view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bias);
    Place(c.x1, 0, c.x2, 0);
    g_cameraBias = c.bias;
    Camera::Update();
    EXPECT_FLOAT_EQ(g_cameraTargetX, c.targetX);
    EXPECT_FLOAT_EQ(g_cameraTargetZoom, c.targetZoom);
    EXPECT_FLOAT_EQ(g_cameraBias, c.biasAfter);
  }
}

TEST_F(CameraTest, SmoothedValuesGlideTowardTheirTargetsNeverPast) {
  Place(400, 0, 800, 0);  // scroll target 40
  g_cameraScroll = 0;
  g_cameraZoom = 0;
  Camera::Update();
  // The first step from 0 covers a thirtieth of the gap plus 5 for scroll, and a fortieth plus 11
  // for zoom. The 100 later updates end exactly on the targets, never past them.
  EXPECT_FLOAT_EQ(g_cameraScroll, 40.0f / 30.0f + 5.0f);
  EXPECT_FLOAT_EQ(g_cameraZoom, 320.0f / 40.0f + 11.0f);
  for (int i = 0; i < 100; ++i) Camera::Update();
  EXPECT_EQ(g_cameraScroll, 40.0f);
  EXPECT_EQ(g_cameraZoom, 320.0f);
  EXPECT_EQ(g_cameraX, 40.0f);
  // g_cameraY is the height plus 300.
  EXPECT_EQ(g_cameraY, 300.0f);
}

TEST_F(CameraTest, TheHeightFollowsTheHigherFighterAndEqualHeightsKeepTheBias) {
  Place(400, 100, 600, 0);
  Camera::Update();
  // The higher fighter sets the vertical bias to 40, and the next update lowers the target from 30
  // to 10. Equal heights keep the bias at 40, and a higher second fighter flips it to -40.
  EXPECT_FLOAT_EQ(g_cameraTargetY, 30.0f);  // vertical bias 20 after the reset
  EXPECT_EQ(g_cameraVerticalBias, 40.0f);
  Camera::Update();
  EXPECT_FLOAT_EQ(g_cameraTargetY, 10.0f);
  Place(400, 50, 600, 50);
  Camera::Update();
  EXPECT_EQ(g_cameraVerticalBias, 40.0f);
  Place(400, 0, 600, 90);
  Camera::Update();
  EXPECT_EQ(g_cameraVerticalBias, -40.0f);
  // Far apart, the view cannot rise: at most a third of what is left of 880.
  Place(100, 300, 880, 0);
  Camera::Update();
  // The fighters are 780 apart, 100 short of 880, and the expected target height is 33.
  EXPECT_FLOAT_EQ(g_cameraTargetY, 33.0f);
  Place(40, 300, 1240, 0);
  Camera::Update();
  EXPECT_EQ(g_cameraTargetY, 0.0f);
}

TEST_F(CameraTest, AShakeOfTenDiesOutAfterFortyFiveFrames) {
  Place(400, 0, 800, 0);
  for (int i = 0; i < 100; ++i) Camera::Update();
  // The first update adds the full shake, 10, to X, giving 40 + 10 = 50. The shake stays at 1 or
  // more through frame 44 and is gone on frame 45, with X back at 40.
  Camera::Shake(10.0f);
  Camera::Update();
  EXPECT_FLOAT_EQ(g_cameraShakeX, 10.0f);  // cos 0
  EXPECT_FLOAT_EQ(g_cameraX, 50.0f);
  for (int frame = 2; frame <= 44; ++frame) Camera::Update();
  EXPECT_GE(g_cameraShake, 1.0f);
  Camera::Update();
  EXPECT_EQ(g_cameraShake, 0.0f);
  EXPECT_EQ(g_cameraShakeX, 0.0f);
  EXPECT_EQ(g_cameraShakeY, 0.0f);
  EXPECT_EQ(g_cameraX, 40.0f);
}

TEST_F(CameraTest, BindSnapsScrollAndHeightButLetsTheZoomGlide) {
  g_cameraZoom = 0;
  Place(240, 200, 1040, 0);
  Camera::Bind(&x1_, &y1_, &x2_, &y2_);
  EXPECT_FLOAT_EQ(g_cameraTargetX, 0.0f);
  EXPECT_EQ(g_cameraScroll, g_cameraTargetX);
  EXPECT_EQ(g_cameraX, g_cameraTargetX);
  EXPECT_EQ(g_cameraHeight, g_cameraTargetY);
  EXPECT_EQ(g_cameraY, g_cameraTargetY + 300.0f);
  // Scroll, X and height are snapped, but the zoom takes one step from 0 toward its target of 80.
  EXPECT_FLOAT_EQ(g_cameraZoom, 80.0f / 40.0f + 11.0f);
}

TEST_F(CameraTest, TheFixedOverrideSetsTheTargetsAndSnapJumpsToThem) {
  Camera::SetFixed(true, 500.0f, 40.0f, 400.0f);
  Camera::Update();
  // The fixed target is 500 even though, as the other tests show, this case is not clamped the way
  // a tracked target is.
  EXPECT_EQ(g_cameraTargetX, 500.0f);  // not clamped
  EXPECT_EQ(g_cameraTargetY, 40.0f);
  EXPECT_EQ(g_cameraTargetZoom, 320.0f);
  Camera::Snap();
  EXPECT_EQ(g_cameraX, 500.0f);
  EXPECT_EQ(g_cameraScroll, 500.0f);
  EXPECT_EQ(g_cameraHeight, 40.0f);
  // 40 + 300.
  EXPECT_EQ(g_cameraY, 340.0f);
  Camera::SetFixed(false, 0, 0, 0);
  Camera::Snap();
  EXPECT_EQ(g_cameraX, g_cameraTargetX);
  // Once the override is off, Snap copies the tracked targets instead.
  EXPECT_EQ(g_cameraZoom, g_cameraTargetZoom);
}

TEST_F(CameraTest, MakingACameraResetsBiasesAndShakeOnly) {
  g_cameraBias = 30;
  g_cameraVerticalBias = -40;
  g_cameraShake = 8;
  g_cameraShakePhaseX = 83;
  g_cameraTargetX = 12;
  Camera camera;
  EXPECT_EQ(g_cameraBias, 0.0f);
  // The vertical bias resets to 20, not 0. The targets are left alone, as target X 12 shows.
  EXPECT_EQ(g_cameraVerticalBias, 20.0f);
  EXPECT_EQ(g_cameraShake, 0.0f);
  EXPECT_EQ(g_cameraShakePhaseX, 0.0f);
  EXPECT_EQ(g_cameraTargetX, 12.0f);
}

}  // namespace
