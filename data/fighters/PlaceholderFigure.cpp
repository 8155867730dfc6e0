/*
 * Draws a fighter's placeholder figure onto a canvas in palette indices, and builds the palette
 * that gives those indices colours. DrawFigure paints back to front: the far leg and arm, then the
 * trunk and head, then the near leg and arm, so the near limbs cover the rest. Each shape is first
 * painted one pixel wider in the edge colour, and then again in its own colour.
 */
#include "data/fighters/PlaceholderFigure.h"

namespace {

constexpr int kEdge = 1;  // pixels of dark edge about every shape

struct Placed {
  int x, y;
};

// Keeps the top five bits of each 8-bit channel and sets bit 15 as opaque; 0xFFFF8000 becomes
// 0x8000|0x7C00|0x0200 = 0xFE00.
uint16_t ToA1R5G5B5(uint32_t colour) {
  const uint32_t red = (colour >> 19) & 0x1F;
  const uint32_t green = (colour >> 11) & 0x1F;
  const uint32_t blue = (colour >> 3) & 0x1F;
  return static_cast<uint16_t>(0x8000 | red << 10 | green << 5 | blue);
}

}  // namespace

void DrawFigure(Canvas& canvas, int feetX, int feetY, const FigurePose& pose) {
  // Pose y grows upward but canvas rows grow downward: a joint at y=40 over feet at row 86 lands
  // on row 46.
  auto at = [&](FigurePoint p) { return Placed{feetX + p.x, feetY - p.y}; };
  // A limb of two strokes, edged first so that the joint stays filled.
  auto limb = [&](FigurePoint from, FigurePoint joint, FigurePoint end, int radius, uint8_t colour) {
    const Placed a = at(from), b = at(joint), c = at(end);
    canvas.Stroke(a.x, a.y, b.x, b.y, radius + kEdge, FIGURE_EDGE);
    canvas.Stroke(b.x, b.y, c.x, c.y, radius + kEdge, FIGURE_EDGE);
    canvas.Stroke(a.x, a.y, b.x, b.y, radius, colour);
    canvas.Stroke(b.x, b.y, c.x, c.y, radius, colour);
  };
  // BothHands colours both arms in the strike colour; FrontHand colours only the near arm.
  const bool handStrikes = pose.strike == FigureStrike::FrontHand || pose.strike == FigureStrike::BothHands;
  const uint8_t backArm = pose.strike == FigureStrike::BothHands ? FIGURE_STRIKE : FIGURE_SHADE;
  const uint8_t frontArm = handStrikes ? FIGURE_STRIKE : FIGURE_BODY;
  const uint8_t frontLeg = pose.strike == FigureStrike::FrontFoot ? FIGURE_STRIKE : FIGURE_BODY;

  limb(pose.hip, pose.backKnee, pose.backFoot, 3, FIGURE_SHADE);
  limb(pose.neck, pose.backElbow, pose.backHand, 2, backArm);
  const Placed neck = at(pose.neck), hip = at(pose.hip), head = at(pose.head);
  canvas.Stroke(neck.x, neck.y, hip.x, hip.y, 6 + kEdge, FIGURE_EDGE);
  canvas.Stroke(neck.x, neck.y, hip.x, hip.y, 6, FIGURE_BODY);
  canvas.Disc(head.x, head.y, 7 + kEdge, FIGURE_EDGE);
  canvas.Disc(head.x, head.y, 7, FIGURE_SKIN);
  limb(pose.hip, pose.frontKnee, pose.frontFoot, 3, frontLeg);
  limb(pose.neck, pose.frontElbow, pose.frontHand, 2, frontArm);
}

ImagePalette FigurePalette(uint32_t edge, uint32_t body, uint32_t shade, uint32_t skin, uint32_t strike) {
  ImagePalette palette{};
  palette[FIGURE_EDGE] = ToA1R5G5B5(edge);
  palette[FIGURE_BODY] = ToA1R5G5B5(body);
  palette[FIGURE_SHADE] = ToA1R5G5B5(shade);
  palette[FIGURE_SKIN] = ToA1R5G5B5(skin);
  palette[FIGURE_STRIKE] = ToA1R5G5B5(strike);
  return palette;
}
