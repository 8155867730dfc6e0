#include "platform/Platform.h"

#include <SDL.h>

#include <cstring>
#include <thread>

#include "platform/Window.h"

namespace platform {
namespace {
bool g_started = false;
Backend g_backend = Backend::Headless;
bool g_testMode = false;
std::thread::id g_mainThread = std::this_thread::get_id();
}  // namespace

Backend Startup(StartupMode mode) {
  if (g_started) return g_backend;
  g_started = true;
  g_mainThread = std::this_thread::get_id();
  g_backend = Backend::Headless;
  if (mode == StartupMode::Auto) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      // Without a display SDL still starts with a driver that draws nowhere;
      // that is no display for the game, which then runs headless.
      const char* driver = SDL_GetCurrentVideoDriver();
      if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
        g_backend = Backend::Sdl;
      else
        SDL_Quit();
    }
  }
  return g_backend;
}

void FallBackToHeadless() {
  if (g_backend == Backend::Sdl) SDL_Quit();
  g_backend = Backend::Headless;
}

void Shutdown() {
  ReleaseTerminationRequests();
  if (!g_started) return;
  if (g_backend == Backend::Sdl) SDL_Quit();
  g_started = false;
  g_backend = Backend::Headless;
}

Backend CurrentBackend() { return g_backend; }

void SetTestMode(bool on) { g_testMode = on; }
bool IsTestMode() { return g_testMode; }
bool IsInteractive() { return g_backend == Backend::Sdl && !g_testMode; }
bool OnMainThread() { return std::this_thread::get_id() == g_mainThread; }

}  // namespace platform
