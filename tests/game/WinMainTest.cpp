#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "engine/FrameTimer.h"
#include "engine/data/ConfigRecord.h"
#include "engine/input/DInput.h"
#include "frontend/ScoreData.h"
#include "frontend/SystemData.h"
#include "game/WinMain.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "support/ScoreFileBuilder.h"
#include "support/TempFolder.h"

namespace {

void DrainMessages() {
  platform::Message message;
  while (platform::PeekMessage(&message))
    if (platform::GetMessage(&message)) platform::DispatchMessage(&message);
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class WinMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrainMessages();
    g_scoreData = ScoreData();
  }
  void TearDown() override {
    platform::ClearFaults();
    DrainMessages();
  }

  // Closes the window as the window manager would and runs the loop to its end.
  void CloseAndShutDown(Program& program) {
    platform::PostMessage(program.Window(), platform::WM_CLOSE, 0, 0);
    int passes = 0;
    while (program.RunLoopPass()) ASSERT_LT(++passes, 100);
    program.ShutDown();
  }

  testsupport::TempFolder folder_;
};

// The start-up steps, each between its two lines; the graphics layer adds what
// the device reports.
std::string ExpectedLog(bool fullScreen) {
  std::string log = "No display: running without a window.\r\n";
  log += "SystemDataCreate...\r\n...OK\r\n";
  log += "DirectGraphicsInit...\r\n";
  log += "max width - height :: 2048 - 2048 \r\nmax aspect ratio :: 2048 \r\nPixelShader Enable\r\n";
  log += "...OK\r\n";
  log += "DirectInputInit...\r\n...OK\r\n";
  log += "DirectSoundInit...\r\n...OK\r\n";
  log += "JoystickInit...\r\n...OK\r\n";
  log += "KeyboardInit...\r\n...OK\r\n";
  if (fullScreen) log += "ChangeScreenMode...\r\n...OK\r\n";
  log += "SystemDataInit...\r\nLoadEffect...\r\nLoadEffect...\r\n...OK\r\n";
  return log;
}

TEST_F(WinMainTest, StartUpLogsEveryStepAndClosingTheWindowSavesTheRecord) {
  for (bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "window");
    testsupport::TempFolder folder;
    folder.Write("log.txt", "left from the last run\r\n");
    if (fullScreen) {
      ConfigRecord record;
      record.fullScreen = 1;
      ASSERT_TRUE(WriteConfigRecord("config.ini", record));
    }
    Program program;
    ASSERT_TRUE(program.StartUp(folder.Path(), nullptr, 1));
    EXPECT_EQ(Text(folder.Read("log.txt")), ExpectedLog(fullScreen));
    EXPECT_EQ(g_mainWindow, program.Window());
    EXPECT_EQ(IsWindowed(), !fullScreen);
    EXPECT_TRUE(FrameTimerRunning());
    EXPECT_EQ(program.CurrentCode(), 0x2004);

    CloseAndShutDown(program);
    EXPECT_EQ(folder.Read("score.dat").size(), kScoreFileSize);
    EXPECT_FALSE(FrameTimerRunning());
    EXPECT_EQ(g_systemDataRefs, 0);
    EXPECT_TRUE(g_frameEvents.empty());
  }
}

TEST_F(WinMainTest, RecordIsLoadedAfterStartAndWrittenAtExit) {
  testsupport::ScoreFileBuilder file;
  file.SetFlag(FLAG_ENDING_FINAL + 3);
  folder_.Write("score.dat", file.bytes);

  Program program;
  ASSERT_TRUE(program.StartUp(folder_.Path(), nullptr, 1));
  EXPECT_EQ(g_scoreData.TestFlag(FLAG_ENDING_FINAL + 3), 1);
  g_scoreData.SetFlag(FLAG_STAGE_SEEN + 6);
  // A few frames pass at the timer's pace before the window is closed.
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(program.RunLoopPass());
  CloseAndShutDown(program);

  std::vector<uint8_t> saved = folder_.Read("score.dat");
  testsupport::ScoreFileBuilder layout;
  ASSERT_EQ(saved.size(), kScoreFileSize);
  int seen = FLAG_STAGE_SEEN + 6;
  EXPECT_TRUE(saved[layout.FlagsOffset() + seen / 8] & (1 << (seen % 8)));
}

// What a killed game left half-saved goes at the next start; a temporary of
// a process that still runs stays. (No process has the largest number.)
TEST_F(WinMainTest, TheStartRemovesTheTemporariesOfEndedGames) {
  const std::string running = std::to_string(::getpid());
  folder_.Write("score.dat.2147483647-0.tmp", "x");
  folder_.Write("replay\\replay.2147483647.tmp", "x");
  folder_.Write("config.ini." + running + "-0.tmp", "x");
  Program program;
  ASSERT_TRUE(program.StartUp(folder_.Path(), nullptr, 1));
  EXPECT_FALSE(folder_.Exists("score.dat.2147483647-0.tmp"));
  EXPECT_FALSE(folder_.Exists("replay\\replay.2147483647.tmp"));
  EXPECT_TRUE(folder_.Exists("config.ini." + running + "-0.tmp"));
  CloseAndShutDown(program);
}

