#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GraphicsPresenter.h"

namespace {

using platform::PresentRect;
using platform::Presenter;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kLeft = 0xFFE02020u;
constexpr uint32_t kRight = 0xFF2040E0u;

// A real window of SDL's window-less driver: no graphics processor, so the
// frame goes through our scaler into the window's surface, as under Xvfb.
// Resized to any size, even one the desktop could not show, each present
// fills the new surface: the frame in its letterbox, black around it.
TEST(PresenterWindow, AWindowResizedToAnySizePresentsTheFrameLetterboxed) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("presenter", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    std::unique_ptr<Presenter> presenter = Presenter::Create(window);
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(presenter->ScalesInSoftware());

    std::vector<uint32_t> frame(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) frame[y * kWidth + x] = x < kWidth / 2 ? kLeft : kRight;
    }
    struct Size {
      int width, height;
    };
    const Size sizes[] = {{1, 1},       {2, 3},       {7, 5},       {641, 479},  {640, 480},
                          {1279, 721},  {1920, 1080}, {2560, 1440}, {4096, 2160}, {4096, 1},
                          {1, 2160},    {333, 4096}};
    for (const Size& size : sizes) {
      SDL_SetWindowSize(window, size.width, size.height);
      ASSERT_TRUE(presenter->Show(frame.data(), kWidth, kHeight, nullptr, nullptr))
          << size.width << "x" << size.height;
      int width = 0, height = 0;
      ASSERT_TRUE(presenter->OutputSize(&width, &height));
      ASSERT_EQ(width, size.width);
      ASSERT_EQ(height, size.height);

      const PresentRect box = Presenter::Letterbox(kWidth, kHeight, width, height);
      const auto pixel = [&](int x, int y) {
        uint32_t argb = 0;
        EXPECT_TRUE(presenter->ReadPixel(x, y, &argb)) << x << "," << y;
        return argb | 0xFF000000u;  // the surface may keep no alpha
      };
      const int middle = (box.top + box.bottom) / 2;
      if (box.right - box.left >= 8 && box.bottom > box.top) {
        const int quarter = (box.right - box.left) / 4;
        EXPECT_EQ(pixel(box.left + quarter, middle), kLeft) << width << "x" << height;
        EXPECT_EQ(pixel(box.right - 1 - quarter, middle), kRight) << width << "x" << height;
      }
      // The bars either side, or above and below; nothing past the surface.
      const struct {
        bool bar;
        int x, y;
      } outside[] = {{box.left > 0, 0, middle},
                     {box.right < width, width - 1, middle},
                     {box.top > 0, width / 2, 0},
                     {box.bottom < height, width / 2, height - 1}};
      for (const auto& at : outside) {
        if (at.bar) {
          EXPECT_EQ(pixel(at.x, at.y), kBlack) << width << "x" << height << " at " << at.x << "," << at.y;
        }
      }
      uint32_t past = 0;
      EXPECT_FALSE(presenter->ReadPixel(width, height, &past));
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
