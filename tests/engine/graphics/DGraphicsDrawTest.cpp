/*
 * Checks what each DGraphics drawing call leaves in the 640 by 480 back buffer: rectangles,
 * textured quads, blend and depth modes, colour scale, screen transform, projected quads, strips
 * and lines. It also covers texture creation, format choice, copying and BMP loading. Fixture
 * tests draw inside Frame and read back with Pixel, where an untouched pixel reads 0x0F000000, the
 * black clear with alpha 15. Blend mode, transform and colour scale are set through free calls, so
 * the tests that change them set them back before ending.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/DGraphics.h"
#include "platform/Graphics.h"
#include "platform/MessageBox.h"
#include "support/BmpWriter.h"
#include "support/GraphicsFixture.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GraphicsTest;

class DGraphicsDraw : public GraphicsTest {
 protected:
  // A texture whose every texel is distinct and opaque.
  static std::vector<uint32_t> Pattern(int width, int height) {
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Red is x × 4 and green is y × 4 over a fixed blue, so texels stay distinct only while
        // both sides are at most 64; (3, 2) gives 0xFF0C085A.
        texels[static_cast<size_t>(y) * width + x] = 0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | 0x5A;
      }
    }
    return texels;
  }
};

// Rectangle corners are inclusive: {0, 0, 639, 479} fills every pixel and {10, 20, 10, 20} fills
// exactly one.
TEST_F(DGraphicsDraw, FilledRectCoversTheWholeScreenWithItsEdgesIncluded) {
  SetClearColour(0, 0, 0);
  Frame([] { DrawFilledRect({0, 0, 639, 479}, 0xFF204060u); });
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(Pixel(x, y), 0xFF204060u) << x << "," << y;
  }
  Frame([] { DrawFilledRect({10, 20, 10, 20}, 0xFFFFFFFFu); });
  EXPECT_EQ(Pixel(10, 20), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(11, 20), 0x0F000000u);
  EXPECT_EQ(Pixel(10, 21), 0x0F000000u);
}

// Quad corners are exclusive on the right and bottom, so (100, 50)-(164, 114) fills x 100 to 163
// and y 50 to 113. The loops also check a one-pixel border that must stay clear.
TEST_F(DGraphicsDraw, QuadCopiesTexelsOneToOneUnderPointFiltering) {
  for (uint8_t bits : {uint8_t{32}, uint8_t{16}}) {
    SCOPED_TRACE(bits);
    std::vector<uint32_t> texels = Pattern(64, 64);
    Texture* texture = MakeTexture(64, 64, texels, bits);
    ASSERT_NE(texture, nullptr);
    Frame([&] { DrawQuad(Quad::FromCoords(100, 50, 164, 114), {0, 0, 64, 64}, 0xFFFFFFFFu, texture); });
    for (int y = 49; y <= 114; ++y) {
      for (int x = 99; x <= 164; ++x) {
        bool inside = x >= 100 && x < 164 && y >= 50 && y < 114;
        uint32_t texel = inside ? texels[(y - 50) * 64 + (x - 100)] : 0x0F000000u;
        if (inside && bits == 16) {
          // Five bits a channel, widened again by repeating the top bits.
          auto widen = [](uint32_t c) { return (c & 0xF8) | (c >> 5); };
          // For example, 0x0C keeps 0x08 and adds 0x0C >> 5 = 0, giving 0x08, while 0x5A gives
          // 0x58 | 2 = 0x5A; alpha becomes opaque.
          texel = 0xFF000000u | widen(texel >> 16 & 0xFF) << 16 | widen(texel >> 8 & 0xFF) << 8 |
                  widen(texel & 0xFF);
        }
        ASSERT_EQ(Pixel(x, y), texel) << x << "," << y;
      }
    }
    ReleaseTexture(texture);
  }
}

TEST_F(DGraphicsDraw, PartOfATextureMapsFromItsSourceRectangle) {
  std::vector<uint32_t> texels = Pattern(64, 64);
  Texture* texture = MakeTexture(64, 64, texels);
  // (0, 0, 40, 40) of a 64 by 64 texture: u and v run from 0 to 0.625.
  Frame([&] { DrawQuad(Quad::FromCoords(0, 0, 40, 40), {0, 0, 40, 40}, 0xFFFFFFFFu, texture); });
  EXPECT_EQ(Pixel(39, 39), texels[39 * 64 + 39]);
  EXPECT_EQ(Pixel(40, 39), 0x0F000000u);
  // Drawn twice as large, each texel covers two by two pixels.
  Frame([&] { DrawQuad(Quad::FromCoords(0, 0, 80, 80), {8, 4, 48, 44}, 0xFFFFFFFFu, texture); });
  // The source starts at (8, 4), so the first pixel is that texel, and pixel (79, 79) is texel (8
  // + 39, 4 + 39) = (47, 43).
  EXPECT_EQ(Pixel(0, 0), texels[4 * 64 + 8]);
  EXPECT_EQ(Pixel(1, 1), texels[4 * 64 + 8]);
  EXPECT_EQ(Pixel(79, 79), texels[43 * 64 + 47]);
  ReleaseTexture(texture);
}

TEST_F(DGraphicsDraw, EveryBlendModeGivesItsTabledResult) {
  // Source 0x80FF8000 over destination 0x8040C0FF, each channel
  // round((s × source factor + d × dest factor) / 255), saturated.
  struct Case {
    int mode;
    uint32_t expected;
  };
  // Traced for BLEND_ALPHA, red channel: 0xFF × 128/255 + 0x40 × 127/255 ≈ 128 + 32 = 160 = 0xA0.
  const Case cases[] = {
      {BLEND_ALPHA, 0x80A0A07Fu},     {BLEND_COPY, 0x80FF8000u}, {BLEND_ADD_ALPHA, 0xC0C0FFFFu},
      {BLEND_MUL_INV, 0x400060FFu},   {BLEND_MUL, 0x40406000u},  {BLEND_ADD, 0xFFFFFFFFu},
      {BLEND_BRIGHTEN, 0xC080FFFFu},  {BLEND_INVERT, 0x40BF2000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Frame([&] {
      SetBlendMode(BLEND_COPY);
      // Each case first copies the destination colour in, then draws the source with the mode
      // under test.
      DrawFilledRect({0, 0, 3, 3}, 0x8040C0FFu);
      SetBlendMode(c.mode);
      DrawFilledRect({0, 0, 3, 3}, 0x80FF8000u);
    });
    EXPECT_EQ(Pixel(2, 2), c.expected);
  }
  // A mode outside the table changes nothing.
  SetBlendMode(BLEND_ADD);
  // Modes 8 and -1 are ignored, so additive blending stays: two 0x10 channels add to 0x20 and
  // alpha saturates at 0xFF.
  SetBlendMode(8);
  SetBlendMode(-1);
  Frame([] {
    DrawFilledRect({0, 0, 0, 0}, 0xFF101010u);
    DrawFilledRect({0, 0, 0, 0}, 0xFF101010u);
  });
  EXPECT_EQ(Pixel(0, 0), 0xFF202020u);
  SetBlendMode(BLEND_ALPHA);
}

// A zero alpha must leave the pixel untouched in every mode, whether it comes from the vertex
// colour or the texel. Texel 0 has its alpha bit clear, and pixel 3 uses the opaque texel 1 under
// vertex alpha 0, so only pixel 2 may change.
TEST_F(DGraphicsDraw, AlphaZeroIsNeverWritten) {
  Texture* texture = MakeTexture(2, 1, {0x00FFFFFFu, 0xFF808080u}, 16);
  for (int mode = BLEND_ALPHA; mode <= BLEND_INVERT; ++mode) {
    SCOPED_TRACE(mode);
    Frame([&] {
      SetBlendMode(BLEND_COPY);
      DrawFilledRect({0, 0, 3, 0}, 0x11223344u);
      SetBlendMode(mode);
      DrawFilledRect({0, 0, 0, 0}, 0x00FFFFFFu);
      DrawQuad(Quad::FromCoords(1, 0, 3, 1), {0, 0, 2, 1}, 0xFFFFFFFFu, texture);
      DrawQuad(Quad::FromCoords(3, 0, 4, 1), {1, 0, 2, 1}, 0x00FFFFFFu, texture);
    });
    EXPECT_EQ(Pixel(0, 0), 0x11223344u);
    EXPECT_EQ(Pixel(1, 0), 0x11223344u);
    EXPECT_NE(Pixel(2, 0), 0x11223344u);
    EXPECT_EQ(Pixel(3, 0), 0x11223344u);
  }
  SetBlendMode(BLEND_ALPHA);
  ReleaseTexture(texture);
}

// A 4 by 4 strip of one colour at a strip depth: a z of 0 lands at depth 0.5,
// 1000 (nearer) at 0.25, -3000 (farther) at 0.75.
void DrawStripAt(float z, Colour colour, Texture* white) {
  // Four points in strip order make two triangles over a 4 by 4 square, drawn with the one white
  // texel so the result shows the vertex colour.
  ScreenVertex points[4] = {
      {0, 0, z, 1, colour, 0, 0}, {4, 0, z, 1, colour, 0, 0},
      {0, 4, z, 1, colour, 0, 0}, {4, 4, z, 1, colour, 0, 0},
  };
  DrawStrip(points, 4, white);
}

// Each case draws red at first and then green at second on the same pixel, with the listed depth
// modes applied before and between. The default comparison is less-or-equal, so equal depths pass.
// DEPTH_CLEAR lets a farther strip through, and with writes off the red leaves no depth to block
// the green.
TEST_F(DGraphicsDraw, DepthModesFollowTheirTable) {
  Texture* white = MakeTexture(1, 1, {0xFFFFFFFFu});
  // Red at `first` with the `before` modes, then green at `second` after the
  // `between` modes: does the green show?
  struct Case {
    std::vector<int> before, between;
    float first, second;
    bool secondShows;
  };
  const float nearer = 1000.0f, farther = -3000.0f, same = 0.0f;
  const Case cases[] = {
      {{DEPTH_OFF}, {}, same, farther, true},
      {{DEPTH_OFF}, {DEPTH_ON}, same, farther, true},  // nothing was written
      {{DEPTH_ON}, {}, same, farther, false},
      {{DEPTH_ON}, {}, same, same, true},  // less-or-equal
      {{DEPTH_ON}, {}, same, nearer, true},
      {{DEPTH_ON}, {DEPTH_LESS}, same, same, false},
      {{DEPTH_ON}, {DEPTH_LESS}, same, nearer, true},
      {{DEPTH_ON}, {DEPTH_GREATEREQUAL}, same, farther, true},
      {{DEPTH_ON}, {DEPTH_GREATEREQUAL}, same, same, true},
      {{DEPTH_ON}, {DEPTH_GREATEREQUAL}, same, nearer, false},
      {{DEPTH_ON}, {DEPTH_ALWAYS}, nearer, farther, true},
      {{DEPTH_ON, DEPTH_ALWAYS}, {DEPTH_LESSEQUAL}, nearer, farther, false},
      {{DEPTH_ON, DEPTH_WRITE_OFF}, {}, nearer, farther, true},
      {{DEPTH_ON, DEPTH_WRITE_OFF}, {DEPTH_WRITE_ON}, nearer, farther, true},
      {{DEPTH_ON, DEPTH_WRITE_OFF, DEPTH_WRITE_ON}, {}, nearer, farther, false},
      {{DEPTH_ON}, {DEPTH_CLEAR}, nearer, farther, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before) + ::testing::PrintToString(c.between) + " " +
                 std::to_string(c.first) + " " + std::to_string(c.second));
    Frame([&] {
      for (int mode : c.before) SetDepthMode(mode);
      DrawStripAt(c.first, 0xFFFF0000u, white);
      for (int mode : c.between) SetDepthMode(mode);
      DrawStripAt(c.second, 0xFF00FF00u, white);
      // Depth off, writes on and less-or-equal are restored at the end of each frame, so no case
      // carries its modes into the next.
      SetDepthMode(DEPTH_OFF);
      SetDepthMode(DEPTH_WRITE_ON);
      SetDepthMode(DEPTH_LESSEQUAL);
    });
    EXPECT_EQ(Pixel(1, 1), c.secondShows ? 0xFF00FF00u : 0xFFFF0000u);
  }
  ReleaseTexture(white);
}

TEST_F(DGraphicsDraw, ColourScaleTruncatesRedGreenAndBlue) {
  SetBlendMode(BLEND_COPY);
  SetColourScale(0.5f);
  Frame([] { DrawFilledRect({0, 0, 0, 0}, 0xFFFF8040u); });
  EXPECT_EQ(Pixel(0, 0), 0xFF7F4020u);
  SetColourScale(1.0f);
  Frame([] { DrawFilledRect({0, 0, 0, 0}, 0xFFFF8040u); });
  EXPECT_EQ(Pixel(0, 0), 0xFFFF8040u);
  SetBlendMode(BLEND_ALPHA);
}

TEST_F(DGraphicsDraw, ScreenTransformMovesEveryPrimitive) {
  // Every later primitive is scaled by 2 and then moved by (10, 20) until the transform is set
  // back to identity below.
  SetScreenTransform(2.0f, 10.0f, 20.0f);
  Frame([] { DrawFilledRect({0, 0, 1, 1}, 0xFFFFFFFFu); });
  // (0, 0)-(2, 2) becomes (10, 20)-(14, 24).
  EXPECT_EQ(Pixel(10, 20), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(13, 23), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(14, 23), 0x0F000000u);
  EXPECT_EQ(Pixel(9, 20), 0x0F000000u);
  SetScreenTransform(1.0f, 0.0f, 0.0f);
}

// With focal distance 500 and centre (320, 240), corners at depth zero project onto themselves, so
// the frame must match the plain DrawQuad frame pixel for pixel.
TEST_F(DGraphicsDraw, ProjectedQuadIsThePlainQuadAtDepthZeroAndNothingAtTwiceTheScale) {
  std::vector<uint32_t> texels = Pattern(32, 32);
  Texture* texture = MakeTexture(32, 32, texels);
  Quad quad = Quad::FromCoords(100, 100, 132, 132);
  Frame([&] { DrawQuad(quad, {0, 0, 32, 32}, 0xFFFFFFFFu, texture); });
  // Copies the plain frame before the next Frame redraws the back buffer.
  std::vector<uint32_t> plain(BackBufferPixels(), BackBufferPixels() + 640 * 480);
  Frame([&] { DrawProjectedQuad(quad, {0, 0, 32, 32}, 320, 240, 500, 0xFFFFFFFFu, texture); });
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), BackBufferPixels()));

  // One corner at half the focal distance (w = 2), or beyond the focal point
  // (w not a number or negative): nothing, or no triangle with that corner.
  for (float z : {250.0f, 300.0f, 600.0f}) {
    Quad tipped = quad;
    tipped.corners[2].z = z;
    Frame([&] { DrawProjectedQuad(tipped, {0, 0, 32, 32}, 320, 240, 500, 0xFFFFFFFFu, texture); });
    EXPECT_EQ(Pixel(101, 101), 0x0F000000u) << z;
  }
  // Corners in front of the screen plane grow about the centre.
  Quad near = quad;
  for (Vector4& corner : near.corners) corner.z = 100.0f;  // w = 1.25
  // About the centre (100, 100), the corners 100 and 132 scale by 1.25 to 100 and 140, so pixel
  // 139 holds the last texel and pixel 140 stays clear.
  Frame([&] { DrawProjectedQuad(near, {0, 0, 32, 32}, 100, 100, 500, 0xFFFFFFFFu, texture); });
  EXPECT_EQ(Pixel(139, 139), texels[31 * 32 + 31]);
  EXPECT_EQ(Pixel(140, 140), 0x0F000000u);
  ReleaseTexture(texture);
}

// DrawStrip writes its results back into the caller's array. The x values gain the offset 5, and
// rhw 7 becomes 1 at z 0 and 1.5 at z 1000. The z values map to 0.5 and 0.25, and the 0x80 colour
// channels are scaled to 0x40.
TEST_F(DGraphicsDraw, StripsTransformTheirPointsInPlace) {
  Texture* white = MakeTexture(1, 1, {0xFFFFFFFFu});
  SetScreenTransform(1.0f, 5.0f, 0.0f);
  SetColourScale(0.5f);
  ScreenVertex points[4] = {
      {0, 0, 0, 7, 0xFF808080u, 0, 0}, {4, 0, 0, 7, 0xFF808080u, 0, 0},
      {0, 4, 1000, 7, 0xFF808080u, 0, 0}, {4, 4, 1000, 7, 0xFF808080u, 0, 0},
  };
  Frame([&] { DrawStrip(points, 4, white); });
  EXPECT_EQ(points[0].x, 5.0f);
  EXPECT_EQ(points[0].rhw, 1.0f);
  EXPECT_EQ(points[0].z, 0.5f);
  EXPECT_EQ(points[2].rhw, 1.5f);
  EXPECT_EQ(points[2].z, 0.25f);
  EXPECT_EQ(points[0].diffuse, 0xFF404040u);
  EXPECT_EQ(Pixel(5, 0), 0xFF404040u);
  SetScreenTransform(1.0f, 0.0f, 0.0f);
  SetColourScale(1.0f);

  // Too few points, or no texture: nothing at all.
  ScreenVertex two[2] = {{0, 0, 0, 1, 0xFFFFFFFFu, 0, 0}, {9, 9, 0, 1, 0xFFFFFFFFu, 0, 0}};
  // A strip of two points, or any textured call without a texture, draws nothing.
  Frame([&] {
    DrawStrip(two, 2, white);
    DrawStrip(points, 4, nullptr);
    DrawQuad(Quad::FromCoords(0, 0, 9, 9), {0, 0, 1, 1}, 0xFFFFFFFFu, nullptr);
    DrawProjectedQuad(Quad::FromCoords(0, 0, 9, 9), {0, 0, 1, 1}, 0, 0, 10, 0xFFFFFFFFu, nullptr);
  });
  EXPECT_EQ(Pixel(2, 2), 0x0F000000u);
  ReleaseTexture(white);
}

// A line leaves out its last pixel, so (2, 3)-(6, 3) fills x 2 to 5. The outline still reaches all
// four corners and the edges between them.
TEST_F(DGraphicsDraw, LinesAndOutlinesLeaveTheirLastPixelOrClose) {
  Frame([] {
    DrawLine({2, 3, 6, 3}, 0xFFFFFFFFu);
    DrawRectOutline({10, 10, 13, 12}, 0xFFFF0000u);
  });
  EXPECT_EQ(Pixel(2, 3), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(5, 3), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(6, 3), 0x0F000000u);
  for (auto [x, y] : {std::pair{10, 10}, {13, 10}, {13, 12}, {10, 12}, {11, 12}, {10, 11}}) {
    EXPECT_EQ(Pixel(x, y), 0xFFFF0000u) << x << "," << y;
  }
  EXPECT_EQ(Pixel(11, 11), 0x0F000000u);
}

// Sides round up to powers of two, or both sides to the larger with the square option: 640 by 480
// gives 1024 by 512, or 1024 by 1024. Sides are cut to 16 bits, so 65541 becomes 5 and then rounds
// to 8. A zero side, or one above 2048, fails with a box and no texture.
TEST(DGraphicsTextures, SidesBecomePowersOfTwo) {
  struct Case {
    int width, height;
    bool square;
    uint32_t expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {640, 480, false, 1024, 512}, {640, 480, true, 1024, 1024}, {3, 5, false, 4, 8},
      {4, 4, false, 4, 4},          {1, 1, false, 1, 1},          {1025, 2, false, 2048, 2},
      {65536 + 5, 1, false, 8, 1},  // sides are taken as 16-bit values
      {0, 4, false, 0, 0},          {4, 0, true, 0, 0},           {2049, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    platform::ClearShownMessages();
    // The square option is read when the device is made.
    DGraphics holder;
    ASSERT_TRUE(DirectGraphicsInit(nullptr, 640, 480, true, c.square, false));
    Texture* texture = nullptr;
    bool made = CreateTexture(c.width, c.height, &texture);
    EXPECT_EQ(made, c.expectedWidth != 0);
    if (made) {
      EXPECT_EQ(TextureWidth(texture), c.expectedWidth);
      EXPECT_EQ(TextureHeight(texture), c.expectedHeight);
      EXPECT_EQ(TextureFormatOf(texture), TextureFormat::A1R5G5B5);
      ReleaseTexture(texture);
    } else {
      EXPECT_EQ(texture, nullptr);
      ASSERT_EQ(platform::ShownMessages().size(), 1u);
      EXPECT_EQ(platform::ShownMessages()[0].text, "テクスチャの生成に失敗");
    }
  }
}

// Depths 32 and 24 choose A8R8G8B8, 16 and 8 choose A1R5G5B5, and any other depth fails. Width 30
// rounds to 32, so the pitch is 32 × 4 = 128 or 32 × 2 = 64 bytes.
TEST_F(DGraphicsDraw, TextureDepthsChooseTheFormat) {
  struct Case {
    uint8_t bits;
    bool made;
    TextureFormat format;
  };
  const Case cases[] = {
      {32, true, TextureFormat::A8R8G8B8}, {24, true, TextureFormat::A8R8G8B8},
      {16, true, TextureFormat::A1R5G5B5}, {8, true, TextureFormat::A1R5G5B5},
      {15, false, {}},                     {0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    platform::ClearShownMessages();
    Texture* texture = nullptr;
    EXPECT_EQ(CreateTextureOfDepth(30, 10, &texture, c.bits), c.made);
    if (c.made) {
      EXPECT_EQ(TextureFormatOf(texture), c.format);
      LockedRect locked;
      ASSERT_TRUE(LockTexture(texture, &locked));
      // Rows are exactly the width apart.
      EXPECT_EQ(locked.pitch, c.format == TextureFormat::A8R8G8B8 ? 32 * 4 : 32 * 2);
      UnlockTexture(texture);
      ReleaseTexture(texture);
    } else {
      EXPECT_EQ(texture, nullptr);
      ASSERT_EQ(platform::ShownMessages().size(), 1u);
      EXPECT_EQ(platform::ShownMessages()[0].caption, "DGraphics-Error");
      EXPECT_EQ(platform::ShownMessages()[0].text, "テクスチャの生成に失敗");
    }
  }
}

// The rectangle is exclusive at the right and bottom, so {1, 1, 3, 2} copies x 1 and 2 of row 1
// only and sets their alpha to 0xFF. A null rectangle copies the whole texture.
TEST_F(DGraphicsDraw, CopyTextureRectMakesTheCopiedPixelsOpaque) {
  Texture* source = MakeTexture(4, 4, std::vector<uint32_t>(16, 0x0F123456u));
  Texture* destination = MakeTexture(4, 4, std::vector<uint32_t>(16, 0x00000000u));
  Rect rect{1, 1, 3, 2};
  CopyTextureRect(destination, source, &rect);
  const uint32_t* pixels = destination->Pixels();
  EXPECT_EQ(pixels[1 * 4 + 1], 0xFF123456u);
  EXPECT_EQ(pixels[1 * 4 + 2], 0xFF123456u);
  EXPECT_EQ(pixels[1 * 4 + 3], 0u);
  EXPECT_EQ(pixels[2 * 4 + 1], 0u);
  CopyTextureRect(destination, source, nullptr);
  EXPECT_EQ(pixels[3 * 4 + 3], 0xFF123456u);
  ReleaseTexture(source);
  ReleaseTexture(destination);
}

TEST_F(DGraphicsDraw, TexturesLoadFromBmpFilesWithEveryPixelOpaque) {
  testsupport::TempFolder folder;
  // Whatever the file's depth: a 16-bit texture, sides rounded up, and no
  // colour keyed out, so black (and palette entry 0) stays opaque black.
  struct Case {
    const char* name;
    int bits;
    std::vector<uint32_t> pixels;  // 3 by 2, top row first
    std::vector<uint16_t> texels;
  };
  const std::vector<uint32_t> colours = {0x000000, 0xF80810, 0xFFFFFF};
  // For 0x808080, the top five bits of each channel are 16, giving 0x4210 plus the opaque bit
  // 0x8000, or 0xC210. For 0x80123456, the alpha is dropped, giving 0x88CA.
  const Case cases[] = {
      {"24 bits", 24, {0xFF0000, 0x00FF00, 0x000000, 0x0000FF, 0xFFFFFF, 0x808080},
       {0xFC00, 0x83E0, 0x8000, 0x801F, 0xFFFF, 0xC210}},
      {"32 bits drop their alpha", 32, {0x80123456, 0x00000000, 0xFF000000, 0x00FFFFFF, 1, 0x00000800},
       {0x88CA, 0x8000, 0x8000, 0xFFFF, 0x8000, 0x8020}},
      {"8 bits through the colour table", 8, {0, 1, 2, 2, 1, 0},
       {0x8000, 0xFC22, 0xFFFF, 0xFFFF, 0xFC22, 0x8000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("picture.bmp", testsupport::MakeBmp(3, 2, c.bits, c.pixels, colours));
    Texture* texture = nullptr;
    ASSERT_TRUE(CreateTextureFromFile("picture.bmp", &texture));
    EXPECT_EQ(TextureWidth(texture), 4u);
    EXPECT_EQ(TextureHeight(texture), 2u);
    EXPECT_EQ(TextureFormatOf(texture), TextureFormat::A1R5G5B5);
    LockedRect locked;
    ASSERT_TRUE(LockTexture(texture, &locked));
    const auto* texels = static_cast<const uint16_t*>(locked.bits);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(texels[y * 4 + x], c.texels[y * 3 + x]) << x << "," << y;
    UnlockTexture(texture);
    ReleaseTexture(texture);
  }

  // Three bytes are too short to be a bitmap, so a missing file and a broken file both fail with
  // the same box.
  folder.Write("broken.bmp", std::string_view("BM\x10"));
  for (const char* path : {"missing.bmp", "broken.bmp"}) {
    platform::ClearShownMessages();
    Texture* texture = nullptr;
    EXPECT_FALSE(CreateTextureFromFile(path, &texture)) << path;
    EXPECT_EQ(texture, nullptr);
    ASSERT_EQ(platform::ShownMessages().size(), 1u);
    EXPECT_EQ(platform::ShownMessages()[0].text, "テクスチャのロードに失敗");
  }
}

}  // namespace
