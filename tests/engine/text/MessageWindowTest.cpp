#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/text/MessageWindow.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "support/ArchiveBuilder.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"
#include "support/Png.h"
#include "support/TempFolder.h"

namespace {

constexpr uint32_t kFrameColour = 0xFF2848A0;  // the fixture's frame picture
constexpr int kX = 35;                         // where the endings place it
constexpr int kY = 360;

class MessageWindowTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    SetClearColour(0x80, 0x80, 0x80);
    Mount(true);
  }

  // "data" with or without the frame picture, a plain 571 by 78 picture.
  void Mount(bool withFrame) {
    testsupport::FixtureEntries entries;
    if (withFrame) {
      testsupport::Picture picture;
      picture.width = MessageWindow::kFrameWidth;
      picture.height = MessageWindow::kFrameHeight;
      picture.depth = 32;
      picture.pixels.assign(picture.width * picture.height, kFrameColour);
      entries.push_back({"data\\system\\window.dat", testsupport::MakeImageSet({}, {picture})});
    } else {
      entries.push_back({"data\\system\\other.dat", testsupport::Bytes("x")});
    }
    ArchiveRegistry::Unmount("data");
    ASSERT_NE(testsupport::MountArchive("test.dat", "data", entries), nullptr);
  }

  // One frame with the window drawn the way its callers draw it.
  void DrawFrame(MessageWindow& window) {
    Frame([&] {
      SetDepthMode(DEPTH_OFF);
      SetBlendMode(BLEND_ALPHA);
      window.Draw();
    });
  }

  // Rows of the column through the frame's left part that show the frame.
  static int FrameRows() {
    int rows = 0;
    for (int y = kY - 2; y < kY + MessageWindow::kFrameHeight + 2; ++y)
      rows += Pixel(kX + 3, y) == kFrameColour ? 1 : 0;
    return rows;
  }

  // The text area: the 128 rows of text shown, with the outline one pixel
  // around them, inside the frame and the screen.
  static constexpr int kAreaLeft = kX + 7, kAreaRight = kX + MessageWindow::kFrameWidth;
  static constexpr int kAreaTop = kY + 7, kAreaBottom = std::min(kY + 8 + 128 + 1, 480);
  using Mask = std::vector<bool>;
  static size_t At(int x, int y) { return size_t(y - kAreaTop) * (kAreaRight - kAreaLeft) + (x - kAreaLeft); }

  // Pixels of the text area that differ from the frame and from the cleared
  // screen around it (as the top-left corner shows it): text or outline.
  static Mask Changed() {
    const uint32_t cleared = Pixel(0, 0);
    Mask mask(size_t(kAreaRight - kAreaLeft) * (kAreaBottom - kAreaTop), false);
    for (int y = kAreaTop; y < kAreaBottom; ++y)
      for (int x = kAreaLeft; x < kAreaRight; ++x)
        mask[At(x, y)] = Pixel(x, y) != kFrameColour && Pixel(x, y) != cleared;
    return mask;
  }
  static int TextPixels() {
    const Mask mask = Changed();
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
  }

  // Where the rendered text lands: each texel of at least `alpha` shows at
  // (x + 8, y + 8) in white and, with `outline`, in black one pixel left,
  // right, above and below.
  static Mask Covered(const MessageWindow& window, uint32_t alpha, bool outline) {
    Mask mask(size_t(kAreaRight - kAreaLeft) * (kAreaBottom - kAreaTop), false);
    LockedRect locked;
    EXPECT_TRUE(LockTexture(window.textTexture, &locked));
    const auto* texels = static_cast<const uint32_t*>(locked.bits);
    const int offsets[5][2] = {{8, 8}, {7, 8}, {9, 8}, {8, 7}, {8, 9}};
    for (int ty = 0; ty < 128; ++ty) {
      for (int tx = 0; tx < MessageWindow::kFrameWidth; ++tx) {
        if ((texels[ty * 1024 + tx] >> 24) < alpha) continue;
        for (int i = 0; i < (outline ? 5 : 1); ++i) {
          const int x = kX + offsets[i][0] + tx, y = kY + offsets[i][1] + ty;
          if (x < kAreaRight && y < kAreaBottom) mask[At(x, y)] = true;
        }
      }
    }
    UnlockTexture(window.textTexture);
    return mask;
  }
  // Whether every pixel of `part` is in `whole`.
  static bool Within(const Mask& part, const Mask& whole) {
    for (size_t i = 0; i < part.size(); ++i)
      if (part[i] && !whole[i]) return false;
    return true;
  }

  // The brightest green of a band of rows of the text area (relative to the
  // text's corner at (x + 8, y + 8)), over a black screen.
  static uint32_t Brightest(int windowY, int top, int bottom) {
    uint32_t best = 0;
    for (int y = windowY + 8 + top; y < windowY + 8 + bottom; ++y)
      for (int x = kX + 8; x < kX + MessageWindow::kFrameWidth; ++x)
        best = std::max(best, Pixel(x, y) >> 8 & 0xFF);
    return best;
  }

  testsupport::TempFolder folder_;
  ArchiveRegistry archives_;
};

