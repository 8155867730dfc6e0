#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/Camera.h"
#include "battle/stages/StageCatalogue.h"
#include "battle/stages/TabledStage.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "engine/graphics/DGraphicsState.h"
#include "support/BattleFixture.h"
#include "engine/graphics/DrawCallObserver.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"

namespace {

using testsupport::Box;
using testsupport::Picture;

Picture Solid(uint32_t width, uint32_t height, uint32_t argb) {
  return Picture{width, height, 32, std::vector<uint32_t>(width * height, argb), true};
}
// A picture that shows nothing.
Picture Clear() { return Picture{1, 1, 32, {0}, false}; }

// The pictures of a background file: all clear but the given ones.
testsupport::FixtureEntry StageFile(const char* name, int count, const std::vector<std::pair<int, Picture>>& pictures) {
  std::vector<Picture> all(static_cast<size_t>(count), Clear());
  for (const auto& [index, picture] : pictures) all[static_cast<size_t>(index)] = picture;
  return {std::string("data\\background\\") + name + ".dat", testsupport::MakeImageSet({}, all)};
}

bool Inside(const Box& box, int x, int y) { return x >= box.left && x < box.right && y >= box.top && y < box.bottom; }

class StageFrames : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    // The camera at cx 0, cy 0: draw space is the screen, the lights' rows
    // start at y 388.
    g_cameraX = -160.0f;
    g_cameraY = 0.0f;
    fighter_.Create(1);
    fighter_.LoadFromBytes(testsupport::MakeImageSet({}, {Solid(8, 8, 0xFF606060)}), 0);
  }
  void TearDown() override {
    ImageSet::SetBlendMode(BLEND_ALPHA);
    ImageSet::SetDepthMode(DEPTH_ON);
    g_stageBackground = nullptr;
    GraphicsTest::TearDown();
  }

  // An opaque box as a fighter, projectile or shadow draws it.
  void DrawBox(const Box& box) {
    const Quad quad = Quad::FromCoords(static_cast<float>(box.left), static_cast<float>(box.top),
                                       static_cast<float>(box.right), static_cast<float>(box.bottom));
    fighter_.DrawQuad(0, quad, Rect{0, 0, 8, 8}, 0xFFFFFFFF);
  }

  // The world part of a battle frame as the render draws it around the
  // stage: the back layers, the shadow pass (depth off, no writes), the
  // middle pass, the fighters with depth on and writes, then the front pass.
  void DrawWorld(StageBackground& stage, const Box& shadow, const Box& fighter, bool front) {
    Frame([&] {
      stage.DrawBack();
      SetDepthMode(DEPTH_OFF);
      SetDepthMode(DEPTH_WRITE_OFF);
      DrawBox(shadow);
      stage.DrawMiddle();
      SetDepthMode(DEPTH_OFF);
      SetDepthMode(DEPTH_WRITE_OFF);
      SetDepthMode(DEPTH_ON);
      SetDepthMode(DEPTH_WRITE_ON);
      ImageSet::SetBlendMode(BLEND_ALPHA);
      DrawBox(fighter);
      if (front) stage.DrawFront();
      SetDepthMode(DEPTH_OFF);
    });
  }

  static std::vector<uint32_t> Screen() { return {BackBufferPixels(), BackBufferPixels() + 640 * 480}; }

  testsupport::BattleStaticsScope statics_;
  ImageSet fighter_;
};

