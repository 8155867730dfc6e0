#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/Camera.h"
#include "battle/stages/StageCatalogue.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "platform/MessageBox.h"
#include "support/BattleFixture.h"
#include "support/GraphicsFixture.h"
#include "support/Png.h"

namespace {

// Every stage id of the catalogue, each full and simple.
constexpr int kStageIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 22};

class DefaultStagesTest : public testsupport::GraphicsTest {
 protected:
  // The entries are generated once for the whole suite and held on the heap until
  // TearDownTestSuite deletes them.
  static void SetUpTestSuite() {
    DefaultDataSet set;
    AddStageEntries(set);
    entries_ = new testsupport::FixtureEntries(std::move(set.data));
  }
  static void TearDownTestSuite() {
    delete entries_;
    entries_ = nullptr;
  }
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    mount_ = std::make_unique<testsupport::DataMount>(*entries_);
  }
  // Resets the globals this suite sets before releasing the mount, so the next test starts with no
  // background and an identity transform.
  void TearDown() override {
    g_stageBackground = nullptr;
    SetScreenTransform(1.0f, 0.0f, 0.0f);
    mount_.reset();
    GraphicsTest::TearDown();
  }

  static testsupport::FixtureEntries* entries_;
  testsupport::BattleStaticsScope statics_;
  std::unique_ptr<testsupport::DataMount> mount_;
};
testsupport::FixtureEntries* DefaultStagesTest::entries_ = nullptr;

TEST_F(DefaultStagesTest, EveryClassFindsAllItsPictures) {
  for (int stageId : kStageIds)
    for (bool full : {true, false}) {
      SCOPED_TRACE(std::to_string(stageId) + (full ? " full" : " simple"));
      const std::unique_ptr<StageBackground> stage = CreateStageBackground(stageId, full);
      ASSERT_NE(stage, nullptr);
      for (int i = 0; i < stage->images.Count(); ++i) EXPECT_NE(stage->images.GetTexture(i), nullptr) << i;
    }
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A stand-in fighter: a tall figure in a colour of its side.
class Figure {
 public:
  // table_ is declared before sprite_, so it is built before sprite_ stores its address. The
  // figure is a 48 by 128 picture with a disc for a head and a white-outlined body, loaded as the
  // only picture of a one-frame table.
  Figure(uint32_t colour, float x, float y) : table_(testsupport::OneFrameTable(24, 128)), sprite_(&table_) {
    Canvas figure(48, 128, 16, Argb(0, 0, 0, 0));
    figure.Disc(24, 16, 14, colour);
    figure.Fill(8, 32, 32, 96, colour);
    figure.Outline(8, 32, 32, 96, 2, Argb(255, 255, 255, 255));
    pictures_.Create(1);
    pictures_.LoadFromBytes(PlaceholderImageSet({figure}), 0);
    sprite_.imageSet = &pictures_;
    sprite_.SetAction(0);
    sprite_.x = x;
    sprite_.y = y;
  }
  SpriteObject& Sprite() { return sprite_; }
  float& X() { return sprite_.x; }
  float& Y() { return sprite_.y; }

 private:
  ImageSet pictures_;
  PatternTable table_;
  testsupport::TableSprite sprite_;
};

// A frame of the battle's world on each stage, from the default pictures: the
// camera follows two fighters, one of them in the air, under the battle's
// zoom, and the stage's passes go around the shadows and the fighters as the
// battle render orders them. The stage covers the whole screen. Saved as PNG
// when VELMORA_SCREENSHOTS names a folder.
TEST_F(DefaultStagesTest, EveryStageFillsTheScreenAroundTheFighters) {
  // Magenta is the clear colour, so any pixel still magenta after the frame was painted by
  // nothing.
  constexpr uint32_t kUnpainted = 0xFF00FF;
  SetClearColour(0xFF, 0x00, 0xFF);
  Figure left(Argb(255, 250, 250, 250), 300.0f, 0.0f);
  Figure right(Argb(255, 40, 40, 40), 1060.0f, 90.0f);
  Camera::Bind(&left.X(), &left.Y(), &right.X(), &right.Y());
  // Sixty updates let the camera settle between the figure on the ground at 300 and the one at
  // 1060 up at 90.
  for (int i = 0; i < 60; ++i) Camera::Update();
  // The battle's zoom transform.
  const float z = g_cameraZoom;
  // Worked example: with z at 320 the scale is 1, the x offset is -160 and the y offset is -300.
  SetScreenTransform(1.0f - (320.0f - z) / 320.0f / 3.0f, (320.0f - z) * 0.5f - 160.0f, -240.0f * z / 320.0f - 60.0f);

  for (int stageId : kStageIds)
    for (bool full : {true, false}) {
      const std::string name = "stage-" + std::to_string(stageId) + (full ? "-full" : "-simple");
      SCOPED_TRACE(name);
      const std::unique_ptr<StageBackground> stage = CreateStageBackground(stageId, full);
      g_stageBackground = stage.get();
      // Forty updates run before drawing, so animated layers are drawn in motion rather than in
      // their first state.
      for (int i = 0; i < 40; ++i) stage->Update();
      Frame([&] {
        stage->DrawBack();
        // Shadows draw with depth testing and writing off; the figures then draw with both on;
        // after the front pass depth is turned off again.
        SetDepthMode(DEPTH_OFF);
        SetDepthMode(DEPTH_WRITE_OFF);
        left.Sprite().DrawShadow();
        right.Sprite().DrawShadow();
        stage->DrawMiddle();
        SetDepthMode(DEPTH_OFF);
        SetDepthMode(DEPTH_WRITE_OFF);
        SetDepthMode(DEPTH_ON);
        SetDepthMode(DEPTH_WRITE_ON);
        left.Sprite().Draw();
        right.Sprite().Draw();
        stage->DrawFront();
        SetDepthMode(DEPTH_OFF);
      });
      int unpainted = 0;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) unpainted += (Pixel(x, y) & 0xFFFFFF) == kUnpainted;
      // Fewer than 1% unpainted pixels pass, that is under 3072 of the 307200.
      EXPECT_LT(unpainted, 640 * 480 / 100);
      if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        EXPECT_TRUE(testsupport::SaveFramePng(std::string(folder) + "/" + name + ".png"));
      }
      // The global is cleared before the stage it points to is destroyed at the end of the
      // iteration.
      g_stageBackground = nullptr;
    }
  SetClearColour(0, 0, 0);
}

}  // namespace
