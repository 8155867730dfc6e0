/*
 * Tests device setup and frame handling in DGraphics by injecting named platform faults and
 * reading back the recorded message boxes, log file and pixels. Plain tests open a device with
 * DirectGraphicsInit while a DGraphics holder is in scope. Fixture tests use the GraphicsTest
 * helpers Frame and Pixel on a 640 by 480 back buffer. Installing an overlay callback sends frames
 * through a render texture whose rows are 1024 pixels apart. Lost-device, reset and screen-mode
 * paths are checked to see that they bring the default states back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/DGraphics.h"
#include "engine/Log.h"
#include "platform/Faults.h"
#include "platform/Graphics.h"
#include "platform/MessageBox.h"
#include "support/GraphicsFixture.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GraphicsTest;

// Joins the caption and text of the newest shown message with a bar, or gives an empty string when
// none was shown, so one comparison checks both parts.
std::string LastMessage() {
  const auto& shown = platform::ShownMessages();
  return shown.empty() ? std::string() : shown.back().caption + "|" + shown.back().text;
}

TEST(DGraphicsInit, LogsTheFixedCapabilitiesAndTheShader) {
  testsupport::TempFolder folder;
  OpenLog("log.txt");
  {
    // The device lives as long as a holder does; once this scope ends the back buffer is expected
    // to be gone.
    DGraphics holder;
    ASSERT_TRUE(DirectGraphicsInit(nullptr, 640, 480, true, false, false));
    // A second call with a device in place only resets the clear colour.
    ASSERT_TRUE(DirectGraphicsInit(nullptr, 640, 480, true, false, false));
    EXPECT_EQ(BackBufferWidth(), 640);
    EXPECT_EQ(BackBufferHeight(), 480);
  }
  // The log is read after the holder's scope closes and must hold exactly these three CRLF-ended
  // lines and nothing more.
  std::vector<uint8_t> log = folder.Read("log.txt");
  EXPECT_EQ(std::string(log.begin(), log.end()),
            "max width - height :: 2048 - 2048 \r\n"
            "max aspect ratio :: 2048 \r\n"
            "PixelShader Enable\r\n");
  OpenLog("");
  // The last holder released the device.
  EXPECT_EQ(BackBufferPixels(), nullptr);
}

// Each case arms one fault for a number of calls. DeviceCreate failing three times uses up the
// hardware, software and reference devices, while two failures leave the reference device to
// succeed with no box. Render-target faults still let init return true, with only a message.
TEST(DGraphicsInit, EachFailureShowsItsMessage) {
  struct Case {
    const char* fault;
    int count;
    bool result;
    const char* message;  // empty: no box
  };
  const Case cases[] = {
      {"GraphicsCreate", 1, false, "D3Dオブジェクトの作成に失敗"},
      {"GraphicsCaps", 1, false, "デバイス情報の取得に失敗"},
      {"DisplayMode", 1, false, "ディスプレイモードの取得に失敗"},
      {"DeviceCreate", 3, false, "D3Dデバイスの作成に失敗"},
      // Hardware, then software vertex processing, then the reference device.
      {"DeviceCreate", 2, true, ""},
      {"RenderTargetCreate", 1, true, "バックバッファの作成に失敗0"},
      {"RenderToSurfaceCreate", 1, true, "バックバッファの作成に失敗1"},
  };
  // Messages and faults are cleared before each case, so nothing armed or shown earlier leaks into
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " x" + std::to_string(c.count));
    platform::ClearShownMessages();
    platform::ClearFaults();
    platform::InjectFault(c.fault, c.count);
    {
      DGraphics holder;
      EXPECT_EQ(DirectGraphicsInit(nullptr, 640, 480, true, false, false), c.result);
      // A non-empty message must be the newest box, under the DGraphics-Error caption.
      if (*c.message) {
        EXPECT_EQ(LastMessage(), std::string("DGraphics-Error|") + c.message);
      } else {
        EXPECT_TRUE(platform::ShownMessages().empty());
      }
    }
    platform::ClearFaults();
  }
}

// Counts overlay calls; each test that checks it sets it to zero before installing
// CountingOverlay.
int g_overlayCalls = 0;
// Draws nothing, so while it is installed the back buffer shows only its own clear.
void CountingOverlay(Texture**) { ++g_overlayCalls; }

class DGraphicsFrames : public GraphicsTest {};

// Ordinary clears write alpha 0x0F. With an overlay, the back buffer is cleared opaque while the
// render texture keeps 0x0F; its pixel (639, 479) sits at 479 × 1024 + 639 = 491135.
TEST_F(DGraphicsFrames, ClearsGiveAlpha15ExceptTheBackBufferUnderAnOverlay) {
  SetClearColour(0x12, 0x34, 0x56);
  Frame([] {});
  EXPECT_EQ(Pixel(0, 0), 0x0F123456u);

  g_overlayCalls = 0;
  SetOverlayCallback(CountingOverlay);
  Frame([] {});
  EXPECT_EQ(g_overlayCalls, 1);
  EXPECT_EQ(Pixel(639, 479), 0xFF123456u);
  LockedRect locked;
  // Locking exposes the bits; the lock is paired with UnlockTexture below.
  ASSERT_TRUE(LockTexture(GetRenderTexture(), &locked));
  EXPECT_EQ(static_cast<uint32_t*>(locked.bits)[479 * 1024 + 639], 0x0F123456u);
  // Clears stop at the 640 by 480 viewport.
  EXPECT_EQ(static_cast<uint32_t*>(locked.bits)[480 * 1024 + 640], 0u);
  UnlockTexture(GetRenderTexture());
}

// Without an overlay, draws reach the back buffer. With one, they land in render texture 0 and the
// back buffer keeps its clear.
TEST_F(DGraphicsFrames, FramesGoThroughTheRenderTextureOnlyWhileAnOverlayIsInstalled) {
  Frame([] { DrawFilledRect({0, 0, 9, 9}, 0xFFFF0000u); });
  EXPECT_EQ(Pixel(5, 5), 0xFFFF0000u);
  SetOverlayCallback(CountingOverlay);
  Frame([] { DrawFilledRect({0, 0, 9, 9}, 0xFF00FF00u); });
  // The overlay drew nothing, so the back buffer only shows its clear.
  EXPECT_EQ(Pixel(5, 5), 0xFF000000u);
  EXPECT_EQ(GetRenderTexture()->Pixels()[5 * 1024 + 5], 0xFF00FF00u);
  // Drawing into the render texture stops at its 640 by 480 viewport too.
  Frame([] { DrawFilledRect({-100, -100, 2000, 2000}, 0xFFFFFFFFu); });
  EXPECT_EQ(GetRenderTexture()->Pixels()[479 * 1024 + 639], 0xFFFFFFFFu);
  EXPECT_EQ(GetRenderTexture()->Pixels()[10 * 1024 + 640], 0u);
  EXPECT_EQ(GetRenderTexture()->Pixels()[480 * 1024 + 10], 0u);
  // Only target 0 exists, so index 1 gives null and cannot begin a frame.
  EXPECT_EQ(GetRenderTextureAt(0), GetRenderTexture());
  EXPECT_EQ(GetRenderTextureAt(1), nullptr);
  EXPECT_FALSE(BeginFrameOnTarget(1));
}

// Init still succeeds when the render target cannot be made. With an overlay installed, BeginFrame
// then fails; drawing and EndFrame after it are still allowed, and the overlay never runs.
TEST(DGraphicsRenderTexture, WithoutItTheFrameIsSkippedAndNoOverlayRuns) {
  platform::ClearShownMessages();
  platform::InjectFault("RenderTargetCreate");
  DGraphics holder;
  ASSERT_TRUE(DirectGraphicsInit(nullptr, 640, 480, true, false, false));
  platform::ClearFaults();
  g_overlayCalls = 0;
  SetOverlayCallback(CountingOverlay);
  EXPECT_FALSE(BeginFrame());
  DrawFilledRect({0, 0, 9, 9}, 0xFFFFFFFFu);
  EndFrame();
  EXPECT_EQ(g_overlayCalls, 0);
  // The callback is set through a free function, so it is cleared here rather than left for the
  // next test.
  SetOverlayCallback(nullptr);
}

// A failed scene begin on target 0 shows a box, while a BeginScene failure on target -1 returns
// false with no box.
TEST_F(DGraphicsFrames, AFailedRenderTextureSceneShowsItsMessage) {
  platform::InjectFault("RenderToSurfaceBegin");
  EXPECT_FALSE(BeginFrameOnTarget(0));
  EXPECT_EQ(LastMessage(), "DGraphics-Error|レンダリング初期化失敗");
  EndFrame();
  platform::InjectFault("BeginScene");
  platform::ClearShownMessages();
  EXPECT_FALSE(BeginFrameOnTarget(-1));
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// After a reset the default states are back: alpha blending, no grey stage,
// nothing bound, and the render texture cleared.
void ExpectDefaultsAfterReset(Texture* texture) {
  // A cleared render texture reads zero in its first pixel.
  EXPECT_EQ(GetRenderTexture()->Pixels()[0], 0u);
  BeginFrame();
  DrawFilledRect({0, 0, 0, 0}, 0xFF0000FFu);
  DrawFilledRect({0, 0, 0, 0}, 0x80FF0000u);
  DrawQuad(Quad::FromCoords(1, 0, 2, 1), {0, 0, 1, 1}, 0xFFFFFFFFu, texture);
  EndFrame();
  // Alpha blending of 0x80FF0000 over opaque blue gives red 255 × 128/255 = 0x80 and blue 255 ×
  // 127/255 = 0x7F. Alpha is 128 × 128/255 + 255 × 127/255 ≈ 191 = 0xBF. The green texel at x = 1
  // arrives unchanged, so no grey stage is left.
  EXPECT_EQ(BackBufferPixels()[0], 0xBF80007Fu);
  EXPECT_EQ(BackBufferPixels()[1], 0xFF00FF00u);
}

// Every state a reset must undo is set first: a texture drawn, an overlay frame, additive blending
// and the grey stage.
TEST_F(DGraphicsFrames, ALostDeviceIsRestoredWhenItCanBeReset) {
  Texture* texture = MakeTexture(1, 1, {0xFF00FF00u});
  Frame([&] { DrawQuad(Quad::FromCoords(0, 0, 1, 1), {0, 0, 1, 1}, 0xFFFFFFFFu, texture); });
  SetOverlayCallback(CountingOverlay);
  Frame([] { DrawFilledRect({0, 0, 0, 0}, 0xFFFFFFFFu); });
  SetOverlayCallback(nullptr);
  SetBlendMode(BLEND_ADD);
  SetGrayscale(0);

  // Still lost: nothing changes, frames keep running.
  platform::InjectFault("Present");
  platform::InjectFault("DeviceStillLost");
  PresentFrame();
  PresentFrame();  // lost and now resettable: restored
  EXPECT_TRUE(platform::ShownMessages().empty());
  ExpectDefaultsAfterReset(texture);
  ReleaseTexture(texture);
}

// A failed reset shows its box and drops the render texture, so with an overlay installed no frame
// can begin.
TEST_F(DGraphicsFrames, AFailedResetShowsItsMessageAndLeavesNoRenderTexture) {
  platform::InjectFault("Present");
  platform::InjectFault("DeviceReset");
  PresentFrame();
  EXPECT_EQ(LastMessage(), "DGraphics-Error|デバイスの復元に失敗");
  EXPECT_EQ(GetRenderTexture(), nullptr);
  SetOverlayCallback(CountingOverlay);
  EXPECT_FALSE(BeginFrame());
}

// While an overlay is installed the switch is refused and the window mode stays. Once the overlay
// is removed, each switch toggles the mode and resets the device, which undoes the additive
// blending.
TEST_F(DGraphicsFrames, ScreenModeSwitchesResetTheDeviceAndAreRefusedUnderAnOverlay) {
  Texture* texture = MakeTexture(1, 1, {0xFF00FF00u});
  Frame([&] { DrawQuad(Quad::FromCoords(0, 0, 1, 1), {0, 0, 1, 1}, 0xFFFFFFFFu, texture); });
  SetOverlayCallback(CountingOverlay);
  Frame([] { DrawFilledRect({0, 0, 0, 0}, 0xFFFFFFFFu); });
  ASSERT_TRUE(IsWindowed());
  ChangeScreenMode();
  EXPECT_TRUE(IsWindowed());
  SetOverlayCallback(nullptr);

  SetBlendMode(BLEND_ADD);
  ChangeScreenMode();
  EXPECT_FALSE(IsWindowed());
  ExpectDefaultsAfterReset(texture);
  ChangeScreenMode();
  EXPECT_TRUE(IsWindowed());
  ReleaseTexture(texture);
}

// SetGrayscale(0) turns the grey stage on and -1 turns it off. Red 255 × 0.3 = 76.5 gives about
// 77. Alpha is vertex times texel, so 0x80 × 0x80 / 255 ≈ 0x40.
TEST_F(DGraphicsFrames, TheGreyStageWeighsColourAndMultipliesAlpha) {
  Texture* texture = MakeTexture(3, 1, {0xFFFF0000u, 0xFF00FF00u, 0x800000FFu});
  auto drawRow = [&](Colour colour) {
    Frame([&] {
      SetBlendMode(BLEND_COPY);
      DrawQuad(Quad::FromCoords(0, 0, 3, 1), {0, 0, 3, 1}, colour, texture);
    });
  };
  SetGrayscale(0);
  drawRow(0xFFFFFFFFu);
  EXPECT_NEAR(static_cast<int>(Pixel(0, 0) & 0xFF), 77, 1);   // 0.3 of red
  EXPECT_NEAR(static_cast<int>(Pixel(1, 0) & 0xFF), 150, 1);  // 0.59 of green
  EXPECT_NEAR(static_cast<int>(Pixel(2, 0) & 0xFF), 28, 1);   // 0.11 of blue
  // The green and red bytes must both equal the blue byte; multiplying by 0x101 copies one byte
  // into two.
  EXPECT_EQ(Pixel(1, 0) >> 8 & 0xFFFF, (Pixel(1, 0) & 0xFF) * 0x101);
  drawRow(0x80FFFFFFu);  // alpha: vertex times texture
  EXPECT_EQ(Pixel(0, 0) >> 24, 0x80u);
  EXPECT_EQ(Pixel(2, 0) >> 24, 0x40u);
  SetGrayscale(-1);
  drawRow(0xFFFFFFFFu);
  EXPECT_EQ(Pixel(0, 0), 0xFFFF0000u);
  ReleaseTexture(texture);
}

}  // namespace
