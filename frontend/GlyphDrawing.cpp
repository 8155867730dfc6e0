#include "frontend/GlyphDrawing.h"

namespace {

constexpr int kCellWidth = 19;
constexpr int kCellHeight = 20;
constexpr int kCellsPerRow = 26;
constexpr float kNameAdvance = 14;
constexpr int kFirstDigitGlyph = 52;

}  // namespace

void DrawGlyph(ImageSet& images, int picture, int glyph, float x, float y, Colour colour) {
  const int left = kCellWidth * (glyph % kCellsPerRow);
  const int top = kCellHeight * (glyph / kCellsPerRow);
  const Quad quad = Quad::FromCoords(x, y, x + kCellWidth, y + kCellHeight);
  images.DrawQuad(picture, quad, Rect{left, top, left + kCellWidth, top + kCellHeight}, colour);
}

void DrawGlyphName(ImageSet& images, int picture, float x, float y, Colour colour,
                   const uint8_t (&name)[8]) {
  for (int i = 0; i < 8; ++i) DrawGlyph(images, picture, name[i], x + kNameAdvance * i, y, colour);
}

void DrawDigits(ImageSet& images, int picture, const DigitCells& cells, float x, float y,
                Colour colour, int64_t value, int digits) {
  if (value < 0) return;
  float right = x;
  int drawn = 0;
  do {
    const int d = static_cast<int>(value % 10);
    const Quad quad = Quad::FromCoords(right - cells.width, y, right, y + cells.height);
    images.DrawQuad(picture, quad,
                    Rect{cells.width * d, cells.top, cells.width * (d + 1), cells.top + cells.height},
                    colour);
    value /= 10;
    right -= cells.advance;
    ++drawn;
  } while (digits > 0 ? drawn < digits : value != 0);
}

void DrawRankLabel(ImageSet& images, int picture, float x, float y, Colour colour, int n) {
  const uint8_t label[8] = {13,
                            40,
                            71,
                            static_cast<uint8_t>(kFirstDigitGlyph + n / 10),
                            static_cast<uint8_t>(kFirstDigitGlyph + n % 10),
                            GLYPH_BLANK,
                            GLYPH_BLANK,
                            GLYPH_BLANK};
  DrawGlyphName(images, picture, x, y, colour, label);
}
