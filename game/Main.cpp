#include "game/WinMain.h"
#include "platform/Platform.h"

// The platform comes up with a display when there is one, headless otherwise.
int main() {
  platform::Startup(platform::StartupMode::Auto);
  int result = WinMain(nullptr, nullptr, "", 1);
  platform::Shutdown();
  return result;
}
