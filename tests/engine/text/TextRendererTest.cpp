#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextRenderer.h"
#include "platform/Faults.h"
#include "platform/Glyphs.h"

namespace {

const char* const kFace = "ＭＳ ゴシック";

// A rendered 32-bit buffer with a guard band on both sides: a write outside
// the buffer shows as a changed guard word.
struct Canvas {
  static constexpr size_t kGuard = 4096;
  static constexpr uint32_t kGuardWord = 0xDEADBEEF;

  int width;
  int height;
  std::vector<uint32_t> storage;

  Canvas(int w, int h)
      : width(w), height(h), storage(static_cast<size_t>(w) * h + 2 * kGuard, kGuardWord) {
    std::fill(begin(), end(), 0x12345678u);  // the renderer must clear this
  }
  uint32_t* begin() { return storage.data() + kGuard; }
  uint32_t* end() { return begin() + static_cast<size_t>(width) * height; }
  uint32_t At(int x, int y) const { return storage[kGuard + static_cast<size_t>(y) * width + x]; }
  std::vector<uint32_t> Pixels() const {
    return {storage.begin() + kGuard, storage.begin() + kGuard + static_cast<size_t>(width) * height};
  }
  bool GuardsIntact() const {
    return std::all_of(storage.begin(), storage.begin() + kGuard,
                       [](uint32_t v) { return v == kGuardWord; }) &&
           std::all_of(storage.end() - kGuard, storage.end(),
                       [](uint32_t v) { return v == kGuardWord; });
  }
};

struct Style {
  int fontHeight = 24;
  int width = 1024;
  int height = 256;
  int wrapWidth = 560;
  int charSpacing = 0;
  int lineSpacing = 6;
  int8_t maxLines = 5;
  uint8_t red = 255, green = 255, blue = 255;
};

Canvas Render(std::string_view text, const Style& style = {}) {
  Canvas canvas(style.width, style.height);
  TextRenderer renderer(nullptr);
  renderer.SetFont(kFace, style.fontHeight, style.red, style.green, style.blue);
  renderer.RenderText(text, canvas.begin(), style.width, style.height, style.wrapWidth,
                      style.charSpacing, style.lineSpacing, 4, style.maxLines);
  EXPECT_TRUE(canvas.GuardsIntact()) << text;
  return canvas;
}

// What the text should look like: single characters, each rendered alone at
// the start of the buffer, laid over one another at their pen offsets. The
// shading depends only on the row within the cell, so a moved copy is exact.
struct Placed {
  std::string character;
  int dx;
  int dy;
};

std::vector<uint32_t> Compose(const std::vector<Placed>& parts, const Style& style = {}) {
  std::vector<uint32_t> out(static_cast<size_t>(style.width) * style.height, 0);
  for (const Placed& part : parts) {
    Canvas single = Render(part.character, style);
    for (int y = 0; y < style.height; ++y) {
      for (int x = 0; x < style.width; ++x) {
        uint32_t pixel = single.At(x, y);
        int tx = x + part.dx, ty = y + part.dy;
        if (pixel == 0 || tx < 0 || ty < 0 || tx >= style.width || ty >= style.height) continue;
        out[static_cast<size_t>(ty) * style.width + tx] = pixel;
      }
    }
  }
  return out;
}

size_t Ink(const std::vector<uint32_t>& pixels) {
  return static_cast<size_t>(
      std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; }));
}

TEST(TextRenderer, CharacterCodesAndDigits) {
  struct Read {
    std::string text;
    int length;
    uint32_t code;
  };
  for (const Read& r : {Read{"A", 1, 'A'}, Read{"\x82\xA0", 2, 0x82A0}, Read{"\x83\x5C", 2, 0x835C},
                        Read{"\xE0\x40", 2, 0xE040}, Read{"\xB1\xB2", 1, 0xB1},
                        Read{"\x82", 1, 0x82}, Read{"\xA0\x40", 1, 0xA0}}) {
    uint32_t code = 0;
    EXPECT_EQ(TextRenderer::ReadChar(r.text, &code), r.length) << r.text;
    EXPECT_EQ(code, r.code) << r.text;
  }
  // The edges of the two lead-byte ranges; half-width katakana lie between.
  struct Lead {
    uint8_t byte;
    bool lead;
  };
  for (const Lead& l : {Lead{0x00, false}, Lead{0x5C, false}, Lead{0x80, false}, Lead{0x81, true},
                        Lead{0x9F, true}, Lead{0xA0, false}, Lead{0xB1, false}, Lead{0xDF, false},
                        Lead{0xE0, true}, Lead{0xFE, true}, Lead{0xFF, false}}) {
    EXPECT_EQ(TextRenderer::IsLeadByte(l.byte), l.lead) << int{l.byte};
  }
  const std::string digits = "0123456789abcdefABCDEFgG /:@`";
  const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                        10, 11, 12, 13, 14, 15, 0, 0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < digits.size(); ++i)
    EXPECT_EQ(TextRenderer::HexDigitValue(digits[i]), values[i]) << digits[i];
}

