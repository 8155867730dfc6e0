/*
 * Draws non-negative integers with digit glyphs cut from one of three textures. A fixed table
 * gives each font its texture slot, origin, glyph size, step between digits and an optional second
 * row. HudGlyphSource turns one digit into its source rectangle, and DrawHudNumberEx walks the
 * value from its units digit leftward, drawing one quad per digit. InitHudFont fills the shared
 * texture slots that every draw reads.
 */
#include "battle/scene/HudFont.h"

#include <array>
#include <cstddef>

namespace {

constexpr HudFontLayout kHudFonts[HUD_FONT_COUNT] = {
    {0, 0, 0, 40, 47, 30, 48},    // 0
    {0, 0, 111, 11, 17, 10, 0},   // 1
    {0, 0, 96, 11, 15, 10, 0},    // 2
    {0, 0, 128, 14, 19, 13, 0},   // 3
    {0, 0, 147, 10, 15, 7, 0},    // 4
    {0, 0, 162, 14, 19, 13, 0},   // 5
    {0, 0, 181, 14, 19, 13, 0},   // 6
    {0, 0, 200, 11, 14, 10, 0},   // 7
    {0, 0, 214, 11, 14, 10, 0},   // 8
    {0, 0, 228, 11, 14, 10, 0},   // 9
    {1, 0, 0, 32, 39, 31, 39},    // 10
    {0, 0, 243, 12, 13, 11, 0},   // 11
    {0, 120, 96, 12, 14, 11, 0},  // 12
    {2, 0, 40, 40, 80, 38, 0},    // 13
};

std::array<Texture*, 3> g_hudFontTextures{};

}  // namespace

const HudFontLayout& HudFontLayoutOf(int font) { return kHudFonts[font]; }

Rect HudGlyphSource(const HudFontLayout& font, int digit) {
  int column = digit;
  int top = font.top;
  // Two-row fonts put digits 5 to 9 on a second row. For example, font 0 (rowStep 48) and digit 7
  // give column 2 and top 48, so the left edge is 80 and the rectangle is {80, 48, 120, 95}.
  if (font.rowStep != 0 && digit >= 5) {
    column = digit - 5;
    top += font.rowStep;
  }
  const int left = font.left + font.width * column;
  return Rect{left, top, left + font.width, top + font.height};
}

void InitHudFont(Texture* texture0, Texture* texture1, Texture* texture2) {
  g_hudFontTextures = {texture0, texture1, texture2};
}

void DrawHudNumberEx(float x, float y, Colour colour, int32_t value, int font, int digits) {
  if (value < 0 || font < 0 || font >= HUD_FONT_COUNT) return;
  const HudFontLayout& layout = kHudFonts[font];
  Texture* texture = g_hudFontTextures[static_cast<size_t>(layout.texture)];
  const auto w = static_cast<float>(layout.width);
  const auto h = static_cast<float>(layout.height);
  float right = x;
  int drawn = 0;
  // A do-while always draws at least one glyph, so a value of 0 with digits 0 shows "0". With
  // digits 3, the value 7 shows "007". With digits 2, the value 1234 shows only "34".
  do {
    DrawQuad(Quad::FromCoords(right - w, y, right, y + h), HudGlyphSource(layout, value % 10), colour, texture);
    value /= 10;
    // The step can be smaller than the width (font 0 has step 30 and width 40), so neighbouring
    // glyphs overlap.
    right -= static_cast<float>(layout.step);
    ++drawn;
  } while (digits > 0 ? drawn < digits : value != 0);
}
