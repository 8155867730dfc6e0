#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/graphics/DGraphics.h"

namespace testsupport {

// A box of back-buffer pixels, right and bottom exclusive.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box);

// A headless graphics device for one test: 640 by 480, windowed, with the
// layer's global settings (colour scale, screen transform) at their start
// values and no message or fault left over from an earlier test.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The back buffer's pixel, ARGB.
  static uint32_t Pixel(int x, int y);
  // The box of the back-buffer pixels for which `drawn` holds (empty when
  // none does); Drawn() is the box of the pixels that are not black.
  static Box Find(const std::function<bool(uint32_t)>& drawn);
  static Box Drawn();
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
