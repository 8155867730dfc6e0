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

}  // namespace platform
