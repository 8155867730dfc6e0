#include "platform/GraphicsProcessor.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

namespace platform {
namespace {

// Whether one of SDL's render drivers could draw with a graphics processor.
bool AcceleratedDriverOffered() {
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
        SDL_strcasecmp(info.name, "software") != 0) {
      return true;
    }
  }
  return false;
}

// An X server with a graphics processor behind it offers direct rendering
// (DRI3 or DRI2; NVIDIA's own driver its GLX instead). Xlib is asked through
// SDL, which has it loaded already.
bool X11WithoutDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return false;
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return false;
  // One round trip for the whole list: the server may be busy.
  using ListExtensions = char** (*)(Display*, int*);
  using FreeExtensionList = int (*)(char**);
  const auto list = reinterpret_cast<ListExtensions>(SDL_LoadFunction(xlib, "XListExtensions"));
  const auto release = reinterpret_cast<FreeExtensionList>(SDL_LoadFunction(xlib, "XFreeExtensionList"));
  bool direct = true;  // unknown: as if it had
  int count = 0;
  char** names = list && release ? list(wm.info.x11.display, &count) : nullptr;
  if (names) {
    direct = false;
    for (int i = 0; i < count; ++i) {
      for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        if (names[i] && SDL_strcmp(names[i], extension) == 0) direct = true;
      }
    }
    release(names);
  }
  SDL_UnloadObject(xlib);
  return !direct;
#else
  (void)window;
  return false;
#endif
}

}  // namespace

bool LacksGraphicsProcessor(SDL_Window* window) {
  return !AcceleratedDriverOffered() || X11WithoutDirectRendering(window);
}

}  // namespace platform
