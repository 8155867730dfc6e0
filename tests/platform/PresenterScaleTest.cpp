#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GraphicsPresenter.h"
#include "platform/raster/Scaler.h"

namespace {

using platform::PresentRect;
using platform::Presenter;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kLeft = 0xFFE02020u;
constexpr uint32_t kRight = 0xFF2040E0u;
constexpr uint32_t kGuard = 0x5A5A5A5Au;

// The display check's frame: red on the left half, blue on the right.
std::vector<uint32_t> HalvesFrame() {
  std::vector<uint32_t> frame(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) frame[y * kWidth + x] = x < kWidth / 2 ? kLeft : kRight;
  }
  return frame;
}

// Every pixel different, so that a pixel taken from the wrong place shows.
std::vector<uint32_t> PatternFrame() {
  std::vector<uint32_t> frame(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      frame[y * kWidth + x] = 0xFF000000u | (x * 7 & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | ((x ^ y) & 0xFF);
    }
  }
  return frame;
}

// An output of w × h with rows `pitch` apart and guard pixels around it:
// what Compose writes must stay inside.
struct Output {
  int width, height, pitch;
  std::vector<uint32_t> buffer;
  Output(int w, int h) : width(w), height(h), pitch(w + 16), buffer(static_cast<size_t>(h + 2) * pitch, kGuard) {}
  uint32_t* First() { return buffer.data() + pitch + 8; }
  uint32_t At(int x, int y) const { return buffer[static_cast<size_t>(y + 1) * pitch + 8 + x]; }
  bool GuardsIntact() const {
    const auto guarded = [&](size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) {
        if (buffer[i] != kGuard) return false;
      }
      return true;
    };
    // The rows above and below, and the columns either side of every row.
    if (!guarded(0, pitch) || !guarded(static_cast<size_t>(height + 1) * pitch, buffer.size())) return false;
    for (int y = 0; y < height; ++y) {
      const size_t row = static_cast<size_t>(y + 1) * pitch;
      if (!guarded(row, row + 8) || !guarded(row + 8 + width, row + pitch)) return false;
    }
    return true;
  }
};

