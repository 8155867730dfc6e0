#pragma once
#include <cstdint>
#include <string_view>

#include "engine/data/ImageSet.h"

struct RankingEntry;

// Names, numbers and labels drawn from the name grid's glyph picture: cells of
// 19 by 20 pixels, 26 to a row; glyph g sits at column g mod 26, row g div 26.
// Every operation draws picture `picture` of the caller's image set.

enum : int {
  GLYPH_BLANK = 100,  // an empty place of a name; the picture leaves it empty
};
constexpr int kGlyphDateSeparator = 64;

// One glyph in the cell whose top-left corner is (x, y).
void DrawGlyph(ImageSet& images, int picture, int glyph, float x, float y, Colour colour);

// Eight glyphs, 14 pixels apart, the first cell at (x, y).
void DrawGlyphName(ImageSet& images, int picture, float x, float y, Colour colour,
                   const uint8_t (&name)[8]);

// Where a picture keeps the digits 0 to 9 side by side and how a number is set
// from them: digit d has the source (width × d, top) to (width × (d + 1),
// top + height), and each higher digit sits `advance` pixels left of the one
// after it.
struct DigitCells {
  int width;
  int height;
  int top;
  int advance;
};
// The digits of the glyph picture (glyphs 52 to 61).
inline constexpr DigitCells kGlyphDigits{19, 20, 40, 11};

// A number whose last digit ends at x, its top at y. With `digits` above 0,
// exactly that many digits with leading zeros; otherwise all the value's
// digits, at least one. A negative value draws nothing.
void DrawDigits(ImageSet& images, int picture, const DigitCells& cells, float x, float y,
                Colour colour, int64_t value, int digits);

inline void DrawGlyphNumber(ImageSet& images, int picture, float x, float y, Colour colour,
                            int64_t value, int digits) {
  DrawDigits(images, picture, kGlyphDigits, x, y, colour, value, digits);
}

// "No.01" to "No.10": the label of ranking place n.
void DrawRankLabel(ImageSet& images, int picture, float x, float y, Colour colour, int n);

// Month and day as two digits each, the month's last digit ending at x, the
// date separator just before it and the day 40 pixels further right.
void DrawGlyphDate(ImageSet& images, int picture, float x, float y, Colour colour, int month, int day);

// One line of a ranking: the place's label (place from 0), the name, the
// date and the score, at the columns every ranking table uses.
void DrawRankingLine(ImageSet& images, int picture, float y, Colour colour, int place,
                     const RankingEntry& entry);

// The label of a replay file: "No." and the file's three digits for a path
// "replay\replayNNN.<...>", "User" for any other.
void DrawReplayLabel(ImageSet& images, int picture, float x, float y, Colour colour,
                     std::string_view path);
