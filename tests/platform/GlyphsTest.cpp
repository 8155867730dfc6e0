#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Faults.h"
#include "platform/Glyphs.h"
#include "platform/TextEncoding.h"

namespace {

// The face every caller of the game passes (code page 932 bytes at run time).
const std::string kGameFace = "ＭＳ ゴシック";

struct FontDeleter {
  void operator()(platform::GlyphFont* font) const { platform::DestroyGlyphFont(font); }
};
using FontPtr = std::unique_ptr<platform::GlyphFont, FontDeleter>;

FontPtr MakeFont(const std::string& face, int height) {
  return FontPtr(platform::CreateGlyphFont(face.c_str(), height));
}

TEST(Glyphs, UnknownFacesFallBackToTheGothicFace) {
  for (const std::string& face : {kGameFace, std::string("No Such Face"), std::string()}) {
    FontPtr font = MakeFont(face, 24);
    ASSERT_NE(font, nullptr) << face;
    std::string family = platform::GlyphFontFamily(font.get());
    EXPECT_TRUE(family == "IPAGothic" || family == platform::Cp932ToUtf8(face)) << family;
  }
}

TEST(Glyphs, AscentAndDescentMakeTheHeight) {
  for (int height : {16, 24, 48}) {
    FontPtr font = MakeFont(kGameFace, height);
    ASSERT_NE(font, nullptr);
    int ascent = platform::GlyphFontAscent(font.get());
    EXPECT_GT(ascent, height / 2) << height;
    EXPECT_LT(ascent, height) << height;
    // A full-width square fills its cell: it rises to about the ascent and
    // its box stays within the height.
    platform::GlyphBitmap square;
    ASSERT_TRUE(platform::LoadGlyphBitmap(font.get(), 0x81A1, &square));  // ■
    EXPECT_LE(square.originY, ascent) << height;
    EXPECT_LE(square.height, height) << height;
    EXPECT_LE(square.width, height) << height;
    EXPECT_GT(square.width, height / 2) << height;
  }
}

TEST(Glyphs, BitmapsAreGreyLevelsInRowsOfFourBytes) {
  FontPtr font = MakeFont(kGameFace, 24);
  ASSERT_NE(font, nullptr);
  struct Case {
    uint32_t code;
    bool fullWidth;
  };
  // Latin, half-width katakana, hiragana, kanji and the black square.
  for (const Case& c : {Case{'A', false}, Case{0xB1, false}, Case{0x82A0, true},
                        Case{0x8ABF, true}, Case{0x81A1, true}}) {
    platform::GlyphBitmap glyph;
    ASSERT_TRUE(platform::LoadGlyphBitmap(font.get(), c.code, &glyph)) << std::hex << c.code;
    ASSERT_GT(glyph.width, 0);
    ASSERT_GT(glyph.height, 0);
    EXPECT_EQ(glyph.pitch % 4, 0);
    EXPECT_GE(glyph.pitch, glyph.width);
    EXPECT_EQ(glyph.bits.size(), static_cast<size_t>(glyph.pitch) * glyph.height);
    EXPECT_LE(*std::max_element(glyph.bits.begin(), glyph.bits.end()), 16);
    // Half-width characters stay within half a cell; full-width ones use more.
    if (c.fullWidth)
      EXPECT_GT(glyph.originX + glyph.width, 12) << std::hex << c.code;
    else
      EXPECT_LE(glyph.originX + glyph.width, 12) << std::hex << c.code;
  }
  platform::GlyphBitmap square;
  ASSERT_TRUE(platform::LoadGlyphBitmap(font.get(), 0x81A1, &square));
  EXPECT_EQ(*std::max_element(square.bits.begin(), square.bits.end()), 16);
  // Outlines are smoothed: an aiueo letter has levels between empty and full.
  platform::GlyphBitmap hiragana;
  ASSERT_TRUE(platform::LoadGlyphBitmap(font.get(), 0x82A0, &hiragana));
  EXPECT_TRUE(std::any_of(hiragana.bits.begin(), hiragana.bits.end(),
                          [](uint8_t g) { return g > 0 && g < 16; }));
}

TEST(Glyphs, CharactersWithoutAGlyphAreEmpty) {
  FontPtr font = MakeFont(kGameFace, 16);
  ASSERT_NE(font, nullptr);
  // A space, a trail byte outside code page 932, a user-defined character,
  // a code beyond two bytes, and a lone lead byte.
  for (uint32_t code : {0x20u, 0x817Fu, 0xF040u, 0x12345u, 0x82u}) {
    platform::GlyphBitmap glyph;
    ASSERT_TRUE(platform::LoadGlyphBitmap(font.get(), code, &glyph)) << std::hex << code;
    EXPECT_EQ(glyph.width, 0) << std::hex << code;
    EXPECT_EQ(glyph.height, 0) << std::hex << code;
    EXPECT_TRUE(glyph.bits.empty());
  }
}

TEST(Glyphs, FailuresAreReported) {
  EXPECT_EQ(MakeFont(kGameFace, 0), nullptr);
  EXPECT_EQ(MakeFont(kGameFace, -16), nullptr);
  platform::InjectFault("FontCreate");
  EXPECT_EQ(MakeFont(kGameFace, 16), nullptr);
  FontPtr font = MakeFont(kGameFace, 16);
  ASSERT_NE(font, nullptr);
  platform::InjectFault("GlyphLoad");
  platform::GlyphBitmap glyph;
  EXPECT_FALSE(platform::LoadGlyphBitmap(font.get(), 'A', &glyph));
  EXPECT_EQ(glyph.width, 0);
  EXPECT_TRUE(platform::LoadGlyphBitmap(font.get(), 'A', &glyph));
  EXPECT_GT(glyph.width, 0);
  platform::ClearFaults();
}

}  // namespace