// The glyph of one character, placed at the pen (1, 1): alpha (14g)|3 from the
// glyph's grey level, colour shaded from white at the cell's top.
TEST(TextRenderer, GlyphPixelsFollowTheGreyLevelsAndTheShading) {
  for (int height : {16, 24}) {
    Style style;
    style.fontHeight = height;
    style.red = 255;
    style.green = 0;
    style.blue = 64;
    Canvas canvas = Render("\x82\xA0", style);  // あ
    platform::GlyphFont* font = platform::CreateGlyphFont(kFace, height);
    ASSERT_NE(font, nullptr);
    int ascent = platform::GlyphFontAscent(font);
    platform::GlyphBitmap glyph;
    ASSERT_TRUE(platform::LoadGlyphBitmap(font, 0x82A0, &glyph));
    platform::DestroyGlyphFont(font);

    std::vector<uint32_t> expected(canvas.Pixels().size(), 0);
    for (int j = 0; j < glyph.height; ++j) {
      for (int i = 0; i < glyph.width; ++i) {
        int g = glyph.bits[j * glyph.pitch + i];
        if (g == 0) continue;
        int t = ascent - glyph.originY + j;
        uint32_t alpha = (14 * g) | 3;
        uint32_t green = static_cast<uint8_t>(255 - t * 255 / height);
        uint32_t blue = static_cast<uint8_t>(255 - t * 191 / height);
        expected[(1 + t) * 1024 + 1 + glyph.originX + i] =
            alpha << 24 | 0xFF0000 | green << 8 | blue;
      }
    }
    EXPECT_EQ(canvas.Pixels(), expected) << height;
  }
  // A full pixel has alpha 227: the middle of a solid square's cell, white
  // text staying white at every depth of the cell.
  EXPECT_EQ(Render("\x81\xA1").At(1 + 12, 1 + 12), 0xE3FFFFFFu);  // ■
}

// Half a cell per byte: at height h a single-byte character advances h / 2
// and a double-byte one h, spaces included.
TEST(TextRenderer, CharactersSitOnAGridOfHalfTheFontHeight) {
  struct Case {
    std::string text;
    std::vector<Placed> (*layout)(int half);
  };
  const Case cases[] = {
      {"AB", [](int h) { return std::vector<Placed>{{"A", 0, 0}, {"B", h, 0}}; }},
      {"A B", [](int h) { return std::vector<Placed>{{"A", 0, 0}, {"B", 2 * h, 0}}; }},
      {"\x81\x40" "A", [](int h) { return std::vector<Placed>{{"A", 2 * h, 0}}; }},
      {"\x82\xA0\x82\xA2" "A",  // あいA
       [](int h) {
         return std::vector<Placed>{{"\x82\xA0", 0, 0}, {"\x82\xA2", 2 * h, 0}, {"A", 4 * h, 0}};
       }},
      {"\xB1\x82\xA0\xB2",  // half-width katakana around a full-width letter
       [](int h) {
         return std::vector<Placed>{{"\xB1", 0, 0}, {"\x82\xA0", h, 0}, {"\xB2", 3 * h, 0}};
       }},
      // A trail byte of 0x5C belongs to its character: ソ then a plain "n".
      {"\x83\x5Cn", [](int h) { return std::vector<Placed>{{"\x83\x5C", 0, 0}, {"n", 2 * h, 0}}; }},
      // A backslash before an ordinary character is dropped.
      {"\\xA", [](int h) { return std::vector<Placed>{{"x", 0, 0}, {"A", h, 0}}; }},
      {"\\\x82\xA0" "A", [](int h) { return std::vector<Placed>{{"\x82\xA0", 0, 0}, {"A", 2 * h, 0}}; }},
  };
  for (int height : {16, 24}) {
    Style style;
    style.fontHeight = height;
    for (const Case& c : cases) {
      std::vector<uint32_t> expected = Compose(c.layout(height / 2), style);
      EXPECT_GT(Ink(expected), 0u);
      EXPECT_EQ(Render(c.text, style).Pixels(), expected) << c.text << " at " << height;
    }
  }
  // Character spacing adds to every advance.
  Style spaced;
  spaced.charSpacing = 3;
  EXPECT_EQ(Render("A\x82\xA0" "B", spaced).Pixels(),
            Compose({{"A", 0, 0}, {"\x82\xA0", 15, 0}, {"B", 42, 0}}, spaced));
}

