#pragma once
#include <cstdint>

#include "engine/graphics/DGraphics.h"

// The HUD's digit fonts: fourteen sets of the glyphs 0 to 9 cut from three
// pictures of the battle's sheet. Shared by every draw of a battle; filled
// once when the battle begins.
enum : int {
  HUD_FONT_COMBO = 0,       // the combo count
  HUD_FONT_COMBO_SMALL = 1, // its damage and scale
  HUD_FONT_SMALL = 4,       // card timers, frame counter
  HUD_FONT_GAUGE = 10,      // skill-gauge level
  HUD_FONT_LIVES = 11,
  HUD_FONT_SCORE = 12,
  HUD_FONT_BONUS = 13,      // the card-bonus notice
  HUD_FONT_COUNT = 14,
};

// Where one font's glyphs lie in its texture: digit i at (left + width i,
// top), or, for the two-row fonts, digits 5 to 9 on a second row `rowStep`
// lower. Each next digit to the left starts `step` pixels further.
struct HudFontLayout {
  int texture;  // 0, 1 or 2 of InitHudFont
  int left;
  int top;
  int width;
  int height;
  int step;
  int rowStep;  // 0: one row of ten
};
const HudFontLayout& HudFontLayoutOf(int font);
// Digit `digit`'s glyph rectangle in the font's texture.
Rect HudGlyphSource(const HudFontLayout& font, int digit);

// The textures the fonts cut from: texture0 holds fonts 0 to 9, 11 and 12,
// texture1 font 10, texture2 font 13.
void InitHudFont(Texture* texture0, Texture* texture1, Texture* texture2);

// `value` drawn right to left from its units digit, whose glyph ends at x
// with its top at y. With `digits` above 0 exactly that many digits (leading
// zeros), else every digit of the value (one for 0). A negative value or an
// unknown font draws nothing.
void DrawHudNumberEx(float x, float y, Colour colour, int32_t value, int font, int digits);
inline void DrawHudNumber(float x, float y, Colour colour, int32_t value, int font) {
  DrawHudNumberEx(x, y, colour, value, font, 0);
}
