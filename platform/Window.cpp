#include "platform/Window.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/TextEncoding.h"
#include "platform/sdl/DisplayWatch.h"
#include "platform/sdl/EventObserver.h"
#include "platform/sdl/WindowIcon.h"
#include "platform/sdl/WindowManager.h"

namespace platform {

struct WindowObject {
  WindowProc procedure = nullptr;
  int clientWidth = 0;
  int clientHeight = 0;
  SDL_Window* sdl = nullptr;
  bool focused = false;  // headless only; with a display SDL knows
  bool fullScreen = false;
  bool managerFullScreen = false;  // full screen is the window manager's state
  bool destroying = false;
  bool taken = false;  // destroyed by another program: SDL must leave it alone
};

namespace {

// Windows and classes belong to the main thread; only the queue is shared,
// because a test or another thread may post into it.
std::mutex g_queueMutex;
std::condition_variable g_queueChanged;
std::deque<Message> g_queue;

std::map<std::string, WindowProc, std::less<>> g_classes;
SdlEventObserver g_eventObserver = nullptr;
std::vector<std::unique_ptr<WindowObject>> g_windows;

// A termination signal only marks the request; the queue turns it into a
// message on the main thread.
std::atomic<int> g_terminationPending{0};
// Stays set once a request came, after the queue has taken it, so that no
// box holds up the shutdown it started.
std::atomic<int> g_terminationSeen{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
WindowObject* g_terminationWindow = nullptr;
constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
bool g_terminationRouted[std::size(kTerminationSignals)] = {};
struct sigaction g_previousActions[std::size(kTerminationSignals)] = {};

void OnTerminationSignal(int) { RequestTermination(); }

bool UsesDisplay() { return CurrentBackend() == Backend::Sdl; }

// The window on the display, or null once there is none to work: the display
// is lost, or another program destroyed the window.
SDL_Window* Native(const WindowObject* window) {
  if (!window->sdl || window->taken || !UsesDisplay()) return nullptr;
  return window->sdl;
}

// Handles are checked against the live windows, so a stale handle is refused
// instead of followed.
WindowObject* Live(WindowHandle window) {
  for (auto& live : g_windows)
    if (live.get() == window) return live.get();
  return nullptr;
}

WindowObject* FindSdlWindow(uint32_t windowId) {
  SDL_Window* sdl = SDL_GetWindowFromID(windowId);
  if (!sdl) return nullptr;
  for (auto& live : g_windows)
    if (Native(live.get()) == sdl) return live.get();
  return nullptr;
}

void Enqueue(const Message& message) {
  {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back(message);
  }
  g_queueChanged.notify_all();
}

// The game's message for one event of the window system. Keyboard and pad
// events are dropped here: the input layer reads their state from SDL.
void TranslateEvent(const SDL_Event& event) {
  if (g_eventObserver) g_eventObserver(event);
  for (auto& live : g_windows) {
    if (!DestroyedFromOutside(event, Native(live.get()))) continue;
    // Taken from us as the display is at a logout: the window is closed as
    // by its close button, and the program ends in order.
    live->taken = true;
    AbandonWindow();
    WriteNotice("A window was destroyed by another program: the program ends.");
    Enqueue({live.get(), WM_CLOSE, 0, 0});
    RequestTermination();
  }
  if (event.type != SDL_WINDOWEVENT) return;
  WindowObject* window = FindSdlWindow(event.window.windowID);
  if (!window) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Enqueue({window, WM_CLOSE, 0, 0});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Enqueue({window, WM_ACTIVATEAPP, 1, 0});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Enqueue({window, WM_ACTIVATEAPP, 0, 0});
      break;
    default:
      break;
  }
}

// Turns a termination request and the window system's events into the game's
// messages.
void GatherEvents() {
  if (g_terminationWindow && g_terminationPending.exchange(0))
    Enqueue({g_terminationWindow, WM_CLOSE, 0, 0});
  if (!UsesDisplay()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) TranslateEvent(event);
}

void SetIcon(SDL_Window* window) {
  std::vector<uint32_t> pixels = WindowIconPixels();
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), kWindowIconSize, kWindowIconSize, 32, kWindowIconSize * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

void SetSdlEventObserver(SdlEventObserver observer) { g_eventObserver = observer; }

void DeliverSdlEvent(const SDL_Event& event) { TranslateEvent(event); }

bool RegisterWindowClass(const char* className, WindowProc procedure) {
  if (FaultTriggered("WindowClassRegister")) return false;
  if (!className || !procedure) return false;
  // Registering a name again replaces its procedure: a process that runs the
  // game's entry twice (the tests) must get its window both times.
  g_classes[className] = procedure;
  return true;
}

WindowHandle CreateMainWindow(const char* className, const char* title, int clientWidth,
                              int clientHeight) {
  if (FaultTriggered("WindowCreate")) return nullptr;
  if (!className || clientWidth <= 0 || clientHeight <= 0) return nullptr;
  auto found = g_classes.find(std::string_view(className));
  if (found == g_classes.end()) return nullptr;

  auto object = std::make_unique<WindowObject>();
  object->procedure = found->second;
  object->clientWidth = clientWidth;
  object->clientHeight = clientHeight;
  if (UsesDisplay()) {
    std::string titleUtf8 = Cp932ToUtf8(title ? title : "");
    object->sdl = SDL_CreateWindow(titleUtf8.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                   SDL_WINDOWPOS_UNDEFINED, clientWidth, clientHeight,
                                   SDL_WINDOW_HIDDEN);
    if (object->sdl)
      SetIcon(object->sdl);
    else
      FallBackToHeadless();  // the display refuses windows: no display after all
  }
  WindowObject* window = object.get();
  g_windows.push_back(std::move(object));

  // As on the system the game was made for, the procedure sees WM_CREATE
  // before the window is handed back, and -1 refuses the window.
  if (window->procedure(window, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  return window;
}

void ShowWindow(WindowHandle window) {
  WindowObject* live = Live(window);
  if (!live) return;
  if (SDL_Window* sdl = Native(live)) {
    SDL_ShowWindow(sdl);
    SDL_RaiseWindow(sdl);
    return;
  }
  // A shown window is the active one.
  if (!live->focused) {
    live->focused = true;
    Enqueue({live, WM_ACTIVATEAPP, 1, 0});
  }
}

bool DestroyWindow(WindowHandle window) {
  WindowObject* live = Live(window);
  if (!live || live->destroying) return false;
  live->destroying = true;
  live->procedure(live, WM_DESTROY, 0, 0);
  {
    // Nothing queued may reach a window that is gone.
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.erase(std::remove_if(g_queue.begin(), g_queue.end(),
                                 [live](const Message& m) { return m.window == live; }),
                  g_queue.end());
  }
  if (g_terminationWindow == live) g_terminationWindow = nullptr;
  if (SDL_Window* sdl = Native(live)) SDL_DestroyWindow(sdl);
  g_windows.erase(std::find_if(g_windows.begin(), g_windows.end(),
                               [live](const auto& w) { return w.get() == live; }));
  return true;
}

intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t, intptr_t) {
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

bool PeekMessage(Message* message) {
  GatherEvents();
  std::lock_guard<std::mutex> lock(g_queueMutex);
  if (g_queue.empty()) return false;
  if (message) *message = g_queue.front();
  return true;
}

bool GetMessage(Message* message) {
  for (;;) {
    GatherEvents();
    std::unique_lock<std::mutex> lock(g_queueMutex);
    if (!g_queue.empty()) {
      Message taken = g_queue.front();
      g_queue.pop_front();
      if (message) *message = taken;
      return taken.message != WM_QUIT;
    }
    // Woken by a post, or soon enough to see a termination request or the
    // window system's next event. Not SDL's own wait: another thread wakes
    // that one through a second connection to the display, and would meet a
    // display that went away holding the lock the wait needs
    // (platform/sdl/DisplayWatch.cpp); polling keeps every call to the
    // display on this thread.
    g_queueChanged.wait_for(lock, std::chrono::milliseconds(10),
                            [] { return !g_queue.empty(); });
  }
}

intptr_t DispatchMessage(const Message* message) {
  if (!message) return 0;
  WindowObject* live = Live(message->window);
  if (!live) return 0;
  return live->procedure(live, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode) {
  Enqueue({nullptr, WM_QUIT, static_cast<uintptr_t>(exitCode), 0});
}

void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  Enqueue({window, message, wParam, lParam});
}

void InstallTerminationHandlers() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  for (size_t i = 0; i < std::size(kTerminationSignals); ++i) {
    if (g_terminationRouted[i]) continue;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    sigaction(kTerminationSignals[i], nullptr, &previous);
    // A signal the starter chose to ignore (nohup, a background job) stays ignored.
    if (previous.sa_handler == SIG_IGN) continue;
    g_previousActions[i] = previous;
    g_terminationRouted[i] = sigaction(kTerminationSignals[i], &action, nullptr) == 0;
  }
}

void RouteTerminationRequests(WindowHandle window) {
  InstallTerminationHandlers();
  g_terminationWindow = Live(window);
}

void ReleaseTerminationRequests() {
  for (size_t i = 0; i < std::size(kTerminationSignals); ++i) {
    if (!g_terminationRouted[i]) continue;
    sigaction(kTerminationSignals[i], &g_previousActions[i], nullptr);
    g_terminationRouted[i] = false;
  }
  g_terminationWindow = nullptr;
  g_terminationPending.store(0);
  g_terminationSeen.store(0);
}

bool TerminationRequested() { return g_terminationSeen.load() != 0; }

void RequestTermination() {
  g_terminationSeen.store(1);
  g_terminationPending.store(1);
}

bool CoInitialize() { return !FaultTriggered("CoInitialize"); }

void CoUninitialize() {}

bool WindowHasFocus(WindowHandle window) {
  WindowObject* live = Live(window);
  if (!live) return false;
  if (SDL_Window* sdl = Native(live)) return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_INPUT_FOCUS) != 0;
  return live->focused;
}

void SetWindowFocus(WindowHandle window, bool focused) {
  WindowObject* live = Live(window);
  if (!live || Native(live) || live->focused == focused) return;
  live->focused = focused;
  Enqueue({live, WM_ACTIVATEAPP, focused ? 1u : 0u, 0});
}

void SetWindowFullScreen(WindowHandle window, bool fullScreen) {
  WindowObject* live = Live(window);
  if (!live || live->fullScreen == fullScreen) return;
  live->fullScreen = fullScreen;
  SDL_Window* sdl = Native(live);
  if (!sdl) return;
  if (fullScreen) {
    // The window manager's own full-screen state where one offers it: it
    // takes the frame away and places the window over the whole screen,
    // which a window manager does not let a program do by itself.
    live->managerFullScreen = WindowManagerTakesFullScreen(sdl);
    if (live->managerFullScreen) {
      SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    // Nobody to ask: a borderless window over the whole desktop, at the
    // desktop's own resolution.
    SDL_Rect desktop{0, 0, live->clientWidth, live->clientHeight};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl), &desktop);
    SDL_SetWindowBordered(sdl, SDL_FALSE);
    SDL_SetWindowSize(sdl, desktop.w, desktop.h);
    SDL_SetWindowPosition(sdl, desktop.x, desktop.y);
    SDL_RaiseWindow(sdl);
    return;
  }
  if (live->managerFullScreen)
    SDL_SetWindowFullscreen(sdl, 0);
  else
    SDL_SetWindowBordered(sdl, SDL_TRUE);
  live->managerFullScreen = false;
  SDL_SetWindowSize(sdl, live->clientWidth, live->clientHeight);
  SDL_SetWindowPosition(sdl, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool IsWindowFullScreen(WindowHandle window) {
  WindowObject* live = Live(window);
  return live && live->fullScreen;
}

void ShowCursor(bool show) {
  if (UsesDisplay()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void* NativeWindow(WindowHandle window) {
  WindowObject* live = Live(window);
  return live ? Native(live) : nullptr;
}

}  // namespace platform
