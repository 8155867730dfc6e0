/*
 * Checks the stage catalogue, which maps a stage id and the full/simple background option to a
 * background class and its picture file. Other tests check that a new background resets the camera
 * shake and biases, how each stage shapes, colours and projects shadows, and how each class's
 * counters move in Update. The fixture fills the trig table before any background is made, holds
 * the battle statics for the test, and puts g_fullBackgrounds back to 1 on teardown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/Camera.h"
#include "battle/stages/StageCatalogue.h"
#include "battle/stages/TabledStage.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "support/BattleFixture.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"

namespace {

// Builds a background path with backslash separators and a .dat extension.
std::string BackgroundFile(const std::string& name) { return "data\\background\\" + name + ".dat"; }

// The stage id, its full picture file and that file's image count, and its simple file; simple
// sets hold 2 images.
struct CatalogueRow {
  int stageId;
  const char* full;
  int fullImages;
  const char* simple;
};
// The table covers ids 0 to 15, 20 and 22; the ids in between have no background.
const CatalogueRow kCatalogue[] = {
    {0, "BG00a", 3, "BG00x"},  {1, "BG01a", 3, "BG01x"},  {2, "BG02a", 5, "BG02x"},   {3, "BG03a", 3, "BG03x"},
    {4, "BG04a", 2, "BG04x"},  {5, "BG05a", 4, "BG05x"},  {6, "BG06a", 5, "BG06x"},   {7, "BG07a", 4, "BG07x"},
    {8, "BG08a", 54, "BG08x"}, {9, "BG09a", 26, "BG09x"}, {10, "BG00b", 4, "BG00y"},  {11, "BG01b", 3, "BG01y"},
    {12, "BG02b", 5, "BG02y"}, {13, "BG03b", 3, "BG03y"}, {14, "BG04b", 2, "BG04y"},  {15, "BG05b", 18, "BG05y"},
    {20, "BG00c", 3, "BG00z"}, {22, "BG02c", 5, "BG02z"},
};

class StageCatalogue : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
  }
  void TearDown() override {
    // Tests switch the option off, so it is restored to 1 here.
    g_fullBackgrounds = 1;
    GraphicsTest::TearDown();
  }

  testsupport::BattleStaticsScope statics_;
};

// Each stage id makes the class of its picture file, full or simple by the
// option: every file of the fixture has a first picture of its own width.
TEST_F(StageCatalogue, EachStageLoadsItsOwnFileWithItsImageCount) {
  // Full and simple names alternate, so BG00a gets width 1, BG00x width 2, BG01a width 3 and so
  // on.
  std::vector<std::string> names;
  for (const CatalogueRow& row : kCatalogue) {
    names.push_back(row.full);
    names.push_back(row.simple);
  }
  // The last name pushed is BG02z, stage 22's simple file, so it gets no entry.
  names.pop_back();  // BG02z stays absent
  testsupport::FixtureEntries entries;
  for (size_t i = 0; i < names.size(); ++i) {
    // Widths i + 1 are unique, so the first picture's width names the file that was read; for
    // example BG01x at index 3 has width 4.
    const auto width = static_cast<uint32_t>(i + 1);
    entries.push_back({BackgroundFile(names[i]),
                       testsupport::MakeImageSet({}, {testsupport::PatternPicture(width, 2, 16, false)})});
  }
  testsupport::DataMount mount(entries);
  const auto widthOf = [&](const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<uint32_t>(i + 1);
    // 0 marks the one name without a file.
    return 0u;
  };

  for (const CatalogueRow& row : kCatalogue) {
    SCOPED_TRACE(row.stageId);
    EXPECT_TRUE(IsCatalogueStage(row.stageId));
    for (const bool full : {true, false}) {
      g_fullBackgrounds = full ? 1 : 0;
      // The one-argument form reads g_fullBackgrounds to choose full or simple.
      const std::unique_ptr<StageBackground> stage = CreateStageBackground(row.stageId);
      ASSERT_NE(stage, nullptr);
      const std::string name = full ? row.full : row.simple;
      EXPECT_EQ(stage->images.Count(), full ? row.fullImages : 2) << name;
      if (widthOf(name) == 0) {
        // An absent file leaves the set sized but empty; it draws nothing.
        EXPECT_EQ(stage->images.GetTexture(0), nullptr) << name;
        stage->DrawBack();
      } else {
        EXPECT_EQ(stage->images.images[0].width, widthOf(name)) << name;
      }
    }
  }
  // These are ids outside the table: negative, the gaps 16 to 19 and 21, 23, and larger values up
  // to 255.
  for (int stageId : {-1, 16, 17, 18, 19, 21, 23, 99, 255}) {
    EXPECT_FALSE(IsCatalogueStage(stageId)) << stageId;
    EXPECT_EQ(CreateStageBackground(stageId, true), nullptr) << stageId;
    EXPECT_EQ(CreateStageBackground(stageId, false), nullptr) << stageId;
  }
}

// Making a background zeroes the shake, its phases and the horizontal bias, and sets the vertical
// bias to 20.
TEST_F(StageCatalogue, AnewBackgroundStopsTheShakeAndResetsTheBiases) {
  g_cameraShake = 30.0f;
  g_cameraShakePhaseX = 83.0f;
  g_cameraShakePhaseY = 107.0f;
  g_cameraBias = -40.0f;
  g_cameraVerticalBias = -40.0f;
  const std::unique_ptr<StageBackground> stage = CreateStageBackground(3, true);
  EXPECT_EQ(g_cameraShake, 0.0f);
  EXPECT_EQ(g_cameraShakePhaseX, 0.0f);
  EXPECT_EQ(g_cameraShakePhaseY, 0.0f);
  EXPECT_EQ(g_cameraBias, 0.0f);
  EXPECT_EQ(g_cameraVerticalBias, 20.0f);
}

// Shadows: the sprite's quad flattened to 30 % toward the ground line, turned
// over below it by 160 degrees, in the stage's colour; on four stages its
// depth is flattened first, and six stages draw it in perspective.
TEST_F(StageCatalogue, ShadowsTakeTheShapeColourAndProjectionOfTheirStage) {
  struct ShadowCase {
    int stageId;
    bool full;
    bool flattensDepth;
    Colour colour;
    bool projected;
  };
  std::vector<ShadowCase> cases = {
      {0, true, false, 0x80000000, false},  {1, true, false, 0x80000000, false},
      {2, true, false, 0x80000000, false},  {3, true, false, 0x80000000, false},
      {4, true, true, 0x80000000, true},    {5, true, false, 0x80000000, true},
      {6, true, true, 0x40FFFFFF, true},    {7, true, false, 0x80000000, false},
      {8, true, false, 0x80000000, false},  {9, true, true, 0x40FFFFFF, true},
      {10, true, false, 0x80000000, false}, {11, true, false, 0x80000000, false},
      {12, true, false, 0x80000000, false}, {13, true, false, 0x80000000, false},
      {14, true, true, 0x80000000, true},   {15, true, false, 0x80000000, true},
      {20, true, false, 0x80000000, false}, {22, true, false, 0x80000000, false},
  };
  // With the option off every stage lays flat black shadows.
  for (const CatalogueRow& row : kCatalogue) cases.push_back({row.stageId, false, false, 0x80000000, false});

  // cos 160° ≈ -0.940 and sin 160° ≈ 0.342. The head's y of 64 flattened to 30 % is 19.2, so with
  // depth 10 corner 0's y ≈ 18.04 + 3.42 = 21.46, and with depth flattened to 0 it is ≈ 18.04.
  const float cos160 = std::cos(160.0f * 3.14159265f / 180.0f);
  const float sin160 = std::sin(160.0f * 3.14159265f / 180.0f);
  for (const ShadowCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stageId) + (c.full ? " full" : " simple"));
    const std::unique_ptr<StageBackground> stage = CreateStageBackground(c.stageId, c.full);
    // A 32 by 64 sprite standing on the ground line, given some depth.
    Quad shape = Quad::FromCoords(-16.0f, -64.0f, 16.0f, 0.0f);
    for (Vector4& corner : shape.corners) corner.z = 10.0f;
    Quad out;
    Colour colour = 0;
    stage->GetShadowTransform(&out, &colour, &shape);
    EXPECT_EQ(colour, c.colour);
    // The input is left transformed as well.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.corners[i].x, shape.corners[i].x);
    // The head (64 up, flattened to 19.2) lands below the ground line.
    const float z = c.flattensDepth ? 0.0f : 10.0f;
    EXPECT_NEAR(out.corners[0].x, -16.0f, 1e-4);
    EXPECT_NEAR(out.corners[0].y, -19.2f * cos160 + z * sin160, 0.01);
    EXPECT_NEAR(out.corners[0].z, z * cos160 + 19.2f * sin160, 0.01);
    // Corner 3 sits on the ground line, so only its depth term remains: ≈ 3.42, or 0 when depth is
    // flattened.
    EXPECT_NEAR(out.corners[3].y, z * sin160, 0.01);
    float projection[3];
    stage->GetShadowProjection(projection);
    // Projected stages report 640, 100, 100; every other stage reports three zeros.
    if (c.projected) {
      EXPECT_EQ(projection[0], 640.0f);
      EXPECT_EQ(projection[1], 100.0f);
      EXPECT_EQ(projection[2], 100.0f);
    } else {
      EXPECT_EQ(projection[0], 0.0f);
      EXPECT_EQ(projection[1], 0.0f);
      EXPECT_EQ(projection[2], 0.0f);
    }
  }
}

// Counters start at 0, move only in Update and wrap where each class says.
TEST_F(StageCatalogue, CountersMoveAndWrapAsEachClassSays) {
  struct Counters {
    int32_t frame, animation, bob;
  };
  struct CounterCase {
    const char* name;
    int stageId;
    Counters before, after;  // around one Update
  };
  // Worked steps: spinners go 359 → 360 → 0; stage 5 jumps from 0 to 3840 and then counts down; on
  // stage 15 animation 41 wraps to 0 while frame 0 becomes 3840 and bob goes up by one; on stage
  // 7, 15359 wraps straight to 0.
  const CounterCase cases[] = {
      {"still picture", 0, {0, 0, 0}, {0, 0, 0}},
      {"glows pulse without limit", 10, {1000000, 0, 0}, {1000001, 0, 0}},
      {"spinners: 360 is the last value", 2, {359, 0, 0}, {360, 0, 0}},
      {"spinners: back to 0 after 360", 2, {360, 0, 0}, {0, 0, 0}},
      {"flowing strip: back to 0 after 2500", 4, {2500, 0, 0}, {0, 0, 0}},
      {"band: the first update gives 3840", 5, {0, 0, 0}, {3840, 0, 0}},
      {"band: counts down", 5, {3840, 0, 0}, {3839, 0, 0}},
      {"bobbing sprites: the animation repeats after 41", 15, {0, 41, 7}, {3840, 0, 8}},
      {"bobbing sprites: the animation and the bob count on", 15, {100, 40, 1000}, {99, 41, 1001}},
      {"band sliding right: 15360 is never reached", 7, {15359, 0, 0}, {0, 0, 0}},
      {"animations: 71 is the last value", 8, {500, 71, 0}, {501, 0, 0}},
      {"light stage 6", 6, {7, 0, 0}, {8, 0, 0}},
      {"light stage 9", 9, {41, 0, 0}, {42, 0, 0}},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<StageBackground> made = CreateStageBackground(c.stageId, true);
    // Every full background in these cases must be a TabledStage for its counters to be read.
    auto* stage = dynamic_cast<TabledStage*>(made.get());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->frameCounter, 0);
    EXPECT_EQ(stage->animationCounter, 0);
    EXPECT_EQ(stage->bobCounter, 0);
    stage->frameCounter = c.before.frame;
    stage->animationCounter = c.before.animation;
    stage->bobCounter = c.before.bob;
    stage->DrawBack();
    stage->DrawMiddle();
    stage->DrawFront();
    EXPECT_EQ(stage->frameCounter, c.before.frame);  // drawing changes nothing
    stage->Update();
    EXPECT_EQ(stage->frameCounter, c.after.frame);
    EXPECT_EQ(stage->animationCounter, c.after.animation);
    EXPECT_EQ(stage->bobCounter, c.after.bob);
  }
  // Simple backgrounds keep no counters at all.
  const std::unique_ptr<StageBackground> simple = CreateStageBackground(9, false);
  auto* stage = dynamic_cast<TabledStage*>(simple.get());
  ASSERT_NE(stage, nullptr);
  // Even after five updates the simple background's frame counter stays 0.
  for (int i = 0; i < 5; ++i) stage->Update();
  EXPECT_EQ(stage->frameCounter, 0);
}

}  // namespace