// The lights of the three lit stages add only where a fighter stands: not on
// the scenery, not on a shadow drawn after the back layers, though the light
// quads cover all three.
TEST_F(StageFrames, LightsShowOnlyOverTheFighters) {
  const Picture light = Solid(256, 256, 0x80FFFFFF);
  const Picture floor = Solid(256, 256, 0xFF203040);
  testsupport::DataMount mount({
      StageFile("BG06a", 5, {{0, Solid(1400, 8, 0xFF305030)}, {1, floor}, {2, floor}, {3, light}}),
      StageFile("BG08a", 54, {{0, Solid(1400, 8, 0xFF305030)}, {53, light}}),
      StageFile("BG09a", 26, {{0, Solid(1024, 8, 0xFF305030)}, {4, light}}),
  });
  struct LightCase {
    int stageId;
    Box shadow, fighter;  // both under the light
  };
  const LightCase cases[] = {
      {6, {420, 400, 500, 440}, {300, 380, 360, 470}},
      {8, {112, 420, 130, 470}, {140, 380, 170, 470}},
      {9, {420, 400, 500, 440}, {300, 380, 360, 470}},
  };
  for (const LightCase& c : cases) {
    SCOPED_TRACE(c.stageId);
    const std::unique_ptr<StageBackground> stage = CreateStageBackground(c.stageId, true);
    DrawWorld(*stage, c.shadow, c.fighter, false);
    const std::vector<uint32_t> unlit = Screen();
    DrawWorld(*stage, c.shadow, c.fighter, true);
    int litInFighter = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (Pixel(x, y) == unlit[static_cast<size_t>(y * 640 + x)]) continue;
        ASSERT_TRUE(Inside(c.fighter, x, y)) << "lit at " << x << ", " << y;
        ++litInFighter;
        // Added: every channel of the grey fighter grows.
        EXPECT_GT(Pixel(x, y) & 0xFF, 0x60u);
      }
    EXPECT_GT(litInFighter, 300);
  }
}

// The shadow pass right after the back layers draws with the depth buffer
// off and without writes whatever a class left, in the blend mode its back
// layers leave: the plain alpha blend, additive on stage 6, and on the
// simple stages whatever came before them.
TEST_F(StageFrames, TheShadowPassKeepsTheBlendTheBackLayersLeaveAndNoDepth) {
  struct LeftCase {
    int stageId;
    bool full;
    int blend;  // -1: as before the back layers
  };
  std::vector<LeftCase> cases;
  for (int stageId : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 22})
    cases.push_back({stageId, true, BLEND_ALPHA});
  cases.push_back({6, true, BLEND_ADD_ALPHA});
  for (int stageId : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 22})
    cases.push_back({stageId, false, -1});
  const auto blendOf = [](int mode) {
    ImageSet::SetBlendMode(mode);
    const platform::RenderState& state = g_device->State();
    return std::make_pair(state.srcBlend, state.dstBlend);
  };
  for (const LeftCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stageId) + (c.full ? " full" : " simple"));
    const std::unique_ptr<StageBackground> stage = CreateStageBackground(c.stageId, c.full);
    const auto expected = blendOf(c.blend < 0 ? BLEND_ADD : c.blend);
    ASSERT_TRUE(BeginFrame());
    // What the previous frame's drawing may have left.
    SetBlendMode(BLEND_ADD);
    SetDepthMode(DEPTH_ON);
    SetDepthMode(DEPTH_GREATEREQUAL);
    SetDepthMode(DEPTH_WRITE_ON);
    stage->DrawBack();
    SetDepthMode(DEPTH_OFF);
    SetDepthMode(DEPTH_WRITE_OFF);
    const platform::RenderState& state = g_device->State();
    EXPECT_FALSE(state.depthEnable);
    EXPECT_FALSE(state.depthWrite);
    EXPECT_EQ(std::make_pair(state.srcBlend, state.dstBlend), expected);
    EndFrame();
  }
}

// Textures wrap in the strips: where a strip's v runs past 1 it shows the
// texture's first rows again, not its last row stretched.
TEST_F(StageFrames, StripsWrapTheirTextures) {
  // Ground: row 0 red, the others green. Flowing strip: top half red,
  // bottom half green.
  Picture ground = Solid(64, 128, 0xFF00FF00);
  for (uint32_t x = 0; x < 64; ++x) ground.pixels[x] = 0xFFFF0000;
  Picture flow = Solid(64, 64, 0xFF00FF00);
  for (uint32_t i = 0; i < 64 * 32; ++i) flow.pixels[i] = 0xFFFF0000;
  testsupport::DataMount mount({StageFile("BG09a", 26, {{3, ground}}), StageFile("BG04a", 2, {{1, flow}})});
  struct WrapCase {
    const char* name;
    int stageId;
    float cameraY;
    int32_t frameCounter;
    int y;
    bool red;
  };
  const WrapCase cases[] = {
      // The ground's last band runs v from 127/128 to 129/128.
      {"ground before the wrap", 9, -100.0f, 0, 417, false},
      {"ground past v 1", 9, -100.0f, 0, 419, true},
      // v = 0.5 at the strip's top (counter 1250), 1.0 at y 72, 1.5 at its foot.
      {"strip above v 1", 4, 200.0f, 1250, 20, false},
      {"strip past v 1", 4, 200.0f, 1250, 300, true},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<StageBackground> made = CreateStageBackground(c.stageId, true);
    auto* stage = dynamic_cast<TabledStage*>(made.get());
    ASSERT_NE(stage, nullptr);
    stage->frameCounter = c.frameCounter;
    g_cameraY = c.cameraY;
    Frame([&] { stage->DrawBack(); });
    const uint32_t pixel = Pixel(320, c.y);
    EXPECT_GT((pixel >> (c.red ? 16 : 8)) & 0xFF, 0x80u) << std::hex << pixel;
    EXPECT_EQ((pixel >> (c.red ? 8 : 16)) & 0xFF, 0u) << std::hex << pixel;
  }
}

