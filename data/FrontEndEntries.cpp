// The pictures of the logo-to-select scenes: the opening's sequence, the title
// and its menu, the loading picture, and the select screen with a portrait,
// a sheet of plates, cards and labels per character and a preview per stage.
// Texts are drawn in the placeholder face so that every screen reads.
#include <string>

#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"
#include "engine/GameState.h"

namespace {

constexpr uint32_t kClear = Argb(0, 0, 0, 0);
constexpr uint32_t kInk = Argb(255, 240, 240, 240);
constexpr uint32_t kShade = Argb(0xA0, 10, 10, 30);
constexpr uint32_t kHighlight = Argb(255, 250, 210, 70);

std::string Upper(const char* text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

Canvas Emblem(uint32_t width, uint32_t height, int scale) {
  Canvas picture(width, height, 16, Argb(255, 16, 14, 40));
  picture.Bands(0, 0, static_cast<int>(width), static_cast<int>(height), 12, Argb(255, 20, 16, 60),
                Argb(255, 70, 30, 60));
  picture.Outline(20, 20, static_cast<int>(width) - 40, static_cast<int>(height) - 40, 4, kHighlight);
  picture.TextCentred(static_cast<int>(width) / 2, static_cast<int>(height) / 2 - 7 * scale / 2, "VELMORA",
                      scale, kInk);
  return picture;
}

// The opening: a dark cover, twelve captions, the letterbox bar, the closing
// picture, sky, ground, hills, two tall pictures and the last picture.
std::vector<uint8_t> OpeningPictures() {
  std::vector<Canvas> pictures;
  pictures.emplace_back(64, 48, 16, Argb(255, 6, 6, 14));
  for (int line = 1; line <= 12; ++line) {
    Canvas caption(512, 128, 32, kClear);
    caption.Fill(0, 40, 512, 48, kShade);
    caption.TextCentred(256, 54, "OPENING LINE " + std::to_string(line), 3, kInk);
    pictures.push_back(caption);
  }
  pictures.emplace_back(32, 4, 16, Argb(255, 0, 0, 0));
  pictures.push_back(Emblem(640, 480, 10));
  for (int sky = 0; sky < 2; ++sky) {
    Canvas picture(512, 512, 16, kClear);
    picture.Bands(0, 0, 512, 512, 8, Argb(255, 20, 30, 90), Argb(255, 120, 160, 220));
    picture.Disc(120 + 260 * sky, 120, 30 + 20 * sky, Argb(255, 230, 230, 200));
    pictures.push_back(std::move(picture));
  }
  Canvas ground(512, 128, 32, Argb(255, 60, 110, 50));
  for (int tile = 0; tile < 4; ++tile) ground.Outline(128 * tile, 0, 128, 128, 3, Argb(255, 30, 70, 30));
  pictures.push_back(std::move(ground));
  for (int hill = 0; hill < 3; ++hill) {
    Canvas picture(512, 512, 32, kClear);
    picture.Disc(256, 620, 360 - 40 * hill, ScaledColour(PlaceholderColour(2 + hill), 60));
    pictures.push_back(std::move(picture));
  }
  for (int tall = 0; tall < 2; ++tall) {
    Canvas picture(640, 1024, 16, Argb(255, 30, 20, 50));
    picture.Bands(0, 0, 640, 1024, 16, ScaledColour(PlaceholderColour(4 + tall), 30), ScaledColour(PlaceholderColour(4 + tall), 90));
    for (int ring = 0; ring < 4; ++ring) picture.Disc(320, 160 + 240 * ring, 60 - 10 * ring, kHighlight);
    picture.TextCentred(320, 480, tall == 0 ? "PART TWO" : "RISING", 6, kInk);
    pictures.push_back(std::move(picture));
  }
  pictures.push_back(Emblem(640, 480, 12));
  return PlaceholderImageSet(std::move(pictures));
}

// The title: background, the menu (an upright highlight bar and ten labels),
// the logo and the strip at the foot.
std::vector<uint8_t> TitlePictures() {
  Canvas background(640, 480, 16, Argb(255, 14, 18, 40));
  background.Bands(0, 0, 640, 480, 10, Argb(255, 14, 18, 40), Argb(255, 50, 30, 70));
  background.Disc(540, 380, 90, Argb(255, 60, 40, 90));
  background.Disc(90, 420, 60, Argb(255, 40, 50, 90));

  static const char* const kItems[10] = {"STORY",      "ARCADE",  "VS PLAYER", "VS COMPUTER", "PRACTICE",
                                         "REPLAYS",    "MUSIC ROOM", "RECORDS", "OPTIONS",    "QUIT"};
  Canvas menu(256, 256, 32, kClear);
  menu.Fill(0, 0, 25, 256, Argb(0xC0, 250, 200, 60));
  for (int item = 0; item < 10; ++item) menu.Text(32, 25 * item + 6, kItems[item], 2, kInk);

  Canvas logo(512, 192, 32, kClear);
  logo.TextCentred(256, 40, "VELMORA", 9, kHighlight);
  logo.TextCentred(256, 120, "DEFAULT DATA SET", 3, kInk);

  Canvas strip(512, 32, 32, kShade);
  strip.TextCentred(256, 9, "PLACEHOLDER PICTURES", 2, kInk);
  return PlaceholderImageSet({background, menu, logo, strip});
}

std::vector<uint8_t> LoadingPicture() {
  Canvas picture(640, 480, 16, Argb(255, 8, 8, 20));
  picture.Text(300, 420, "NOW LOADING", 3, kInk);
  return PlaceholderImageSet({picture});
}

// The select screen: background, the two banners, the stage names, the
// scrolling strips, the settings overlay and the start-stage panel.
std::vector<uint8_t> SelectPictures() {
  Canvas background(640, 480, 16, Argb(255, 10, 30, 40));
  for (int line = 0; line < 640; line += 40) background.Fill(line, 0, 1, 480, Argb(255, 20, 60, 70));
  for (int line = 0; line < 480; line += 40) background.Fill(0, line, 640, 1, Argb(255, 20, 60, 70));

  auto banner = [](const char* text) {
    Canvas picture(512, 64, 32, kShade);
    picture.Outline(0, 0, 512, 64, 2, kHighlight);
    picture.TextCentred(256, 22, text, 3, kInk);
    return picture;
  };

  // One name a slot, 57 rows each; slot 16 is stage 20.
  Canvas names(512, 1024, 32, kClear);
  for (int slot = 0; slot < 17; ++slot)
    names.TextCentred(256, 57 * slot + 14, "STAGE " + std::to_string(slot < 16 ? slot : 20), 4, kInk);

  auto strip = [](const char* text) {
    Canvas picture(1024, 16, 32, kShade);
    for (int x = 0; x < 1024; x += 256) picture.Text(x + 4, 1, text, 2, kInk);
    return picture;
  };

  // Panel with its two rows; below it the row cursor, the handicap bar, the
  // empty bar and the two auto-guard states.
  Canvas settings(256, 176, 32, kClear);
  settings.Fill(0, 0, 256, 112, kShade);
  settings.Outline(0, 0, 256, 112, 2, kHighlight);
  settings.Text(70, 10, "AUTO GUARD", 2, kInk);
  settings.Text(70, 38, "HANDICAP", 2, kInk);
  settings.Disc(32, 128, 10, kHighlight);
  for (int step = 0; step < 5; ++step) {
    settings.Fill(77 + 25 * step, 116, 23, 24, PlaceholderColour(2 + step));
    settings.Outline(77 + 25 * step, 148, 23, 24, 2, Argb(255, 120, 120, 120));
  }
  settings.Text(210, 120, "ON", 2, Argb(255, 90, 230, 90));
  settings.Text(210, 152, "OFF", 2, Argb(255, 160, 160, 160));

  Canvas startStage(224, 256, 32, kClear);
  startStage.Fill(0, 0, 144, 224, kShade);
  startStage.Outline(0, 0, 144, 224, 2, kHighlight);
  startStage.Text(4, 100, "START", 2, kInk);
  for (int stage = 0; stage < 7; ++stage)
    startStage.Text(152, 32 * stage + 9, "ST " + std::to_string(stage + 1), 2, kInk);
  startStage.Disc(32, 240, 10, kHighlight);

  return PlaceholderImageSet({background, banner("CHOOSE YOUR FIGHTER"), names, banner("CHOOSE THE STAGE"),
                              strip("VERSUS"), settings, startStage, strip("STORY")});
}

// Per character: a portrait, then a sheet of its plate and three strips, two
// sets of three card icons, a card back, six card labels, six descriptions
// and a badge.
std::vector<uint8_t> CharacterPictures() {
  std::vector<Canvas> pictures;
  for (int c = 0; c < kCharacterCount; ++c) {
    const uint32_t colour = PlaceholderColour(c);
    const std::string name = Upper(kCharacterKeys[c]);

    Canvas portrait(512, 512, 32, kClear);
    portrait.Disc(256, 330, 170, colour);
    portrait.Disc(256, 120, 80, ScaledColour(colour, 130));
    portrait.TextCentred(256, 440, name, 6, kInk);
    pictures.push_back(portrait);

    Canvas sheet(512, 1024, 32, kClear);
    // The plate and the three strips overlap where they are drawn: each
    // keeps its band near its top and is clear below.
    const std::string stripTexts[3] = {"NO. " + std::to_string(c), "STYLE " + name.substr(0, 1), name};
    for (int row = 0; row < 3; ++row) {
      sheet.Fill(0, 64 * row, 256, 26, ScaledColour(colour, 50 + 20 * row));
      sheet.Text(10, 64 * row + 6, stripTexts[row], 2, kInk);
    }
    sheet.Fill(0, 192, 256, 52, colour);
    sheet.Outline(0, 192, 256, 52, 3, kInk);
    sheet.TextCentred(128, 204, name, 4, kInk);
    for (int set = 0; set < 2; ++set)
      for (int option = 0; option < 3; ++option) {
        const std::string card = std::to_string(set + 1) + static_cast<char>('A' + option);
        const int x = 256 + 128 * set;
        sheet.Fill(x, 160 * option, 128, 160, ScaledColour(PlaceholderColour(c + 1 + option), 80 + 20 * set));
        sheet.Outline(x, 160 * option, 128, 160, 4, kInk);
        sheet.TextCentred(x + 64, 160 * option + 62, card, 5, kInk);
        sheet.Text(264, 640 + 96 * set + 32 * option + 9, "CARD " + card, 2, kInk);
        sheet.Fill(0, 640 + 192 * set + 64 * option, 256, 64, kShade);
        sheet.Text(12, 640 + 192 * set + 64 * option + 25, "ABOUT CARD " + card, 2, kInk);
      }
    sheet.Fill(256, 480, 128, 160, Argb(255, 40, 30, 60));
    sheet.Outline(256, 480, 128, 160, 4, kHighlight);
    sheet.Disc(320, 560, 30, kHighlight);
    sheet.Disc(384, 928, 90, colour);
    sheet.TextCentred(384, 900, name.substr(0, 1), 8, kInk);
    pictures.push_back(sheet);
  }
  return PlaceholderImageSet(std::move(pictures));
}

// One preview a stage slot; slot 16 is stage 20.
std::vector<uint8_t> StagePreviews() {
  std::vector<Canvas> pictures;
  for (int slot = 0; slot < 17; ++slot) {
    Canvas preview(256, 480, 16, ScaledColour(PlaceholderColour(slot + 3), 50));
    preview.Bands(0, 0, 256, 480, 6, ScaledColour(PlaceholderColour(slot + 3), 30), ScaledColour(PlaceholderColour(slot + 3), 80));
    preview.Outline(0, 0, 256, 480, 4, kInk);
    preview.TextCentred(128, 150, "STAGE", 4, kInk);
    preview.TextCentred(128, 200, std::to_string(slot < 16 ? slot : 20), 8, kInk);
    pictures.push_back(preview);
  }
  return PlaceholderImageSet(std::move(pictures));
}

}  // namespace

void AddFrontEndEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\system\\opening.dat", OpeningPictures()});
  set.data.push_back({"data\\system\\title.dat", TitlePictures()});
  set.data.push_back({"data\\system\\load.dat", LoadingPicture()});
  set.datab.push_back({"data\\system\\select.dat", SelectPictures()});
  set.datab.push_back({"data\\system\\selectchar.dat", CharacterPictures()});
  set.datab.push_back({"data\\system\\selectbg.dat", StagePreviews()});
}
