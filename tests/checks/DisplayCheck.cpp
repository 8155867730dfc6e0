// Opens the game window on a real display and shows frames in it through the
// graphics layer: first in the window, then full screen, then in the window
// again, switching with ChangeScreenMode as Alt+Enter does. In each state it
// prints "state <name>" and keeps presenting for the given milliseconds, so
// that scripts/display_check.sh can look at the screen meanwhile. It checks
// the window's client size in each state and reads back what the renderer
// shows: the frame scaled with its aspect kept, black around it.
// Arguments: milliseconds a state, then the desktop's width and height.
// Exits 0 when all is as it must be, 1 when something is not, 2 without a
// display.
#include <cstdio>
#include <cstdlib>

#include "engine/graphics/DGraphics.h"
#include "platform/Clock.h"
#include "platform/GraphicsPresenter.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/CheckWindow.h"

namespace {

constexpr Colour kLeft = 0xFFE02020u;   // red left half
constexpr Colour kRight = 0xFF2040E0u;  // blue right half

void DrawFrame() {
  BeginFrame();
  SetBlendMode(BLEND_COPY);
  DrawFilledRect({0, 0, 319, 479}, kLeft);
  DrawFilledRect({320, 0, 639, 479}, kRight);
  EndFrame();
  PresentFrame();
}

void Keep(uint32_t milliseconds) {
  uint32_t start = platform::TimeGetTime();
  do {
    testsupport::PumpCheckMessages();
    DrawFrame();
    platform::Sleep(16);
  } while (platform::TimeGetTime() - start < milliseconds);
}

bool CheckState(const char* name, platform::WindowHandle window, int wantWidth, int wantHeight) {
  const platform::Presenter* presenter = platform::PresenterOf(window);
  int outWidth = 0, outHeight = 0;
  if (!presenter || !presenter->OutputSize(&outWidth, &outHeight)) {
    std::printf("%s: nothing presented in the window  WRONG\n", name);
    return false;
  }
  bool ok = outWidth == wantWidth && outHeight == wantHeight;
  std::printf("%s: client %dx%d (want %dx%d)%s\n", name, outWidth, outHeight, wantWidth,
              wantHeight, ok ? "" : "  WRONG");
  auto pixelAt = [&](int x, int y) {
    uint32_t pixel = 0;
    presenter->ReadPixel(x, y, &pixel);
    return pixel | 0xFF000000u;
  };
  platform::PresentRect box = platform::Presenter::Letterbox(640, 480, outWidth, outHeight);
  struct Sample {
    int x, y;
    uint32_t want;
  };
  const Sample samples[] = {
      {box.left + 2, box.top + 2, kLeft},
      {box.right - 3, box.bottom - 3, kRight},
      {(box.left + box.right) / 2 - 3, (box.top + box.bottom) / 2, kLeft},
      {(box.left + box.right) / 2 + 3, (box.top + box.bottom) / 2, kRight},
  };
  for (const Sample& s : samples) {
    uint32_t got = pixelAt(s.x, s.y);
    bool same = got == s.want;
    ok = ok && same;
    if (!same) std::printf("%s: pixel (%d, %d) %08X, want %08X  WRONG\n", name, s.x, s.y, got, s.want);
  }
  if (box.left > 0) {
    uint32_t bar = pixelAt(box.left / 2, outHeight / 2);
    ok = ok && bar == 0xFF000000u;
    if (bar != 0xFF000000u) std::printf("%s: side bar %08X, want black  WRONG\n", name, bar);
  }
  if (box.top > 0) {
    uint32_t bar = pixelAt(outWidth / 2, box.top / 2);
    ok = ok && bar == 0xFF000000u;
    if (bar != 0xFF000000u) std::printf("%s: top bar %08X, want black  WRONG\n", name, bar);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t hold = argc > 1 ? static_cast<uint32_t>(std::atoi(argv[1])) : 500;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  platform::WindowHandle window = testsupport::OpenCheckWindow("DisplayCheck");
  if (!window) {
    std::printf("no display\n");
    return 2;
  }
  bool ok = true;
  {
    DGraphics holder;
    if (!DirectGraphicsInit(window, 640, 480, true, false, false)) return 1;
    int desktopWidth = argc > 3 ? std::atoi(argv[2]) : 0;
    int desktopHeight = argc > 3 ? std::atoi(argv[3]) : 0;

    std::printf("state window\n");
    Keep(hold);
    ok = CheckState("window", window, 640, 480) && ok;

    ChangeScreenMode();
    std::printf("state full\n");
    Keep(hold);
    ok = !IsWindowed() && CheckState("full", window, desktopWidth, desktopHeight) && ok;

    ChangeScreenMode();
    std::printf("state back\n");
    Keep(hold);
    ok = IsWindowed() && CheckState("back", window, 640, 480) && ok;
  }
  platform::DestroyWindow(window);
  platform::Shutdown();
  std::printf("%s\n", ok ? "display check passed" : "display check FAILED");
  return ok ? 0 : 1;
}