// Logout, Ctrl+C and service managers ask the same as the close button: the
// loop ends, the shutdown runs and the record is saved, headless as well.
TEST_F(WinMainTest, TerminationRequestsEndTheRunInOrderAndSaveTheRecord) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::signal(signal, SIG_DFL);  // as a program is started
    testsupport::TempFolder folder;
    Program program;
    ASSERT_TRUE(program.StartUp(folder.Path(), nullptr, 1));
    ASSERT_TRUE(program.RunLoopPass());
    std::raise(signal);
    int passes = 0;
    while (program.RunLoopPass()) ASSERT_LT(++passes, 100);
    EXPECT_FALSE(folder.Exists("score.dat"));  // saved by the shutdown, not before
    program.ShutDown();
    EXPECT_EQ(folder.Read("score.dat").size(), kScoreFileSize);
    EXPECT_FALSE(FrameTimerRunning());
    // Once the program is down the signal has its usual action again.
    EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL);
  }
}

// The handlers are in place before the window: a request that comes while
// the game starts is not lost, and ends it in order at the first pass.
TEST_F(WinMainTest, ARequestDuringTheStartIsTakenOnceTheLoopRuns) {
  std::signal(SIGTERM, SIG_DFL);
  platform::InstallTerminationHandlers();
  std::raise(SIGTERM);
  Program program;
  ASSERT_TRUE(program.StartUp(folder_.Path(), nullptr, 1));
  int passes = 0;
  while (program.RunLoopPass()) ASSERT_LT(++passes, 5);
  program.ShutDown();
  EXPECT_EQ(folder_.Read("score.dat").size(), kScoreFileSize);
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

// A second game started in the folder of a running one says so and ends
// before it touches any file; the first one goes on and saves as ever, and
// once it has ended the folder is free again. A recording the first one
// never saved goes with it.
TEST_F(WinMainTest, ASecondGameInTheFolderEndsBeforeTouchingAnything) {
  Program first;
  ASSERT_TRUE(first.StartUp(folder_.Path(), nullptr, 1));
  ASSERT_TRUE(g_replayRecorder.Begin());
  const std::vector<uint8_t> log = folder_.Read("log.txt");
  const std::vector<std::string> files = platform::ListFiles("");
  platform::ClearShownMessages();
  Program second;
  EXPECT_FALSE(second.StartUp(folder_.Path(), nullptr, 1));
  ASSERT_EQ(platform::ShownMessages().size(), 1u);
  EXPECT_EQ(platform::ShownMessages()[0].caption, kWindowTitle);
  EXPECT_EQ(platform::ListFiles(""), files);
  const std::vector<uint8_t> after = folder_.Read("log.txt");
  EXPECT_TRUE(std::equal(log.begin(), log.end(), after.begin()));  // only added to, by the box
  EXPECT_EQ(second.Window(), nullptr);
  EXPECT_TRUE(FrameTimerRunning());  // the first one's

  CloseAndShutDown(first);
  EXPECT_EQ(folder_.Read("score.dat").size(), kScoreFileSize);
  EXPECT_TRUE(platform::ListFiles("replay").empty());
  Program third;
  ASSERT_TRUE(third.StartUp(folder_.Path(), nullptr, 1));
  CloseAndShutDown(third);
  platform::ClearShownMessages();
}

// The controllers hold the input layer until the process exits, after the
// platform has stopped; the shutdown releases its devices all the same.
TEST_F(WinMainTest, ShutdownReleasesTheInputDevicesWhileControllersStillHoldTheLayer) {
  platform::TestResetInput();
  platform::TestAddPad({});
  Program program;
  ASSERT_TRUE(program.StartUp(folder_.Path(), nullptr, 1));
  ASSERT_NE(g_directInput, nullptr);
  ASSERT_NE(g_keyboardDevice, nullptr);
  ASSERT_EQ(g_padDevices.size(), 1u);
  CloseAndShutDown(program);
  EXPECT_EQ(g_directInput, nullptr);
  EXPECT_EQ(g_keyboardDevice, nullptr);
  EXPECT_TRUE(g_padDevices.empty());
  EXPECT_EQ(g_padCount, 0);
  platform::TestResetInput();
}

TEST_F(WinMainTest, FailuresBeforeTheWindowRunsEndTheProgramSilently) {
  for (const char* fault : {"WindowClassRegister", "WindowCreate", "CoInitialize"}) {
    SCOPED_TRACE(fault);
    testsupport::TempFolder folder;
    platform::InjectFault(fault);
    Program program;
    EXPECT_FALSE(program.StartUp(folder.Path(), nullptr, 1));
    EXPECT_FALSE(FrameTimerRunning());
    EXPECT_FALSE(folder.Exists("log.txt"));
    EXPECT_FALSE(folder.Exists("score.dat"));
    platform::DestroyWindow(program.Window());
    DrainMessages();
  }
}

}  // namespace
