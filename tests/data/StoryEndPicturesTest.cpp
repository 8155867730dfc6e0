#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/DefaultData.h"
#include "engine/GameState.h"
#include "engine/data/Archive.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "frontend/ResultScene.h"
#include "frontend/StaffRollScene.h"
#include "support/Png.h"
#include "support/StoryEndFixture.h"
#include "DefaultSetSceneTest.h"

namespace {

constexpr uint32_t kGold = 0xFAD246;  // the default set's highlight colour

// The scenes of a run's end on the default data set, for a person to look
// at: saved when VELMORA_SCREENSHOTS names a folder. Each shows its texts.
class StoryEndPicturesTest : public DefaultSetSceneTest {
 protected:
  static int GoldPixels(int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += (Pixel(x, y) & 0xFFFFFF) == kGold;
    return count;
  }
};

TEST_F(StoryEndPicturesTest, ResultScreenshot) {
  // A stand-in for the last battle frame: sky, ground and two fighters.
  ScreenSnapshot& snapshot = *g_screenSnapshot;
  snapshot.BeginCapture();
  ASSERT_TRUE(BeginFrame());
  DrawFilledRect(Rect{0, 0, 640, 480}, 0xFF3060A0);
  DrawFilledRect(Rect{0, 380, 640, 480}, 0xFF406020);
  DrawFilledRect(Rect{200, 240, 260, 380}, 0xFFE04040);
  DrawFilledRect(Rect{400, 260, 460, 380}, 0xFF40C0E0);
  EndFrame();
  PresentFrame();
  snapshot.EndCapture();
  snapshot.Capture();

  Player2().stageClearBonus = 200000;
  g_maxCombo = 37;
  g_cardTimeLeftTotal = 1800;
  g_cardTimeLimitTotal = 4800;
  Player1().health = 6400;
  Player1().roundsLeft = 1;
  g_storyLives = 2;
  Player1().score = 1234567;
  ResultScene scene;
  for (int frame = 0; frame < 260; ++frame) Step(scene);
  EXPECT_GT(GoldPixels(150, 221, 300, 265), 40) << "the tally and the score in gold digits";
  Save("result.png");
}

TEST_F(StoryEndPicturesTest, StaffRollScreenshots) {
  struct Moment {
    uint32_t t;
    const char* name;
    int left, top, right, bottom;  // where gold text shows
  };
  const Moment moments[] = {
      {6000, "staffroll_title.png", 130, 190, 390, 250},
      {9000, "staffroll_heading.png", 128, 208, 512, 232},
      {30000, "staffroll_credits.png", 0, 0, 0, 0},
      {67000, "staffroll_picture.png", 0, 0, 0, 0},
      {75000, "staffroll_lines.png", 256, 184, 384, 216},
      {90000, "staffroll_end.png", 192, 184, 448, 216},
  };
  SetClock(kClockStart);
  StaffRollScene scene;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    SetClock(kClockStart + m.t);
    Step(scene);
    Step(scene);
    if (m.right > m.left) {
      EXPECT_GT(GoldPixels(m.left, m.top, m.right, m.bottom), 20);
    }
    Save(m.name);
  }
}

}  // namespace
