#include <cstdio>

#include "configurator/ConfigDialogProc.h"
#include "engine/input/DInput.h"
#include "platform/Platform.h"

int main() {
  if (platform::Startup(platform::StartupMode::Auto) != platform::Backend::Sdl) {
    // The dialog is worked with the mouse: without a display nothing is changed.
    std::fprintf(stderr, "configurator: no display\n");
    platform::Shutdown();
    return 1;
  }
  int result = 0;
  {
    // The program's own use of the input layer: the devices go with it, at exit.
    DInput input;
    result = WinMain(nullptr);
  }
  platform::Shutdown();
  return result;
}