// A projected shadow is refused as a whole once a corner comes as near as
// half the focal distance (w of 2): a sprite high in the air leaves no
// shadow on the six projected stages, while the flat stages draw it.
TEST_F(StageFrames, HighSpritesLeaveNoShadowOnProjectedStages) {
  ImageSet pictures;
  pictures.Create(1);
  pictures.LoadFromBytes(testsupport::MakeImageSet({}, {Solid(32, 16, 0xFFFFFFFF)}), 0);
  const PatternTable table = testsupport::OneFrameTable(8, 16);
  testsupport::TableSprite sprite(&table);
  sprite.imageSet = &pictures;
  sprite.SetAction(0);
  sprite.x = 560.0f;
  g_cameraX = 160.0f;
  SetClearColour(0x80, 0x80, 0x80);

  struct ShadowCase {
    int stageId;
    bool full;
    float height;
    float cameraY;  // brings the shadow into view
    bool drawn;
  };
  // The head of a sprite at height h comes to z = 0.3·(h + 16)·sin 160°
  // after the turn: 50, half the focal 100, at h = 471.
  const ShadowCase cases[] = {
      {5, true, 100.0f, -200.0f, true},   {5, true, 460.0f, -600.0f, true},  {5, true, 480.0f, -600.0f, false},
      {9, true, 600.0f, -600.0f, false},  {14, true, 480.0f, -600.0f, false}, {0, true, 600.0f, -300.0f, true},
      {5, false, 600.0f, -300.0f, true},
  };
  for (const ShadowCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stageId) + " at height " + std::to_string(c.height));
    const std::unique_ptr<StageBackground> stage = CreateStageBackground(c.stageId, c.full);
    g_stageBackground = stage.get();
    g_cameraY = c.cameraY;
    sprite.y = c.height;
    Frame([&] { sprite.DrawShadow(); });
    const Box shade = Find([](uint32_t p) { return (p & 0xFFFFFF) != 0x808080; });
    EXPECT_EQ(shade != Box{}, c.drawn) << shade;
    g_stageBackground = nullptr;
  }
  SetClearColour(0, 0, 0);
}

// The two spinning sprites make 16 whole turns per 361 frames: the frame
// after the counter's last value 360 draws them where 360 did.
TEST_F(StageFrames, SpinnersStandAlikeOnEitherSideOfTheWrap) {
  struct Spinners : DrawCallObserver {
    std::vector<Quad> quads;
    void OnQuadDraw(const QuadDraw& draw) override { quads.push_back(draw.quad); }
  };
  const std::unique_ptr<StageBackground> made = CreateStageBackground(2, true);
  auto* stage = dynamic_cast<TabledStage*>(made.get());
  ASSERT_NE(stage, nullptr);
  Spinners atLast, atFirst;
  stage->frameCounter = 360;
  SetDrawCallObserver(&atLast);
  stage->DrawBack();
  stage->Update();
  ASSERT_EQ(stage->frameCounter, 0);
  SetDrawCallObserver(&atFirst);
  stage->DrawBack();
  SetDrawCallObserver(nullptr);
  ASSERT_EQ(atLast.quads.size(), 2u);
  ASSERT_EQ(atFirst.quads.size(), 2u);
  for (size_t q = 0; q < 2; ++q)
    for (int i = 0; i < 4; ++i) {
      const Vector4& a = atLast.quads[q].corners[i];
      const Vector4& b = atFirst.quads[q].corners[i];
      EXPECT_NEAR(a.x, b.x, 1e-4);
      EXPECT_NEAR(a.y, b.y, 1e-4);
      EXPECT_NEAR(a.z, b.z, 1e-4);
    }
}

}  // namespace
