#pragma once
// Start-up of the platform layer and the choice of its back end.

namespace platform {

enum class Backend { Headless, Sdl };

enum class StartupMode {
  Auto,      // SDL when a display can be opened, headless otherwise
  Headless,  // never touch a display or an audio device (tests, tools)
};

// Chooses the back end. Returns the one chosen; safe to call again (the
// second call returns the current back end).
Backend Startup(StartupMode mode);
void Shutdown();
// Headless once the display has been lost.
Backend CurrentBackend();
// The display cannot show the game's window after all: carry on headless.
void FallBackToHeadless();

// Under tests nothing may block on a person: message boxes only go to
// standard error and the record a test reads.
void SetTestMode(bool on);
bool IsTestMode();

// A display is up and no test runs: real dialogs may appear.
bool IsInteractive();
// The thread that started the platform, the only one that may work windows.
bool OnMainThread();

// The display went away under the game: the window system's connection broke
// (a logout, the display server's end or crash, a force-close of the game).
// From then on no platform call touches the display, the back end reads as
// headless, and the game is asked to end as by a termination signal
// (platform/Window.h). The window system reports the loss from inside the
// call that found it, and on the main thread that call can never return: the
// program's ending (below) runs there, a line goes to standard error and the
// game's log (WriteNotice), and the process ends with status 0. On another
// thread this returns, and the main thread ends the game through its close
// request.
void LoseDisplay();
bool DisplayLost();
// What the program does when its run ends inside LoseDisplay: keep what must
// not be lost (its record). It must not wait for anything.
using DisplayLossEnding = void (*)();
void SetDisplayLossEnding(DisplayLossEnding ending);

}  // namespace platform
