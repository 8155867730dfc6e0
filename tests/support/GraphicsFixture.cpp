/*
 * Sets up one test's headless 640 by 480 device and clears its leftover faults and messages. It
 * also reads the back buffer back as ARGB pixels and builds textures from ARGB texels. Find scans
 * the whole back buffer, so a test draws a frame first (Frame) and then measures it.
 */
#include "support/GraphicsFixture.h"

#include <algorithm>

#include "platform/Faults.h"
#include "platform/MessageBox.h"

namespace testsupport {

void GraphicsTest::SetUp() {
  platform::ClearFaults();
  platform::ClearShownMessages();
  // ASSERT_TRUE ends SetUp on failure, so the test body does not run on a device that never
  // started.
  ASSERT_TRUE(DirectGraphicsInit(nullptr, 640, 480, true, false, false));
  SetColourScale(1.0f);
  SetScreenTransform(1.0f, 0.0f, 0.0f);
}

void GraphicsTest::TearDown() {
  platform::ClearFaults();
  // A test's overlay callback is dropped here so that a later test's frames do not call it.
  SetOverlayCallback(nullptr);
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom << ")";
}

Box GraphicsTest::Find(const std::function<bool(uint32_t)>& drawn) {
  // The box starts inverted (left and top at the far edge, right and bottom at 0), so the first
  // matching pixel sets all four sides.
  Box box{640, 480, 0, 0};
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!drawn(Pixel(x, y))) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  // A right edge of 0 means no pixel matched, and that gives the all-zero box; one pixel at
  // (10,20) gives (10,20)-(11,21).
  return box.right == 0 ? Box{} : box;
}

Box GraphicsTest::Drawn() {
  // The alpha byte is masked off, so a pixel counts as drawn only by its colour.
  return Find([](uint32_t p) { return (p & 0x00FFFFFF) != 0; });
}

// Row-major, with the back buffer's own width as the row length and no bounds check on x or y.
uint32_t GraphicsTest::Pixel(int x, int y) { return BackBufferPixels()[y * BackBufferWidth() + x]; }

Texture* GraphicsTest::MakeTexture(int width, int height, const std::vector<uint32_t>& argb,
                                   uint8_t bits) {
  Texture* texture = nullptr;
  if (!CreateTextureOfDepth(width, height, &texture, bits)) return nullptr;
  LockedRect locked;
  LockTexture(texture, &locked);
  // Rows are addressed with the texture's width, which can differ from the requested one, while
  // texels are read `width` apart.
  uint32_t w = TextureWidth(texture);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = argb[static_cast<size_t>(y) * width + x];
      // A 24-bit texture takes the 32-bit texels unchanged.
      if (bits == 32 || bits == 24) {
        static_cast<uint32_t*>(locked.bits)[y * w + x] = p;
      } else {
        // Packs to 1-5-5-5 from the top 5 bits of each channel and the top alpha bit; 0xFFFF0000
        // becomes 0x8000|0x7C00 = 0xFC00.
        uint16_t packed = static_cast<uint16_t>(((p >> 31) << 15) | (((p >> 19) & 31) << 10) |
                                                (((p >> 11) & 31) << 5) | ((p >> 3) & 31));
        static_cast<uint16_t*>(locked.bits)[y * w + x] = packed;
      }
    }
  }
  UnlockTexture(texture);
  return texture;
}

}  // namespace testsupport
