// The pictures of the name entry and the two replay screens: one file, read
// by the name entry from "data" and by the replay screens from "datab". A
// background; a sheet of titles and labels; the glyph cells, the name grid
// and its highlighted cells.
#include <string>

#include "data/DefaultData.h"
#include "data/GlyphSheet.h"
#include "data/PlaceholderArt.h"
#include "engine/GameState.h"

namespace {

constexpr uint32_t kClear = Argb(0, 0, 0, 0);
constexpr uint32_t kInk = Argb(255, 240, 240, 240);
constexpr uint32_t kSmallInk = Argb(255, 150, 210, 255);
constexpr uint32_t kDim = Argb(255, 110, 110, 130);
constexpr uint32_t kShade = Argb(0xA0, 10, 10, 30);
constexpr uint32_t kHighlight = Argb(255, 250, 210, 70);
constexpr uint32_t kHighlightInk = Argb(255, 40, 20, 10);

constexpr int kCellWidth = 19;
constexpr int kCellHeight = 20;
constexpr int kCellsPerRow = 26;
constexpr int kGridTop = 80;
constexpr int kHighlightTop = 160;
constexpr int kGlyphSpace = 91;
constexpr int kGlyphEnd = 92;

// What the symbol cells 62 to 90 show: 64 is the date separator, 71 the full
// stop of the "No." labels; the placeholder face has only a few signs, so
// the others repeat them.
constexpr char kSymbols[] = "!?/-:./!?-:!?/-:./!?-:!?/-:.!";
static_assert(sizeof kSymbols - 1 == 90 - 62 + 1);

// Glyph g drawn into its cell whose top-left corner is (x, y); the cells
// beyond the alphabet stay empty (100, the blank, among them).
void DrawGlyphCell(Canvas& sheet, int glyph, int x, int y, uint32_t ink) {
  std::string text;
  uint32_t colour = ink;
  if (glyph < 26) {
    text = static_cast<char>('A' + glyph);
  } else if (glyph < 52) {
    // Small letters: the face has capitals only, so they differ in colour.
    text = static_cast<char>('A' + glyph - 26);
    if (ink == kInk) colour = kSmallInk;
  } else if (glyph < 62) {
    text = static_cast<char>('0' + glyph - 52);
  } else if (glyph <= 90) {
    text = glyph == 64 ? '/' : glyph == 71 ? '.' : kSymbols[glyph - 62];
  } else if (glyph == kGlyphSpace) {
    sheet.Fill(x + 4, y + 14, 11, 2, ink);
    return;
  } else if (glyph == kGlyphEnd) {
    sheet.Text(x + 1, y + 7, "END", 1, ink);
    return;
  } else {
    return;
  }
  sheet.Text(x + 4, y + 3, text, 2, colour);
}

// One cell of the grid as shown: the glyph over a faint frame.
void DrawGridCell(Canvas& sheet, int glyph, int top, uint32_t back, uint32_t frame, uint32_t ink) {
  const int x = kCellWidth * (glyph % kCellsPerRow);
  const int y = top + kCellHeight * (glyph / kCellsPerRow);
  sheet.Fill(x, y, kCellWidth, kCellHeight, back);
  sheet.Outline(x, y, kCellWidth, kCellHeight, 1, frame);
  DrawGlyphCell(sheet, glyph, x, y, ink);
}

Canvas Background() {
  Canvas picture(640, 480, 16, Argb(255, 16, 20, 44));
  for (int band = 0; band < 12; ++band)
    picture.Fill(0, 40 * band, 640, 40, Argb(255, 16 + 4 * band, 20 + 2 * band, 44 + 3 * band));
  picture.Outline(8, 8, 624, 464, 3, Argb(255, 90, 80, 150));
  picture.Fill(40, 292, 560, 96, Argb(255, 12, 12, 30));
  return picture;
}

// Text in the middle of a band of the sheet.
void Title(Canvas& sheet, int left, int top, int width, int height, const std::string& text) {
  sheet.Fill(left, top, width, height, kShade);
  sheet.TextCentred(left + width / 2, top + (height - 14) / 2, text, 2, kHighlight);
}

// Column headings, the eleven character names, the nine match kinds, the
// question, the screen titles, the two yes/no pictures and the ten match
// labels of the match list.
Canvas LabelSheet() {
  Canvas sheet(512, 400, 32, kClear);
  // The headings sit over the columns of the replay line, 64 pixels left of
  // the screen.
  const struct {
    int x;
    const char* text;
  } headings[] = {{0, "NO."}, {96, "NAME"}, {236, "DATE"}, {316, "FIGHTER"}, {436, "KIND"}};
  for (const auto& heading : headings) sheet.Text(heading.x, 3, heading.text, 2, kHighlight);

  for (int c = 0; c < kCharacterCount; ++c) {
    std::string name = kCharacterKeys[c];
    sheet.Text(2, 20 * c + 23, name, 2, PlaceholderColour(c));
  }
  static const char* const kKinds[3] = {"VERSUS", "STORY", "ARCADE"};
  static const char* const kDifficulties[4] = {"EASY", "NORMAL", "HARD", "EXTREME"};
  for (int kind = 0; kind <= 8; ++kind) {
    const int y = 20 * kind + 20;
    sheet.Text(102, y + 2, kKinds[kind == 0 ? 0 : kind < 5 ? 1 : 2], 1, kInk);
    if (kind > 0) sheet.Text(102, y + 11, kDifficulties[(kind - 1) % 4], 1, kSmallInk);
  }

  Title(sheet, 200, 20, 260, 40, "SAVE THIS REPLAY?");
  Title(sheet, 192, 96, 320, 32, "REPLAYS");
  Title(sheet, 192, 128, 320, 32, "ENTER YOUR NAME");
  Title(sheet, 192, 160, 320, 32, "SAVE THE REPLAY");
  // Yes and no, with the second answer lit (192..320) and the first (320..448).
  for (int lit = 0; lit < 2; ++lit) {
    const int left = lit == 1 ? 192 : 320;
    for (int answer = 0; answer < 2; ++answer) {
      const bool on = answer == lit;
      const int x = left + 64 * answer;
      sheet.Fill(x + 2, 194, 60, 28, on ? kHighlight : kShade);
      sheet.TextCentred(x + 32, 201, answer == 0 ? "YES" : "NO", 2, on ? kHighlightInk : kDim);
    }
  }
  for (int match = 0; match < 10; ++match)
    sheet.Text(102, 17 * match + 225, "MATCH " + std::to_string(match + 1), 2, kInk);
  return sheet;
}

}  // namespace

// The glyph cells (rows 0 to 79), the grid as shown (80 to 159) and the grid
// highlighted (160 to 239). Rows 0 to 2 of the grid have 26 cells, row 3 has
// 15, ending with END.
Canvas GlyphSheet() {
  Canvas sheet(512, 240, 32, kClear);
  for (int glyph = 0; glyph <= kGlyphEnd; ++glyph)
    DrawGlyphCell(sheet, glyph, kCellWidth * (glyph % kCellsPerRow), kCellHeight * (glyph / kCellsPerRow), kInk);
  for (int glyph = 0; glyph <= kGlyphEnd; ++glyph) {
    DrawGridCell(sheet, glyph, kGridTop, kShade, kDim, kInk);
    DrawGridCell(sheet, glyph, kHighlightTop, kHighlight, kHighlightInk, kHighlightInk);
  }
  return sheet;
}

void AddReplayEntries(DefaultDataSet& set) {
  const std::vector<uint8_t> pictures = PlaceholderImageSet({Background(), LabelSheet(), GlyphSheet()});
  set.data.push_back({"data\\system\\replay.dat", pictures});
  set.datab.push_back({"data\\system\\replay.dat", pictures});
}
