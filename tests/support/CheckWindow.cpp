/*
 * Opens a real window for check programs, but only on the SDL back end, and drains its message
 * queue. Every message goes to the default handler.
 */
#include "support/CheckWindow.h"

#include "platform/Platform.h"

namespace testsupport {
namespace {

intptr_t Procedure(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                   intptr_t lParam) {
  return platform::DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

platform::WindowHandle OpenCheckWindow(const char* name) {
  // Any back end other than SDL gives null, and so does a window without a native handle.
  if (platform::Startup(platform::StartupMode::Auto) != platform::Backend::Sdl) return nullptr;
  platform::RegisterWindowClass(name, Procedure);
  platform::WindowHandle window = platform::CreateMainWindow(name, name, 640, 480);
  if (!window || !platform::NativeWindow(window)) return nullptr;
  platform::ShowWindow(window);
  return window;
}

bool PumpCheckMessages() {
  platform::Message message;
  while (platform::PeekMessage(&message)) {
    // GetMessage returning false ends the pump at once, even if messages are still waiting.
    if (!platform::GetMessage(&message)) return false;
    platform::DispatchMessage(&message);
  }
  return true;
}

}  // namespace testsupport
