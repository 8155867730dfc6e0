#include "platform/sdl/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <atomic>

#include "platform/Platform.h"
#include "platform/sdl/Xlib.h"

namespace platform {
namespace {

std::atomic<bool> g_windowAbandoned{false};

// Xlib calls this from inside the call that found the connection broken, and
// ends the process with exit() once it returns. So it never returns, and it
// does not unwind either: the frames below it are SDL's and Xlib's, some
// holding their locks, and a dead connection is no good for another call
// (Xlib's waits for an event spin on it for ever, its request buffer
// overflows). Nothing of the caller's is resumed:
// - on the main thread, which runs the game, LoseDisplay ends the game right
//   here: the program keeps its record and the process ends with status 0;
// - on another thread (the platform speaks to the display from the main
//   thread alone, but a library's thread may), LoseDisplay only tells the
//   main thread, which ends the game through its close request, and this
//   thread waits for the process to end.
int OnConnectionLost(Display*) {
  LoseDisplay();
  for (;;) pause();
}

// A request about a window that another program destroyed fails; Xlib's
// default answer to a failed request is to end the process. Nothing the game
// asks of the display is worth that.
int OnFailedRequest(Display*, XErrorEvent*) { return 0; }

}  // namespace

void WatchForLostDisplay() {
  if (const XlibFunctions* xlib = LoadXlib()) xlib->SetIOErrorHandler(OnConnectionLost);
}

void WatchOurWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "x11") != 0) return;
  // SDL set its own handler while it opened the display; it hands failed
  // requests on to Xlib's default.
  if (const XlibFunctions* xlib = LoadXlib()) xlib->SetErrorHandler(OnFailedRequest);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool DestroyedFromOutside(const SDL_Event& event, SDL_Window* window) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || !window) return false;
  if (event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify) return false;
  // SDL's own destruction of a window reports the same, once the window is
  // no longer SDL's: a live window named here is one that was taken from us.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
         info.info.x11.window == x.xdestroywindow.window;
}

void AbandonWindow() { g_windowAbandoned.store(true); }

bool VideoMustStayUp() { return g_windowAbandoned.load() || DisplayLost(); }

}  // namespace platform
