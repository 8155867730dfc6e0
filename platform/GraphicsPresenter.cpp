#include "platform/GraphicsPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "platform/Window.h"

namespace platform {
namespace {

std::map<SDL_Window*, const Presenter*> g_presenters;

}  // namespace

const Presenter* PresenterOf(WindowObject* window) {
  auto found = g_presenters.find(static_cast<SDL_Window*>(NativeWindow(window)));
  return found == g_presenters.end() ? nullptr : found->second;
}

bool Presenter::OutputSize(int* width, int* height) const {
  return SDL_GetWindowFromID(windowId_) == window_ &&
         SDL_GetRendererOutputSize(renderer_, width, height) == 0;
}

bool Presenter::ReadPixel(int x, int y, uint32_t* argb) const {
  if (SDL_GetWindowFromID(windowId_) != window_) return false;
  SDL_Rect at{x, y, 1, 1};
  return SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, argb, 4) == 0;
}

std::unique_ptr<Presenter> Presenter::Create(SDL_Window* window) {
  if (!window) return nullptr;
  // The frame timer alone paces the game: presenting must not wait.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return nullptr;
  std::unique_ptr<Presenter> presenter(new Presenter(window, renderer, SDL_GetWindowID(window)));
  g_presenters[window] = presenter.get();
  return presenter;
}

Presenter::~Presenter() {
  g_presenters.erase(window_);
  // A renderer outliving its window must not be touched: the window's
  // destruction took its state along.
  if (SDL_GetWindowFromID(windowId_) != window_) return;
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

PresentRect Presenter::Letterbox(int width, int height, int outWidth, int outHeight) {
  if (width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0) return {0, 0, 0, 0};
  // Compare outWidth / width with outHeight / height without rounding.
  int64_t w, h;
  if (int64_t{outWidth} * height <= int64_t{outHeight} * width) {
    w = outWidth;
    h = int64_t{height} * outWidth / width;
  } else {
    h = outHeight;
    w = int64_t{width} * outHeight / height;
  }
  int32_t left = static_cast<int32_t>((outWidth - w) / 2);
  int32_t top = static_cast<int32_t>((outHeight - h) / 2);
  return {left, top, left + static_cast<int32_t>(w), top + static_cast<int32_t>(h)};
}

bool Presenter::Show(const uint32_t* pixels, int width, int height, const PresentRect* source,
                     const PresentRect* destination) {
  if (SDL_GetWindowFromID(windowId_) != window_) return false;
  if (!texture_ || textureWidth_ != width || textureHeight_ != height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (!texture_) return false;
    textureWidth_ = width;
    textureHeight_ = height;
  }
  SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);

  int outWidth = 0, outHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
  // The frame's place in the output; a destination rectangle is given in
  // frame pixels and scales with it.
  PresentRect box = Letterbox(width, height, outWidth, outHeight);
  SDL_Rect to{box.left, box.top, box.right - box.left, box.bottom - box.top};
  if (destination) {
    double scale = static_cast<double>(box.right - box.left) / width;
    to.x = box.left + static_cast<int>(destination->left * scale);
    to.y = box.top + static_cast<int>(destination->top * scale);
    to.w = static_cast<int>((destination->right - destination->left) * scale);
    to.h = static_cast<int>((destination->bottom - destination->top) * scale);
  }
  SDL_Rect from{0, 0, width, height};
  if (source) {
    int left = std::clamp(source->left, 0, width), top = std::clamp(source->top, 0, height);
    int right = std::clamp(source->right, left, width);
    int bottom = std::clamp(source->bottom, top, height);
    from = {left, top, right - left, bottom - top};
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &from, &to);
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace platform
