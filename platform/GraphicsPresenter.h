#pragma once
#include <cstdint>
#include <memory>

#include "platform/Graphics.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Shows finished frames in an SDL window: the frame (or the given part of
// it) scaled to the window with its aspect kept, black around it. Never
// waits for the display's retrace.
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

  // Where a frame of width by height lands in an output of outWidth by
  // outHeight: as large as fits with its aspect kept, centred.
  static PresentRect Letterbox(int width, int height, int outWidth, int outHeight);

  // The size of the window's drawing area and one pixel of what was last
  // presented there, for checks on a real display.
  bool OutputSize(int* width, int* height) const;
  bool ReadPixel(int x, int y, uint32_t* argb) const;

 private:
  Presenter(SDL_Window* window, SDL_Renderer* renderer, uint32_t windowId)
      : window_(window), renderer_(renderer), windowId_(windowId) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  uint32_t windowId_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

// The presenter showing frames in a window, or null.
const Presenter* PresenterOf(WindowObject* window);

}  // namespace platform
