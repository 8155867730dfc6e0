// The battle's own pictures, "data\system\battle.dat": the HUD sheet, the
// digit fonts, the round banner's strips, titles and flash, the card-bonus
// notice, the pause menu and the practice menu. Every piece sits at the
// rectangle the battle cuts it from.
#include <string>

#include "battle/scene/HudFont.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"

namespace {

constexpr uint32_t kClear = Argb(0, 0, 0, 0);
constexpr uint32_t kInk = Argb(255, 240, 240, 240);
constexpr uint32_t kShadow = Argb(255, 0, 0, 0);
constexpr uint32_t kGold = Argb(255, 235, 190, 60);
constexpr uint32_t kPanel = Argb(0xB0, 16, 20, 48);
constexpr uint32_t kDim = Argb(255, 150, 150, 160);

// Text with a one-pixel shadow, so that it reads over any stage.
void Label(Canvas& canvas, int x, int y, std::string_view text, int scale, uint32_t colour) {
  canvas.Text(x + 1, y + 1, text, scale, kShadow);
  canvas.Text(x, y, text, scale, colour);
}

void LabelCentred(Canvas& canvas, int centreX, int y, std::string_view text, int scale, uint32_t colour) {
  Label(canvas, centreX - Canvas::TextWidth(text, scale) / 2, y, text, scale, colour);
}

// The ten glyphs of a HUD font, each centred in its cell.
void DigitFont(Canvas& canvas, int font, int scale, uint32_t colour) {
  const HudFontLayout& layout = HudFontLayoutOf(font);
  for (int digit = 0; digit < 10; ++digit) {
    const Rect cell = HudGlyphSource(layout, digit);
    const std::string text(1, static_cast<char>('0' + digit));
    const int top = cell.top + (layout.height - 7 * scale) / 2;
    LabelCentred(canvas, (cell.left + cell.right) / 2, top, text, scale, colour);
  }
}

// A panel: translucent face, light edge.
void Panel(Canvas& canvas, int x, int y, int width, int height, uint32_t edge) {
  canvas.Fill(x, y, width, height, kPanel);
  canvas.Outline(x, y, width, height, 2, edge);
}

// Picture 0: the HUD sheet.
Canvas HudSheet() {
  Canvas sheet(1024, 256, 32, kClear);
  // The upper frame: a band behind the scores, boxes round the portraits
  // and the life bars.
  sheet.Fill(0, 0, 640, 22, Argb(0x90, 10, 12, 30));
  sheet.Outline(0, 0, 128, 123, 3, kGold);
  sheet.Outline(512, 0, 128, 123, 3, kGold);
  sheet.Outline(28, 24, 231, 17, 3, kGold);
  sheet.Outline(381, 24, 231, 17, 3, kGold);
  LabelCentred(sheet, 320, 26, "VS", 2, kGold);
  sheet.Fill(128, 70, 130, 20, Argb(0x80, 10, 12, 30));
  sheet.Fill(382, 70, 130, 20, Argb(0x80, 10, 12, 30));

  // Life bars: the full bar, the recoverable part and the health.
  sheet.Fill(641, 10, 225, 11, Argb(255, 250, 235, 160));
  sheet.Fill(641, 21, 225, 11, Argb(255, 210, 40, 40));
  for (int x = 0; x < 225; ++x)
    sheet.Fill(640 + x, 236, 1, 11, Argb(255, 250, static_cast<uint8_t>(150 + x * 100 / 225), 40));

  // The combo counter's panel, its labels right of the numbers.
  Panel(sheet, 640, 54, 136, 70, kGold);
  Label(sheet, 710, 62, "HITS", 2, kGold);
  Label(sheet, 705, 96, "DMG", 1, kInk);
  Label(sheet, 712, 112, "RATE", 1, kInk);

  Label(sheet, 757, 42, "SCORE", 1, kInk);
  Label(sheet, 806, 42, "BEST", 1, kGold);
  Label(sheet, 868, 44, "LIVES", 1, kInk);

  // Card declaration panel and its text strips.
  Panel(sheet, 641, 140, 221, 42, Argb(255, 120, 170, 255));
  Label(sheet, 643, 128, "TIME", 1, kInk);
  Label(sheet, 722, 128, "BONUS", 1, kGold);
  Label(sheet, 830, 128, "REC", 1, kInk);

  // Spirit in four states, plenty to low (the last also the broken bar).
  const uint32_t spirit[4] = {Argb(255, 70, 140, 255), Argb(255, 60, 200, 120), Argb(255, 240, 200, 50),
                              Argb(255, 230, 60, 50)};
  for (int row = 0; row < 4; ++row) sheet.Fill(640, 200 + 9 * row, 204, 9, spirit[row]);

  // Gauge frame, stock icon and empty stock slot.
  sheet.Outline(866, 0, 48, 19, 2, kGold);
  Label(sheet, 869, 6, "LV", 1, kGold);
  sheet.Disc(924, 10, 7, kGold);
  sheet.Disc(956, 10, 7, Argb(255, 60, 60, 70));
  sheet.Disc(956, 10, 4, Argb(255, 20, 20, 30));

  // Round icons for two, one and no rounds left.
  for (int icon = 0; icon < 3; ++icon) {
    const int left = 832 + 64 * icon;
    sheet.Fill(left + 4, 68, 56, 24, kPanel);
    for (int dot = 0; dot < 2; ++dot)
      sheet.Disc(left + 20 + 24 * dot, 80, 8, dot < 2 - icon ? Argb(255, 250, 80, 60) : Argb(255, 70, 70, 80));
  }

  // The lower frame: a panel behind the skill and spirit gauges. Its right
  // edge stays clear, where the retry label begins.
  sheet.Fill(0, 188, 288, 68, Argb(0x70, 10, 12, 30));
  sheet.Outline(0, 190, 66, 62, 2, kGold);
  sheet.Outline(73, 236, 208, 13, 1, kGold);

  // Pause menu items, selected (bright) over not selected (dim).
  const char* const items[3] = {"RESUME", "QUIT", "SAVE REPLAY"};
  const int itemLeft[3] = {384, 256, 0};
  const int itemWidth[3] = {128, 128, 256};
  for (int item = 0; item < 3; ++item) {
    const int centre = itemLeft[item] + itemWidth[item] / 2;
    LabelCentred(sheet, centre, 128 + 7, items[item], 2, kGold);
    LabelCentred(sheet, centre, 160 + 7, items[item], 2, kDim);
  }
  LabelCentred(sheet, 400, 200, "CONTINUE?", 2, kInk);
  for (int n = 1; n < 4; ++n) LabelCentred(sheet, 544, 96 + 32 * n + 7, std::to_string(n), 2, kGold);
  return sheet;
}

// Picture 1: fonts 0 to 9, 11 and 12.
Canvas SmallFonts() {
  Canvas fonts(256, 256, 32, kClear);
  DigitFont(fonts, HUD_FONT_COMBO, 6, Argb(255, 255, 200, 60));
  for (int font = 1; font <= 9; ++font) DigitFont(fonts, font, font == HUD_FONT_SMALL ? 1 : 2, kInk);
  DigitFont(fonts, HUD_FONT_LIVES, 1, kInk);
  DigitFont(fonts, HUD_FONT_SCORE, 2, kInk);
  return fonts;
}

// Picture 2: the flash of the banner's turn.
Canvas Flash() {
  Canvas flash(256, 256, 32, kClear);
  flash.Glow(128, 128, 127, 127, Argb(255, 255, 250, 220));
  return flash;
}

// Picture 3: the scrolling strip; its pattern repeats every 64 texels so
// the scroll shows.
Canvas Strip() {
  Canvas strip(256, 64, 32, Argb(0xC0, 20, 20, 40));
  for (int x = 0; x < 256; x += 64) {
    strip.Fill(x, 8, 32, 48, Argb(0xE0, 200, 60, 60));
    strip.Text(x + 36, 25, "//", 2, kGold);
  }
  strip.Fill(0, 0, 256, 3, kGold);
  strip.Fill(0, 61, 256, 3, kGold);
  return strip;
}

Canvas Title(uint32_t height, std::string_view text, int scale, uint32_t colour) {
  Canvas title(512, height, 32, kClear);
  LabelCentred(title, 256, (static_cast<int>(height) - 7 * scale) / 2, text, scale, colour);
  return title;
}

// Picture 8: font 10, then the skill gauge's nine cells below it, one
// colour per hundred; the HUD shows the lower part of a cell as it fills.
Canvas GaugeSheet() {
  Canvas sheet(256, 256, 32, kClear);
  DigitFont(sheet, HUD_FONT_GAUGE, 5, kGold);
  for (int n = 0; n < 9; ++n) {
    const int left = 64 * (n % 3), top = 78 + 58 * (n / 3);
    sheet.Fill(left + 4, top + 2, 56, 56, PlaceholderColour(n));
    for (int line = top + 8; line < top + 58; line += 10) sheet.Fill(left + 4, line, 56, 2, Argb(0x60, 0, 0, 0));
  }
  return sheet;
}

// Picture 9: the card-bonus notice over font 13.
Canvas NoticeSheet() {
  Canvas sheet(512, 128, 32, kClear);
  Panel(sheet, 0, 0, 512, 40, kGold);
  LabelCentred(sheet, 256, 6, "CARD BONUS", 4, kGold);
  DigitFont(sheet, HUD_FONT_BONUS, 7, Argb(255, 255, 220, 80));
  return sheet;
}

// Picture 10: the practice menu's item names and setting values.
Canvas PracticeMenu() {
  Canvas menu(256, 512, 32, kClear);
  const char* const items[9] = {"CARD", "GAUGE", "GUARD", "RECOVERY", "STANCE", "WALK", "END CARD", "RETURN", "EXIT"};
  for (int i = 0; i < 9; ++i) Label(menu, 4, 24 * i + 5, items[i], 2, kInk);
  const char* const cards[6] = {"1-A", "1-B", "1-C", "2-A", "2-B", "2-C"};
  for (int i = 0; i < 6; ++i) Label(menu, 72 * (i % 3) + 4, 216 + 24 * (i / 3) + 5, cards[i], 2, kInk);
  for (int i = 0; i < 10; ++i) Label(menu, 24 * i + 6, 264 + 5, std::to_string(i), 2, kInk);
  struct Value {
    int x, y;
    const char* text;
  };
  constexpr Value kValues[] = {
      {0, 288, "NONE"}, {72, 288, "STAND"}, {0, 312, "CROUCH"}, {120, 312, "AUTO"},
      {0, 336, "ON"},   {72, 336, "OFF"},   {0, 360, "STAND"},  {72, 360, "CROUCH"},
      {0, 384, "JUMP"}, {72, 384, "CPU"},   {0, 408, "STAY"},   {72, 408, "WALK"},
  };
  for (const Value& value : kValues) Label(menu, value.x + 4, value.y + 5, value.text, 2, kInk);
  return menu;
}

}  // namespace

void AddBattleSystemEntries(DefaultDataSet& set) {
  const uint32_t kStartColour = Argb(255, 120, 200, 255);
  set.data.push_back({"data\\system\\battle.dat",
                      PlaceholderImageSet({
                          HudSheet(),
                          SmallFonts(),
                          Flash(),
                          Strip(),
                          Title(64, "READY", 6, kStartColour),
                          Title(128, "FIGHT!", 12, kGold),
                          Title(64, "READY", 6, Argb(255, 255, 255, 255)),
                          Title(128, "K.O.", 12, Argb(255, 240, 70, 60)),
                          GaugeSheet(),
                          NoticeSheet(),
                          PracticeMenu(),
                      })});
}
