#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/GameState.h"
#include "frontend/ScoreData.h"
#include "frontend/SelectScene.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::FrontEndSceneTest;
using testsupport::PictureSize;
using testsupport::CodedImageSet;

constexpr uint8_t kScreenCodes = 30;     // picture n of "select.dat" is coded 30 + n
constexpr uint8_t kCharacterCodes = 60;  // of "selectchar.dat": portrait of c 60 + 2c, sheet 61 + 2c
constexpr uint8_t kStageCodes = 100;     // of "selectbg.dat"

int Red(uint32_t argb) { return static_cast<int>(argb >> 16 & 0xFF); }

const std::vector<PictureSize> kScreenSizes = {{640, 480}, {512, 64},  {512, 1024}, {512, 64},
                                               {1024, 16}, {256, 176}, {224, 256},  {1024, 16}};
// Characters 0 and 1 at full size; the others are never looked at closely.
const std::vector<PictureSize> kCharacterSizes = [] {
  std::vector<PictureSize> sizes;
  for (int c = 0; c < 11; ++c) {
    sizes.push_back(c < 2 ? PictureSize{512, 512} : PictureSize{16, 16});
    sizes.push_back(c < 2 ? PictureSize{512, 1024} : PictureSize{16, 16});
  }
  return sizes;
}();

// Pictures of plain white, on which a grey tint reads exactly: a coded
// picture's small id cannot tell neighbouring grey levels apart.
std::vector<uint8_t> WhiteImageSet(const std::vector<PictureSize>& sizes) {
  std::vector<testsupport::Picture> pictures;
  for (const PictureSize& size : sizes)
    pictures.push_back({size.width, size.height, 32, std::vector<uint32_t>(size_t{size.width} * size.height, 0xFFFFFFFF),
                        false});
  return testsupport::MakeImageSet({}, pictures);
}

class SelectRenderTest : public FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    static const std::vector<uint8_t> screen = CodedImageSet(kScreenSizes, kScreenCodes);
    static const std::vector<uint8_t> characters = CodedImageSet(kCharacterSizes, kCharacterCodes);
    MountScreens(screen, characters);
  }

  void MountScreens(const std::vector<uint8_t>& screen, const std::vector<uint8_t>& characters) {
    static const std::vector<uint8_t> stages =
        CodedImageSet(std::vector<PictureSize>(17, PictureSize{64, 120}), kStageCodes);
    Mount("datab", {{"data\\system\\select.dat", screen},
                    {"data\\system\\selectchar.dat", characters},
                    {"data\\system\\selectbg.dat", stages}});
  }

  std::unique_ptr<SelectScene> Open(int mode) {
    ReleaseKeys();
    g_gameMode = static_cast<uint8_t>(mode);
    return std::make_unique<SelectScene>();
  }
  // Runs idle frames until the portraits and strips have come in.
  static void Settle(SelectScene& select) {
    for (int frame = 0; frame < 30; ++frame) Step(select);
  }
  static void Draw(SelectScene& select) {
    select.Render();
    PresentFrame();
  }
};

TEST_F(SelectRenderTest, StoryShowsOnlyPlayer1AndItsOwnStrip) {
  for (int mode : {MODE_STORY, MODE_VS_PLAYER}) {
    SCOPED_TRACE(mode);
    auto select = Open(mode);
    Settle(*select);
    const bool story = mode == MODE_STORY;
    EXPECT_EQ(At(10, 150).picture, kCharacterCodes);  // side 0's portrait
    EXPECT_NEAR(At(10, 150).x, 10 + 96, 1);
    EXPECT_EQ(At(620, 150).picture, story ? kScreenCodes : kCharacterCodes);
    if (!story) {
      EXPECT_NEAR(At(620, 150).x, 736 - 620, 1);  // mirrored
    }
    EXPECT_EQ(At(320, 456).picture, kScreenCodes + (story ? 7 : 4));
  }
}

TEST_F(SelectRenderTest, AnOpenOverlayDimsItsSide) {
  auto select = Open(MODE_VS_PLAYER);
  Settle(*select);
  select->overlayOpen[0] = 1;
  select->choiceTimer[0] = 15;  // back from the choices: the panels face the front
  select->choiceCursor[0] = 0;
  Draw(*select);
  const int sheet = kCharacterCodes + 1;
  EXPECT_NEAR(Red(Pixel(10, 150)), kCharacterCodes * 127 / 255, 1);  // side 0's portrait
  EXPECT_NEAR(Red(Pixel(214, 100)), sheet * 127 / 255, 1);           // the option under the cursor
  EXPECT_NEAR(Red(Pixel(40, 250)), sheet * 64 / 255, 1);             // another option
  EXPECT_EQ(At(620, 150).picture, kCharacterCodes);                  // side 1 stays bright
  EXPECT_EQ(At(100, 150).picture, kScreenCodes + 5);                 // the overlay itself
}

