#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>
#include <thread>

#include "platform/Window.h"
#include "platform/sdl/MessageBoxWindow.h"

namespace {

// The box waits for a person; a termination request ends the wait as well,
// so that a logout or a service manager is never held up by it. SDL's
// window-less driver gives the box a real window and loop.
TEST(MessageBoxWindow, ATerminationRequestClosesIt) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::signal(SIGTERM, SIG_DFL);
  platform::InstallTerminationHandlers();

  const Uint64 start = SDL_GetTicks64();
  std::thread requester([] {
    SDL_Delay(300);
    ::kill(::getpid(), SIGTERM);
  });
  platform::RunMessageBoxWindow("DInput-Error", "パッドが見つかりません");
  const Uint64 waited = SDL_GetTicks64() - start;
  requester.join();
  EXPECT_GE(waited, 300u);
  EXPECT_LT(waited, 1000u);
  EXPECT_EQ(SDL_GetWindowFromID(1), nullptr);  // the box's window is gone

  // A box asked for once the request has come ends at once.
  const Uint64 again = SDL_GetTicks64();
  platform::RunMessageBoxWindow("DInput-Error", "パッドが見つかりません");
  EXPECT_LT(SDL_GetTicks64() - again, 200u);

  platform::ReleaseTerminationRequests();
  SDL_Quit();
}

}  // namespace
