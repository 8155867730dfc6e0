#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "frontend/LogoScene.h"
#include "frontend/OpeningScene.h"
#include "frontend/ScoreData.h"
#include "platform/Input.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::FrontEndSceneTest;
using testsupport::CodedImageSet;

constexpr uint8_t kLogoCode = 7;
constexpr uint8_t kOpeningCodes = 100;  // picture n of the opening is coded 100 + n

class LogoOpeningTest : public FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    static const std::vector<uint8_t> logo = CodedImageSet({{640, 480}}, kLogoCode);
    static const std::vector<uint8_t> opening = OpeningPictures();
    Mount("data", {{"data\\system\\logo.dat", logo}, {"data\\system\\opening.dat", opening}});
  }

  // The opening's pictures in the sizes its timeline is laid out for.
  static std::vector<uint8_t> OpeningPictures() {
    std::vector<testsupport::PictureSize> sizes = {{64, 48}};
    for (int caption = 1; caption <= 12; ++caption) sizes.push_back({512, 128});
    sizes.push_back({32, 4});     // 13: the letterbox bar
    sizes.push_back({640, 480});  // 14
    sizes.push_back({512, 512});  // 15, 16: sky
    sizes.push_back({512, 512});
    sizes.push_back({512, 128});  // 17: ground tile
    for (int hill = 18; hill <= 20; ++hill) sizes.push_back({512, 512});
    sizes.push_back({640, 1024});  // 21, 22: the tall pictures of the second scene
    sizes.push_back({640, 1024});
    sizes.push_back({640, 480});  // 23
    return CodedImageSet(sizes, kOpeningCodes);
  }
};

TEST_F(LogoOpeningTest, LogoShowsItsPictureFor180FramesWhateverIsPressed) {
  LogoScene logo;
  const uint8_t keys[] = {P1_A, P1_B, P1_C, P1_D, P1_PAUSE, DIK_ESCAPE, P2_A};
  for (int frame = 1; frame <= 180; ++frame) {
    // Every key pressed anew on odd frames.
    const uint8_t key = keys[frame % std::size(keys)];
    const SceneCode code = frame % 2 ? Step(logo, {key}) : Step(logo);
    ASSERT_EQ(code, 0x0004) << "frame " << frame;
  }
  EXPECT_EQ(At(320, 240).picture, kLogoCode);
  EXPECT_EQ(At(0, 0).picture, kLogoCode);
  EXPECT_EQ(At(639, 479).picture, kLogoCode);
  EXPECT_EQ(Step(logo), 0x220D);
}

TEST_F(LogoOpeningTest, OpeningEndsOnAFirstPressOfEitherPlayersA) {
  struct Case {
    const char* what;
    uint8_t heldBefore;  // held while the scene starts, 0 for none
    uint8_t key;
    SceneCode code;
  };
  const Case cases[] = {
      {"player 1's A", 0, P1_A, 0x2202},
      {"player 2's A", 0, P2_A, 0x2202},
      {"A held since before the scene", P1_A, P1_A, 0x000D},
      {"B", 0, P1_B, 0x000D},
      {"C", 0, P2_C, 0x000D},
      {"Escape", 0, DIK_ESCAPE, 0x000D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseKeys();
    if (c.heldBefore != 0) {
      platform::TestSetKey(c.heldBefore, true);
      PollKeyboard();
      g_controllers[0].Update();
    }
    OpeningScene opening;
    EXPECT_EQ(Step(opening, {c.key}), c.code);
    EXPECT_EQ(Step(opening, {c.key}), 0x000D);  // held on: no second press
  }
  // The held A counts once it is pressed again.
  OpeningScene opening;
  Step(opening);
  EXPECT_EQ(Step(opening, {P1_A}), 0x2202);
}

TEST_F(LogoOpeningTest, OpeningEndsByTheClockNotByItsFrames) {
  OpeningScene opening;
  EXPECT_TRUE(g_scoreData.TestFlag(FLAG_BGM_HEARD + 40));  // the opening music was loaded
  SetClock(kClockStart + 49500);
  EXPECT_EQ(Step(opening), 0x000D);
  EXPECT_EQ(Step(opening), 0x000D);  // 49.5 s exactly is not past the end
  SetClock(kClockStart + 49501);
  EXPECT_EQ(Step(opening), 0x000D);
  EXPECT_EQ(Step(opening), 0xFF02);
}

TEST_F(LogoOpeningTest, OpeningTimelineShowsEachSceneInTurn) {
  struct Sample {
    uint32_t elapsed;
    int x;
    int y;
    int picture;
  };
  const Sample samples[] = {
      {5000, 320, 200, 19},   // the hills over the sky
      {5000, 320, 280, 17},   // the nearest row of ground
      {5000, 320, 40, 13},    // the letterbox bar
      {10000, 320, 440, 3},   // the third caption over the bar
      {30000, 320, 200, 21},  // the second scene: the first tall picture
      {30000, 320, 350, 22},  // and the second, rising over it
      {45000, 320, 240, 14},  // the closing picture
      {49450, 320, 40, 23},   // the last picture, with the bars gone
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.elapsed);
    OpeningScene opening;
    opening.elapsed = s.elapsed;
    opening.Render();
    PresentFrame();
    EXPECT_EQ(At(s.x, s.y).picture, kOpeningCodes + s.picture) << s.x << ", " << s.y;
  }
}

TEST_F(LogoOpeningTest, CaptionsFadeInGreyAndOut) {
  struct Case {
    uint32_t elapsed;  // for the third caption (its slot starts at 8,000 ms)
    int grey;
  };
  const Case cases[] = {{9600, 127}, {10000, 255}, {13100, 191}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    OpeningScene opening;
    opening.elapsed = c.elapsed;
    opening.Render();
    PresentFrame();
    const int red = static_cast<int>(Pixel(320, 440) >> 16 & 0xFF);
    EXPECT_LE(std::abs(red - (kOpeningCodes + 3) * c.grey / 255), 1);
  }
}

}  // namespace
