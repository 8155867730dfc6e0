// The pictures of the scenes that close a story run: the stage result with
// its captions, digits and difficulty names, and the staff roll's credits.
// Every text is a placeholder; no name in them is anyone's.
#include <string>

#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"

namespace {

constexpr uint32_t kClear = Argb(0, 0, 0, 0);
constexpr uint32_t kInk = Argb(255, 240, 240, 240);
constexpr uint32_t kGold = Argb(255, 250, 210, 70);
constexpr uint32_t kDim = Argb(255, 150, 160, 190);

// The result: a backdrop framing the corner where the battle picture comes
// to rest, the captions beside the tally's lines, and the sheet of
// difficulty names over two rows of digits.
std::vector<uint8_t> ResultPictures() {
  Canvas background(640, 480, 16, Argb(255, 12, 20, 44));
  for (int band = 0; band < 12; ++band)
    background.Fill(0, 40 * band, 640, 40, Argb(255, 12 + 3 * band, 20 + 2 * band, 44 + 4 * band));
  background.Outline(16, 20, 290, 270, 3, kGold);
  // The battle picture shrinks to 0.4 about (520, 360): 312..568 by 216..408.
  background.Outline(309, 213, 262, 198, 3, kGold);
  background.Text(330, 430, "STAGE CLEAR", 3, kInk);

  // Picture 1 is drawn at (30, 30): each caption sits on its number's line.
  Canvas captions(256, 256, 32, kClear);
  const struct {
    int y;
    const char* text;
  } kCaptions[] = {{42, "STAGE"}, {66, "COMBO"}, {90, "CARD TIME"}, {114, "LIFE"},
                   {148, "LEVEL"}, {193, "TOTAL"}, {217, "SCORE"}};
  for (const auto& caption : kCaptions) captions.Text(8, caption.y, caption.text, 2, kInk);
  captions.Fill(8, 184, 232, 2, kGold);

  // Difficulty names in 160 by 32 rows, then the digits 0..9 in 16 by 20
  // cells: a white row for the lines and a gold one for the totals.
  Canvas sheet(256, 256, 32, kClear);
  const char* const kDifficulties[] = {"EASY", "NORMAL", "HARD", "EXTREME"};
  for (int d = 0; d < 4; ++d) sheet.TextCentred(80, 32 * d + 6, kDifficulties[d], 3, kGold);
  for (int row = 0; row < 2; ++row)
    for (int digit = 0; digit < 10; ++digit)
      sheet.Text(16 * digit + 3, 128 + 20 * row + 3, std::to_string(digit), 2, row == 0 ? kInk : kGold);
  return PlaceholderImageSet({background, captions, sheet});
}

// A dark picture, stretched ten times over the screen.
Canvas Cover(uint32_t top, uint32_t bottom) {
  Canvas picture(64, 48, 16, top);
  picture.Fill(0, 24, 64, 24, bottom);
  return picture;
}

// A line of text on a clear strip, centred or from the left edge.
Canvas Label(uint32_t width, uint32_t height, const char* text, int scale, uint32_t colour, bool centred = true) {
  Canvas picture(width, height, 32, kClear);
  const int y = (static_cast<int>(height) - 7 * scale) / 2;
  if (centred) {
    picture.TextCentred(static_cast<int>(width) / 2, y, text, scale, colour);
  } else {
    picture.Text(0, y, text, scale, colour);
  }
  return picture;
}

// A page of the scrolling credits: role and placeholder name, line by line,
// down to `used` pixels.
Canvas CreditsPage(uint32_t height, int used, int page) {
  Canvas picture(512, height, 32, kClear);
  for (int line = 0; 48 * line + 40 <= used; ++line) {
    const int number = 10 * page + line + 1;
    picture.TextCentred(256, 48 * line + 4, "ROLE " + std::to_string(number), 2, kDim);
    picture.TextCentred(256, 48 * line + 22, "PLACEHOLDER NAME " + std::to_string(number), 2, kInk);
  }
  return picture;
}

// The staff roll: covers, the sweep, the title, two headings with their
// names, five pages of credits, a last picture, three closing lines and the
// two pictures that stay.
std::vector<uint8_t> StaffRollPictures() {
  std::vector<Canvas> pictures;
  pictures.push_back(Cover(Argb(255, 4, 4, 10), Argb(255, 6, 6, 14)));
  pictures.push_back(Cover(Argb(255, 10, 14, 36), Argb(255, 16, 22, 52)));
  // Four 64 by 64 blocks, each drawn 16 times larger without filtering.
  for (int block = 0; block < 4; ++block) {
    Canvas picture(64, 64, 16, Argb(255, 10, 14, 36));
    for (int band = 0; band < 8; ++band)
      picture.Fill(0, 8 * band, 64, 8 * band < 32 ? 4 : 8, Argb(255, 40 + 20 * block, 60 + 10 * band, 150 + 10 * block));
    pictures.push_back(std::move(picture));
  }
  pictures.push_back(Label(256, 64, "STAFF", 5, kGold));
  Canvas emblem(512, 256, 32, kClear);
  emblem.Outline(8, 48, 496, 200, 4, kGold);
  emblem.TextCentred(256, 100, "VELMORA", 8, kInk);
  pictures.push_back(emblem);
  pictures.push_back(Label(384, 24, "DIRECTION", 2, kGold));
  pictures.push_back(Label(256, 32, "PLACEHOLDER NAME", 2, kInk, false));
  pictures.push_back(Label(256, 24, "PROGRAM", 2, kGold));
  pictures.push_back(Label(192, 32, "SOMEONE", 2, kInk));
  // The first page rises a little slower than the others, which close in on
  // it by 124 pixels over the roll: its foot stays empty.
  const uint32_t kPageHeights[] = {384, 512, 448, 288, 256};
  for (int page = 0; page < 5; ++page)
    pictures.push_back(CreditsPage(kPageHeights[page], static_cast<int>(kPageHeights[page]) - (page == 0 ? 124 : 0), page));
  Canvas last(640, 480, 16, Argb(255, 20, 16, 40));
  for (int ring = 0; ring < 5; ++ring) last.Disc(320, 240, 200 - 36 * ring, PlaceholderColour(ring));
  last.TextCentred(320, 226, "THANK YOU", 4, kInk);
  pictures.push_back(last);
  pictures.push_back(Label(128, 32, "AND", 2, kGold));
  pictures.push_back(Label(320, 32, "EVERY PLAYER", 2, kInk));
  pictures.push_back(Label(320, 32, "OF THIS GAME", 2, kInk));
  pictures.push_back(Label(256, 32, "THE END", 3, kGold));
  Canvas mark(64, 32, 32, kClear);
  mark.Disc(32, 16, 14, kGold);
  mark.TextCentred(32, 9, "V", 2, Argb(255, 20, 16, 40));
  pictures.push_back(mark);
  return PlaceholderImageSet(std::move(pictures));
}

}  // namespace

void AddStoryEndEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\system\\result.dat", ResultPictures()});
  set.data.push_back({"data\\system\\staffroll.dat", StaffRollPictures()});
}
