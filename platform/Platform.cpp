#include "platform/Platform.h"

#include <SDL.h>

namespace platform {
namespace {
bool g_started = false;
Backend g_backend = Backend::Headless;
bool g_testMode = false;
}  // namespace

Backend Startup(StartupMode mode) {
  if (g_started) return g_backend;
  g_started = true;
  g_backend = Backend::Headless;
  if (mode == StartupMode::Auto) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) g_backend = Backend::Sdl;
  }
  return g_backend;
}

void Shutdown() {
  if (!g_started) return;
  if (g_backend == Backend::Sdl) SDL_Quit();
  g_started = false;
  g_backend = Backend::Headless;
}

Backend CurrentBackend() { return g_backend; }

void SetTestMode(bool on) { g_testMode = on; }
bool IsTestMode() { return g_testMode; }
bool IsInteractive() { return g_backend == Backend::Sdl && !g_testMode; }

}  // namespace platform
