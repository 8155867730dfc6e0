/*
 * Checks the sprite object's frame stepping, its handling of missing actions and frames, its angle
 * velocity, its random draws and how it draws. Frames builds pattern actions in which frame k
 * shows image k. The SpriteDraw fixture loads one 32 by 16 picture into an ImageSet, gives the
 * sprite a one-action table, and sets the camera and blend mode. UseFrame or Stand must add frame
 * 0 before a test renders with Frame and reads pixels back through Drawn, Find or Pixel. TearDown
 * restores the blend mode, grayscale, clear colour and stage background, which are global and
 * would otherwise leak into later tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/AnimatedObject.h"
#include "battle/stages/StageBackground.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "support/BattleFixture.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"

namespace {

using testsupport::Box;
using testsupport::TableSprite;

// An action of frames of the given durations.
std::unique_ptr<PatternAction> Frames(std::initializer_list<int16_t> durations) {
  auto action = std::make_unique<PatternAction>();
  for (int16_t duration : durations) {
    PatternFrame& frame = action->frames.emplace_back();
    frame.duration = duration;
    // The image index is the frame's position, so frame 0 shows image 0 and frame 2 shows image 2.
    frame.image = static_cast<int16_t>(action->frames.size() - 1);
  }
  return action;
}

TEST(SpriteObject, AdvanceFrameStepsThroughAnActionAndWraps) {
  PatternTable table(3);
  table[0] = Frames({3, 3, 3, 3});
  table[1] = Frames({1});
  table[2] = Frames({0, -5, 2});
  struct Case {
    int16_t action;
    std::vector<int16_t> results;  // of successive AdvanceFrame calls
  };
  // AdvanceFrame returns 0 while a frame holds, the new index on entering a frame, and the frame
  // count on wrapping to 0. For action 0, calls 9 to 11 give 0, 0, 4, and then the restarted frame
  // 0 holds for three more ticks. Action 2 gives 1 and 2 because its first two frames last one
  // tick each, then 0 while frame 2 holds, then 3 on the wrap.
  const Case cases[] = {
      {0, {0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 1}},
      {1, {1, 1, 1}},  // one frame of one tick: every call wraps
      {2, {1, 2, 0, 3, 1}},  // durations 0 and below last one tick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    TableSprite sprite(&table);
    sprite.SetAction(c.action);
    for (size_t i = 0; i < c.results.size(); ++i) {
      const int16_t result = sprite.AdvanceFrame();
      EXPECT_EQ(result, c.results[i]) << "call " << i;
      // The bound frame always follows the frame index.
      EXPECT_EQ(sprite.frame, &table[c.action]->frames[sprite.frameIndex]);
      // A wrap returns the count, not the new index 0, so it never counts as entering frame 0, and
      // neither does holding on a frame, which returns 0.
      EXPECT_EQ(sprite.EnteredFrame(sprite.frameIndex), result == sprite.frameIndex && result != 0);
    }
  }
}

TEST(SpriteObject, MissingActionsAndFramesKeepTheBoundFrame) {
  testsupport::BattleStaticsScope statics;
  PatternTable table(3);
  table[0] = Frames({2, 2});
  TableSprite sprite(&table);
  sprite.SetAction(0);
  sprite.SetFrame(1);
  const AnimationFrame* bound = sprite.frame;
  // Actions 1 and 2 are empty slots, 3 and 32767 lie past the table and -1 lies before it, and
  // none of them rebinds.
  for (int16_t action : {1, 2, 3, -1, 32767}) {
    sprite.SetAction(action);
    EXPECT_EQ(sprite.frame, bound) << action;
  }
  sprite.SetAnimationState(0, 5, 0);
  EXPECT_EQ(sprite.frame, bound);
  sprite.SetAnimationState(0, -1, 0);
  EXPECT_EQ(sprite.frame, bound);
  // The five missing actions give five reports, and the two missing frames of action 0 share one
  // report, six in all.
  EXPECT_EQ(sprite.patternAction, table[0].get());
  EXPECT_EQ(sprite.frameCount, 2);
  // Reported once per action, not once per bind.
  EXPECT_EQ(g_battleStatics.values.reportedMissingFrames.size(), 6u);
  // A fresh object has no frame; its flag tests read 0.
  TableSprite empty(&table);
  EXPECT_EQ(empty.StateFlags(), 0u);
  EXPECT_EQ(empty.AttackFlags(), 0u);
  EXPECT_EQ(empty.damageScale, 1.0f);
}

TEST(SpriteObject, FrameStartHoldsAfterSetFrameButEnteringNeedsAStep) {
  PatternTable table(1);
  table[0] = Frames({1, 1, 1});
  TableSprite sprite(&table);
  sprite.SetAction(0);
  sprite.AdvanceFrame();
  EXPECT_TRUE(sprite.EnteredFrame(1));
  EXPECT_TRUE(sprite.AtFrameStart(1));
  // SetFrame moves to frame 1 without a step, so AtFrameStart holds but EnteredFrame, which
  // follows the last AdvanceFrame result, does not.
  sprite.SetFrame(1);
  EXPECT_TRUE(sprite.AtFrameStart(1));
  EXPECT_FALSE(sprite.EnteredFrame(1));
  sprite.AdvanceFrame();
  sprite.AdvanceFrame();  // wraps: that is the end, not entering frame 0
  // The wrap leaves the sprite at the start of frame 0, yet that call returned the count 3, not 0.
  EXPECT_TRUE(sprite.AtFrameStart(0));
  EXPECT_FALSE(sprite.EnteredFrame(0));
}

TEST(SpriteObject, VelocityFromAngleUsesTheDegreeTable) {
  // The degree table must be filled before SetVelocityFromAngle reads it.
  InitTrigTable();
  TableSprite sprite(nullptr);
  struct Case {
    float angle, speed, speedX, speedY;
  };
  // Angles are in degrees, and 90 degrees points to negative speedY, so speed 5 gives -5. At 45
  // degrees, speed 10 gives 10 times cos 45, about 7.071, on both axes.
  const Case cases[] = {{0, 5, 5, 0}, {90, 5, 0, -5}, {180, 2, -2, 0}, {270, 4, 0, 4}, {45, 10, 7.0710678f, -7.0710678f}};
  for (const Case& c : cases) {
    sprite.SetVelocityFromAngle(c.angle, c.speed);
    EXPECT_NEAR(sprite.speedX, c.speedX, 1e-4) << c.angle;
    EXPECT_NEAR(sprite.speedY, c.speedY, 1e-4) << c.angle;
    // Exact equality shows that speedX is the table cosine times the speed, not a value from
    // another cosine routine.
    EXPECT_EQ(sprite.speedX, CosDegrees(c.angle) * c.speed);
  }
}

TEST(SpriteObject, RandomIntDrawsFromTheGamesOwnGenerator) {
  SeedRand(12345);
  std::vector<int> expected;
  for (int i = 0; i < 200; ++i) expected.push_back(Rand());
  SeedRand(12345);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = RandomInt(-3, 10);
    // RandomInt(a, b) is a + Rand() * (b - a) / 32768. With a range of 13, Rand() 32767 gives
    // 425971 / 32768 = 12, so -3 + 12 = 9, and b = 10 is never reached.
    EXPECT_EQ(value, -3 + expected[static_cast<size_t>(i)] * 13 / 32768);
    seen.insert(value);
  }
  EXPECT_EQ(*seen.begin(), -3);
  EXPECT_EQ(*seen.rbegin(), 9);  // never b
  // A zero range gives a, whatever Rand() returns.
  EXPECT_EQ(RandomInt(3, 3), 3);
  // Wide ranges stay in range instead of overflowing.
  for (int i = 0; i < 50; ++i) EXPECT_LT(RandomInt(0, 2000000000), 2000000000);
}

// Drawing: a 32 by 16 picture, red with a white top-left texel, anchored at
// (8, 16) (its bottom row), on a camera that maps stage (x, y) to screen
// (x, 420 - y).
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kMarkColour = 0xFFFFFFFF;

class SpriteDraw : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    testsupport::Picture picture{32, 16, 32, std::vector<uint32_t>(32 * 16, kRed), false};
    // The white top-left texel shows which way the picture was flipped and scaled.
    picture.pixels[0] = kMarkColour;
    images_.Create(1);
    images_.LoadFromBytes(testsupport::MakeImageSet({}, {picture}), 0);
    // The draw tests need the texture, so the test stops here if the image set failed to load.
    ASSERT_NE(images_.GetTexture(0), nullptr);
    table_.resize(1);
    table_[0] = std::make_unique<PatternAction>();
    sprite_.imageSet = &images_;
    g_cameraX = 160.0f;
    g_cameraY = 0.0f;
    // The blend mode is global, so each test starts from alpha blending.
    ImageSet::SetBlendMode(BLEND_ALPHA);
  }
  void TearDown() override {
    ImageSet::SetBlendMode(BLEND_ALPHA);
    ImageSet::SetGrayscale(-1);
    SetClearColour(0, 0, 0);
    // Shadow tests point this at a stage on their own stack, so it must not outlive them.
    g_stageBackground = nullptr;
    GraphicsTest::TearDown();
  }

  // Frame 0 of the sprite's one action, anchored at (8, 16).
  PatternFrame& UseFrame(uint8_t renderMode) {
    PatternFrame& frame = table_[0]->frames.emplace_back();
    frame.x = 8;
    frame.y = 16;
    frame.duration = 1;
    // Double mode doubles the frame's size. Block mode gives the frame its own render block set to
    // kNeutralRenderBlock, which tests then edit.
    frame.doubleSize = renderMode == RENDER_MODE_DOUBLE ? 1 : 0;
    if (renderMode == RENDER_MODE_BLOCK) {
      RenderBlock* rb = frame.CreateRenderBlock();
      *rb = kNeutralRenderBlock;
    }
    // Binding after the frame is added makes the sprite point at frame 0 as it now lies in the
    // action.
    sprite_.SetAction(0);
    return frame;
  }
  // A block frame, the sprite standing at stage (100, 50): screen (100, 370).
  PatternFrame& Stand() {
    PatternFrame& frame = UseFrame(RENDER_MODE_BLOCK);
    sprite_.x = 100.0f;
    sprite_.y = 50.0f;
    return frame;
  }
  static Box Marked() {
    // This matches any pixel whose red, green and blue are all full, whatever its alpha, so on the
    // red picture only the marked texel matches.
    return Find([](uint32_t p) { return (p & 0x00FFFFFF) == 0x00FFFFFF; });
  }

  testsupport::BattleStaticsScope statics_;
  ImageSet images_;
  PatternTable table_;
  TableSprite sprite_{&table_};
};

// Facing right, the picture covers x 92 to 124 and y 354 to 370. In block mode, facing left
// mirrors it about the anchor to x 76 to 108, with the mark at 107. Double mode grows it to 64 by
// 32 from the same top-left corner. An own block scaled by 2 doubles it about the anchor, to x 84
// to 148 and y 338 to 370.
TEST_F(SpriteDraw, TheAnchorLandsOnTheStagePointWhateverTheFacingAndScaling) {
  struct Case {
    const char* name;
    uint8_t renderMode;
    int8_t facing;
    bool ownBlockScaled;
    Box picture;
    Box mark;  // where the picture's top-left texel lands
  };
  // The sprite stands at stage (100, 50): screen (100, 370).
  const Case cases[] = {
      {"block, facing right", RENDER_MODE_BLOCK, 1, false, {92, 354, 124, 370}, {92, 354, 93, 355}},
      {"block, facing left: mirrored about the anchor", RENDER_MODE_BLOCK, -1, false, {76, 354, 108, 370},
       {107, 354, 108, 355}},
      {"doubled, facing right", RENDER_MODE_DOUBLE, 1, false, {92, 354, 156, 386}, {92, 354, 94, 356}},
      {"doubled, facing left", RENDER_MODE_DOUBLE, -1, false, {44, 354, 108, 386}, {106, 354, 108, 356}},
      {"plain, facing left: unmirrored, placed by the facing", RENDER_MODE_PLAIN, -1, false,
       {108, 354, 140, 370}, {108, 354, 109, 355}},
      {"own block doubles about the anchor", RENDER_MODE_BLOCK, 1, true, {84, 338, 148, 370},
       {84, 338, 86, 340}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rebuilds frame 0 so that the previous case's render mode does not carry over.
    table_[0]->frames.clear();
    UseFrame(c.renderMode);
    sprite_.facing = c.facing;
    sprite_.x = 100.0f;
    sprite_.y = 50.0f;
    // This clears any own block that the previous case scaled.
    sprite_.DisableRenderBlock();
    if (c.ownBlockScaled) {
      sprite_.EnableRenderBlock(0.0f, 0.0f, 0.0f);
      sprite_.renderBlock.scaleX = sprite_.renderBlock.scaleY = 2.0f;
    }
    Frame([&] { sprite_.Draw(); });
    EXPECT_EQ(Drawn(), c.picture);
    EXPECT_EQ(Marked(), c.mark);
  }
}

TEST_F(SpriteDraw, ScreenDrawsUseScreenPixelsAndTheCameraMovesStageDraws) {
  Stand();
  Frame([&] { sprite_.DrawScreen(); });
  // DrawScreen takes x 100 and y 50 as screen pixels less the anchor (8, 16), which gives x 92 to
  // 124 and y 34 to 50.
  EXPECT_EQ(Drawn(), (Box{92, 34, 124, 50}));
  g_cameraX = 100.0f;  // the view moved 60 to the right
  g_cameraY = -30.0f;  // and 30 down
  Frame([&] { sprite_.Draw(); });
  // Both camera moves subtract from the stage box: x 92 - 60 = 32 and y 354 - 30 = 324.
  EXPECT_EQ(Drawn(), (Box{32, 324, 64, 340}));
}

TEST_F(SpriteDraw, BlendCodesSelectTheModeAndOthersKeepThePreviousOne) {
  // On a grey ground an opaque red picture stays red in the alpha blend and
  // adds to the ground in the additive one.
  struct Case {
    uint8_t blend;
    int previousMode;
    uint32_t green;
  };
  // Code 0 selects alpha blending, 1 selects additive, and 4 keeps whatever mode was set before
  // the draw, so its result follows previousMode.
  const Case cases[] = {{0, BLEND_ADD_ALPHA, 0x00}, {1, BLEND_ALPHA, 0x40}, {4, BLEND_ADD_ALPHA, 0x40},
                        {4, BLEND_ALPHA, 0x00}};
  PatternFrame& frame = Stand();
  SetClearColour(0x40, 0x40, 0x40);
  for (const Case& c : cases) {
    frame.renderBlock->blend = c.blend;
    ImageSet::SetBlendMode(c.previousMode);
    Frame([&] { sprite_.Draw(); });
    // The point (110, 360) lies inside the picture box and away from the white texel.
    EXPECT_EQ((Pixel(110, 360) >> 8) & 0xFF, c.green) << int(c.blend) << " after " << c.previousMode;
  }
}

TEST_F(SpriteDraw, TheOwnBlocksGreyBitLastsOneDraw) {
  Stand();
  sprite_.EnableRenderBlock(0.0f, 0.0f, 0.0f);
  // The 0x80 bit in the sprite's own block draws the picture grey.
  sprite_.renderBlock.blend = 0x80;
  Frame([&] { sprite_.Draw(); });
  const uint32_t grey = Pixel(110, 360);
  // Grey shows as equal red and blue, and a non-zero blue rules out the plain red picture.
  EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
  EXPECT_NE(grey & 0xFF, 0u);
  sprite_.DisableRenderBlock();
  Frame([&] { sprite_.Draw(); });
  // Once the own block is disabled, the next draw is plain red again.
  EXPECT_EQ(Pixel(110, 360) & 0x00FFFFFF, 0x00FF0000u);
}

// A stage that lays shadows flat and unchanged, in one colour.
class FlatStage : public StageBackground {
 public:
  explicit FlatStage(Colour shade) : shade_(shade) {}
  void Update() override {}
  void DrawFront() override {}
  void DrawMiddle() override {}
  void DrawBack() override {}
  // Passing the shape through unchanged puts the shadow exactly on the sprite's quad.
  void GetShadowTransform(Quad* out, Colour* colour, Quad* shape) override {
    *out = *shape;
    *colour = shade_;
  }

 private:
  Colour shade_;
};

TEST_F(SpriteDraw, ShadowsFollowTheStageAndTheirOffsetIsAddedToScreenY) {
  Stand();
  Frame([&] { sprite_.DrawShadow(); });
  // DrawShadow draws nothing while g_stageBackground is null.
  EXPECT_EQ(Drawn(), Box{});  // no stage, no shadow
  FlatStage stage(0x80000000);
  g_stageBackground = &stage;
  SetClearColour(0xFF, 0xFF, 0xFF);
  // On the white ground, pixels with blue below 0xC0 are taken as shadow.
  const auto shadowBox = [] { return Find([](uint32_t p) { return (p & 0xFF) < 0xC0; }); };
  Frame([&] { sprite_.DrawShadow(); });
  // The flat stage leaves the sprite's own quad, so the shadow lies where the
  // sprite stands.
  EXPECT_EQ(shadowBox(), (Box{92, 354, 124, 370}));
  const uint32_t shade = Pixel(100, 360) & 0xFF;
  // A half-alpha black shade over white leaves about half of 0xFF in blue.
  EXPECT_NEAR(static_cast<int>(shade), 0x7F, 2);
  sprite_.shadowOffsetY = -10.0f;
  Frame([&] { sprite_.DrawShadow(); });
  // shadowOffsetY is added to screen y: 354 - 10 = 344.
  EXPECT_EQ(shadowBox(), (Box{92, 344, 124, 360}));
}

TEST_F(SpriteDraw, ShadowsTakeTheStagesColourAndNeverTurnGrey) {
  Stand();
  sprite_.EnableRenderBlock(0.0f, 0.0f, 0.0f);
  // The grey bit is set here, yet the shadow below keeps the stage's colour.
  sprite_.renderBlock.blend = 0x80;
  FlatStage stage(0x80FF0000);
  g_stageBackground = &stage;
  Frame([&] { sprite_.DrawShadow(); });
  // Half the red of the opaque own colour, and red, not grey.
  const uint32_t shade = Pixel(110, 360);
  EXPECT_NEAR(static_cast<int>((shade >> 16) & 0xFF), 0x80, 2);
  // Green and blue stay 0, so the shade is red, not grey.
  EXPECT_EQ(shade & 0xFFFF, 0u);
}

}  // namespace
