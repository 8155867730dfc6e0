#include "platform/Platform.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/LazyLibraries.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "platform/sdl/DisplayWatch.h"

namespace platform {
namespace {
bool g_started = false;
Backend g_backend = Backend::Headless;
bool g_testMode = false;
std::thread::id g_mainThread = std::this_thread::get_id();
std::atomic<bool> g_displayLost{false};
std::atomic<DisplayLossEnding> g_displayLossEnding{nullptr};

// SDL's video is left up when the window system took a window of ours or the
// display: quitting it would wait on them for ever (platform/sdl/DisplayWatch.h).
void QuitSdl() {
  if (!VideoMustStayUp()) SDL_Quit();
}

// Whether SDL could find a display at all: one of its video drivers (X11,
// Wayland, the console's graphics device) has something to open, or a driver
// is asked for by name. Where none has, SDL would start with none, and it is
// not even loaded: a headless start is spared mapping SDL and all it pulls in.
bool DisplayMayBeThere() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET")) return true;
  // Wayland's default socket, taken when no name is given.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    if (access((std::string(runtime) + "/wayland-0").c_str(), F_OK) == 0) return true;
  }
  return access("/dev/dri", F_OK) == 0;
}

// Once, after the program's ending, which may have opened its log.
void ReportDisplayLoss() {
  static std::atomic<bool> reported{false};
  if (!reported.exchange(true)) WriteNotice("The display went away: the program ends.");
}
}  // namespace

Backend Startup(StartupMode mode) {
  if (g_started) return g_backend;
  g_started = true;
  g_mainThread = std::this_thread::get_id();
  g_backend = Backend::Headless;
  if (mode == StartupMode::Auto && DisplayMayBeThere() && OpenLazyLibrary(LazyLibrary::Sdl)) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    WatchForLostDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      // Without a display SDL still starts with a driver that draws nowhere;
      // that is no display for the game, which then runs headless.
      const char* driver = SDL_GetCurrentVideoDriver();
      if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) {
        g_backend = Backend::Sdl;
        WatchOurWindows();
      } else {
        SDL_Quit();
      }
    }
  }
  return g_backend;
}

void FallBackToHeadless() {
  if (g_backend == Backend::Sdl) QuitSdl();
  g_backend = Backend::Headless;
}

void Shutdown() {
  ReleaseTerminationRequests();
  if (!g_started) return;
  if (g_backend == Backend::Sdl) QuitSdl();
  g_started = false;
  g_backend = Backend::Headless;
}

Backend CurrentBackend() { return g_displayLost.load() ? Backend::Headless : g_backend; }

void SetTestMode(bool on) { g_testMode = on; }
bool IsTestMode() { return g_testMode; }
bool IsInteractive() { return CurrentBackend() == Backend::Sdl && !g_testMode; }
bool OnMainThread() { return std::this_thread::get_id() == g_mainThread; }

void LoseDisplay() {
  g_displayLost.store(true);
  RequestTermination();
  if (OnMainThread()) {
    // The game cannot return to its loop from here (platform/sdl/DisplayWatch.cpp).
    // What the program keeps is kept; the rest (threads, devices, windows)
    // ends with the process, without the static destructors, which would
    // take the graphics device down through a window system frozen in
    // mid-call.
    if (DisplayLossEnding ending = g_displayLossEnding.load()) ending();
    ReportDisplayLoss();
    _exit(0);
  }
  ReportDisplayLoss();
}

bool DisplayLost() { return g_displayLost.load(); }

void SetDisplayLossEnding(DisplayLossEnding ending) { g_displayLossEnding.store(ending); }

}  // namespace platform
