#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/FrameTimer.h"
#include "engine/sound/Bgm.h"
#include "frontend/ScoreData.h"
#include "game/WinMain.h"
#include "platform/AudioMixer.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/ScoreFileBuilder.h"
#include "support/TempFolder.h"

// The ways a run ends outside its loop: the display lost under it, and an
// exit from anywhere while its threads run. Each runs in a child process,
// which the end takes down; the folder it leaves is read here.
namespace {

constexpr int kSeenFlag = FLAG_STAGE_SEEN + 6;
constexpr const char* kLossLine = "The display went away: the program ends.\r\n";

bool FlagSaved(const testsupport::TempFolder& folder) {
  std::vector<uint8_t> saved = folder.Read("score.dat");
  testsupport::ScoreFileBuilder layout;
  return saved.size() == kScoreFileSize &&
         (saved[layout.FlagsOffset() + kSeenFlag / 8] & (1 << (kSeenFlag % 8))) != 0;
}

std::string Log(const testsupport::TempFolder& folder) {
  std::vector<uint8_t> bytes = folder.Read("log.txt");
  return std::string(bytes.begin(), bytes.end());
}

// The main thread finds the display gone from inside the window system, in
// the middle of the run: it cannot go back to the loop, so the run ends
// there, with status 0, the record as the close would have saved it and a
// line that says why.
TEST(ProgramEnd, TheDisplayLostUnderTheMainThreadEndsTheRunWithTheRecordSaved) {
  testsupport::TempFolder folder;
  EXPECT_EXIT(
      {
        Program program;
        if (!program.StartUp(folder.Path(), nullptr, 1)) std::_Exit(3);
        program.RunLoopPass();
        g_scoreData.SetFlag(kSeenFlag);
        platform::LoseDisplay();
        std::_Exit(4);
      },
      ::testing::ExitedWithCode(0), "The display went away");
  EXPECT_TRUE(FlagSaved(folder));
  EXPECT_NE(Log(folder).find(std::string("SystemDataInit") + "...\r\n"), std::string::npos);
  EXPECT_TRUE(Log(folder).ends_with(kLossLine));
}

// Found by another thread, the loss is the close request of a logout: the
// loop ends and the shutdown saves the record as ever.
TEST(ProgramEnd, TheDisplayLostUnderAnotherThreadEndsTheRunThroughItsClose) {
  testsupport::TempFolder folder;
  EXPECT_EXIT(
      {
        Program program;
        if (!program.StartUp(folder.Path(), nullptr, 1)) std::_Exit(3);
        program.RunLoopPass();
        g_scoreData.SetFlag(kSeenFlag);
        std::thread([] { platform::LoseDisplay(); }).join();
        int passes = 0;
        while (program.RunLoopPass())
          if (++passes > 100) std::_Exit(4);
        program.ShutDown();
        std::exit(platform::DisplayLost() ? 0 : 5);
      },
      ::testing::ExitedWithCode(0), "The display went away");
  EXPECT_TRUE(FlagSaved(folder));
  EXPECT_NE(Log(folder).find(kLossLine), std::string::npos);
}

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
