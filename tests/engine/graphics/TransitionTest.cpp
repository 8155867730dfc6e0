#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/DGraphics.h"
#include "engine/Random.h"
#include "engine/graphics/Transitions.h"
#include "engine/Trig.h"
#include "support/GraphicsFixture.h"

// The scene driver owns the counter; until it is linked in, these tests
// bring their own.

namespace {

constexpr Colour kPicture = 0xFFC08040u;

// Each test draws a scene picture into the render texture and lets one effect
// put it on the back buffer at a given counter.
class Transition : public testsupport::GraphicsTest {
 protected:
  static void SetUpTestSuite() { InitTrigTable(); }
  void TearDown() override {
    g_transitionCounter = -1;
    GraphicsTest::TearDown();
  }

  // A plain picture of one colour.
  static void Run(OverlayCallback effect, int counter) {
    RunWith(effect, counter, [] { DrawFilledRect({0, 0, 639, 479}, kPicture); });
  }

  template <typename Scene>
  static void RunWith(OverlayCallback effect, int counter, Scene scene) {
    SetOverlayCallback(effect);
    g_transitionCounter = counter;
    Frame([&] {
      SetBlendMode(BLEND_ALPHA);
      scene();
    });
    SetOverlayCallback(nullptr);
  }
};

TEST_F(Transition, EffectsAtSamplePixels) {
  struct Case {
    const char* name;
    OverlayCallback effect;
    int counter;
    int x, y;
    uint32_t expected;
  };
  const Case cases[] = {
      // Grey 24k times the picture.
      {"fade out", TransitionFadeOut, 10, 320, 240, 0xFFB5783Cu},
      {"fade out", TransitionFadeOut, 0, 320, 240, 0xFF000000u},
      {"fade in", TransitionFadeIn, 10, 5, 5, 0xFF0B0804u},
      {"fade in", TransitionFadeIn, 0, 639, 479, kPicture},
      // White of alpha 255 - 6k added: from 15 to 255.
      {"white out", TransitionWhiteOut, 40, 0, 0, 0xFFCF8F4Fu},
      {"white out", TransitionWhiteOut, 0, 100, 100, 0xFFFFFFFFu},
      {"white in", TransitionWhiteIn, 40, 100, 100, 0xFFFFFFFFu},
      {"white in", TransitionWhiteIn, 0, 639, 0, kPicture},
      // Tiles at 215 alpha over the black clear, turned 30 degrees about y
      // and 20 about z: the centre of a tile is drawn, its corner is not.
      {"tiles out", TransitionTilesOut, 40, 20, 20, 0xDDA26C36u},
      {"tiles out", TransitionTilesOut, 40, 1, 1, 0xFF000000u},
      {"tiles out", TransitionTilesOut, 40, 620, 460, 0xDDA26C36u},
      // Edge-on at the end.
      {"tiles out", TransitionTilesOut, 0, 20, 20, 0xFF000000u},
      {"tiles in", TransitionTilesIn, 0, 1, 1, kPicture},
      {"tiles in", TransitionTilesIn, 0, 639, 479, kPicture},
      {"tiles in", TransitionTilesIn, 40, 1, 1, 0xFF000000u},
      // The offered effects start from the plain picture.
      {"columns", TransitionFallingColumns, 40, 3, 3, kPicture},
      {"mosaic", TransitionMosaic, 40, 3, 3, kPicture},
      {"wave", TransitionWave, 40, 3, 3, kPicture},
      {"spin out", TransitionSpinOut, 60, 3, 3, kPicture},
      {"spin out", TransitionSpinOut, 0, 320, 240, 0xFF000000u},
      {"spin in", TransitionSpinIn, 60, 320, 240, 0xFF000000u},
      {"spin in", TransitionSpinIn, 0, 3, 3, kPicture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.counter));
    Run(c.effect, c.counter);
    EXPECT_EQ(Pixel(c.x, c.y), c.expected);
  }
}

TEST_F(Transition, FallingColumnsLeaveTheTopByTheEnd) {
  SeedRand(7);
  Run(TransitionFallingColumns, 40);
  Run(TransitionFallingColumns, 0);
  for (int x = 0; x < 640; ++x) {
    for (int y = 0; y < 160; y += 8) ASSERT_EQ(Pixel(x, y), 0xFF000000u) << x << "," << y;
  }
}

TEST_F(Transition, MosaicBlocksShowTheirTopLeftPixel) {
  // A picture whose every pixel differs: 1 by 1 rectangles along a diagonal
  // band are enough to tell the blocks apart.
  auto scene = [] {
    for (int i = 0; i < 20; ++i) DrawFilledRect({i, i, i, i}, 0xFF000000u | (i + 1) * 10);
  };
  RunWith(TransitionMosaic, 36, scene);  // blocks of 5
  EXPECT_EQ(Pixel(5, 5), 0xFF00003Cu);
  EXPECT_EQ(Pixel(9, 9), 0xFF00003Cu);
  EXPECT_EQ(Pixel(6, 9), 0xFF00003Cu);
  EXPECT_EQ(Pixel(10, 14), 0xFF00006Eu);
}

TEST_F(Transition, WaveShiftsEachRowByTheSineOfItsNumber) {
  // Row y moves right by (40 - k) times the sine of 3y + 9k degrees: the
  // white first column shows where each row went (-1: off the screen).
  auto scene = [] { DrawFilledRect({0, 0, 0, 479}, 0xFFFFFFFFu); };
  struct Case {
    int counter;
    int y;
    int column;
  };
  const Case cases[] = {
      {0, 0, 0},   {0, 10, 20},  {0, 30, 40},  {0, 50, 20},  {0, 60, 0},   {0, 70, -1},
      {0, 120, 0}, {0, 130, 20}, {20, 0, 0},   {20, 30, -1}, {20, 90, 20}, {40, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "k " << c.counter << " row " << c.y);
    RunWith(TransitionWave, c.counter, scene);
    int found = -1;
    for (int x = 0; x < 640; ++x) {
      if (Pixel(x, c.y) != 0xFFFFFFFFu) continue;
      EXPECT_EQ(found, -1) << "a second white pixel at " << x;
      found = x;
    }
    EXPECT_EQ(found, c.column);
  }
}

}  // namespace
