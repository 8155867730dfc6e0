#include "battle/scene/ComboDisplay.h"

ComboDisplay::ComboDisplay(Texture* texture_, int8_t side_) : texture(texture_), side(side_) {}

void ComboDisplay::RegisterHit(int16_t newHits, int16_t newDamage, int16_t newScale) {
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
