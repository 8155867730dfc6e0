#include <gtest/gtest.h>

#include "engine/graphics/DGraphics.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "support/GraphicsFixture.h"

namespace {

class ScreenSnapshotTest : public testsupport::GraphicsTest {
 protected:
  void DrawSnapshot(ScreenSnapshot& snapshot) {
    Frame([&] {
      SetBlendMode(BLEND_ALPHA);
      snapshot.Draw(Quad::FromCoords(0, 0, 640, 480), {0, 0, 640, 480}, 0xFFFFFFFFu);
    });
  }
};

TEST_F(ScreenSnapshotTest, StartsAsOpaqueBlackThatIsNotYetDrawn) {
  ScreenSnapshot snapshot;
  ASSERT_NE(snapshot.texture, nullptr);
  EXPECT_EQ(TextureWidth(snapshot.texture), 1024u);
  EXPECT_EQ(TextureHeight(snapshot.texture), 512u);
  LockedRect locked;
  ASSERT_TRUE(LockTexture(snapshot.texture, &locked));
  EXPECT_EQ(static_cast<uint32_t*>(locked.bits)[479 * 1024 + 639], 0xFF000000u);
  EXPECT_EQ(static_cast<uint32_t*>(locked.bits)[479 * 1024 + 640], 0u);
  UnlockTexture(snapshot.texture);
  SetClearColour(0, 0, 255);
  DrawSnapshot(snapshot);
  EXPECT_EQ(Pixel(10, 10), 0x0F0000FFu);
}

TEST_F(ScreenSnapshotTest, CapturesTheFrameOpaqueAndShowsItMeanwhile) {
  ScreenSnapshot snapshot;
  SetClearColour(0, 0, 0x80);
  snapshot.BeginCapture();
  // No switch of screen mode while the capture's overlay is installed.
  ChangeScreenMode();
  EXPECT_TRUE(IsWindowed());
  // Nothing is drawn from the snapshot while capturing.
  Frame([] {});
  uint32_t empty = Pixel(150, 150);
  DrawSnapshot(snapshot);
  EXPECT_EQ(Pixel(150, 150), empty);
  // The frame shows through the overlay, blended once more over the clear:
  // red of alpha 0x80 over the render texture's clear gives 0x48800040,
  // which the overlay draws over 0xFF000080.
  Frame([] { DrawFilledRect({100, 100, 199, 199}, 0x80FF0000u); });
  EXPECT_EQ(Pixel(150, 150), 0xCB24006Eu);
  snapshot.EndCapture();
  snapshot.Capture();

  SetClearColour(0, 0, 0);
  DrawSnapshot(snapshot);
  // Opaque everywhere, the cleared pixels (alpha 15) included.
  EXPECT_EQ(Pixel(150, 150), 0xFF800040u);
  EXPECT_EQ(Pixel(10, 10), 0xFF000080u);
  EXPECT_EQ(Pixel(639, 479), 0xFF000080u);
  ChangeScreenMode();
  EXPECT_FALSE(IsWindowed());
  ChangeScreenMode();
}

}  // namespace
