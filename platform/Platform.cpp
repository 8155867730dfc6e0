#include "platform/Platform.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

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
  if (mode == StartupMode::Auto) {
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
