// The title menu's own screens: the options, the music room with its track
// table, and the records with every character's skill-card list.
#include <cstdio>
#include <string>

#include "data/DefaultData.h"
#include "data/GlyphSheet.h"
#include "data/PlaceholderArt.h"
#include "data/fighters/PlaceholderFighter.h"
#include "engine/GameState.h"
#include "frontend/CardList.h"
#include "frontend/MusicTrackTable.h"

namespace {

constexpr uint32_t kClear = Argb(0, 0, 0, 0);
constexpr uint32_t kInk = Argb(255, 240, 240, 240);
constexpr uint32_t kGold = Argb(255, 250, 210, 70);
constexpr uint32_t kShade = Argb(0xA0, 10, 10, 30);
constexpr int kCardsPerCharacter = 16;

// A screen's background: bands of one hue, a frame, and a darker panel where
// the screen's texts sit.
Canvas Background(uint32_t top, uint32_t bottom, int panelTop, int panelBottom) {
  Canvas picture(640, 480, 16, top);
  picture.Bands(0, 0, 640, 480, 12, top, bottom);
  picture.Outline(8, 8, 624, 464, 3, ScaledColour(bottom, 160));
  picture.Fill(24, panelTop, 592, panelBottom - panelTop, ScaledColour(top, 50));
  return picture;
}

// Text centred in a box, at the largest size that fits it.
void Label(Canvas& sheet, int left, int top, int width, int height, const std::string& text, uint32_t colour) {
  const int scale = Canvas::TextWidth(text, 2) <= width - 2 && height >= 16 ? 2 : 1;
  sheet.TextCentred(left + width / 2, top + (height - 7 * scale) / 2, text, scale, colour);
}

// Options: the seven item names, the title bar, the difficulty names side by
// side, the switch states, the volume frame and bars, and the cursor.
std::vector<uint8_t> OptionPictures() {
  Canvas items(256, 256, 32, kClear);
  // The first name ends before the difficulty names start, 96 pixels in.
  static const char* const kItems[7] = {"LEVEL", "SIMPLE BG", "30 FPS", "JUGGLE GAUGE", "MUSIC", "SOUND", "EXIT"};
  for (int item = 0; item < 7; ++item) items.Text(8, 32 * item + 9, kItems[item], 2, kInk);
  items.Fill(0, 224, 256, 32, kShade);
  items.Fill(0, 252, 256, 4, kGold);
  items.Text(8, 233, "OPTIONS", 2, kGold);

  Canvas parts(256, 128, 32, kClear);
  const struct {
    int left, right;
    const char* name;
  } difficulties[4] = {{0, 56, "EASY"}, {56, 128, "NORMAL"}, {128, 180, "HARD"}, {180, 256, "EXTREME"}};
  for (const auto& d : difficulties) Label(parts, d.left, 0, d.right - d.left, 32, d.name, kInk);
  Label(parts, 0, 32, 64, 32, "ON", Argb(255, 90, 230, 90));
  Label(parts, 0, 64, 64, 32, "OFF", Argb(255, 160, 160, 160));
  parts.Outline(64, 52, 192, 20, 2, kInk);
  parts.Fill(79, 109, 162, 6, Argb(255, 50, 50, 70));
  parts.Fill(79, 45, 162, 6, Argb(255, 90, 200, 255));
  parts.Fill(79, 77, 162, 6, Argb(255, 255, 150, 90));
  parts.Text(8, 104, ">>", 2, kGold);
  return PlaceholderImageSet(
      {Background(Argb(255, 20, 40, 30), Argb(255, 40, 80, 60), 64, 296), items, parts});
}

// Music room: the title, the row digits, the dot, the cursor arrow and the
// now-playing label.
std::vector<uint8_t> MusicRoomPictures() {
  Canvas sheet(256, 128, 32, kClear);
  for (int digit = 0; digit < 10; ++digit) sheet.Text(15 * digit + 2, 1, std::to_string(digit), 2, kInk);
  sheet.Fill(150, 10, 7, 6, kGold);
  sheet.Text(166, 1, ">", 2, kGold);
  sheet.Text(2, 17, "NOW PLAYING", 1, kGold);
  sheet.Fill(0, 34, 256, 64, kShade);
  sheet.TextCentred(128, 52, "MUSIC ROOM", 3, kGold);
  return PlaceholderImageSet(
      {Background(Argb(255, 30, 20, 50), Argb(255, 70, 40, 90), 84, 276), sheet});
}

// Records: the two page titles, the counter labels, the ranking headings,
// the difficulty names, the seen sign, the card stripe, the glyph picture and
// the character names.
std::vector<uint8_t> RecordPictures() {
  Canvas sheet(256, 256, 32, kClear);
  Label(sheet, 0, 0, 240, 24, "RECORDS", kGold);
  Label(sheet, 0, 120, 240, 24, "SKILL CARDS", kGold);
  static const char* const kCounters[4] = {"PLAYED", "CLEARED", "BEST COMBO", "COMBO DAMAGE"};
  for (int k = 0; k < 4; ++k) sheet.Text(2, 24 * k + 32, kCounters[k], 1, kInk);
  // The headings keep clear of the stripe at x 128 to 130.
  static const char* const kHeadings[4] = {"RANK", "NAME", "DATE", "SCORE"};
  for (int j = 0; j < 4; ++j) sheet.Text(134, 24 * j + 32, kHeadings[j], 1, kGold);
  static const char* const kDifficulties[4] = {"EASY", "NORMAL", "HARD", "EXTREME"};
  for (int d = 0; d < 4; ++d) Label(sheet, 168, 24 + 24 * d, 72, 24, kDifficulties[d], kInk);
  sheet.Disc(12, 156, 9, kGold);
  sheet.Fill(128, 67, 2, 10, Argb(0x60, 120, 120, 255));

  Canvas names(128, 24 * kCharacterCount, 32, kClear);
  for (int c = 0; c < kCharacterCount; ++c)
    Label(names, 0, 24 * c, 128, 24, kCharacterKeys[c], PlaceholderColour(c));
  return PlaceholderImageSet(
      {Background(Argb(255, 40, 30, 20), Argb(255, 90, 60, 40), 196, 440), sheet, GlyphSheet(), names});
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A row for each piece of music the game plays: the stage tracks, the menu
// music and the ending. Comments use the renderer's line break.
std::vector<uint8_t> TrackTable() {
  std::string table;
  char record[200];
  auto add = [&](int number, const char* title, const char* subtitle, const char* comment) {
    std::snprintf(record, sizeof record, "%d,\"%s\",%s,%s\n", number, title, subtitle, comment);
    table += record;
  };
  add(40, "メニューの曲", "Menu theme", "タイトルとメニューの曲です。\\n既定のデータの短い音です。");
  for (int n = 0; n < 30; ++n) {
    char title[48];
    std::snprintf(title, sizeof title, "ステージ %02d", n + 1);
    add(n, title, "Stage theme", "戦いの曲です。\\n既定のデータの短い音です。");
  }
  add(41, "エンディング", "Staff roll", "スタッフロールの曲です。");
  return ScrambleTrackTable(Bytes(table));
}

// A fighter whose story's cards are written names them; the others hold
// placeholders.
std::vector<std::string> CardNamesOf(int character) {
  const PlaceholderFighter* fighter = FindPlaceholderFighter(character);
  if (fighter && fighter->storyCardList) return PlaceholderStoryCardNames(*fighter);
  std::vector<std::string> names;
  for (int card = 0; card < kCardsPerCharacter; ++card) {
    char name[64];
    std::snprintf(name, sizeof name, "%s 符 %02d「スペル %d」", kCharacterKeys[character], card + 1, card % 4 + 1);
    names.push_back(name);
  }
  return names;
}

std::vector<uint8_t> CardListOf(int character) {
  std::string list;
  for (const std::string& name : CardNamesOf(character)) list += name + "\r\n";
  return ScrambleCardList(Bytes(list));
}

}  // namespace

void AddMenuEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\system\\option.dat", OptionPictures()});
  set.data.push_back({"data\\system\\music.dat", MusicRoomPictures()});
  set.data.push_back({"data\\system\\resultlist.dat", RecordPictures()});
  set.datab.push_back({kTrackTableEntry, TrackTable()});
  for (int c = 0; c < kCharacterCount; ++c) {
    const std::string path = std::string("data\\character\\") + kCharacterKeys[c] + "\\cardlist.dat";
    (std::string(CardListMount(c)) == "datab" ? set.datab : set.data).push_back({path, CardListOf(c)});
  }
}
