#pragma once
#include <cstdint>

#include "engine/graphics/DGraphics.h"

class ImageSet;

// What the frames of the front-end scenes share: the input step, the system
// sounds they play and the colours they draw with.

// The input step of every scene but the loading scene: the keyboard and the
// pads are polled, controllers 1 to `controllerCount` updated, and Alt+Enter
// switches the screen mode once per press.
void RunSceneInputStep(int controllerCount);
// True while the Escape key is held, whatever the assignments.
bool IsEscapeHeld();

// Sounds of the system bank.
enum : int {
  SCENE_SOUND_CURSOR = 39,
  SCENE_SOUND_CANCEL = 40,
  SCENE_SOUND_CONFIRM = 45,
};
// Nothing plays before the system bank exists.
void PlaySceneSound(int number);

// An ARGB colour of one grey level.
constexpr Colour GreyColour(uint8_t alpha, uint8_t grey) {
  return Colour{alpha} << 24 | Colour{grey} << 16 | Colour{grey} << 8 | grey;
}
constexpr Colour WhiteColour(uint8_t alpha) { return GreyColour(alpha, 255); }

// Picture `index` of the set over the whole 640 by 480 screen.
void DrawWholeScreen(ImageSet& set, int index, Colour colour);
// A frame of nothing but picture 0 of the set, plainly blended.
void RenderWholeScreenPicture(ImageSet& set);
