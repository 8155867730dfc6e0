#pragma once
#include <SDL_syswm.h>

// The few Xlib calls of our own, from the library SDL itself uses, loaded by
// name: the game links no X library and runs where SDL runs without X.
namespace platform {

struct XlibFunctions {
  Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
  int (*GetWindowProperty)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                           unsigned long*, unsigned long*, unsigned char**) = nullptr;
  int (*Free)(void*) = nullptr;
  int (*Sync)(Display*, Bool) = nullptr;
  XErrorHandler (*SetErrorHandler)(XErrorHandler) = nullptr;
  XIOErrorHandler (*SetIOErrorHandler)(XIOErrorHandler) = nullptr;
  ::Window (*RootOf)(Display*) = nullptr;
};

// Null when the library or one of the calls is not there. Main thread.
const XlibFunctions* LoadXlib();

}  // namespace platform