TEST_F(MessageWindowTest, FrameOpensOverTwentyCallsAndTextShowsInTheTwentyFirst) {
  MessageWindow window;
  window.Init(kX, kY, true);
  window.SetText("\x82\xA0\x82\xA2\x82\xA4 ABC", 255, 255, 255, 24, 2, false);
  std::vector<int> rows;
  for (int call = 1; call <= 20; ++call) {
    DrawFrame(window);
    rows.push_back(FrameRows());
    EXPECT_EQ(TextPixels(), 0) << "call " << call;
  }
  // Closed at first, then opening from its middle line in steps of 0.05 of
  // 78 rows (3.9 rows a call).
  EXPECT_EQ(rows.front(), 0);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  EXPECT_NEAR(rows[10], 39, 1);
  EXPECT_NEAR(rows[19], 74, 1);
  EXPECT_EQ(Pixel(kX + 3, kY + 38), kFrameColour);
  EXPECT_NE(Pixel(kX + 3, kY + 1), kFrameColour);
  // Open after 20 steps of 0.05 (a hair above 1), but the text waits.
  EXPECT_GE(window.frameFade, 1.0f);

  DrawFrame(window);  // the 21st call
  EXPECT_EQ(FrameRows(), 78);
  EXPECT_EQ(window.textAlpha, 15);
  // At alpha 15 the faintest texels leave no trace, but every full one shows,
  // and nothing shows outside the text and its outline.
  const Mask full = Covered(window, 227, false);
  ASSERT_NE(std::count(full.begin(), full.end(), true), 0);
  EXPECT_TRUE(Within(full, Changed()));
  EXPECT_TRUE(Within(Changed(), Covered(window, 1, true)));
}

TEST_F(MessageWindowTest, NewLinesFadeInOverTwentyFiveFrames) {
  SetClearColour(0, 0, 0);
  MessageWindow window;
  window.Init(kX, kY, false);  // no frame: the text shows at once
  window.SetText("ABC\x82\xA0", 255, 255, 255, 24, 5, false);
  EXPECT_EQ(window.textAlpha, 5);
  std::vector<uint32_t> brightness;
  for (int frame = 1; frame <= 30; ++frame) {
    DrawFrame(window);
    EXPECT_EQ(window.textAlpha, std::min(5 + 10 * frame, 255)) << frame;
    brightness.push_back(Brightest(kY, 0, 30));
  }
  EXPECT_EQ(FrameRows(), 0);
  // The text grows brighter every frame until the 25th, then holds.
  for (int frame = 1; frame < 25; ++frame)
    EXPECT_LT(brightness[frame - 1], brightness[frame]) << frame;
  for (int frame = 25; frame < 30; ++frame) EXPECT_EQ(brightness[frame - 1], brightness[frame]);
  // A full glyph pixel has alpha 227: white at 227/255 over black.
  EXPECT_EQ(brightness.back(), 227u);

  // Opening again restarts the frame but not the fade of the text.
  window.Init(kX, kY, true);
  EXPECT_EQ(window.textAlpha, 255);
  EXPECT_EQ(window.frameFade, 0.0f);
}

TEST_F(MessageWindowTest, KeptLinesStaySteadyWhileTheNewOnesFadeIn) {
  constexpr int kLine = 24 + 6;
  SetClearColour(0, 0, 0);
  MessageWindow window;
  window.Init(kX, 20, false);
  window.SetText("\x82\xA0\\n\x82\xA2", 255, 255, 255, 24, 2, false);  // あ, い
  for (int frame = 0; frame < 30; ++frame) DrawFrame(window);
  auto band = [](int top, int bottom) { return Brightest(20, top, bottom); };
  const uint32_t steady = band(0, 2 * kLine);
  ASSERT_EQ(steady, 227u);

  // The caller repeats the kept lines at the start of the new text.
  window.SetText("\x82\xA0\\n\x82\xA2\\n\x82\xA4", 255, 255, 255, 24, 3, true);  // あ, い, う
  EXPECT_EQ(window.shownLines, 2);
  DrawFrame(window);
  EXPECT_EQ(band(0, 2 * kLine), steady);
  const uint32_t third = band(2 * kLine, 3 * kLine);
  EXPECT_GT(third, 0u);
  EXPECT_LT(third, 0x20u);  // alpha 15 of 255

  // Without keeping, every line fades in again.
  window.SetText("\x82\xA0\\n\x82\xA2", 255, 255, 255, 24, 2, false);
  EXPECT_EQ(window.shownLines, 0);
  DrawFrame(window);
  EXPECT_LT(band(0, kLine), steady);
}

