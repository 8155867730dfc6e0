#pragma once
#include <cstdint>
#include <span>
#include <variant>

#include "engine/Rect.h"
#include "engine/data/ImageSet.h"
#include "engine/graphics/DGraphics.h"
#include "engine/graphics/ScreenVertex.h"

// A stage background's passes are lists of steps: the render states it sets
// and the pictures, glows, bands, strips and lights it draws, each with the
// values of its own stage. One list per pass and class; classes that draw
// alike share a list.
//
// Positions follow the camera through two integers computed at the start of
// every pass: cx = g_cameraX + 160 and cy = g_cameraY, both truncated. A
// position k·c + a moves with the camera by the factor k (1 is fixed to the
// stage, less lags behind like distant scenery). Products and sines are taken
// in double precision and handed to the drawing as 32-bit floats.

// The three counters a class keeps and the camera of the pass being drawn.
struct StageDrawState {
  ImageSet* images = nullptr;
  float cameraX = 0.0f;  // g_cameraX itself, for the ground strip
  int32_t cx = 0;
  int32_t cy = 0;
  int32_t frameCounter = 0;
  int32_t animationCounter = 0;
  int32_t bobCounter = 0;
  ScreenVertex* groundStrip = nullptr;  // room for 258 points, where a class draws one
};

struct SetBlend {
  int mode;
};
struct SetDepth {
  int mode;
};
struct SetFilter {
  int mode;
};

// ImageSet::Draw of a whole picture at (kx·cx + ax, ky·cy + ay), rotation 0.
// A tinted picture takes the slowly cycling tint of the frame counter as its
// colour.
struct Picture {
  int image;
  double kx, ax, ky, ay;
  float pivotX, pivotY, scale;
  bool mirror = false;
  Colour colour = 0xFFFFFFFF;
  bool tinted = false;
};

// ImageSet::DrawInBox of a picture scaled about its pivot (32, 32) at
// (cx + dx, cy + dy), pulsing: scale = base + amplitude·sin(frequency·t + phase).
struct Glow {
  int image;
  int dx, dy;
  Colour colour;
  double base, amplitude, frequency, phase;
};

// A 32 by 41 picture turning about the vertical axis through the middle of
// its bottom edge by 16 degrees per frame (plus `angle`), tilted by -15
// degrees, drawn in perspective toward a fixed point.
struct Spinner {
  int image;
  float angle;
  int dx, dy;  // where the middle of the bottom edge stands: (cx + dx, cy + dy)
};

// A band of texture repeating every 128 texels that slides sideways: two
// pieces, whole columns wide, meeting at 0.75·cx + speed·s; s is the frame
// counter and each column is `columnWidth` pixels wide.
struct Band {
  int image;
  double speed, start, columnWidth;
  int top;
  double y;
  Colour colour;
};

// A textured strip fixed to the stage whose texture flows through it:
// v grows by `flow` per frame.
struct FlowPoint {
  int dx, dy;
  Colour colour;
  float u;
  double v;
};
struct FlowStrip {
  int image;
  double flow;
  std::span<const FlowPoint> points;
};

// An untextured rectangle of draw space (the graphics layer's DrawFilledRect).
struct FilledRect {
  Rect rect;
  Colour colour;
};

// A half-transparent animated sprite bobbing up and down, fixed to the stage:
// `lead` images ahead in the 14-image cycle of the animation counter (0, 3, 7
// or 11), moved by bob offset `bob` (0 to 3).
struct BobSprite {
  int lead;
  int dx;
  int bob;
  int dy;
  float scale;
};

// A looping animation: image animationCounter / 3 + first at (cx + dx, cy + dy).
struct Animation {
  int first;
  int dx, dy;
  float pivotX, pivotY, scale;
};

// A 256 by 256 picture lying nearly flat on the floor, turning about its own
// centre by `turn` degrees per frame, its top-left corner moved to
// (cx + dx, cy + dy).
struct FloorPicture {
  int image;
  double turn;
  float scale;
  int dx, dy;
};

// An additive light over the scene that shows only where the depth buffer
// holds something drawn at depth 0.5 or nearer: a quad of explicit corners,
// scaled about (centreX, 0, 0) by (scaleX, sy, 1.0) with the breathing factor
// sy = 0.1·(k + sin(t·frequency / 0.017453289)), moved to (cx + dx, cy + dy)
// with z 0.25.
struct MaskedLight {
  int image;
  Rect source;
  float corners[4][2];
  float centreX;
  float scaleX;
  double k, frequency;
  int dx, dy;
};

// A perspective ground of 65 rows: each row follows the camera by i / 128
// and widens by 1.25 pixels a row on each side.
struct GroundStrip {
  int image;
};

// An animated overlay on the ground: image (t / 2) mod `frames` + first.
struct GroundOverlay {
  int first;
  int frames;
  Colour colour;
};

using StageStep = std::variant<SetBlend, SetDepth, SetFilter, Picture, Glow, Spinner, Band, FlowStrip,
                               FilledRect, BobSprite, Animation, FloorPicture, MaskedLight,
                               GroundStrip, GroundOverlay>;

// The standard layers most full backgrounds are built from.
inline constexpr Picture kFarLayer{2, 0.6, 320, 0.6, 200, 768, 384, 3.0f};
inline constexpr Picture kMiddleLayer{1, 0.75, 320, 1, 280, 700, 350, 1.0f};
inline constexpr Picture kNearLayer{0, 1, 320, 1, 240, 700, 620, 1.0f};

// Draws the steps in order.
void RunStageSteps(std::span<const StageStep> steps, StageDrawState& state);

// The tint of a frame counter: red, green and blue cycling with periods of
// about 366, 548 and 219 frames, opaque.
Colour StageTint(int32_t frameCounter);
