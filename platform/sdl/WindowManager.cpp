#include "platform/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace platform {
namespace {

// Xlib as SDL itself finds it, loaded by name: the game links no X library of
// its own and runs where SDL runs without X.
struct Xlib {
  void* library = nullptr;
  Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
  int (*GetWindowProperty)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                           unsigned long*, unsigned long*, unsigned char**) = nullptr;
  int (*Free)(void*) = nullptr;
  int (*Sync)(Display*, Bool) = nullptr;
  XErrorHandler (*SetErrorHandler)(XErrorHandler) = nullptr;
  ::Window (*RootOf)(Display*) = nullptr;

  bool Load() {
    if (library) return true;
    void* opened = SDL_LoadObject("libX11.so.6");
    if (!opened) return false;
    InternAtom = reinterpret_cast<decltype(InternAtom)>(SDL_LoadFunction(opened, "XInternAtom"));
    GetWindowProperty =
        reinterpret_cast<decltype(GetWindowProperty)>(SDL_LoadFunction(opened, "XGetWindowProperty"));
    Free = reinterpret_cast<decltype(Free)>(SDL_LoadFunction(opened, "XFree"));
    Sync = reinterpret_cast<decltype(Sync)>(SDL_LoadFunction(opened, "XSync"));
    SetErrorHandler =
        reinterpret_cast<decltype(SetErrorHandler)>(SDL_LoadFunction(opened, "XSetErrorHandler"));
    RootOf = reinterpret_cast<decltype(RootOf)>(SDL_LoadFunction(opened, "XDefaultRootWindow"));
    if (!InternAtom || !GetWindowProperty || !Free || !Sync || !SetErrorHandler || !RootOf) {
      SDL_UnloadObject(opened);
      return false;
    }
    library = opened;
    return true;
  }
};

Xlib g_xlib;

// A window manager that died leaves its check window named but gone: asking
// about it is an error the check expects, not one to end the game over.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The property's items (32-bit values each, as longs), or none.
template <typename Each>
void ReadProperty(Display* display, ::Window window, Atom property, Atom type, Each each) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (g_xlib.GetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                               &format, &count, &after, &data) != Success)
    return;
  if (data && actualType == type && format == 32) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) each(items[i]);
  }
  if (data) g_xlib.Free(data);
}

::Window CheckWindow(Display* display, ::Window window, Atom check) {
  ::Window found = 0;
  ReadProperty(display, window, check, XA_WINDOW, [&](unsigned long item) { found = item; });
  return found;
}

}  // namespace

bool WindowManagerTakesFullScreen(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return true;  // compositors always do
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  if (!g_xlib.Load()) return false;

  // A running window manager names a window of its own on the root window
  // and on that window itself (the window-manager hints' check), and lists
  // the full-screen state among the hints it supports.
  Display* display = info.info.x11.display;
  const ::Window root = g_xlib.RootOf(display);
  const Atom check = g_xlib.InternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = g_xlib.InternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullScreen = g_xlib.InternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  g_xlib.Sync(display, False);
  XErrorHandler previous = g_xlib.SetErrorHandler(IgnoreError);
  bool offered = false;
  const ::Window manager = CheckWindow(display, root, check);
  if (manager != 0 && CheckWindow(display, manager, check) == manager)
    ReadProperty(display, root, supported, XA_ATOM,
                 [&](unsigned long item) { offered = offered || item == fullScreen; });
  g_xlib.Sync(display, False);
  g_xlib.SetErrorHandler(previous);
  return offered;
}

}  // namespace platform
