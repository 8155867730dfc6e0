// Starts the game as its entry does, in the folder given (which holds the
// "config.ini" that the settings program wrote), and watches player 2's
// controller as the scenes will read it once a frame. Run by
// scripts/configurator_check.sh, which presses the key in the game's window.
// Arguments: the folder, the key code expected as player 2's B, the time limit
// in milliseconds. Exits 0 once that key counts as player 2's B, 1 when it
// never does, 2 without a display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "game/WinMain.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ConfigGameCheck folder key-code [milliseconds]\n");
    return 1;
  }
  std::string folder = argv[1];
  uint32_t code = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 0));
  uint32_t timeLimit = argc > 3 ? static_cast<uint32_t>(std::atoi(argv[3])) : 20000;
  // No box may wait for a person here.
  platform::SetTestMode(true);
  if (platform::Startup(platform::StartupMode::Auto) != platform::Backend::Sdl) {
    std::fprintf(stderr, "ConfigGameCheck: no display\n");
    return 2;
  }

  bool seen = false;
  {
    Program program;
    if (!program.StartUp(folder, nullptr, 1)) return 1;
    const Controller& player2 = g_controllers[1];
    std::printf("ConfigGameCheck: player 2's B is 0x%02X on device %d\n", player2.assignment.codeB,
                player2.assignment.device);
    std::fflush(stdout);
    uint32_t start = platform::TimeGetTime();
    while (!seen && platform::TimeGetTime() - start < timeLimit) {
      if (!program.RunLoopPass()) break;
      PollKeyboard();
      PollJoysticks();
      g_controllers[1].Update();
      seen = player2.assignment.codeB == code && player2.buttonB > 0;
    }
    program.ShutDown();
  }
  platform::Shutdown();
  std::printf("ConfigGameCheck: key 0x%02X as player 2's B %s\n", code, seen ? "ok" : "NOT SEEN");
  return seen ? 0 : 1;
}
