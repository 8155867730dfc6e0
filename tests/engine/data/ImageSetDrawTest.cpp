/*
 * Loads two pictures from an image-set file and checks, in the drawn frame, where the ImageSet
 * drawing methods put them and what colour they come out. The fixture writes a 64 by 32 blue
 * picture with a 4 by 4 red mark in its top-left corner and an 8 by 8 white one. It creates a set
 * of three entries, so entry 2 has no picture, then loads the file. Each placement is checked
 * against the box Drawn() reports and the box of red pixels, so mirroring and turning show as the
 * mark moving inside the picture. Blend, depth, grey-scale and colour-scale settings are static on
 * ImageSet, so TearDown puts each back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/ImageSet.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Picture;

constexpr uint32_t kBody = 0xFF0000FF;  // blue
constexpr uint32_t kMark = 0xFFFF0000;  // red: the picture's top-left 4 by 4 texels

using testsupport::Box;

class ImageSetDraw : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // Image 0: 64 by 32, blue with a red top-left corner. Image 1: 8 by 8 white.
    Picture marked{64, 32, 32, std::vector<uint32_t>(64 * 32, kBody), true};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) marked.pixels[y * 64 + x] = kMark;
    Picture white{8, 8, 16, std::vector<uint32_t>(64, 0xFFFF), false};
    folder_.Write("draw.dat", testsupport::MakeImageSet({}, {marked, white}));
    set_.Create(3);  // image 2 has no picture in the file
    set_.LoadFile("draw.dat");
    // Picture 0 needs a texture, or every later check would fail for the wrong reason.
    ASSERT_NE(set_.GetTexture(0), nullptr);
  }

  void TearDown() override {
    // These settings belong to ImageSet, not to one set, so a test that leaves them changed would
    // affect the next one.
    ImageSet::SetBlendMode(BLEND_ALPHA);
    ImageSet::SetDepthMode(DEPTH_OFF);
    ImageSet::SetGrayscale(-1);
    ImageSet::SetColourScale(1.0f);
    GraphicsTest::TearDown();
  }

  static Box Marked() {
    // The mask drops the alpha byte, so only red, green and blue decide whether a pixel is part of
    // the mark.
    return Find([](uint32_t p) { return (p & 0x00FFFFFF) == (kMark & 0x00FFFFFF); });
  }

  testsupport::TempFolder folder_;
  ImageSet set_;
};

struct PlacementCase {
  const char* name;
  std::function<void(ImageSet&)> draw;
  Box picture;  // where the picture lands
  Box mark;     // where its top-left corner lands
};

// Plain puts the corner at (100 - 10, 50 - 5) = (90, 45) and the far corner at (90 + 64, 45 + 32)
// = (154, 77). Mirrored ends at 100 + 10 = 110 and starts at 110 - 64 = 46. Draw at scale 2 keeps
// the corner at (90, 45) and grows to (218, 109). DrawInBox and DrawScaled scale about the pivot:
// 100 - 2 * 10 = 80 and 50 - 2 * 5 = 40.
TEST_F(ImageSetDraw, PicturesLandWhereTheirPivotScaleTurnAndMirrorPutThem) {
  // A 64 by 32 picture at (100, 50) with its pivot at (10, 5).
  const std::vector<PlacementCase> cases = {
      {"plain", [](ImageSet& s) { s.Draw(0, 100, 50, 0xFFFFFFFF, 10, 5, 1, 0, false); },
       {90, 45, 154, 77}, {90, 45, 94, 49}},
      {"mirrored keeps the pivot measured from the right",
       [](ImageSet& s) { s.Draw(0, 100, 50, 0xFFFFFFFF, 10, 5, 1, 0, true); },
       {46, 45, 110, 77}, {106, 45, 110, 49}},
      {"scaled grows right and down from the unscaled offset",
       [](ImageSet& s) { s.Draw(0, 100, 50, 0xFFFFFFFF, 10, 5, 2, 0, false); },
       {90, 45, 218, 109}, {90, 45, 98, 53}},
      {"scaled and mirrored ends at x + pivot",
       [](ImageSet& s) { s.Draw(0, 200, 50, 0xFFFFFFFF, 10, 5, 2, 0, true); },
       {82, 45, 210, 109}, {202, 45, 210, 53}},
      {"in a box scales about the pivot",
       [](ImageSet& s) { s.DrawInBox(0, 100, 50, 0xFFFFFFFF, 10, 5, 2, 0, false, true); },
       {80, 40, 208, 104}, {80, 40, 88, 48}},
      {"in a box, mirrored inside the same box",
       [](ImageSet& s) { s.DrawInBox(0, 100, 50, 0xFFFFFFFF, 10, 5, 2, 0, true, true); },
       {80, 40, 208, 104}, {200, 40, 208, 48}},
      {"in a box, unscaled",
       [](ImageSet& s) { s.DrawInBox(0, 100, 50, 0xFFFFFFFF, 10, 5, 1, 0, true, true); },
       {90, 45, 154, 77}, {150, 45, 154, 49}},
      {"without keeping the box is Draw",
       [](ImageSet& s) { s.DrawInBox(0, 100, 50, 0xFFFFFFFF, 10, 5, 2, 0, false, false); },
       {90, 45, 218, 109}, {90, 45, 98, 53}},
      {"turned 90 degrees clockwise about the pivot",
       [](ImageSet& s) { s.Draw(0, 100, 50, 0xFFFFFFFF, 10, 5, 1, 90, false); },
       {73, 40, 105, 104}, {101, 40, 105, 44}},
      {"turned and mirrored in place",
       [](ImageSet& s) { s.Draw(0, 100, 50, 0xFFFFFFFF, 10, 5, 1, 90, true); },
       {73, 40, 105, 104}, {101, 100, 105, 104}},
      {"a hair of a turn scales about the pivot",
       [](ImageSet& s) { s.Draw(0, 100, 50, 0xFFFFFFFF, 10, 5, 2, 0.0001f, false); },
       {80, 40, 208, 104}, {80, 40, 88, 48}},
      {"separate scales",
       [](ImageSet& s) { s.DrawScaled(0, 100, 50, 0xFFFFFFFF, 10, 5, 2, 1, 0, false); },
       {80, 45, 208, 77}, {80, 45, 88, 49}},
      {"separate scales of 1",
       [](ImageSet& s) { s.DrawScaled(0, 100, 50, 0xFFFFFFFF, 10, 5, 1, 1, 0, true); },
       {90, 45, 154, 77}, {150, 45, 154, 49}},
      {"separate scales turned half round",
       [](ImageSet& s) { s.DrawScaled(0, 100, 80, 0xFFFFFFFF, 10, 5, 1, 2, 180, false); },
       {46, 26, 110, 90}, {106, 82, 110, 90}},
      {"at a corner", [](ImageSet& s) { s.DrawAtWhite(0, 20, 30); }, {20, 30, 84, 62}, {20, 30, 24, 34}},
      {"at a corner, mirrored", [](ImageSet& s) { s.DrawAt(0, 20, 30, 0xFFFFFFFF, true); },
       {20, 30, 84, 62}, {80, 30, 84, 34}},
  };
  // Turning 90 degrees clockwise about (100, 50) maps a local offset (x, y) to (-y, x). Local x
  // runs from -10 to 54 and y from -5 to 27, so the picture covers 73 to 105 across and 40 to 104
  // down, and the mark moves to (101, 40). Any non-zero turn, even 0.0001 degrees, scales about
  // the pivot like DrawInBox.
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame([&] { c.draw(set_); });
    EXPECT_EQ(Drawn(), c.picture);
    EXPECT_EQ(Marked(), c.mark);
  }
}

TEST_F(ImageSetDraw, ColourTintsThePicture) {
  // A white picture tinted with a colour comes out as exactly that colour.
  Frame([&] { set_.DrawAtNoMirror(1, 0, 0, 0xFF808040); });
  EXPECT_EQ(Pixel(3, 3), 0xFF808040u);
  Frame([&] { set_.Draw(1, 10, 10, 0xFF00FF00, 0, 0, 1, 0, false); });
  EXPECT_EQ(Pixel(12, 12), 0xFF00FF00u);
}

TEST_F(ImageSetDraw, QuadDrawsTakeTheCallersQuadAndLeaveItAlone) {
  const Quad quad = Quad::FromCoords(10, 20, 42, 36);
  Quad copy = quad;
  // The quad is 32 by 16 pixels and the source is 32 by 16 texels, so the 4 by 4 mark stays 4 by
  // 4.
  const Rect left{0, 0, 32, 16};  // the top-left quarter, mark included, one texel a pixel
  Frame([&] { set_.DrawQuad(0, copy, left, 0xFFFFFFFF); });
  EXPECT_EQ(Drawn(), (Box{10, 20, 42, 36}));
  EXPECT_EQ(Marked(), (Box{10, 20, 14, 24}));
  // The quad passed in must come back unchanged.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(copy.corners[i].x, quad.corners[i].x);
    EXPECT_EQ(copy.corners[i].y, quad.corners[i].y);
  }

  // At depth 0 the projected quad is the plain one.
  Frame([&] { set_.DrawProjectedQuad(0, copy, left, 320, 240, 1000, 0xFFFFFFFF); });
  EXPECT_EQ(Drawn(), (Box{10, 20, 42, 36}));

  // Texture coordinates 0 to 1 take the whole 64 by 32 picture onto 64 by 32 pixels, so the mark
  // is again 4 by 4.
  ScreenVertex strip[4] = {{10, 20, 0, 0, 0xFFFFFFFF, 0, 0},
                           {74, 20, 0, 0, 0xFFFFFFFF, 1, 0},
                           {10, 52, 0, 0, 0xFFFFFFFF, 0, 1},
                           {74, 52, 0, 0, 0xFFFFFFFF, 1, 1}};
  Frame([&] { set_.DrawStrip(0, strip, 4); });
  EXPECT_EQ(Drawn(), (Box{10, 20, 74, 52}));
  EXPECT_EQ(Marked(), (Box{10, 20, 14, 24}));
}

TEST_F(ImageSetDraw, PicturesOutsideTheSetOrWithoutTextureDrawNothing) {
  const Quad quad = Quad::FromCoords(0, 0, 50, 50);
  const Rect source{0, 0, 8, 8};
  // Index 2 is inside the set but has no picture in the file; -1, 3 and 1000 are outside the set.
  for (int index : {-1, 2, 3, 1000}) {
    SCOPED_TRACE(index);
    ScreenVertex strip[4] = {{0, 0, 0, 0, 0xFFFFFFFF, 0, 0},
                             {50, 0, 0, 0, 0xFFFFFFFF, 1, 0},
                             {0, 50, 0, 0, 0xFFFFFFFF, 0, 1},
                             {50, 50, 0, 0, 0xFFFFFFFF, 1, 1}};
    Frame([&] {
      set_.Draw(index, 10, 10, 0xFFFFFFFF, 0, 0, 1, 0, false);
      set_.DrawInBox(index, 10, 10, 0xFFFFFFFF, 0, 0, 2, 0, false, true);
      set_.DrawScaled(index, 10, 10, 0xFFFFFFFF, 0, 0, 2, 2, 30, true);
      set_.DrawAt(index, 10, 10, 0xFFFFFFFF, true);
      set_.DrawAtWhite(index, 10, 10);
      set_.DrawQuad(index, quad, source, 0xFFFFFFFF);
      set_.DrawProjectedQuad(index, quad, source, 0, 0, 100, 0xFFFFFFFF);
      set_.DrawStrip(index, strip, 4);
    });
    EXPECT_EQ(Drawn(), Box{});
    EXPECT_EQ(set_.GetTexture(index), nullptr);
    Rect rect{1, 2, 3, 4};
    // The rect must be zeroed, not left as it was.
    set_.GetImageRect(index, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(rect.bottom, 0);
  }
}

TEST_F(ImageSetDraw, AdditiveAndMultiplyingBlendsLeaveDepthWritesOff) {
  // Blend modes set through the set before a red draw; then a green draw at
  // the same depth with a strict depth test shows only if red wrote no depth.
  struct Case {
    std::vector<int> modes;
    bool depthWritten;
  };
  const Case cases[] = {
      {{BLEND_ADD_ALPHA}, false}, {{BLEND_MUL_INV}, false},   {{BLEND_BRIGHTEN}, false},
      {{BLEND_ALPHA}, true},      {{BLEND_COPY}, true},       {{BLEND_MUL}, true},
      {{BLEND_ADD}, true},        {{BLEND_INVERT}, true},     {{BLEND_ADD_ALPHA, BLEND_MUL_INV, BLEND_BRIGHTEN}, false},
      {{BLEND_ADD_ALPHA, BLEND_ALPHA}, true},                 {{BLEND_ADD_ALPHA, BLEND_ADD}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.modes));
    Frame([&] {
      // Turns depth on and then selects the strict less-than test.
      ImageSet::SetDepthMode(DEPTH_ON);
      ImageSet::SetDepthMode(DEPTH_LESS);
      for (int mode : c.modes) ImageSet::SetBlendMode(mode);
      set_.DrawAt(1, 0, 0, 0xFFFF0000, false);  // DrawAt sets the alpha blend, not the depth state
      set_.DrawAt(1, 0, 0, 0xFF00FF00, false);
      ImageSet::SetDepthMode(DEPTH_OFF);
      ImageSet::SetBlendMode(BLEND_ALPHA);
    });
    // If red wrote depth, green at the same depth fails the strict test and red stays; the last
    // mode set decides, so ADD_ALPHA followed by ALPHA writes depth.
    EXPECT_EQ(Pixel(4, 4), c.depthWritten ? 0xFFFF0000u : 0xFF00FF00u);
  }
}

TEST_F(ImageSetDraw, RenderStatesPassThroughToTheGraphicsLayer) {
  struct Case {
    const char* name;
    std::function<void()> states;
    uint32_t pixel;  // a white picture drawn in red
  };
  // Colour scale 0.5 takes red 0xFF to 0x7F; an expected 0 marks the grey cases, which are checked
  // by their channels.
  const Case cases[] = {
      {"nothing", [] {}, 0xFFFF0000},
      {"grey scale on", [] { ImageSet::SetGrayscale(0); }, 0},
      {"grey scale on and off", [] { ImageSet::SetGrayscale(0); ImageSet::SetGrayscale(-1); }, 0xFFFF0000},
      {"colour scale", [] { ImageSet::SetColourScale(0.5f); }, 0xFF7F0000},
      {"additive blend", [] { ImageSet::SetBlendMode(BLEND_ADD); }, 0xFFFF0000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame([&] {
      c.states();
      set_.Draw(1, 0, 0, 0xFFFF0000, 0, 0, 1, 0, false);
      ImageSet::SetGrayscale(-1);
      ImageSet::SetColourScale(1.0f);
      ImageSet::SetBlendMode(BLEND_ALPHA);
    });
    const uint32_t pixel = Pixel(4, 4);
    if (c.pixel != 0) {
      EXPECT_EQ(pixel, c.pixel);
    } else {
      // Grey: red, green and blue equal, and not black.
      EXPECT_EQ((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF);
      EXPECT_EQ((pixel >> 8) & 0xFF, pixel & 0xFF);
      EXPECT_NE(pixel & 0xFF, 0u);
    }
  }
  // The filter is handed on: linear filtering blends the mark into the body.
  Frame([&] {
    ImageSet::SetFilter(FILTER_LINEAR);
    // At scale 4 the 4 by 4 mark covers pixels 0 to 15.
    set_.Draw(0, 0, 0, 0xFFFFFFFF, 0, 0, 4, 0, false);
    ImageSet::SetFilter(FILTER_POINT);
  });
  // Pixel 15 samples at 15.5 / 4 = 3.875 texels, between the centres of the last mark texel and
  // the first body texel, so linear filtering mixes the two.
  const uint32_t edge = Pixel(15, 2);
  EXPECT_NE(edge, kMark);
  EXPECT_NE(edge, kBody);
}

}  // namespace
