#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/Scaler.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Shows finished frames in an SDL window: the frame (or the given part of
// it) scaled to the window with its aspect kept, black around it. Never
// waits for the display's retrace. With a graphics processor SDL's renderer
// scales the frame; where there is surely none (LacksGraphicsProcessor), or
// the renderer SDL finds draws in software (its own, or a software
// implementation of OpenGL), our scaler writes the frame into the window's
// surface instead, which costs a fraction of what drawing it as a texture in
// software does.
class Presenter {
 public:
  // Null when the window cannot take a renderer.
  static std::unique_ptr<Presenter> Create(SDL_Window* window);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  SDL_Window* Window() const { return window_; }
  bool Show(const uint32_t* pixels, int width, int height, const PresentRect* source,
            const PresentRect* destination);
  // True when frames go through our scaler into the window's surface.
  bool ScalesInSoftware() const { return !renderer_; }

  // Where a frame of width by height lands in an output of outWidth by
  // outHeight: as large as fits with its aspect kept, centred.
  static PresentRect Letterbox(int width, int height, int outWidth, int outHeight);
  // The whole output as a window without a graphics processor shows it: the
  // frame (or the source part of it, in the destination part of its place)
  // scaled into its place, black around it. Rows of `out` are outPitch
  // pixels apart.
  static void Compose(const uint32_t* pixels, int width, int height, const PresentRect* source,
                      const PresentRect* destination, uint32_t* out, int outWidth, int outHeight, int outPitch,
                      bool linear, raster::FrameScaler* scaler);

  // The size of the window's drawing area and one pixel of what was last
  // presented there, for checks on a real display.
  bool OutputSize(int* width, int* height) const;
  bool ReadPixel(int x, int y, uint32_t* argb) const;

 private:
  Presenter(SDL_Window* window, SDL_Renderer* renderer, uint32_t windowId)
      : window_(window), renderer_(renderer), windowId_(windowId) {}
  // The frame's place in an output of this size: the letterbox, or the given
  // destination within it; and the part of the frame shown.
  static void Placement(int width, int height, int outWidth, int outHeight, const PresentRect* source,
                        const PresentRect* destination, PresentRect* from, PresentRect* to);
  bool ShowInSurface(const uint32_t* pixels, int width, int height, const PresentRect* source,
                     const PresentRect* destination);

  SDL_Window* window_;
  SDL_Renderer* renderer_;  // null: the window's surface and our scaler
  uint32_t windowId_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool linear_ = true;
  raster::FrameScaler scaler_;
  std::vector<uint32_t> scratch_;  // the picture, for surfaces of other formats
};

// The presenter showing frames in a window, or null.
const Presenter* PresenterOf(WindowObject* window);

}  // namespace platform
