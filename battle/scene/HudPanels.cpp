/*
 * Draws two of BattleScene's HUD panels. DrawCardPanel handles each side whose card timer is
 * running. It draws the panel backing from the HUD sheet, then either the story opponent's bonus
 * and record counts or the player's time left and shown length. Last it draws the card's name
 * picture, taken from the fighter's pattern data and scaled about the panel's outer edge.
 * DrawNotice fades a notice strip in with bonusTimer and centres the bonus number on it. Both draw
 * nothing without pictures.
 */
#include "battle/BattleScoreRecord.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/HudFont.h"
#include "battle/scene/HudPieces.h"
#include "engine/GameState.h"

namespace {

constexpr int kHudSheet = 0;
constexpr int kNoticeSheet = 9;
constexpr Rect kTimerStrip{641, 124, 718, 140};

// Counts decimal digits. Any value below 10, negatives included, counts as 1; 12345 gives 5.
int DecimalDigits(int32_t value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

void BattleScene::DrawCardPanel() {
  if (!pictures) return;
  ImageSet& sheet = *pictures;
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = *fighters[side];
    if (f.cardTimer <= 0) continue;
    const float y = panelY[side];
    // The text row sits 32 pixels below the panel top, moved by the side's own text offset.
    const float t = panelY[side] + panelTextOffset[side] + 32.0f;
    const Colour text = HudColour(panelTextAlpha[side]);
    const bool storyOpponent = side == 1 && g_gameMode == MODE_STORY;
    const float panelLeft = side == 0 ? 0.0f : 440.0f;
    DrawHudPiece(sheet, kHudSheet, Rect{641, 140, 862, 182}, panelLeft, y, panelLeft + 221.0f, y + 42.0f,
                 HudColour(panelAlpha[side]));

    // The story opponent's card shows its bonus and the player's record
    // against it; a player's card its time left and its length.
    int cardAction = 0;
    int nameFrame = 0;
    int placeFrame = side;
    if (storyOpponent) {
      DrawHudPiece(sheet, kHudSheet, Rect{720, 124, 913, 140}, 425, t, 618, t + 16, text);
      // The bonus has seven zero-padded digits, with its units digit ending at x 520.
      DrawHudNumberEx(520, t, text, f.cardBonus, HUD_FONT_SMALL, 7);
      // A roundsLeft outside 0 to kStoryCardEntries - 1 falls back to entry 0, which keeps the
      // cardId and cardBehaviour indices in range.
      const int entry = f.roundsLeft >= 0 && f.roundsLeft < Fighter::kStoryCardEntries ? f.roundsLeft : 0;
      if (g_battleScoreRecord) {
        DrawHudNumberEx(610, t - 1, text, g_battleScoreRecord->CardSuccesses(f.cardId[entry]), HUD_FONT_SMALL, 3);
        DrawHudNumberEx(639, t + 1, text, g_battleScoreRecord->CardAttempts(f.cardId[entry]), HUD_FONT_SMALL, 3);
      }
      cardAction = 42 + f.cardBehaviour[entry];
      // The story opponent takes both the name and the place from frame Difficulty() + 5. A player
      // uses frame 0 for the name and its side for the place.
      nameFrame = placeFrame = Difficulty() + 5;
    } else {
      const float left = side == 0 ? 90.0f : 430.0f;
      DrawHudPiece(sheet, kHudSheet, kTimerStrip, left, t, left + 77.0f, t + 16, text);
      DrawHudNumber(left + 70.0f, t - 1, text, f.cardTimer, HUD_FONT_SMALL);
      DrawHudNumber(left + 107.0f, t + 1, text, cardTimeShown[side], HUD_FONT_SMALL);
      cardAction = f.roundsLeft == 2 ? 42 + f.selectChoice1 : 45 + f.selectChoice2;
    }

    const PatternFrame* name = FighterHudFrame(f, cardAction, nameFrame);
    const PatternFrame* place = FighterHudFrame(f, cardAction, placeFrame);
    // Without either frame or an image set, only the card name is skipped; the panel and numbers
    // are already drawn.
    if (!name || !place || !f.imageSet) continue;
    const auto ax = static_cast<float>(place->x);
    // The 256-wide quad starts at -x of the place frame. ScaleAbout then pivots it near the
    // panel's outer edge (x 10 or 630).
    Quad quad = Quad::FromCoords(-ax, y + 5.0f, 256.0f - ax, y + 37.0f);
    const float scale = cardNameScale[side];
    quad.ScaleAbout(side == 0 ? 10.0f : 630.0f, y + 16.0f, 0.0f, scale, scale, 1.0f);
    f.imageSet->DrawQuad(name->image, quad, Rect{0, 0, 256, 32}, HudColour(cardNameAlpha[side]));
  }
}

void BattleScene::DrawNotice() {
  if (!pictures) return;
  // Alpha ramps with the timer: bonusTimer 20 gives 100. Above 50 it is fully opaque.
  const Colour colour = HudColour(bonusTimer <= 50 ? static_cast<uint32_t>(bonusTimer * 5) : 255);
  // The 512-wide strip spans x 64 to 576, centred on 320. A three-digit bonus ends its units glyph
  // at 377.
  DrawHudPiece(*pictures, kNoticeSheet, Rect{0, 0, 512, 42}, 64, 120, 576, 162, colour);
  // Half a glyph step per digit right of the middle: the number is centred.
  DrawHudNumber(320.0f + 19.0f * static_cast<float>(DecimalDigits(bonusValue)), 150, colour, bonusValue,
                HUD_FONT_BONUS);
}
