#pragma once
#include "engine/data/ImageSet.h"

// A piece of one of the battle's pictures drawn into a screen rectangle, both
// as (left, top)-(right, bottom).
inline void DrawPicturePiece(ImageSet& pictures, int image, const Rect& source, const Rect& destination,
                             Colour colour) {
  pictures.DrawQuad(image, Quad::FromRect(destination), source, colour);
}

class Fighter;
// The fighter's last portrait, 256 pixels square, its top left at (x, y); the
// pause and practice menus show it.
void DrawMenuPortrait(const Fighter& fighter, int x, int y);
