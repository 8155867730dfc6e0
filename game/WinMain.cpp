#include "game/WinMain.h"

#include "battle/replay/ReplayRecorder.h"
#include "engine/Log.h"
#include "engine/Trig.h"
#include "frontend/LeftTemporaries.h"
#include "frontend/ScoreData.h"
#include "game/SceneTable.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/Random.h"

uint8_t g_windowCreated = 0;

namespace {

constexpr int kFramePeriod = 16;
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
constexpr SceneCode kFirstSceneCode = 0x2004;  // the logo, faded in
constexpr const char* kAlreadyRunning = "このフォルダではすでにゲームが起動しています";

intptr_t MainWindowProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                        intptr_t lParam) {
  switch (message) {
    case platform::WM_CREATE:
      g_windowCreated = 1;
      return 0;
    case platform::WM_DESTROY:
      platform::PostQuitMessage(0);
      return 0;
    case platform::WM_QUIT:
      return 0;
    default:
      return platform::DefWindowProc(window, message, wParam, lParam);
  }
}

// How far the run has come: what an end inside the window system may touch.
enum class RunStage { Outside, FolderHeld, LogOpen, RecordLoaded };
RunStage g_runStage = RunStage::Outside;

// The display went away while the main thread was inside the window system,
// so the run cannot go back to its loop (platform::LoseDisplay). The record
// is kept as the close would have kept it: read first if the start-up had
// not come so far, then saved. Outside the folder's lock (before it is ours,
// or once the shutdown has saved and let it go) nothing is touched.
void EndOnLostDisplay() {
  if (g_runStage == RunStage::Outside) return;
  if (g_runStage < RunStage::LogOpen) OpenLog("log.txt");
  if (g_runStage < RunStage::RecordLoaded) g_scoreData.Load();
  g_scoreData.Save();
  g_replayRecorder.Discard();
}

// A start-up step between its two log lines; what it returns is not looked
// at: a layer that fails has shown its own box and the start-up goes on.
template <typename Step>
void RunLoggedStep(const char* name, Step&& step) {
  WriteLog(name);
  WriteLog("...\r\n");
  step();
  WriteLog("...OK\r\n");
}

}  // namespace

void Program::ReleaseDeviceHolders() {
  g_runStage = RunStage::Outside;
  sound_.reset();
  input_.reset();
  // The controllers' holders last until the process exits, after the platform
  // has stopped; the input devices go now, while it still runs.
  ReleaseInputDevices();
  graphics_.reset();
  frameTimer_.reset();
  folderLock_.reset();
}

bool Program::StartUp(const std::string& programFolder, void* instance, int showCommand) {
  (void)showCommand;  // a shown window is always shown normally here
  // Two games in one folder would each write their own record, settings and
  // log over the other's: the second one says so and ends before it builds
  // or touches anything.
  folderLock_ = platform::FolderLock::Take(programFolder);
  if (!folderLock_) {
    platform::ShowMessageBox(kWindowTitle, kAlreadyRunning);
    return false;
  }
  platform::SetDisplayLossEnding(EndOnLostDisplay);
  InstallSystemDataHooks();

  frameTimer_.emplace(kFramePeriod);
  scene_ = nullptr;
  graphics_.emplace();
  input_.emplace();
  sound_.emplace();

  // Every relative name from here on (settings, record, log, archives,
  // replays) is taken in the program's folder.
  platform::SetGameFolder(programFolder);
  g_runStage = RunStage::FolderHeld;
  // With the folder ours, what a killed game left half-saved can go.
  RemoveTemporariesOfEndedGames();

  if (!platform::RegisterWindowClass(kWindowTitle, MainWindowProc)) {
    ReleaseDeviceHolders();
    return false;
  }
  window_ = platform::CreateMainWindow(kWindowTitle, kWindowTitle, kClientWidth, kClientHeight);
  if (!window_) {
    ReleaseDeviceHolders();
    return false;
  }
  // Logout, Ctrl+C or a service manager close the window as its close button
  // does, so that the record is saved on the way out.
  platform::RouteTerminationRequests(window_);
  platform::ShowWindow(window_);
  platform::SeedRand(platform::TimeGetTime());
  if (!platform::CoInitialize()) {
    platform::ReleaseTerminationRequests();
    ReleaseDeviceHolders();
    return false;
  }
  while (!g_windowCreated) platform::Sleep(1);

  frameEvent_ = platform::CreateEvent(false, false);
  RegisterFrameEvent(&frameEvent_);
  InitTrigTable();

  archives_.emplace();
  MountGameArchives();

  OpenLog("log.txt");
  g_runStage = RunStage::LogOpen;
  if (platform::CurrentBackend() == platform::Backend::Headless)
    WriteLog("No display: running without a window.\r\n");

  RunLoggedStep("SystemDataCreate", [this] {
    systemData_.emplace();
    g_mainWindow = window_;
  });
  RunLoggedStep("DirectGraphicsInit", [this] {
    DirectGraphicsInit(window_, kClientWidth, kClientHeight, true, g_resizeTextures != 0,
                       g_color16 != 0);
  });
  RunLoggedStep("DirectInputInit", [this, instance] { DirectInputInit(window_, instance); });
  RunLoggedStep("DirectSoundInit", [this] { DirectSoundInit(window_); });
  RunLoggedStep("JoystickInit", [] { JoystickInit(); });
  RunLoggedStep("KeyboardInit", [] { KeyboardInit(); });
  if (g_fullScreen) {
    platform::Sleep(50);
    RunLoggedStep("ChangeScreenMode", [] { ChangeScreenMode(); });
  }
  RunLoggedStep("SystemDataInit", [] { SystemDataInit(); });

  scene_ = CreateScene(SCENE_LOGO);
  code_ = kFirstSceneCode;
  if (scene_) code_ = scene_->RunTransition(code_);

  g_scoreData.Load();
  g_runStage = RunStage::RecordLoaded;
  return true;
}

bool Program::RunLoopPass() {
  platform::Message message;
  if (platform::PeekMessage(&message)) {
    if (!platform::GetMessage(&message)) return false;
    platform::DispatchMessage(&message);
    return true;
  }
  code_ = RunSceneFrame(scene_, code_, CreateScene);
  platform::WaitForEvent(frameEvent_, platform::kInfinite);
  return true;
}

void Program::ShutDown() {
  g_scoreData.Save();
  // A recording never saved is given up with the game.
  g_replayRecorder.Discard();
  g_runStage = RunStage::Outside;  // nothing left to keep

  platform::EventHandle event = frameEvent_;
  ClearFrameEvent(&frameEvent_);
  platform::CloseEvent(event);

  delete scene_;
  scene_ = nullptr;
  platform::CoUninitialize();
  systemData_.reset();
  archives_.reset();
  ReleaseDeviceHolders();
  platform::ReleaseTerminationRequests();
}

int WinMain(void* instance, void* previousInstance, const char* commandLine, int showCommand) {
  (void)previousInstance;
  (void)commandLine;
  Program program;
  if (!program.StartUp(platform::ProgramFolder(), instance, showCommand)) return 0;
  while (program.RunLoopPass()) {
  }
  program.ShutDown();
  return 0;
}
