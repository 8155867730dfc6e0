#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/DInput.h"
#include "engine/sound/DSound.h"
#include "engine/FrameTimer.h"
#include "engine/Scene.h"
#include "frontend/SystemData.h"
#include "platform/Files.h"
#include "platform/Window.h"

// The program's entry in its three stages, so that a test can run the
// start-up, single passes of the main loop and the shutdown on their own.
class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Builds the engine in its fixed order, from the frame timer to the first
  // scene and the saved record; the folder becomes the working directory.
  // False when the program ended early (the holders made so far are released),
  // among other reasons when another game runs in the same folder: a box
  // says so, and nothing of the other game's is touched.
  bool StartUp(const std::string& programFolder, void* instance, int showCommand);
  // One pass of the main loop: one waiting message is handled, or else one
  // frame runs and the pass waits for the frame event. False once the queue
  // delivers WM_QUIT.
  bool RunLoopPass();
  // Saves the record and takes everything down in reverse order.
  void ShutDown();

  Scene* CurrentScene() const { return scene_; }
  SceneCode CurrentCode() const { return code_; }
  platform::WindowHandle Window() const { return window_; }

 private:
  void ReleaseDeviceHolders();

  std::unique_ptr<platform::FolderLock> folderLock_;
  std::optional<FrameTimer> frameTimer_;
  Scene* scene_ = nullptr;
  std::optional<DGraphics> graphics_;
  std::optional<DInput> input_;
  std::optional<DSound> sound_;
  platform::WindowHandle window_ = nullptr;
  platform::EventHandle frameEvent_ = nullptr;  // registered with the frame timer
  std::optional<ArchiveRegistry> archives_;
  std::optional<SystemData> systemData_;
  SceneCode code_ = 0;
};

// The program entry; the command line is not read. 0 on every path.
int WinMain(void* instance, void* previousInstance, const char* commandLine, int showCommand);

// Set by the window procedure when the window has been created.
extern uint8_t g_windowCreated;

// The title of the window and the name of its class.
constexpr const char* kWindowTitle = "Velmora ～ Ondrel. ver1.11";
