#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/FrameTimer.h"
#include "engine/sound/Bgm.h"
#include "game/WinMain.h"
#include "platform/AudioMixer.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

// The ways a run ends outside its loop. Each runs in a child process, which
// the end takes down.
namespace {

// A library may end the process with exit() while the game runs (as Xlib
// does by default when its display goes): the frame timer, the music thread
// and the null sink's thread must not end it through std::terminate.
TEST(ProgramEnd, AnExitWhileTheThreadsRunEndsWithItsStatus) {
  testsupport::TempFolder folder;
  EXPECT_EXIT(
      {
        // Out of test mode the sound goes to the null sink's thread.
        platform::SetTestMode(false);
        Program program;
        if (!program.StartUp(folder.Path(), nullptr, 1)) std::_Exit(3);
        program.RunLoopPass();
        const bool running = FrameTimerRunning() && IsBgmThreadRunning() &&
                             platform::OpenedSoundOutput() == platform::SoundOutput::NullSink;
        std::exit(running ? 7 : 4);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
