/*
 * Builds axis-aligned screen quads from two corners or a rectangle, then moves or scales all four
 * corners in place. Every builder goes through FromCoords, so each one lists the corners clockwise
 * from the top-left, with z and w at 0.
 */
#include "engine/graphics/Quad.h"

void Quad::SetRect(float x0, float y0, float x1, float y1) { *this = FromCoords(x0, y0, x1, y1); }

void Quad::AssignRect(const Rect& rect) { *this = FromRect(rect); }

Quad Quad::FromCoords(float x0, float y0, float x1, float y1) {
  Quad quad;
  quad.corners[0].Set(x0, y0, 0.0f, 0.0f);
  quad.corners[1].Set(x1, y0, 0.0f, 0.0f);
  quad.corners[2].Set(x1, y1, 0.0f, 0.0f);
  quad.corners[3].Set(x0, y1, 0.0f, 0.0f);
  return quad;
}

Quad Quad::FromRect(const Rect& rect) {
  return FromCoords(static_cast<float>(rect.left), static_cast<float>(rect.top),
                    static_cast<float>(rect.right), static_cast<float>(rect.bottom));
}

void Quad::Translate(float dx, float dy, float dz) {
  for (Vector4& corner : corners) {
    corner.x += dx;
    corner.y += dy;
    corner.z += dz;
  }
}

void Quad::ScaleAbout(float cx, float cy, float cz, float sx, float sy, float sz) {
  // A factor of exactly 1 leaves its axis as it was, bit for bit.
  for (Vector4& corner : corners) {
    // With cx 320 and sx 0.5, a corner at x 0 moves to 160 and one at 640 moves to 480; w is never
    // touched.
    if (sx != 1.0f) corner.x = cx + (corner.x - cx) * sx;
    if (sy != 1.0f) corner.y = cy + (corner.y - cy) * sy;
    if (sz != 1.0f) corner.z = cz + (corner.z - cz) * sz;
  }
}
