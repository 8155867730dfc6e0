#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/graphics/DGraphics.h"

namespace testsupport {

// A headless graphics device for one test: 640 by 480, windowed, with the
// layer's global settings (colour scale, screen transform) at their start
// values and no message or fault left over from an earlier test.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The back buffer's pixel, ARGB.
  static uint32_t Pixel(int x, int y);
  // A texture of the given format (32 or 16 bits) filled from ARGB texels,
  // rows `width` apart; 16-bit textures keep the top alpha bit and 5 bits a
  // channel.
  static Texture* MakeTexture(int width, int height, const std::vector<uint32_t>& argb,
                              uint8_t bits = 32);
  // Draws `draw` in one back-buffer frame and presents it.
  template <typename Draw>
  static void Frame(Draw draw) {
    ASSERT_TRUE(BeginFrame());
    draw();
    EndFrame();
    PresentFrame();
  }

  DGraphics holder_;
};

}  // namespace testsupport
