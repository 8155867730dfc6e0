#include "game/WinMain.h"
#include "platform/Platform.h"
#include "platform/Window.h"

// The platform comes up with a display when there is one, headless otherwise.
// A termination request is taken from the first moment, before the display:
// it then ends the game in order as soon as the window exists.
int main() {
  platform::InstallTerminationHandlers();
  platform::Startup(platform::StartupMode::Auto);
  int result = WinMain(nullptr, nullptr, "", 1);
  platform::Shutdown();
  return result;
}
