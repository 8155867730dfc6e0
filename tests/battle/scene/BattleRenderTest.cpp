#include <gtest/gtest.h>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/HudFixture.h"
#include "battle/stages/StageBackground.h"
#include "engine/GameState.h"
#include "platform/Clock.h"

namespace {

using testsupport::HudTest;
using testsupport::Texel;

constexpr uint32_t kStageId = 14;

// A stage of one coded back picture that fills the screen at any zoom, with
// flat black shadows and, like some stages, shadows in perspective. Its back
// pass leaves the depth test on with a test that its own depth fails, and sets
// no blend mode.
class FlatStage : public StageBackground {
 public:
  FlatStage() {
    images.Create(1);
    images.LoadFromBytes(testsupport::MakeImageSet({}, {testsupport::CodedPicture(kStageId, 1000, 800)}), 0);
    shadowCentreX = 640.0f;
    shadowCentreY = 100.0f;
    shadowFocal = 100.0f;
  }
  void Update() override {}
  void DrawFront() override {}
  void DrawMiddle() override {}
  void DrawBack() override {
    ImageSet::SetDepthMode(DEPTH_ON);
    ImageSet::SetDepthMode(DEPTH_WRITE_ON);
    ImageSet::SetDepthMode(DEPTH_LESS);
    images.DrawQuad(0, Quad::FromCoords(0, 100, 1000, 900), Rect{0, 0, 1000, 800}, 0xFFFFFFFF);
  }
  void GetShadowTransform(Quad* out, Colour* colour, Quad* shape) override {
    shape->ScaleAbout(0.0f, 0.0f, 0.0f, 1.0f, -0.3f, 1.0f);
    *out = *shape;
    *colour = 0x80000000;
  }
};

// Mid-fight on the flat stage, the camera fixed on the stage's middle at
// zoom 80 (three quarters of full size): a stage point (x, height) lands on
// the screen at (320 + 0.75 (x - 640), 420 - 0.75 height). Player 1 stands
// at 600, player 2 at 640; their bodies (64 by 128, feet on the ground)
// overlap on the screen from x 296 to 313.
class BattleRenderTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    std::vector<PatternFileAction> actions = FighterActions();
    for (PatternFileAction& action : actions) {
      if (action.number >= 40 && action.number <= 47) continue;
      for (PatternFileFrame& frame : action.frames) frame.head = testsupport::Head(0, 32, 128, frame.head.duration);
    }
    for (int side = 0; side < 2; ++side) {
      testsupport::TestFighter& f = side == 0 ? pair_.p1 : pair_.p2;
      f.UsePattern(actions);
      f.x = side == 0 ? 600.0f : 640.0f;
      f.y = 0.0f;
      f.facing = side == 0 ? 1 : -1;
    }
    stage_ = std::make_unique<FlatStage>();
    g_stageBackground = stage_.get();
    Camera::SetFixed(true, 0.0f, 0.0f, 80.0f);
    Camera::Snap();
    scene_->phase = BATTLE_PHASE_FIGHT;
  }
  void TearDown() override {
    g_stageBackground = nullptr;
    g_screenFadeAlpha = 0;
    g_presentFrame = 1;
    platform::UseRealClock();
    HudTest::TearDown();
  }

  void Render() {
    scene_->Render();
    PresentFrame();
  }
  static int Id(int x, int y) { return static_cast<int>(At(x, y).picture); }

  std::unique_ptr<FlatStage> stage_;
};

TEST_F(BattleRenderTest, AMidFightFrame) {
  struct Case {
    int16_t action1, action2;
    uint32_t front;  // id of the fighter drawn where both are
  };
  const Case cases[] = {
      {300, 0, testsupport::kFightersId[0]},  // the attacker in front
      {0, 300, testsupport::kFightersId[1]},
      {300, 300, testsupport::kFightersId[1]},  // a trade keeps the order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action1 << " against " << c.action2);
    pair_.p1.SetAction(c.action1);
    pair_.p2.SetAction(c.action2);
    pair_.p1.calls = {};
    pair_.p2.calls = {};
    Render();
    EXPECT_EQ(At(5, 300), (Texel{kStageId, 60, 460})) << "the stage through the zoom";
    EXPECT_EQ(Id(280, 400), int{testsupport::kFightersId[0]});
    EXPECT_EQ(Id(330, 400), int{testsupport::kFightersId[1]});
    EXPECT_EQ(At(305, 400).picture, c.front);
    EXPECT_EQ(pair_.p1.calls.drawOverlay, 1);
    EXPECT_EQ(pair_.p2.calls.drawOverlay, 1);
    EXPECT_EQ(pair_.p1.calls.drawStoryOverlay, 0);
    EXPECT_EQ(At(320, 10), Sheet(0, 320, 10)) << "the HUD over the world";
    EXPECT_EQ(At(10, 125), OfFighter(0, 10, 125)) << "player 1's portrait";
    EXPECT_EQ(At(631, 1), Sheet(1, 1, 148)) << "frames per second: 0 in the first second";
  }
}

