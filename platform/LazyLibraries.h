#pragma once
// SDL (with the fifty-odd libraries it pulls in: X11, Wayland, audio, codecs),
// FreeType and fontconfig are opened at their first use, not at exec: mapping
// and relocating them is most of a start's time before main, a headless run
// never needs SDL, and the game's first frames draw no glyph. The platform's
// calls to them go through functions of the same names that open the library
// once and then forward (platform/sdl/SdlFunctions.cpp, platform/FontFunctions.cpp).

namespace platform {

enum class LazyLibrary { Sdl, FreeType, Fontconfig };

// Opens the library once; false (with the loader's reason on standard error,
// said once) when it cannot be opened. Thread-safe.
bool OpenLazyLibrary(LazyLibrary library);

// A function of the library, which is opened first. A library or function
// that is missing ends the process with a message: the caller checked
// OpenLazyLibrary where it can carry on without it.
void* LazyLibraryFunction(LazyLibrary library, const char* name);

}  // namespace platform