std::vector<Placed> Row(const std::string& character, int count, int step, int dx, int dy) {
  std::vector<Placed> row;
  for (int i = 0; i < count; ++i) row.push_back({character, dx + i * step, dy});
  return row;
}

std::vector<Placed> Join(std::vector<Placed> a, const std::vector<Placed>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TextRenderer, LinesWrapAtTheWrapWidth) {
  // At height 24 and wrap width 560 the 47th half-width character starts a
  // new line: 1 + 46 × 12 = 553 leaves only 7 pixels.
  Style style;
  EXPECT_EQ(Render(std::string(50, 'A'), style).Pixels(),
            Compose(Join(Row("A", 46, 12, 0, 0), Row("A", 4, 12, 0, 30)), style));
  // Double-byte characters: the 23rd starts at 1 + 22 × 24 = 529 and fits
  // (31 left); the 24th would start at 553 with 7 left and wraps.
  std::string wide;
  for (int i = 0; i < 25; ++i) wide += "\x82\xA0";
  EXPECT_EQ(Render(wide, style).Pixels(),
            Compose(Join(Row("\x82\xA0", 23, 24, 0, 0), Row("\x82\xA0", 2, 24, 0, 30)), style));
  // A buffer narrower than the wrap width wraps at its own width:
  // 512 − (1 + 42 × 12) = 7 < 12.
  style.width = 512;
  style.wrapWidth = 560;
  EXPECT_EQ(Render(std::string(45, 'A'), style).Pixels(),
            Compose(Join(Row("A", 42, 12, 0, 0), Row("A", 3, 12, 0, 30)), style));
  // Spaces wrap too, and draw nothing on either line.
  style.width = 1024;
  EXPECT_EQ(Render(std::string(47, ' ') + "A", style).Pixels(),
            Compose({{"A", 12, 30}}, style));
}

TEST(TextRenderer, ColourEscapeShadesAndTheDefaultReturns) {
  Style style;
  style.red = 120;
  style.green = 120;
  style.blue = 255;
  Canvas canvas = Render("\\cFF0000AB\\eC", style);
  Style red = style;
  red.red = 255;
  red.green = 0;
  red.blue = 0;
  std::vector<uint32_t> expected = Compose({{"A", 0, 0}, {"B", 12, 0}}, red);
  std::vector<uint32_t> third = Compose({{"C", 24, 0}}, style);
  for (size_t i = 0; i < expected.size(); ++i)
    if (third[i] != 0) expected[i] = third[i];
  EXPECT_EQ(canvas.Pixels(), expected);

  // The shading of red text at height 24: green and blue fall from 255 at the
  // top row of the cell to 0 one font height down (row t gives 255 − 255t/24).
  for (int y = 1; y < 25; ++y) {
    for (int x = 1; x < 25; ++x) {
      uint32_t p = canvas.At(x, y);
      if (p == 0) continue;
      int t = y - 1;
      uint32_t fade = 255 - t * 255 / 24;
      EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u | fade << 8 | fade) << x << "," << y;
    }
  }

  // Digits in either case; anything that is no digit counts as 0.
  Style white;
  red = white;
  red.red = 0xAB;
  red.green = 0x0C;
  red.blue = 0xD0;
  EXPECT_EQ(Render("\\caBxCdzA", white).Pixels(), Compose({{"A", 0, 0}}, red));
}