TEST(PresenterScale, WindowsOfAnySizeGetTheFrameLetterboxedAndNothingOutside) {
  const std::vector<uint32_t> frame = HalvesFrame();
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1, 1},     {2, 1},     {1, 2},    {3, 3},     {7, 5},     {639, 479},
                        {640, 480}, {641, 481}, {1001, 3}, {3, 1001},  {1280, 1024}, {1920, 1080},
                        {2560, 1440}, {4096, 2160}, {4096, 1}, {1, 2160}};
  platform::raster::FrameScaler scaler;
  for (const Size& size : sizes) {
    for (bool linear : {false, true}) {
      Output out(size.width, size.height);
      Presenter::Compose(frame.data(), kWidth, kHeight, nullptr, nullptr, out.First(), size.width, size.height,
                         out.pitch, linear, &scaler);
      ASSERT_TRUE(out.GuardsIntact()) << size.width << "x" << size.height << " linear " << linear;
      const PresentRect box = Presenter::Letterbox(kWidth, kHeight, size.width, size.height);
      for (int y = 0; y < size.height; y += std::max(1, size.height / 37)) {
        for (int x = 0; x < size.width; x += std::max(1, size.width / 41)) {
          const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
          const uint32_t got = out.At(x, y);
          if (!inBox) {
            ASSERT_EQ(got, kBlack) << size.width << "x" << size.height << " at " << x << "," << y;
            continue;
          }
          // Away from the seam each half shows its own colour.
          const int fromSeam = 2 * (x - box.left) - (box.right - box.left);
          if (fromSeam <= -4) {
            ASSERT_EQ(got, kLeft) << size.width << "x" << size.height << " at " << x << "," << y;
          } else if (fromSeam >= 4) {
            ASSERT_EQ(got, kRight) << size.width << "x" << size.height << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(PresenterScale, TheFrameAtItsOwnSizeAndWholeMultiplesKeepsEveryPixel) {
  const std::vector<uint32_t> frame = PatternFrame();
  platform::raster::FrameScaler scaler;
  // One to one both ways: every filter gives the frame itself.
  for (bool linear : {false, true}) {
    Output out(kWidth, kHeight);
    Presenter::Compose(frame.data(), kWidth, kHeight, nullptr, nullptr, out.First(), kWidth, kHeight, out.pitch,
                       linear, &scaler);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) ASSERT_EQ(out.At(x, y), frame[y * kWidth + x]) << x << "," << y;
    }
  }
  // Nearest at three times: each pixel a 3 by 3 block.
  Output out(3 * kWidth, 3 * kHeight);
  Presenter::Compose(frame.data(), kWidth, kHeight, nullptr, nullptr, out.First(), out.width, out.height, out.pitch,
                     false, &scaler);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) ASSERT_EQ(out.At(x, y), frame[(y / 3) * kWidth + x / 3]) << x << "," << y;
  }
}

TEST(PresenterScale, LinearFilteringWeighsTheNeighboursAndKeepsFlatColours) {
  platform::raster::FrameScaler scaler;
  // A frame of one colour stays that colour at any size.
  const std::vector<uint32_t> flat(kWidth * kHeight, 0xFF336699u);
  for (int width : {5, 643, 1925, 2560}) {
    Output out(width, width * 3 / 4);
    Presenter::Compose(flat.data(), kWidth, kHeight, nullptr, nullptr, out.First(), out.width, out.height,
                       out.pitch, true, &scaler);
    const PresentRect box = Presenter::Letterbox(kWidth, kHeight, out.width, out.height);
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) ASSERT_EQ(out.At(x, y), 0xFF336699u) << width << " " << x;
    }
  }
  // Twice the size: a pixel between two columns of 0 and 200 takes a quarter
  // and three quarters of them.
  std::vector<uint32_t> columns(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) columns[y * kWidth + x] = 0xFF000000u | (x % 2 ? 200u : 0u);
  }
  Output out(2 * kWidth, 2 * kHeight);
  Presenter::Compose(columns.data(), kWidth, kHeight, nullptr, nullptr, out.First(), out.width, out.height,
                     out.pitch, true, &scaler);
  EXPECT_EQ(out.At(0, 10), 0xFF000000u);    // the edge repeats the first column
  EXPECT_EQ(out.At(1, 10), 0xFF000032u);    // 0 x 3/4 + 200 x 1/4
  EXPECT_EQ(out.At(2, 10), 0xFF000096u);    // 0 x 1/4 + 200 x 3/4
  EXPECT_EQ(out.At(out.width - 1, 10), 0xFF0000C8u);
}

TEST(PresenterScale, SourceAndDestinationPartsAreHonoured) {
  const std::vector<uint32_t> frame = PatternFrame();
  platform::raster::FrameScaler scaler;
  // The right half of the frame into the left half of its place, at twice
  // the frame's size.
  const PresentRect source{320, 0, 640, 480};
  const PresentRect destination{0, 0, 320, 480};
  Output out(2 * kWidth, 2 * kHeight);
  Presenter::Compose(frame.data(), kWidth, kHeight, &source, &destination, out.First(), out.width, out.height,
                     out.pitch, false, &scaler);
  EXPECT_EQ(out.At(0, 0), frame[320]);
  EXPECT_EQ(out.At(639, 959), frame[479 * kWidth + 639]);
  EXPECT_EQ(out.At(640, 0), kBlack);
  // The same at the frame's own size, where rows are copied as they are.
  Output same(kWidth, kHeight);
  Presenter::Compose(frame.data(), kWidth, kHeight, &source, &destination, same.First(), same.width, same.height,
                     same.pitch, true, &scaler);
  for (int y = 0; y < kHeight; y += 7) {
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(same.At(x, y), x < 320 ? frame[y * kWidth + 320 + x] : kBlack) << x << "," << y;
    }
  }
  EXPECT_TRUE(same.GuardsIntact());
  // A destination that leaves the window shows nothing but black.
  const PresentRect outside{-100, 0, 640, 480};
  Output small(64, 48);
  Presenter::Compose(frame.data(), kWidth, kHeight, nullptr, &outside, small.First(), small.width, small.height,
                     small.pitch, true, &scaler);
  EXPECT_TRUE(small.GuardsIntact());
  EXPECT_EQ(small.At(32, 24), kBlack);
}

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

    const std::vector<uint32_t> frame = HalvesFrame();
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
