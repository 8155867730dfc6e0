#include "platform/GraphicsPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <vector>

#include "platform/GraphicsProcessor.h"
#include "platform/Window.h"

namespace platform {
namespace {

std::map<SDL_Window*, const Presenter*> g_presenters;

// True when the renderer draws without a graphics processor: SDL's own
// software renderer, or OpenGL as a software implementation provides it.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(name, software)) return true;
  }
  return false;
}

// The scale filter the renderer's hint names (the environment wins over the
// hint we set): nearest for "0" or "nearest", else linear.
bool LinearFilter() {
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  return !(quality && (std::strcmp(quality, "0") == 0 || SDL_strcasecmp(quality, "nearest") == 0));
}

// Whether the surface's pixels are 32-bit with our channels where ours are.
bool TakesOurPixels(const SDL_Surface* surface) {
  const uint32_t format = surface->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

const Presenter* PresenterOf(WindowObject* window) {
  auto found = g_presenters.find(static_cast<SDL_Window*>(NativeWindow(window)));
  return found == g_presenters.end() ? nullptr : found->second;
}

bool Presenter::OutputSize(int* width, int* height) const {
  if (SDL_GetWindowFromID(windowId_) != window_) return false;
  if (renderer_) return SDL_GetRendererOutputSize(renderer_, width, height) == 0;
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  *width = surface->w;
  *height = surface->h;
  return true;
}

bool Presenter::ReadPixel(int x, int y, uint32_t* argb) const {
  if (SDL_GetWindowFromID(windowId_) != window_) return false;
  SDL_Rect at{x, y, 1, 1};
  if (renderer_) return SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, argb, 4) == 0;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return false;
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  return SDL_ConvertPixels(1, 1, surface->format->format, row + x * surface->format->BytesPerPixel,
                           surface->pitch, SDL_PIXELFORMAT_ARGB8888, argb, 4) == 0;
}

std::unique_ptr<Presenter> Presenter::Create(SDL_Window* window) {
  if (!window) return nullptr;
  // The frame timer alone paces the game: presenting must not wait.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Where there is surely no graphics processor no renderer is tried: one
  // that turns out to draw in software has cost a second or so and tens of
  // megabytes of OpenGL by the time it is thrown away.
  SDL_Renderer* renderer = nullptr;
  if (!LacksGraphicsProcessor(window)) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    if (DrawsInSoftware(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) {
    // A window takes a renderer or a surface, not both. The surface comes
    // straight from the display server, not through a renderer of SDL's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
      renderer = SDL_CreateRenderer(window, -1, 0);
      if (!renderer) return nullptr;
    }
  }
  std::unique_ptr<Presenter> presenter(new Presenter(window, renderer, SDL_GetWindowID(window)));
  presenter->linear_ = LinearFilter();
  g_presenters[window] = presenter.get();
  return presenter;
}

Presenter::~Presenter() {
  g_presenters.erase(window_);
  // A renderer outliving its window must not be touched: the window's
  // destruction took its state along.
  if (SDL_GetWindowFromID(windowId_) != window_) return;
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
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

void Presenter::Placement(int width, int height, int outWidth, int outHeight, const PresentRect* source,
                          const PresentRect* destination, PresentRect* from, PresentRect* to) {
  // The frame's place in the output; a destination rectangle is given in
  // frame pixels and scales with it.
  const PresentRect box = Letterbox(width, height, outWidth, outHeight);
  *to = box;
  if (destination) {
    const double scale = static_cast<double>(box.right - box.left) / width;
    to->left = box.left + static_cast<int>(destination->left * scale);
    to->top = box.top + static_cast<int>(destination->top * scale);
    to->right = to->left + static_cast<int>((destination->right - destination->left) * scale);
    to->bottom = to->top + static_cast<int>((destination->bottom - destination->top) * scale);
  }
  *from = {0, 0, width, height};
  if (source) {
    from->left = std::clamp(source->left, 0, width);
    from->top = std::clamp(source->top, 0, height);
    from->right = std::clamp(source->right, from->left, width);
    from->bottom = std::clamp(source->bottom, from->top, height);
  }
}

bool Presenter::Show(const uint32_t* pixels, int width, int height, const PresentRect* source,
                     const PresentRect* destination) {
  if (SDL_GetWindowFromID(windowId_) != window_) return false;
  if (!renderer_) return ShowInSurface(pixels, width, height, source, destination);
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
  PresentRect from, to;
  Placement(width, height, outWidth, outHeight, source, destination, &from, &to);
  const SDL_Rect fromRect{from.left, from.top, from.right - from.left, from.bottom - from.top};
  const SDL_Rect toRect{to.left, to.top, to.right - to.left, to.bottom - to.top};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &fromRect, &toRect);
  SDL_RenderPresent(renderer_);
  return true;
}

