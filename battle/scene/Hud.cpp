#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/HudFont.h"
#include "battle/scene/HudPieces.h"
#include "engine/GameState.h"

// Every piece of the HUD is cut from picture 0 of the battle's sheet unless
// named otherwise; player 2's pieces mirror player 1's about the screen's
// middle. The upper HUD (life bars, portraits, names, scores) slides up by
// hudSlide, the lower HUD (gauges, stock, round icons) down by the same.

namespace {

constexpr int kHudSheet = 0;
constexpr int kGaugeSheet = 8;

constexpr Rect kBarFull{641, 10, 866, 21};
constexpr Rect kScoreLabel{756, 39, 797, 53};
constexpr Rect kLowerFrame{0, 188, 301, 256};
constexpr Rect kSpiritBroken{640, 227, 844, 236};
constexpr Rect kGaugeFrame{866, 0, 914, 19};
constexpr Rect kStockSlot{948, 3, 964, 18};
constexpr Rect kStockIcon{916, 3, 932, 18};

// Right end of a source row `width` texels long that ends at `right`.
constexpr Rect RowEndingAt(int right, int top, int bottom, int width) { return Rect{right - width, top, right, bottom}; }

// Spirit shows in four colours by how much is left; the last blinks.
int SpiritRow(const Fighter& f) {
  if (f.spirit > 750) return 0;
  if (f.spirit > 500) return 9;
  if (f.spirit > 250) return 18;
  return (f.roundFrames / 10) % 2 == 0 ? 27 : 18;
}

}  // namespace

const PatternFrame* FighterHudFrame(const Fighter& fighter, int action, int frame) {
  const PatternAction* pattern = FindAction(fighter.actions, action);
  return pattern ? pattern->Frame(frame) : nullptr;
}

