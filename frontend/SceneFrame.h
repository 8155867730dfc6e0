#pragma once
#include <cstdint>

#include "engine/graphics/DGraphics.h"
#include "engine/Rect.h"

class ImageSet;

// What the frames of the front-end scenes share: the input step and the
// colours and picture draws they are made of.

// The input step of every scene but the loading scene: the keyboard and the
// pads are polled, controllers 1 to `controllerCount` updated, and Alt+Enter
// switches the screen mode once per press.
void RunSceneInputStep(int controllerCount);
// True while the Escape key is held, whatever the assignments.
bool IsEscapeHeld();

// Scenes that end a run bring back the menu music: it starts once the
// playing music has faded out by `fadeStep`.
void BringBackMenuMusic(int fadeStep);

// An ARGB colour of one grey level.
constexpr Colour GreyColour(uint8_t alpha, uint8_t grey) {
  return Colour{alpha} << 24 | Colour{grey} << 16 | Colour{grey} << 8 | grey;
}
constexpr Colour WhiteColour(uint8_t alpha) { return GreyColour(alpha, 255); }
constexpr Colour BlackColour(uint8_t alpha) { return GreyColour(alpha, 0); }
inline constexpr Colour kWhite = WhiteColour(255);
inline constexpr Colour kBlack = BlackColour(255);

// The source rectangle of picture `index` stretched over the screen
// rectangle (x0, y0)-(x1, y1).
void DrawInto(ImageSet& set, int index, const Rect& source, float x0, float y0, float x1, float y1,
              Colour colour);
// Picture `index` of the set over the whole 640 by 480 screen.
void DrawWholeScreen(ImageSet& set, int index, Colour colour);
// A frame of nothing but picture 0 of the set, plainly blended.
// Begins a frame of the menus' drawing states with picture 0 of the set over
// the whole screen; false when no frame can be drawn.
bool BeginPictureFrame(ImageSet& set);
void RenderWholeScreenPicture(ImageSet& set);
