/*
 * Draws text from a glyph sheet laid out in rows of 26 cells, each 19 by 20. On top of single
 * glyphs it builds eight-glyph names, right-aligned digit runs, and the composite lines of the
 * ranking and replay screens. The rank, date, ranking-line and replay helpers assemble glyph codes
 * and pass them to DrawGlyphName, DrawGlyphNumber or DrawDigits.
 */
#include "frontend/GlyphDrawing.h"

#include <algorithm>
#include <iterator>

#include "frontend/ScoreData.h"

namespace {

constexpr int kCellWidth = 19;
constexpr int kCellHeight = 20;
constexpr int kCellsPerRow = 26;
constexpr float kNameAdvance = 14;
constexpr int kFirstDigitGlyph = 52;
// Glyphs of the labels: N, o and the full stop; U, s, e and r.
constexpr uint8_t kNumberLabel[3] = {13, 40, 71};
constexpr uint8_t kUserLabel[4] = {20, 44, 30, 43};
// A character's code plus this is its glyph: "0" to "9" become 52 to 61.
constexpr int kDigitCharacterToGlyph = 4;

// Where the columns of a ranking line end or start.
constexpr float kRankLabelX = 80;
constexpr float kRankNameX = 160;
constexpr float kRankDateX = 330;
constexpr float kRankScoreX = 560;

}  // namespace

void DrawGlyph(ImageSet& images, int picture, int glyph, float x, float y, Colour colour) {
  // Example: glyph 52 is in row 2, column 0, so its source cell starts at (0, 40).
  const int left = kCellWidth * (glyph % kCellsPerRow);
  const int top = kCellHeight * (glyph / kCellsPerRow);
  const Quad quad = Quad::FromCoords(x, y, x + kCellWidth, y + kCellHeight);
  images.DrawQuad(picture, quad, Rect{left, top, left + kCellWidth, top + kCellHeight}, colour);
}

void DrawGlyphName(ImageSet& images, int picture, float x, float y, Colour colour,
                   const uint8_t (&name)[8]) {
  // All eight glyphs are drawn, blanks included. They are 14 apart, which is narrower than the
  // 19-wide cell, so neighbouring cells overlap.
  for (int i = 0; i < 8; ++i) DrawGlyph(images, picture, name[i], x + kNameAdvance * i, y, colour);
}

void DrawDigits(ImageSet& images, int picture, const DigitCells& cells, float x, float y,
                Colour colour, int64_t value, int digits) {
  // A negative value draws nothing.
  if (value < 0) return;
  float right = x;
  int drawn = 0;
  // Digits are drawn from x leftwards, lowest digit first. With digits above 0, exactly that many
  // cells are drawn: zeros pad the front and higher digits are dropped. With 0, the loop stops
  // once the value runs out, so the value 0 still draws one "0". Example: value 7 with digits 2
  // draws 7, then 0 to its left, giving "07".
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
  // The tens and units of n become digit glyphs. Example: n 7 gives 52 and 59.
  const uint8_t label[8] = {kNumberLabel[0],
                            kNumberLabel[1],
                            kNumberLabel[2],
                            static_cast<uint8_t>(kFirstDigitGlyph + n / 10),
                            static_cast<uint8_t>(kFirstDigitGlyph + n % 10),
                            GLYPH_BLANK,
                            GLYPH_BLANK,
                            GLYPH_BLANK};
  DrawGlyphName(images, picture, x, y, colour, label);
}

void DrawGlyphDate(ImageSet& images, int picture, float x, float y, Colour colour, int month, int day) {
  DrawGlyphNumber(images, picture, x, y, colour, month, 2);
  DrawGlyph(images, picture, kGlyphDateSeparator, x - 5, y, colour);
  DrawGlyphNumber(images, picture, x + 40, y, colour, day, 2);
}

void DrawRankingLine(ImageSet& images, int picture, float y, Colour colour, int place,
                     const RankingEntry& entry) {
  // place counts from 0, while the label counts from 1.
  DrawRankLabel(images, picture, kRankLabelX, y, colour, place + 1);
  DrawGlyphName(images, picture, kRankNameX, y, colour, entry.name);
  DrawGlyphDate(images, picture, kRankDateX, y, colour, entry.month, entry.day);
  DrawGlyphNumber(images, picture, kRankScoreX, y, colour, entry.score, 0);
}

void DrawReplayLabel(ImageSet& images, int picture, float x, float y, Colour colour,
                     std::string_view path) {
  constexpr std::string_view kNumbered = "replay\\replay";
  uint8_t label[8] = {GLYPH_BLANK, GLYPH_BLANK, GLYPH_BLANK, GLYPH_BLANK,
                      GLYPH_BLANK, GLYPH_BLANK, GLYPH_BLANK, GLYPH_BLANK};
  // The path must be "replay\replay", then three characters, then a full stop at index 16.
  // Anything else gets the User label.
  if (path.size() > 16 && path.starts_with(kNumbered) && path[16] == '.') {
    std::copy(std::begin(kNumberLabel), std::end(kNumberLabel), label);
    for (int i = 0; i < 3; ++i)
      label[3 + i] = static_cast<uint8_t>(static_cast<uint8_t>(path[13 + i]) + kDigitCharacterToGlyph);
  } else {
    std::copy(std::begin(kUserLabel), std::end(kUserLabel), label);
  }
  DrawGlyphName(images, picture, x, y, colour, label);
}