void Presenter::Compose(const uint32_t* pixels, int width, int height, const PresentRect* source,
                        const PresentRect* destination, uint32_t* out, int outWidth, int outHeight, int outPitch,
                        bool linear, raster::FrameScaler* scaler) {
  if (outWidth <= 0 || outHeight <= 0) return;
  PresentRect from, to;
  Placement(width, height, outWidth, outHeight, source, destination, &from, &to);
  const int toWidth = to.right - to.left, toHeight = to.bottom - to.top;
  const bool inside = to.left >= 0 && to.top >= 0 && to.right <= outWidth && to.bottom <= outHeight &&
                      toWidth > 0 && toHeight > 0 && from.right > from.left && from.bottom > from.top;
  // Black around the frame (everywhere when it does not fit the output).
  const int top = inside ? to.top : outHeight, bottom = inside ? to.bottom : outHeight;
  for (int y = 0; y < outHeight; ++y) {
    uint32_t* row = out + static_cast<ptrdiff_t>(y) * outPitch;
    if (y < top || y >= bottom) {
      std::fill(row, row + outWidth, 0xFF000000u);
    } else {
      std::fill(row, row + to.left, 0xFF000000u);
      std::fill(row + to.right, row + outWidth, 0xFF000000u);
    }
  }
  if (!inside) return;
  // At its own size the frame is itself under either filter: rows copied.
  if (toWidth == from.right - from.left && toHeight == from.bottom - from.top) {
    for (int y = 0; y < toHeight; ++y) {
      std::memcpy(out + static_cast<ptrdiff_t>(to.top + y) * outPitch + to.left,
                  pixels + static_cast<ptrdiff_t>(from.top + y) * width + from.left, static_cast<size_t>(toWidth) * 4);
    }
    return;
  }
  scaler->Scale(pixels + static_cast<ptrdiff_t>(from.top) * width + from.left, from.right - from.left,
                from.bottom - from.top, width, out + static_cast<ptrdiff_t>(to.top) * outPitch + to.left, outPitch,
                toWidth, toHeight, linear);
}

bool Presenter::ShowInSurface(const uint32_t* pixels, int width, int height, const PresentRect* source,
                              const PresentRect* destination) {
  // Asked every frame: a resized window has a new surface.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->w <= 0 || surface->h <= 0) return false;
  // Our pixels go straight into a surface that takes them; any other gets
  // the whole picture converted from a copy.
  const bool direct = TakesOurPixels(surface);
  if (!direct) scratch_.resize(static_cast<size_t>(surface->w) * surface->h);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  uint32_t* out = direct ? static_cast<uint32_t*>(surface->pixels) : scratch_.data();
  Compose(pixels, width, height, source, destination, out, surface->w, surface->h,
          direct ? surface->pitch / 4 : surface->w, linear_, &scaler_);
  if (!direct) {
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, scratch_.data(), surface->w * 4,
                      surface->format->format, surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return SDL_UpdateWindowSurface(window_) == 0;
}

}  // namespace platform
