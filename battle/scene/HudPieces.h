#pragma once
#include <cstdint>

#include "battle/objects/PatternData.h"
#include "engine/data/ImageSet.h"

class Fighter;

// The colour of a HUD piece: `alpha` over the grey level `grey` (255 white).
constexpr Colour HudColour(uint32_t alpha, uint32_t grey = 255) {
  return (alpha & 0xFF) << 24 | (grey & 0xFF) << 16 | (grey & 0xFF) << 8 | (grey & 0xFF);
}

// `source` of picture `index` stretched onto (left, top)-(right, bottom); a
// left beyond the right shows the piece mirrored.
inline void DrawHudPiece(ImageSet& pictures, int index, const Rect& source, float left, float top, float right,
                         float bottom, Colour colour) {
  pictures.DrawQuad(index, Quad::FromCoords(left, top, right, bottom), source, colour);
}

// Frame `frame` of the fighter's pattern action `action`, which holds a HUD
// picture of its main image set (name, portrait, card name) and its place in
// the anchor; null when the fighter's data lacks it, and the HUD then leaves
// the piece out.
const PatternFrame* FighterHudFrame(const Fighter& fighter, int action, int frame);
