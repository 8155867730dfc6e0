#pragma once
#include <cstdint>

#include "engine/graphics/Quad.h"
#include "engine/Rect.h"
#include "engine/graphics/ScreenVertex.h"

namespace platform {
class Texture;
struct WindowObject;
}  // namespace platform

// The graphics layer: device, frames, presentation, textures, render modes and
// the drawing primitives. Free functions over the layer's state, kept alive by
// reference-counted holders. Failures show a "DGraphics-Error" box.
using Texture = platform::Texture;
using Colour = uint32_t;  // ARGB, alpha in the high byte

enum : int {
  BLEND_ALPHA = 0,
  BLEND_COPY = 1,
  BLEND_ADD_ALPHA = 2,
  BLEND_MUL_INV = 3,
  BLEND_MUL = 4,
  BLEND_ADD = 5,
  BLEND_BRIGHTEN = 6,
  BLEND_INVERT = 7,
};

enum : int {
  DEPTH_OFF = 0,
  DEPTH_ON = 1,
  DEPTH_WRITE_ON = 2,
  DEPTH_WRITE_OFF = 3,
  DEPTH_LESSEQUAL = 4,
  DEPTH_ALWAYS = 5,
  DEPTH_LESS = 6,
  DEPTH_GREATEREQUAL = 7,
  DEPTH_CLEAR = 8,
};

enum : int {
  FILTER_NONE = 0,
  FILTER_POINT = 1,
  FILTER_LINEAR = 2,
  FILTER_FLATCUBIC = 3,
};

enum class TextureFormat { A1R5G5B5, A8R8G8B8, R5G6B5 };

// Draws the render texture onto the back buffer while installed.
using OverlayCallback = void (*)(Texture** renderTexture);

class DGraphics {
 public:
  DGraphics();
  ~DGraphics();
  DGraphics(const DGraphics&) = delete;
  DGraphics& operator=(const DGraphics&) = delete;
};

// Device, frames and presentation.
bool DirectGraphicsInit(platform::WindowObject* window, int width, int height, bool windowed,
                        bool squareTextures, bool fullScreen16Bit);
void SetDefaultRenderStates();
void RestoreDevice();
void ChangeScreenMode();
void ShowGraphicsError(const char* text);
void SetClearColour(uint8_t red, uint8_t green, uint8_t blue);
void SetGrayscale(int8_t on);
bool BeginFrame();
bool BeginFrameOnTarget(int8_t target);
void EndFrame();
void SetOverlayCallback(OverlayCallback callback);
Texture* GetRenderTexture();
void PresentFrame();
void SetPresentSourceRect(const Rect& rect);
void SetPresentDestRect(const Rect& rect);
void SetRenderViewport(int x, int y, int width, int height);
Texture* GetRenderTextureAt(int8_t index);
void PresentFrameTo(platform::WindowObject* window);
bool IsWindowed();

// The frame as drawn, for tests and screenshots: the back buffer's ARGB
// pixels, rows BackBufferWidth() apart; null without a device.
const uint32_t* BackBufferPixels();
int BackBufferWidth();
int BackBufferHeight();

// Textures. Sides are enlarged to 2^n (square when the option is on).
// Rows of a locked texture are exactly its width apart.
struct LockedRect {
  void* bits = nullptr;
  int32_t pitch = 0;  // bytes per row
};
bool CreateTexture(int width, int height, Texture** texture);
bool CreateTextureOfDepth(int width, int height, Texture** texture, uint8_t bitsPerPixel);
bool CreateTextureFromFile(const char* path, Texture** texture);
void CopyTextureRect(Texture* destination, Texture* source, const Rect* rect);
bool LockTexture(Texture* texture, LockedRect* locked);
void UnlockTexture(Texture* texture);
void ReleaseTexture(Texture*& texture);
uint32_t TextureWidth(const Texture* texture);
uint32_t TextureHeight(const Texture* texture);
TextureFormat TextureFormatOf(const Texture* texture);

// Render modes; numbers outside their tables change nothing.
void SetBlendMode(int mode);
void SetDepthMode(int mode);
void SetTextureFilter(int mode);
void SetColourScale(float factor);
void SetScreenTransform(float scale, float offsetX, float offsetY);
void SetAlphaMode(int mode);
void SetStageTexture(int stage, Texture* texture, bool add);

// Primitives. A null texture draws nothing.
void DrawQuad(const Quad& quad, const Rect& source, Colour colour, Texture* texture);
void DrawProjectedQuad(const Quad& quad, const Rect& source, float centreX, float centreY,
                       float focal, Colour colour, Texture* texture);
void DrawStrip(ScreenVertex* points, int count, Texture* texture);
void DrawFilledRect(const Rect& rect, Colour colour);
void DrawLine(const Rect& ends, Colour colour);
void DrawRectOutline(const Rect& rect, Colour colour);
