/*
 * Loads libX11 at run time through SDL's object loader and fills one static table of Xlib entry
 * points. Later calls reuse the outcome of the first attempt, whether it succeeded or failed. If
 * any lookup fails, the library is unloaded and every call returns null.
 */
#include "platform/sdl/Xlib.h"

#include <SDL.h>

namespace platform {
namespace {

// Casts the looked-up address to the pointer type of the field it fills; a null result means the
// name was not exported, which stops the chain of lookups.
template <typename Function>
bool Find(void* library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return *function != nullptr;
}

}  // namespace

const XlibFunctions* LoadXlib() {
  static XlibFunctions functions;
  static bool tried = false, found = false;
  if (tried) return found ? &functions : nullptr;
  tried = true;
  // Kept loaded for the rest of the run: its handlers stay installed.
  void* library = SDL_LoadObject("libX11.so.6");
  if (!library) return nullptr;
  found = Find(library, "XInternAtom", &functions.InternAtom) &&
          Find(library, "XGetWindowProperty", &functions.GetWindowProperty) &&
          Find(library, "XFree", &functions.Free) && Find(library, "XSync", &functions.Sync) &&
          Find(library, "XSetErrorHandler", &functions.SetErrorHandler) &&
          Find(library, "XSetIOErrorHandler", &functions.SetIOErrorHandler) &&
          Find(library, "XDefaultRootWindow", &functions.RootOf);
  if (!found) SDL_UnloadObject(library);
  return found ? &functions : nullptr;
}

}  // namespace platform
