#include "platform/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "platform/sdl/Xlib.h"

namespace platform {
namespace {

// A window manager that died leaves its check window named but gone: asking
// about it is an error the check expects, not one to end the game over.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The property's items (32-bit values each, as longs), or none.
template <typename Each>
void ReadProperty(const XlibFunctions& xlib, Display* display, ::Window window, Atom property,
                  Atom type, Each each) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (xlib.GetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                             &format, &count, &after, &data) != Success)
    return;
  if (data && actualType == type && format == 32) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) each(items[i]);
  }
  if (data) xlib.Free(data);
}

::Window CheckWindow(const XlibFunctions& xlib, Display* display, ::Window window, Atom check) {
  ::Window found = 0;
  ReadProperty(xlib, display, window, check, XA_WINDOW, [&](unsigned long item) { found = item; });
  return found;
}

}  // namespace

bool WindowManagerTakesFullScreen(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return true;  // compositors always do
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  const XlibFunctions* xlib = LoadXlib();
  if (!xlib) return false;

  // A running window manager names a window of its own on the root window
  // and on that window itself (the window-manager hints' check), and lists
  // the full-screen state among the hints it supports.
  Display* display = info.info.x11.display;
  const ::Window root = xlib->RootOf(display);
  const Atom check = xlib->InternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = xlib->InternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullScreen = xlib->InternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  xlib->Sync(display, False);
  XErrorHandler previous = xlib->SetErrorHandler(IgnoreError);
  bool offered = false;
  const ::Window manager = CheckWindow(*xlib, display, root, check);
  if (manager != 0 && CheckWindow(*xlib, display, manager, check) == manager)
    ReadProperty(*xlib, display, root, supported, XA_ATOM,
                 [&](unsigned long item) { offered = offered || item == fullScreen; });
  xlib->Sync(display, False);
  xlib->SetErrorHandler(previous);
  return offered;
}

}  // namespace platform
