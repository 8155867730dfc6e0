// Opens the game window on a real display, starts the input layer as the
// program does, binds both players to the default keys and watches what the
// keys pressed in that window make of the two global controllers. Run by
// scripts/input_check.sh, which presses the keys under Xvfb with xdotool, in
// this order:
//   1. player 1's right (J) held, then left (G) pressed with it, then both up;
//   2. player 2's left arrow, then A on the at-sign position (US "["), then the
//      key that is B and D at once (US "\");
//   3. Alt+Enter held for a while, twice (once with each Alt);
//   4. Escape, which ends the check.
// Exits 0 when each step was seen as the controllers must show it, 1 when one
// was not, 2 without a display.
#include <cstdio>
#include <cstdlib>

#include "engine/input/Controller.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/ScreenModeKey.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/CheckWindow.h"

namespace {

constexpr ControllerAssignment kPlayer1{-1, {0, 0, 0}, DIK_G, DIK_J, DIK_Y, DIK_N, DIK_Q,
                                        DIK_W, DIK_E, DIK_D, 0};
constexpr ControllerAssignment kPlayer2{-1,   {0, 0, 0},     DIK_LEFT,     DIK_RIGHT,
                                        DIK_UP, DIK_DOWN, DIK_AT, DIK_RBRACKET,
                                        DIK_LBRACKET, DIK_RBRACKET, 0};

struct Seen {
  int rightCountedUp = 0;   // longest run of right counting 1, 2, 3, ...
  bool leftWonAtOnce = false;  // right held, left pressed: -1 straight after a positive count
  bool player2Left = false;
  bool player2A = false;
  bool player2BAndD = false;
  int modeSwitches = 0;
  int framesChordHeld = 0;
  bool player1Quiet = true;  // player 2's keys never move player 1
};

}  // namespace

int main(int argc, char** argv) {
  int timeLimitMs = argc > 1 ? std::atoi(argv[1]) : 20000;
  platform::WindowHandle window = testsupport::OpenCheckWindow("InputCheck");
  if (!window) {
    std::fprintf(stderr, "InputCheck: no display\n");
    return 2;
  }
  Seen seen;
  {
    DGraphics graphics;
    DInput input;
    DirectGraphicsInit(window, 640, 480, true, false, false);
    DirectInputInit(window, nullptr);
    JoystickInit();
    KeyboardInit();
    g_controllers[0].SetAssignment(&kPlayer1);
    g_controllers[1].SetAssignment(&kPlayer2);
    std::printf("InputCheck: window up, %d pads\n", g_padCount);
    std::fflush(stdout);

    int32_t lastX = 0;
    uint32_t start = platform::TimeGetTime();
    while (platform::TimeGetTime() - start < static_cast<uint32_t>(timeLimitMs)) {
      testsupport::PumpCheckMessages();
      PollKeyboard();
      PollJoysticks();
      Controller& one = g_controllers[0];
      Controller& two = g_controllers[1];
      one.Update();
      two.Update();

      if (one.stickX > 0 && one.stickX == lastX + 1 && one.stickX > seen.rightCountedUp)
        seen.rightCountedUp = one.stickX;
      if (lastX > 0 && one.stickX == -1) seen.leftWonAtOnce = true;
      lastX = one.stickX;
      if (two.stickX < 0) seen.player2Left = true;
      if (two.buttonA > 0) seen.player2A = true;
      if (two.buttonB > 0 && two.buttonB == two.buttonD) seen.player2BAndD = true;
      if ((two.stickX != 0 || two.buttonA != 0 || two.buttonB != 0) &&
          (one.stickX != 0 || one.buttonA != 0 || one.buttonB != 0))
        seen.player1Quiet = false;

      bool windowed = IsWindowed();
      CheckScreenModeKey();
      if (IsWindowed() != windowed) {
        ++seen.modeSwitches;
        std::printf("InputCheck: %s\n", IsWindowed() ? "window" : "full screen");
      }
      if (one.IsKeyDown(DIK_RETURN) && (one.IsKeyDown(DIK_LMENU) || one.IsKeyDown(DIK_RMENU)))
        ++seen.framesChordHeld;
      if (one.IsKeyDown(DIK_ESCAPE)) break;
      std::fflush(stdout);
      platform::Sleep(16);
    }
  }
  // The controllers hold the layer until exit: its devices go before the platform stops.
  ReleaseInputDevices();
  platform::DestroyWindow(window);
  platform::Shutdown();

  struct Result {
    const char* what;
    bool ok;
  } results[] = {
      {"player 1 right counts 1, 2, 3", seen.rightCountedUp >= 3},
      {"player 1 left wins over right at once", seen.leftWonAtOnce},
      {"player 2 left arrow", seen.player2Left},
      {"player 2 A on the at-sign position", seen.player2A},
      {"player 2 B and D on one key", seen.player2BAndD},
      {"player 2's keys leave player 1 alone", seen.player1Quiet},
      {"Alt+Enter held for frames switches once per press",
       seen.modeSwitches == 2 && seen.framesChordHeld > 4},
  };
  int failures = 0;
  for (const Result& result : results) {
    std::printf("InputCheck: %-52s %s\n", result.what, result.ok ? "ok" : "NOT SEEN");
    failures += result.ok ? 0 : 1;
  }
  return failures ? 1 : 0;
}
