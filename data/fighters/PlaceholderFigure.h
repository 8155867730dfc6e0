#pragma once
#include <cstdint>

#include "data/PlaceholderArt.h"
#include "engine/data/ImageSetFile.h"

// A fighter's placeholder figure: a head, a trunk and four limbs drawn as flat
// strokes with a dark edge, in palette colours, so that one set of poses
// takes each of the fighter's palettes. The limb that strikes in a pose is
// drawn in a colour of its own.

// A joint, in pixels from the point between the feet: x toward the facing,
// y upward.
struct FigurePoint {
  int8_t x;
  int8_t y;
};

enum class FigureStrike : uint8_t { None, FrontHand, FrontFoot, BothHands };

struct FigurePose {
  FigurePoint head, neck, hip;
  FigurePoint frontElbow, frontHand, backElbow, backHand;
  FigurePoint frontKnee, frontFoot, backKnee, backFoot;
  FigureStrike strike = FigureStrike::None;
};

// Palette entries of the figure (0 is transparent).
enum : uint8_t {
  FIGURE_EDGE = 1,
  FIGURE_BODY,
  FIGURE_SHADE,   // the far limbs
  FIGURE_SKIN,
  FIGURE_STRIKE,
};

// Draws the pose onto a depth-8 canvas with its feet at (feetX, feetY).
void DrawFigure(Canvas& canvas, int feetX, int feetY, const FigurePose& pose);

// A palette of the figure's colours (0xAARRGGBB, alpha ignored).
ImagePalette FigurePalette(uint32_t edge, uint32_t body, uint32_t shade, uint32_t skin, uint32_t strike);
