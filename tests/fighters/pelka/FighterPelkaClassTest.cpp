#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PelkaDuel.h"
#include "support/MovementChecks.h"
#include "support/ReactionChecks.h"
#include "battle/objects/Camera.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "engine/graphics/DrawCallObserver.h"

namespace {

using namespace pelkatest;

// The round reset clears the class's fields and lays out the ring band's
// colours, reciprocal w and texture coordinates; the story overlay stays.
TEST(FighterPelkaClass, RoundReset) {
  Duel duel;
  Pelka& f = duel.p1;
  f.work1 = f.work2 = f.work3 = f.work4 = f.work5 = 7;
  f.guardEffectShown = 1;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[2] = 200;
  f.sparkCount = 30;
  f.distanceTimer = 40;
  f.optionCentreX = f.optionCentreY = f.optionAngle = f.optionMode = 3;
  f.optionsAlive = f.optionLaunchIndex = f.optionShots = 4;
  f.optionX[5] = f.optionY[0] = 9;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.ringOn = 1;
  f.ringStrip[10] = ScreenVertex{5.0f, 6.0f, 7.0f, 0.5f, 0x12345678u, 0.9f, 0.9f};
  f.ResetForRound();
  EXPECT_EQ(f.work1 | f.work2 | f.work3 | f.work4 | f.work5 | f.guardEffectShown, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[2], 200);
  EXPECT_EQ(f.sparkCount | f.distanceTimer, 0);
  EXPECT_EQ(f.optionCentreX | f.optionCentreY | f.optionAngle | f.optionMode, 0);
  EXPECT_EQ(f.optionsAlive | f.optionLaunchIndex | f.optionShots | f.optionX[5] | f.optionY[0], 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
  EXPECT_EQ(f.ringOn, 0);
  for (int i = 0; i < FighterPelka::kRingColumns; ++i) {
    for (int k = 0; k < 2; ++k) {
      const ScreenVertex& v = f.ringStrip[static_cast<size_t>(2 * i + k)];
      SCOPED_TRACE(testing::Message() << "column " << i << " edge " << k);
      EXPECT_EQ(v.x, 0.0f);
      EXPECT_EQ(v.y, 0.0f);
      EXPECT_EQ(v.z, 0.0f);
      EXPECT_EQ(v.rhw, 1.0f);
      EXPECT_EQ(v.diffuse, 0xFFFFFFFFu);
      EXPECT_EQ(v.u, static_cast<float>(i) / 36.0f);
      EXPECT_EQ(v.v, static_cast<float>(k));
    }
  }
  EXPECT_EQ(f.ringStrip[72].u, 1.0f);
}

// The guard effect comes once per guard, in front of her at the guard's
// height, white and turned 50 about y in the spawn render, without it.
TEST(FighterPelkaClass, GuardEffect) {
  testsupport::ExpectOneGuardFlashPerGuard<Duel, Pelka>(
      817, &Pelka::guardEffectShown,
      [](Pelka& f) {
        f.spawnRender.scaleX = 3.0f;
        f.spawnRender.alpha = 10;
      },
      [](const Pelka& f, const Projectile& effect) {
        EXPECT_EQ(effect.renderBlockOn, 0);
        EXPECT_EQ(f.spawnRender.scaleX, 1.0f);
        EXPECT_EQ(f.spawnRender.scaleY, 1.0f);
        EXPECT_EQ(f.spawnRender.alpha, 255);
        EXPECT_EQ(f.spawnRender.rotationY, 50.0f);
      });
}

// 320 apart counts as near; beyond it the timer climbs by one a frame to
// 60; beyond 540 it is 60 at once. Either side.
TEST(FighterPelkaClass, DistanceTimer) {
  struct Case {
    float apart;
    int16_t start;
    int16_t afterOne;
    int16_t afterMany;
  };
  const Case cases[] = {{320.0f, 30, 0, 0},    {-320.0f, 30, 0, 0},   {320.5f, 0, 1, 60},
                        {-320.5f, 59, 60, 60}, {540.0f, 0, 1, 60},    {541.0f, 0, 60, 60},
                        {-541.0f, 10, 60, 60}, {100.0f, 60, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apart);
    Duel duel;
    Pelka& f = duel.p1;
    f.x = duel.p2.x + c.apart;
    f.distanceTimer = c.start;
    f.UpdateAfterMove();
    EXPECT_EQ(f.distanceTimer, c.afterOne);
    for (int i = 0; i < 100; ++i) f.UpdateAfterMove();
    EXPECT_EQ(f.distanceTimer, c.afterMany);
  }
}

// Standing still ends a dash's momentum; moving keeps it.
TEST(FighterPelkaClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

class StripCatcher : public DrawCallObserver {
 public:
  StripCatcher() { SetDrawCallObserver(this); }
  ~StripCatcher() override { SetDrawCallObserver(nullptr); }
  void OnBlendMode(int mode) override { blends.push_back(mode); }
  void OnStripDraw(int index, const ScreenVertex* points, int count) override {
    images.push_back(index);
    strips.emplace_back(points, points + count);
  }
  std::vector<int> blends;
  std::vector<int> images;
  std::vector<std::vector<ScreenVertex>> strips;
};

class FighterPelkaRings : public testing::Test {
 protected:
  void SetUp() override {
    InitTrigTable();
    images_.Create(665);
    f_.imageSet = &images_;
    g_cameraX = 300.0f;
    g_cameraY = -40.0f;
    f_.ringX = 500.0f;
    f_.ringY = 80.0f;
    f_.ringFacing = -1;
    f_.ringScale = 1.0f;
  }
  // Where ring r's middle lands on the screen.
  float CentreX(int r) const { return f_.ringFacing * r * 100.0f + f_.ringX + g_cameraX - 160.0f; }
  float CentreY() const { return -f_.ringY + g_cameraY + 420.0f; }

  Duel duel_;
  Pelka& f_ = duel_.p1;
  ImageSet images_;
};

TEST_F(FighterPelkaRings, NothingWhileOff) {
  StripCatcher catcher;
  f_.ringOn = 0;
  f_.DrawOverlay();
  EXPECT_TRUE(catcher.blends.empty());
  EXPECT_TRUE(catcher.strips.empty());
}

// Eight closed bands of image 631, added over the scene, each round its own
// middle 100 apart toward ringFacing, no point further out than its radius
// (the degree table turns it a hair longer);
// the strip keeps the colours and texture coordinates of the reset.
TEST_F(FighterPelkaRings, EightBandsSideBySide) {
  StripCatcher catcher;
  f_.ringOn = 1;
  f_.roundFrames = 123;
  f_.DrawOverlay();
  EXPECT_EQ(catcher.blends, std::vector<int>{BLEND_ADD_ALPHA});
  ASSERT_EQ(catcher.strips.size(), 8u);
  for (int r = 1; r <= 8; ++r) {
    SCOPED_TRACE(r);
    const std::vector<ScreenVertex>& strip = catcher.strips[static_cast<size_t>(r - 1)];
    EXPECT_EQ(catcher.images[static_cast<size_t>(r - 1)], 631);
    ASSERT_EQ(strip.size(), 74u);
    EXPECT_EQ(strip[72].x, strip[0].x);
    EXPECT_EQ(strip[73].y, strip[1].y);
    EXPECT_EQ(strip[73].z, strip[1].z);
    float sumX = 0.0f;
    float sumY = 0.0f;
    const float radius = static_cast<float>(r * 10 + 50);
    for (int j = 0; j < 36; ++j) {
      const ScreenVertex& inner = strip[static_cast<size_t>(2 * j)];
      sumX += inner.x;
      sumY += inner.y;
      EXPECT_LE(std::hypot(inner.x - CentreX(r), inner.y - CentreY()), radius * 1.001f);
      EXPECT_EQ(inner.diffuse, 0xFFFFFFFFu);
      EXPECT_EQ(inner.rhw, 1.0f);
      EXPECT_EQ(strip[static_cast<size_t>(2 * j + 1)].v, 1.0f);
    }
    EXPECT_NEAR(sumX / 36.0f, CentreX(r), 0.01f);
    EXPECT_NEAR(sumY / 36.0f, CentreY(), 0.01f);
  }
}

// At scale 0 every point of every ring falls on its translated middle.
TEST_F(FighterPelkaRings, ScaleZeroCollapses) {
  StripCatcher catcher;
  f_.ringOn = 1;
  f_.ringScale = 0.0f;
  f_.DrawOverlay();
  ASSERT_EQ(catcher.strips.size(), 8u);
  for (int r = 1; r <= 8; ++r)
    for (const ScreenVertex& v : catcher.strips[static_cast<size_t>(r - 1)]) {
      EXPECT_EQ(v.x, CentreX(r));
      EXPECT_EQ(v.y, CentreY());
    }
}

}  // namespace
