#pragma once
#include <cstdint>

// The game window and its message queue: the messages the game uses (create,
// close, destroy, quit, focus), a close request from the window manager or the
// system, and
// full-screen switching of the same window. Headless, the window exists only
// as a record and its messages still flow, so the main loop runs unchanged.
//
// Fault points: "WindowClassRegister", "WindowCreate", "CoInitialize".
namespace platform {

struct WindowObject;
using WindowHandle = WindowObject*;

enum : uint32_t {
  WM_NULL = 0x0000,
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_ACTIVATEAPP = 0x001C,  // wParam 1: the window got the focus, 0: lost it
};

using WindowProc = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                intptr_t lParam);

struct Message {
  WindowHandle window = nullptr;
  uint32_t message = WM_NULL;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

bool RegisterWindowClass(const char* className, WindowProc procedure);
// Creates the window with a client area of the given size (fixed: it cannot be
// resized). WM_CREATE reaches the class's procedure before this returns.
// The title is code page 932.
WindowHandle CreateMainWindow(const char* className, const char* title, int clientWidth,
                              int clientHeight);
void ShowWindow(WindowHandle window);
// Sends WM_DESTROY to the procedure and removes the window.
bool DestroyWindow(WindowHandle window);
// The default handling: WM_CLOSE destroys the window.
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// True when a message waits (it stays queued). Gathers the window system's
// events first.
bool PeekMessage(Message* message);
// Takes the next message, waiting for one; false for WM_QUIT.
bool GetMessage(Message* message);
intptr_t DispatchMessage(const Message* message);
void PostQuitMessage(int exitCode);
// Queues a message for the window (tests use it to close the window).
void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// The system's termination requests (SIGTERM, SIGINT, SIGHUP: a logout, Ctrl+C,
// a service manager) reach the window as WM_CLOSE, the request of its close
// button, at the next look at the queue: the game then ends in order and saves
// its record, with a display or headless. A request that comes before the
// window is routed waits for it; one that comes once the window is gone is
// let go; a signal its starter ignores (nohup) stays ignored.
//
// InstallTerminationHandlers comes first of all, before the display is
// opened, so that no request is lost to the signal's default action; it also
// ignores SIGPIPE, so that a closed standard error costs the game nothing but
// its messages. RouteTerminationRequests installs them too when that has not
// been done. ReleaseTerminationRequests gives the termination signals their
// former action back.
void InstallTerminationHandlers();
void RouteTerminationRequests(WindowHandle window);
void ReleaseTerminationRequests();
// A termination request has come and has not yet been let go: loops that
// wait on a person (message boxes) end at once.
bool TerminationRequested();
// The window system's own termination request, as a signal's: the display
// went away, or another program destroyed a window of the game (which then
// acts as a window without a display).
void RequestTermination();

bool CoInitialize();
void CoUninitialize();

bool WindowHasFocus(WindowHandle window);
// Headless, the focus moves only when a test says so (a shown window has it):
// a change queues WM_ACTIVATEAPP as the window system would. Ignored with a display.
void SetWindowFocus(WindowHandle window, bool focused);
// Full screen covers the whole desktop at its own resolution; back in a window
// the client area has its created size and is centred on the desktop.
void SetWindowFullScreen(WindowHandle window, bool fullScreen);
bool IsWindowFullScreen(WindowHandle window);
void ShowCursor(bool show);
// The back end's own window object (an SDL_Window*), or null when headless,
// once the display is lost, or once another program destroyed the window.
void* NativeWindow(WindowHandle window);

}  // namespace platform
