// Shows the message window with a line of Japanese dialogue in the game's
// real window, for a person (or scripts/message_window_check.sh) to look at:
// the frame picture opens, then two lines fade in with their outline.
// Argument: milliseconds to keep showing it. Exits 2 without a display.
#include <cstdio>
#include <cstdlib>

#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/text/MessageWindow.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/ArchiveBuilder.h"
#include "support/CheckWindow.h"
#include "support/ImageSetWriter.h"
#include "support/TempFolder.h"

namespace {

// A frame picture of our own: a dark blue panel with a light border.
testsupport::Picture FramePicture() {
  testsupport::Picture picture;
  picture.width = MessageWindow::kFrameWidth;
  picture.height = MessageWindow::kFrameHeight;
  picture.depth = 32;
  picture.pixels.resize(picture.width * picture.height);
  for (uint32_t y = 0; y < picture.height; ++y)
    for (uint32_t x = 0; x < picture.width; ++x) {
      bool border = x < 2 || y < 2 || x + 2 >= picture.width || y + 2 >= picture.height;
      picture.pixels[y * picture.width + x] = border ? 0xFFD0D8F0u : 0xE0203060u;
    }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t hold = argc > 1 ? static_cast<uint32_t>(std::atoi(argv[1])) : 3000;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  platform::WindowHandle window = testsupport::OpenCheckWindow("MessageWindowCheck");
  if (!window) {
    std::printf("no display\n");
    return 2;
  }
  {
    testsupport::TempFolder folder;
    ArchiveRegistry archives;
    testsupport::MountArchive(
        "check.dat", "data",
        {{"data\\system\\window.dat", testsupport::MakeImageSet({}, {FramePicture()})}});
    DGraphics holder;
    DirectGraphicsInit(window, 640, 480, true, false, false);
    SetClearColour(0x30, 0x38, 0x48);
    MessageWindow messages;
    messages.Init(35, 360, true);
    messages.SetText("「今日の稽古はここまでだ。\\n　明日は\\cFF8040夜明け前\\eに裏山へ来い」", 120,
                     120, 255, 24, 2, false);
    std::printf("showing\n");
    uint32_t start = platform::TimeGetTime();
    do {
      testsupport::PumpCheckMessages();
      BeginFrame();
      SetDepthMode(DEPTH_OFF);
      SetBlendMode(BLEND_ALPHA);
      messages.Draw();
      EndFrame();
      PresentFrame();
      platform::Sleep(16);
    } while (platform::TimeGetTime() - start < hold);
  }
  platform::DestroyWindow(window);
  platform::Shutdown();
  return 0;
}