// Whatever state the last frame's effects and the stage's back pass leave,
// the shadows halve the stage's colour under each fighter.
TEST_F(BattleRenderTest, ShadowsDrawOverTheBackLayers) {
  pair_.p1.x = pair_.p2.x = 3000.0f;
  Render();
  // Between the HUD's lower frames, under player 2's shadow only.
  const uint32_t stage = Pixel(320, 430);
  ASSERT_EQ(At(320, 430).picture, kStageId);

  pair_.p1.x = 600.0f;
  pair_.p2.x = 640.0f;
  ImageSet::SetBlendMode(BLEND_ADD_ALPHA);  // as an additive effect leaves it
  Render();
  for (int shift : {16, 8, 0}) {
    const int lit = static_cast<int>(stage >> shift & 0xFF);
    EXPECT_NEAR(static_cast<int>(Pixel(320, 430) >> shift & 0xFF), lit / 2, 1) << "channel at bit " << shift;
  }
}

// The world is drawn only on frames that are presented; the screen fade
// covers it; the HUD is drawn over both.
TEST_F(BattleRenderTest, TheWorldOnPresentedFramesUnderTheFade) {
  struct Case {
    uint8_t present;
    uint8_t fadeAlpha;
    uint32_t world;  // RGB of the pixel at (5, 300)
  };
  const Case cases[] = {
      {0, 0, 0x000000},
      {1, 255, 0x0000FF},
      {0, 255, 0x0000FF},
  };
  for (const Case& c : cases) {
    g_presentFrame = c.present;
    g_screenFadeAlpha = c.fadeAlpha;
    g_screenFadeColour = 0x0000FF;
    Render();
    EXPECT_EQ(Pixel(5, 300) & 0xFFFFFF, c.world);
    EXPECT_EQ(At(320, 10), Sheet(0, 320, 10));
  }
}

// Portraits (one picture each, 256 by 256, coded with their fighter's id)
// over the HUD: the winner's in the quotes, the speakers' in the story
// dialogue, where player 1's story overlay comes last. A face the portrait
// set lacks draws nothing.
TEST_F(BattleRenderTest, TheQuotesAndTheStoryDialogueShowPortraits) {
  for (int side = 0; side < 2; ++side) {
    testsupport::TestFighter& f = side == 0 ? pair_.p1 : pair_.p2;
    f.portraits = std::make_unique<ImageSet>();
    f.portraits->Create(1);
    f.portraits->LoadFromBytes(
        testsupport::MakeImageSet({}, {testsupport::CodedPicture(testsupport::kFightersId[side], 256, 256)}), 0);
    f.portraitCount = 1;
    f.talkAlpha = 255;
    f.talkSlide = 0;
    f.talkDrop = 0;
  }
  scene_->winnerSide = 1;
  scene_->quotePortraitX = 0.0f;
  g_storyStage = 4;
  struct Case {
    const char* what;
    int8_t phase;
    int8_t face1, face2;
    Texel left;  // at (10, 200)
    bool right;  // player 2's portrait at (500, 200)
    int storyOverlays;
  };
  const Texel world{kStageId, 67, 327};
  const Texel p1Portrait = OfFighter(0, 106, 200);
  const Case cases[] = {
      {"the winner's quote", BATTLE_PHASE_QUOTES, 0, 0, world, true, 0},
      {"the winner's quote, a face beyond the set", BATTLE_PHASE_QUOTES, 0, 1, world, false, 0},
      {"player 1 speaks alone", BATTLE_PHASE_STORY_DIALOGUE, 0, -1, p1Portrait, false, 1},
      {"both on screen", BATTLE_PHASE_STORY_DIALOGUE, 0, 0, p1Portrait, true, 1},
      {"faces beyond the set", BATTLE_PHASE_STORY_DIALOGUE, 1, 5, world, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->phase = c.phase;
    pair_.p1.talkFace = c.face1;
    pair_.p2.talkFace = c.face2;
    pair_.p1.calls = {};
    Render();
    EXPECT_EQ(At(10, 200), c.left);
    if (c.right) {
      EXPECT_EQ(At(500, 200), OfFighter(1, 203, 200));
    } else {
      EXPECT_EQ(At(500, 200).picture, kStageId);
    }
    EXPECT_EQ(pair_.p1.calls.drawStoryOverlay, c.storyOverlays);
    EXPECT_EQ(pair_.p2.calls.drawStoryOverlay, 0);
  }
}

TEST_F(BattleRenderTest, TheFrameCounterShowsTheFramesOfTheLastSecond) {
  platform::SetTestClock(10000);
  scene_->fpsSecondStart = platform::TimeGetTime();
  Render();
  Render();
  EXPECT_EQ(At(631, 1), Sheet(1, 1, 148)) << "0";
  platform::AdvanceTestClock(1001);
  Render();
  EXPECT_EQ(At(631, 1), Sheet(1, 21, 148)) << "2";
  platform::AdvanceTestClock(500);
  Render();
  EXPECT_EQ(At(631, 1), Sheet(1, 21, 148)) << "still 2";
}

}  // namespace
