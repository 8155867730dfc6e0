#pragma once
#include "engine/graphics/DGraphics.h"

// A still of the last battle frame for the result screen: the 640 by 480
// screen copied into a texture of its own through the render texture.
class ScreenSnapshot {
 public:
  // A 1024 by 512 32-bit texture whose 640 by 480 picture starts opaque black.
  ScreenSnapshot();
  ~ScreenSnapshot();
  ScreenSnapshot(const ScreenSnapshot&) = delete;
  ScreenSnapshot& operator=(const ScreenSnapshot&) = delete;

  void Release();
  // The following frames are drawn into the render texture and shown as
  // they are; nothing may be drawn from the snapshot meanwhile.
  void BeginCapture();
  void EndCapture();
  // Copies the last frame drawn into the render texture, made opaque.
  void Capture();
  void Draw(const Quad& quad, const Rect& source, Colour colour);

  Texture* texture = nullptr;
  bool valid = false;
};

// Draws the render texture's 640 by 480 picture onto the back buffer as it is.
void PassThroughOverlay(Texture** renderTexture);

// The one snapshot of the game, made and freed with the system data.
extern ScreenSnapshot* g_screenSnapshot;