TEST_F(MessageWindowTest, AtMostFiveLinesAreRendered) {
  MessageWindow window;
  window.Init(kX, kY, true);
  window.SetText("1\\n2\\n3\\n4\\n5\\n6\\n7", 255, 255, 255, 16, 9, false);
  EXPECT_EQ(window.lineCount, 5);
  EXPECT_EQ(window.fontHeight, 16);
  EXPECT_EQ(window.lineSpacing, 6.0f);
  EXPECT_EQ(window.charSpacing, 0.0f);
  // Lines start 22 rows apart from row 1 of the text texture.
  LockedRect locked;
  ASSERT_TRUE(LockTexture(window.textTexture, &locked));
  const auto* texels = static_cast<const uint32_t*>(locked.bits);
  auto lineInk = [&](int line) {
    int ink = 0;
    for (int y = 1 + 22 * line; y < 1 + 22 * line + 16; ++y)
      for (int x = 0; x < 16; ++x) ink += texels[y * 1024 + x] != 0 ? 1 : 0;
    return ink;
  };
  for (int line = 0; line < 5; ++line) EXPECT_GT(lineInk(line), 0) << line;
  EXPECT_EQ(lineInk(5), 0);
  EXPECT_EQ(lineInk(6), 0);
  UnlockTexture(window.textTexture);

  // The budget given is kept for the next text's steady lines.
  window.SetText("1", 255, 255, 255, 16, 3, true);
  EXPECT_EQ(window.shownLines, 5);
  EXPECT_EQ(window.lineCount, 3);
}

TEST_F(MessageWindowTest, TextIsDrawnWithABlackOutlineInItsRenderedColours) {
  MessageWindow window;
  window.Init(kX, kY, true);
  window.SetText("\x81\xA1", 255, 0, 0, 24, 1, false);  // a red ■
  for (int frame = 0; frame < 50; ++frame) DrawFrame(window);
  // The square's cell: the rendered texel at (i, j) of the texture shows at
  // (x + 8 + i, y + 8 + j). Find its left edge on the middle row.
  const int row = kY + 8 + 14;
  int left = -1;
  for (int x = kX + 7; x < kX + 40 && left < 0; ++x)
    if ((Pixel(x, row) >> 16 & 0xFF) > 0xC0 && (Pixel(x, row) & 0xFF) < 0x80) left = x;
  ASSERT_GT(left, kX + 8);
  // One pixel to the left of the text lies the outline: black over the frame.
  const uint32_t outline = Pixel(left - 1, row);
  EXPECT_LT(outline >> 16 & 0xFF, 0x28u);
  EXPECT_LT(outline & 0xFF, 0xA0u);
  // Lower in the cell the text is redder: it shades from white to the colour.
  const uint32_t high = Pixel(left + 5, kY + 8 + 6);
  const uint32_t low = Pixel(left + 5, kY + 8 + 18);
  EXPECT_GT(high & 0xFF, low & 0xFF);
  EXPECT_GT(low >> 16 & 0xFF, 0xC0u);
}

TEST_F(MessageWindowTest, MissingPicturesAndTexturesLeaveTheRestWorking) {
  // No frame picture: nothing of the frame, the text still shows.
  Mount(false);
  {
    MessageWindow window;
    window.Init(kX, kY, true);
    window.SetText("ABC", 255, 255, 255, 16, 1, false);
    for (int frame = 0; frame < 50; ++frame) DrawFrame(window);
    EXPECT_EQ(FrameRows(), 0);
    EXPECT_EQ(window.textAlpha, 255);
    EXPECT_EQ(Changed(), Covered(window, 1, true));
  }
  // No text texture either (the only texture made now): the graphics layer
  // reports it, the text is skipped, its counters still move and the frame
  // still opens.
  platform::ClearShownMessages();
  platform::InjectFault("TextureCreate");
  MessageWindow window;
  EXPECT_EQ(window.textTexture, nullptr);
  ASSERT_EQ(platform::ShownMessages().size(), 1u);
  EXPECT_EQ(platform::ShownMessages()[0].text, "テクスチャの生成に失敗");
  window.Init(kX, kY, true);
  window.SetText("ABC", 255, 255, 255, 16, 3, true);
  EXPECT_EQ(window.lineCount, 0);
  EXPECT_EQ(window.textAlpha, 5);
  for (int frame = 0; frame < 25; ++frame) DrawFrame(window);
  EXPECT_EQ(TextPixels(), 0);
  EXPECT_GE(window.frameFade, 1.0f);
  EXPECT_EQ(window.textAlpha, 55);
}

// A person looks at this one: a story line in the window at the endings'
// place, saved when VELMORA_SCREENSHOTS names a folder.
TEST_F(MessageWindowTest, JapaneseDialogueScreenshot) {
  SetClearColour(0x30, 0x38, 0x48);
  MessageWindow window;
  window.Init(kX, kY, true);
  window.SetText("「今日の稽古はここまでだ。\\n　明日は\\cFF8040夜明け前\\eに裏山へ来い」", 120, 120, 255,
                 24, 2, false);
  for (int frame = 0; frame < 50; ++frame) DrawFrame(window);
  // Every texel of the text shows, with its outline, and nothing else.
  EXPECT_EQ(Changed(), Covered(window, 1, true));
  if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
    EXPECT_TRUE(testsupport::SaveFramePng(std::string(folder) + "/message_window.png"));
  }
}

}  // namespace