TEST(TextRenderer, LineBreaksCountAgainstTheLineBudget) {
  struct Case {
    int8_t maxLines;
    int lines;  // lines drawn of "A\nB\nC\nD\nE\nF\nG"
  };
  const std::string text = "A\\nB\\nC\\nD\\nE\\nF\\nG";
  const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{7, 7}, Case{0, 1}, Case{-3, 1}}) {
    std::vector<Placed> parts;
    for (int i = 0; i < c.lines; ++i) parts.push_back({letters[i], 0, 30 * i});
    EXPECT_EQ(Render(text, Style{.maxLines = c.maxLines}).Pixels(), Compose(parts))
        << int{c.maxLines};
  }
  // Wrapped lines count as well: with one line the 47th character is not drawn.
  Style one;
  one.maxLines = 1;
  EXPECT_EQ(Render(std::string(50, 'A'), one).Pixels(), Compose(Row("A", 46, 12, 0, 0)));
  Style two;
  two.maxLines = 2;
  EXPECT_EQ(Render(std::string(46, 'A') + "\\n" + std::string(3, 'B'), two).Pixels(),
            Compose(Join(Row("A", 46, 12, 0, 0), Row("B", 3, 12, 0, 30))));
}

TEST(TextRenderer, TextStopsAtTheLineThatStartsPastTheHeight) {
  // Without line spacing lines start at y 1, 25 and 49; the third still starts
  // inside the 72 rows (its last row is cut), the fourth would start at 73.
  Style style;
  style.height = 72;
  style.lineSpacing = 0;
  style.maxLines = 100;
  EXPECT_EQ(Render(std::string(200, 'A'), style).Pixels(),
            Compose(Join(Join(Row("A", 46, 12, 0, 0), Row("A", 46, 12, 0, 24)),
                         Row("A", 46, 12, 0, 48)),
                    style));
}

TEST(TextRenderer, HostileTextNeverReadsPastItsEndNorWritesOutside) {
  // Each text is followed in memory by more bytes that must never be read.
  struct Case {
    std::string text;
    std::string tail;
    std::vector<Placed> expected;
  };
  const Case cases[] = {
      {"A\x82", "\xA0", {{"A", 0, 0}}},       // ends inside a double-byte character
      {"A\\", "nB", {{"A", 0, 0}}},           // ends on a backslash
      {"A\\c12", "3456B", {{"A", 0, 0}}},     // ends inside a colour escape
      {"A\\c", "FFFFFFB", {{"A", 0, 0}}},     // ends right after the escape letter
      {"A\\\x82", "\xA0", {{"A", 0, 0}}},     // a backslash, then a cut lead byte
      {"A", "\x82\xA0", {{"A", 0, 0}}},
      {std::string("A\0B", 3), "", {{"A", 0, 0}}},  // a zero byte ends the text
      // Characters the font lacks draw nothing and still take their place.
      {"\xF0\x40" "A\x81\x7F" "B", "", {{"A", 24, 0}, {"B", 60, 0}}},
  };
  for (const Case& c : cases) {
    std::string memory = c.text + c.tail;
    std::string_view text(memory.data(), c.text.size());
    EXPECT_EQ(Render(text).Pixels(), Compose(c.expected)) << c.text;
    // The same text at the very end of its allocation, for the sanitizers.
    auto exact = std::make_unique<char[]>(c.text.size());
    std::copy(c.text.begin(), c.text.end(), exact.get());
    Render(std::string_view(exact.get(), c.text.size()));
  }

  // A glyph that passes the right edge is cut there, not carried into the
  // next row: with an advance of 6 in a 20-pixel buffer "C" starts at 13.
  Style narrow;
  narrow.width = 20;
  narrow.height = 40;
  narrow.charSpacing = -6;
  EXPECT_EQ(Render("ABC", narrow).Pixels(),
            Compose({{"A", 0, 0}, {"B", 6, 0}, {"C", 12, 0}}, narrow));

  // Text far longer than its box, in buffers smaller than a glyph, and pens
  // pushed outside by negative spacing: the guards show any stray write.
  std::string longText;
  for (int i = 0; i < 400; ++i) longText += (i % 3 == 0) ? "\x82\xA0" : (i % 3 == 1 ? "g" : "\\n");
  struct Box {
    int width, height, wrapWidth, charSpacing, lineSpacing;
  };
  for (const Box& box : {Box{1024, 256, 560, 0, 6}, Box{8, 8, 560, 0, 6}, Box{1, 1, 560, 0, 0},
                         Box{64, 40, 2000, 0, -30}, Box{64, 40, 560, -40, 6},
                         Box{300, 20, 560, 0, 6}}) {
    Style style;
    style.width = box.width;
    style.height = box.height;
    style.wrapWidth = box.wrapWidth;
    style.charSpacing = box.charSpacing;
    style.lineSpacing = box.lineSpacing;
    style.maxLines = 127;
    Render(longText, style);  // checks the guards
  }
}