void BattleScene::DrawHud() {
  if (!pictures) return;
  ImageSet& sheet = *pictures;
  const Fighter& p1 = *fighters[0];
  const Fighter& p2 = *fighters[1];
  const bool story = g_gameMode == MODE_STORY;
  const float up = hudSlide;
  const Colour upper = HudColour(g_upperHudAlpha);
  auto upperPiece = [&](const Rect& source, float left, float top, float right, float bottom, Colour colour) {
    DrawHudPiece(sheet, kHudSheet, source, left, top + up, right, bottom + up, colour);
  };

  // Portraits and names are pictures of the fighters' own image sets.
  auto fighterPicture = [&](const Fighter& f, const PatternFrame* frame, const Rect& source, float left, float top,
                            float right, float bottom) {
    if (frame && f.imageSet)
      f.imageSet->DrawQuad(frame->image, Quad::FromCoords(left, top + up, right, bottom + up), source, upper);
  };
  fighterPicture(p1, FighterHudFrame(p1, 41, 0), Rect{0, 0, 128, 128}, 0, 0, 128, 128);
  fighterPicture(p2, FighterHudFrame(p2, 41, 0), Rect{0, 0, 128, 128}, 640, 0, 512, 128);
  upperPiece(Rect{0, 0, 640, 123}, 0, 0, 640, 123, upper);

  // Life bars, grown from the middle outward: player 1's ends at x 256,
  // player 2's at 384. The grey bar behind is full while two rounds are left;
  // in the last round the health itself fades by the round icon's counter.
  auto lifeBar = [&](const Fighter& f, float end, float direction, uint8_t lastRoundGrey) {
    const int h = f.health * 225 / 10000;
    const int r = f.recoverableHealth * 225 / 10000;
    auto span = [&](int width) { return end - direction * static_cast<float>(width); };
    if (f.roundsLeft == 2) {
      upperPiece(kBarFull, span(225), 27, end, 38, HudColour(g_upperHudAlpha, 0x80));
      upperPiece(RowEndingAt(866, 21, 32, r), span(r), 27, end, 38, upper);
      upperPiece(RowEndingAt(865, 236, 247, h), span(h), 27, end, 38, upper);
    } else {
      upperPiece(RowEndingAt(866, 21, 32, r), span(r), 27, end, 38, upper);
      upperPiece(RowEndingAt(866, 10, 21, h), span(h), 27, end, 38, HudColour(g_upperHudAlpha, lastRoundGrey));
    }
  };
  lifeBar(p1, 256, 1, roundIconFade[0]);
  if (!story) {
    lifeBar(p2, 384, -1, roundIconFade[1]);
  } else if (p2.roundsLeft >= 0 && p2.roundsLeft < Fighter::kStoryCardEntries) {
    // The story opponent's bar measures the running card's life.
    const int entry = p2.roundsLeft;
    const int max = p2.cardLife[entry];
    if (max > 0) {
      const int kind = p2.cardKind[entry];
      if (kind == 1 || kind == 2) {
        const int reach = kind == 1 ? 56 : 225;
        upperPiece(RowEndingAt(866, 10, 21, p2.health * 225 / max), 384.0f + p2.health * reach / max, 27, 384, 38,
                   upper);
      } else {
        if (phase == BATTLE_PHASE_STORY_REFILL || phase == BATTLE_PHASE_STORY_ROUND_LOST) {
          upperPiece(RowEndingAt(866, 10, 21, p2.recoverableHealth * 225 / max),
                     384.0f + p2.recoverableHealth * 56 / max, 27, 384, 38, upper);
        } else {
          upperPiece(kBarFull, 440, 27, 384, 38, upper);
        }
        upperPiece(RowEndingAt(865, 236, 247, p2.health * 225 / max), 440.0f + p2.health * 169 / max, 27, 440, 38,
                   upper);
      }
    }
  }

  // Name plates: player 2's takes its place from the anchor of frame 1.
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = *fighters[side];
    const PatternFrame* name = FighterHudFrame(f, 40, 0);
    const PatternFrame* place = FighterHudFrame(f, 40, side);
    if (!name || !place) continue;
    const auto ax = static_cast<float>(place->x);
    fighterPicture(f, name, Rect{0, 0, 128, 16}, -ax, 72, 128 - ax, 88);
  }

  upperPiece(kScoreLabel, 115, 5, 156, 19, upper);
  DrawHudNumberEx(280, up + 5, upper, p1.score, HUD_FONT_SCORE, 10);
  if (story) {
    upperPiece(Rect{803, 39, 858, 53}, 376, 5, 431, 19, upper);
    DrawHudNumberEx(555, up + 5, upper, g_highScore, HUD_FONT_SCORE, 10);
    upperPiece(Rect{866, 41, 923, 54}, 1, 5, 58, 18, upper);
    DrawHudNumber(70, up + 5, upper, g_storyLives, HUD_FONT_LIVES);
  } else {
    upperPiece(kScoreLabel, 370, 5, 411, 19, upper);
    DrawHudNumberEx(535, up + 5, upper, p2.score, HUD_FONT_SCORE, 10);
  }

  const float down = -hudSlide;
  const Colour lower = HudColour(g_lowerHudAlpha);
  auto lowerPiece = [&](int index, const Rect& source, float left, float top, float right, float bottom) {
    DrawHudPiece(sheet, index, source, left, top + down, right, bottom + down, lower);
  };

  // Skill gauges: one cell of a 3 by 3 grid per hundred, filled from the
  // bottom by the part of the next hundred; a full gauge shows the last cell.
  for (int side = 0; side < 2; ++side) {
    const float gauge = fighters[side]->skillGauge > 0.0f ? fighters[side]->skillGauge : 0.0f;
    int n = static_cast<int>(gauge / 100.0f);
    int fill = (static_cast<int>(gauge * 10.0f) % 1000 * 58 + 58) / 1000;
    if (n >= 9) {
      n = 8;
      fill = 58;
    }
    const int bottom = 136 + 58 * (n / 3);
    const Rect cell{64 * (n % 3), bottom - fill, 64 * (n % 3) + 64, bottom};
    if (side == 0) {
      lowerPiece(kGaugeSheet, cell, 1, 474.0f - fill, 65, 474);
    } else {
      lowerPiece(kGaugeSheet, cell, 639, 474.0f - fill, 575, 474);
    }
  }

  lowerPiece(kHudSheet, kLowerFrame, 0, 412, 301, 480);
  lowerPiece(kHudSheet, kLowerFrame, 640, 412, 339, 480);

  // Spirit gauges; while a spirit break runs its own bar refills over it.
  const int k1 = SpiritRow(p1);
  lowerPiece(kHudSheet, Rect{640, 200 + k1, 844, 209 + k1}, 273.0f - p1.spirit * 198 / 1000, 462, 279, 471);
  if (p1.spiritBreakTime >= 1)
    lowerPiece(kHudSheet, kSpiritBroken, 75.0f + p1.spiritBreakTime * 204 / 1000, 462, 279, 471);
  const int k2 = SpiritRow(p2);
  lowerPiece(kHudSheet, Rect{640, 200 + k2, 844, 209 + k2}, 361.0f + p2.spirit * 204 / 1000, 462, 361, 471);
  if (p2.spiritBreakTime >= 1)
    lowerPiece(kHudSheet, kSpiritBroken, 565.0f - p2.spiritBreakTime * 204 / 1000, 462, 361, 471);

  // Stock and rounds; the story opponent has neither.
  lowerPiece(kHudSheet, kGaugeFrame, 65, 437, 113, 456);
  lowerPiece(kHudSheet, kStockSlot, 115, 440, 131, 455);
  lowerPiece(kHudSheet, kStockSlot, 131, 440, 147, 455);
  if (!story) {
    lowerPiece(kHudSheet, kGaugeFrame, 496, 437, 544, 456);
    lowerPiece(kHudSheet, kStockSlot, 546, 440, 562, 455);
    lowerPiece(kHudSheet, kStockSlot, 530, 440, 546, 455);
  }
  for (int i = 0; i < p1.stock; ++i) {
    const float x = 115.0f + 16.0f * static_cast<float>(i);
    lowerPiece(kHudSheet, kStockIcon, x, 440, x + 16, 455);
  }
  if (!story) {
    for (int i = 0; i < p2.stock; ++i) {
      const float x = 546.0f - 16.0f * static_cast<float>(i);
      lowerPiece(kHudSheet, kStockIcon, x, 440, x + 16, 455);
    }
  }
  auto roundIcon = [&](const Fighter& f, float left) {
    const int sourceLeft = 832 + 64 * (2 - f.roundsLeft);
    lowerPiece(kHudSheet, Rect{sourceLeft, 64, sourceLeft + 64, 96}, left, 433, left + 64, 465);
  };
  roundIcon(p1, 223);
  if (!story) roundIcon(p2, 380);

  DrawHudNumber(33, 439 - hudSlide, lower, static_cast<int32_t>(p1.skillGauge / 100.0f), HUD_FONT_GAUGE);
  if (!story) DrawHudNumber(637, 439 - hudSlide, lower, static_cast<int32_t>(p2.skillGauge / 100.0f), HUD_FONT_GAUGE);

  comboDisplays[0]->Draw();
  comboDisplays[1]->Draw();
}