// The grey levels themselves, on white pictures: an open overlay shows its
// side's portrait and the option under the cursor at 127 and the other
// options at 64; the stages a story cannot start from are at 128.
TEST_F(SelectRenderTest, TheDimAndLockedGreysAreExact) {
  const std::vector<uint8_t> screen = WhiteImageSet(kScreenSizes);
  const std::vector<uint8_t> characters = WhiteImageSet(kCharacterSizes);
  MountScreens(screen, characters);
  {
    auto select = Open(MODE_VS_PLAYER);
    Settle(*select);
    select->overlayOpen[0] = 1;
    select->choiceTimer[0] = 15;
    select->choiceCursor[0] = 0;
    Draw(*select);
    EXPECT_EQ(Red(Pixel(10, 150)), 127);   // side 0's portrait
    EXPECT_EQ(Red(Pixel(214, 100)), 127);  // the option under the cursor
    EXPECT_EQ(Red(Pixel(40, 250)), 64);    // another option
    EXPECT_EQ(Red(Pixel(620, 150)), 255);  // side 1 stays bright
  }
  g_scoreData.blocks[0][DIFFICULTY_NORMAL].bestStage = 3;
  auto select = Open(MODE_STORY);
  Settle(*select);
  select->overlayOpen[0] = 1;
  Draw(*select);
  EXPECT_EQ(Red(Pixel(500, 150)), 255);  // stage 1, open
  EXPECT_EQ(Red(Pixel(500, 300)), 128);  // stage 6, greyed
}

TEST_F(SelectRenderTest, NoCrossFadeUntilTheThirdStripIsIn) {
  auto select = Open(MODE_STORY);
  Press(*select, {P1_RIGHT});
  EXPECT_EQ(At(200, 150).picture, kScreenCodes);  // just entered: the old portrait is not shown
  Settle(*select);
  Press(*select, {P1_RIGHT});
  EXPECT_EQ(At(200, 150).picture, kCharacterCodes + 2);  // character 1 slides out fully opaque
}

TEST_F(SelectRenderTest, ChoicePanelsTurnFromTheFirstChoiceToTheSecond) {
  struct Case {
    int8_t state;
    float timer;
    int column;  // at the middle of option 0's icon, modulo 256
    int row;
  };
  const Case cases[] = {
      {SelectScene::STATE_FIRST_CHOICE, 15, (256 + 64) % 256, 25},
      {SelectScene::STATE_SECOND_CHOICE, 45, (256 + 64) % 256, (480 + 25) % 256},
      {SelectScene::STATE_SECOND_CHOICE, 75, (384 + 64) % 256, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    auto select = Open(MODE_STORY);
    Settle(*select);
    select->state[0] = c.state;
    select->choiceTimer[0] = c.timer;
    Draw(*select);
    EXPECT_EQ(At(214, 100).picture, kCharacterCodes + 1);
    EXPECT_NEAR(At(214, 100).x, c.column, 1);
    EXPECT_NEAR(At(214, 100).y, c.row, 1);
  }
  // At the first choice's full phase the labels are shown.
  auto select = Open(MODE_STORY);
  Settle(*select);
  select->state[0] = SelectScene::STATE_FIRST_CHOICE;
  select->choiceTimer[0] = 15;
  select->choiceCursor[0] = 2;
  Draw(*select);
  EXPECT_EQ(At(150, 400).picture, kCharacterCodes + 1);
  EXPECT_NEAR(At(150, 400).y, (640 + 64 + 10) % 256, 1);
}

TEST_F(SelectRenderTest, StageChoiceShowsThePreviewItsNameAndTheBanner) {
  auto select = Open(MODE_VS_PLAYER);
  Settle(*select);
  select->bannerAmplitude = 0;
  Draw(*select);
  EXPECT_EQ(At(320, 40).picture, kScreenCodes + 1);  // the banner of the character choice

  select->state[0] = select->state[1] = SelectScene::STATE_STAGE;
  select->stageFade = 255;
  select->stageColumn = 8;
  select->stagePage = 1;
  Draw(*select);
  EXPECT_EQ(At(320, 40).picture, kScreenCodes + 3);
  EXPECT_EQ(At(320, 200).picture, kStageCodes + 16);  // stage 20 keeps preview 16
  EXPECT_EQ(At(320, 330).picture, kScreenCodes + 2);
  EXPECT_NEAR(At(320, 330).y, (57 * 16 + 30) % 256, 1);
}

TEST_F(SelectRenderTest, OverlaysShowTheirSettings) {
  struct Case {
    uint8_t handicap;
    int row;  // at one point of the handicap line: the bar when it reaches there
  };
  for (const Case& c : {Case{4, 112 + 16}, Case{0, 144 + 16}}) {
    auto select = Open(MODE_VS_PLAYER);
    Settle(*select);
    select->overlayOpen[1] = 1;
    g_damageScaleIndex[1] = c.handicap;
    Draw(*select);
    EXPECT_EQ(At(352 + 150, 120 + 72).picture, kScreenCodes + 5);
    EXPECT_NEAR(At(352 + 150, 120 + 72).y, c.row, 1);
  }

  g_scoreData.blocks[0][DIFFICULTY_NORMAL].bestStage = 3;
  auto select = Open(MODE_STORY);
  Settle(*select);
  select->overlayOpen[0] = 1;
  select->overlayRow[0] = 1;
  Draw(*select);
  EXPECT_EQ(At(500, 150).picture, kScreenCodes + 6);                     // stage 1, open
  EXPECT_NEAR(Red(Pixel(500, 300)), (kScreenCodes + 6) * 128 / 255, 1);  // stage 6, greyed
  EXPECT_NEAR(At(420, 160).y, 224 + 8, 1);                               // the cursor on row 2
}

}  // namespace