TEST(TextRenderer, NothingHappensWithoutAFont) {
  platform::InjectFault("FontCreate");
  Canvas canvas(64, 32);
  TextRenderer renderer(nullptr);
  renderer.SetFont(kFace, 24, 255, 255, 255);
  renderer.RenderText("A", canvas.begin(), 64, 32, 560, 0, 6, 4, 5);
  platform::ClearFaults();
  EXPECT_TRUE(std::all_of(canvas.begin(), canvas.end(), [](uint32_t p) { return p == 0x12345678u; }));
}

TEST(TextRenderer, AGlyphThatCannotBeReadDrawsNothingAndAdvances) {
  Canvas canvas(1024, 256);
  TextRenderer renderer(nullptr);
  renderer.SetFont(kFace, 24, 255, 255, 255);
  platform::InjectFault("GlyphLoad");
  renderer.RenderText("AB", canvas.begin(), 1024, 256, 560, 0, 6, 4, 5);
  platform::ClearFaults();
  EXPECT_EQ(canvas.Pixels(), Compose({{"B", 12, 0}}));
}

TEST(TextRenderer, SixteenBitPixelsAreOpaqueGreysWithoutEscapes) {
  constexpr int kWidth = 30, kHeight = 64;
  auto render16 = [](std::string_view text) {
    std::vector<uint16_t> pixels(kWidth * kHeight, 0x1234);
    TextRenderer renderer(nullptr);
    renderer.SetFont(kFace, 24, 255, 0, 0);
    renderer.RenderText(text, pixels.data(), kWidth, kHeight, 560, 0, 6, 2, 1);
    return pixels;
  };
  platform::GlyphFont* font = platform::CreateGlyphFont(kFace, 24);
  ASSERT_NE(font, nullptr);
  const int ascent = platform::GlyphFontAscent(font);
  // Where the glyph of `code` lands with its pen at (px, py).
  auto place = [&](std::vector<uint16_t>& out, uint32_t code, int px, int py) {
    platform::GlyphBitmap glyph;
    ASSERT_TRUE(platform::LoadGlyphBitmap(font, code, &glyph));
    for (int j = 0; j < glyph.height; ++j)
      for (int i = 0; i < glyph.width; ++i) {
        int g = glyph.bits[j * glyph.pitch + i];
        int x = px + glyph.originX + i, y = py + ascent - glyph.originY + j;
        if (g != 0 && x >= 0 && y >= 0 && x < kWidth && y < kHeight)
          out[y * kWidth + x] = static_cast<uint16_t>(((2 * g - 1) * 0x0421) | 0x8000);
      }
  };
  // The pen starts at (0, 0); a backslash is an ordinary character; the third
  // character passes the width and starts the next line at x 0 (the line
  // budget of 1 does not apply); a space only advances; "B" would need a third
  // line, which passes the height, so drawing ends there.
  std::vector<uint16_t> expected(kWidth * kHeight, 0);
  place(expected, '\\', 0, 0);
  place(expected, 'n', 12, 0);
  place(expected, 'A', 0, 30);
  platform::DestroyGlyphFont(font);
  EXPECT_EQ(render16("\\nA B\xF0\x40" "C"), expected);
  // A full pixel is opaque white; any other depth only clears.
  std::vector<uint16_t> square = render16("\x81\xA1");
  EXPECT_NE(std::find(square.begin(), square.end(), 0xFFFF), square.end());
  std::vector<uint8_t> bytes(24 * 8 * 3, 0x55);
  TextRenderer renderer(nullptr);
  renderer.SetFont(kFace, 16, 255, 255, 255);
  renderer.RenderText("AB", bytes.data(), 24, 8, 560, 0, 6, 3, 1);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
}

}  // namespace
