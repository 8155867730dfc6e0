/*
 * Keeps one side's combo counter. RegisterHit stores the newest totals, and Draw shows them while
 * stepping the panel's slide and fade each time it draws.
 */
#include "battle/scene/ComboDisplay.h"

#include "battle/scene/HudFont.h"
#include "battle/scene/HudPieces.h"
#include "engine/Trig.h"

ComboDisplay::ComboDisplay(Texture* texture_, int8_t side_) : texture(texture_), side(side_) {}

void ComboDisplay::RegisterHit(int16_t newHits, int16_t newDamage, int16_t newScale) {
  // A lower or equal count is dropped unless it is 1, which starts a new combo.
  if (newHits <= hits && newHits != 1) return;
  alpha = 255;
  hits = newHits;
  damage = newDamage;
  scale = newScale;
  showTime = 60;
  if (newHits == 2) {
    slideTimer = 90;
    slide = -200.0f;
  }
}

void ComboDisplay::Draw() {
  if (alpha == 0 || hits <= 1) return;
  const Colour colour = HudColour(alpha);
  // Side +1 moves from x -190 to 10; side -1 moves from 694 to 494.
  const float x0 = side > 0 ? slide + 10.0f : 494.0f - slide;
  DrawQuad(Quad::FromCoords(x0, 132.0f, x0 + 136.0f, 202.0f), Rect{640, 54, 776, 124}, colour, texture);
  DrawHudNumber(x0 + 65.0f, 116.0f, colour, hits < 99 ? hits : 99, HUD_FONT_COMBO);
  DrawHudNumber(x0 + 60.0f, 169.0f, colour, damage, HUD_FONT_COMBO_SMALL);
  DrawHudNumber(x0 + 67.0f, 187.0f, colour, scale, HUD_FONT_COMBO_SMALL);

  // The panel slides in from its edge, stays a second and fades.
  if (slideTimer > 0) {
    // 90, 80 … 0: nine draws, ending with slide at 0.
    slideTimer = static_cast<int16_t>(slideTimer - 10);
    slide = -SinDegrees(static_cast<float>(slideTimer)) * 200.0f;
  } else {
    showTime = static_cast<int16_t>(showTime - 1);
    // Fades 25 per draw, snapping to 0 from 30 or less: 255 reaches 0 in ten draws.
    if (showTime < 0) alpha = alpha <= 30 ? 0 : static_cast<uint8_t>(alpha - 25);
  }
}
