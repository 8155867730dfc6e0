/*
 * Tests the afterimage trail: Push stores quad snapshots up to a limit of fifteen, dropping the
 * oldest, and Draw renders every interval-th one, fainter the older it is and masked by the trail
 * colour. The fixture loads one white 8 by 8 picture and sets the camera globals. Snapshot i then
 * covers screen x 20i to 20i+8, and At samples its centre pixel without the alpha byte.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/objects/AfterimageTrail.h"
#include "battle/objects/Camera.h"
#include "engine/data/ImageSet.h"
#include "support/BattleFixture.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"

namespace {

constexpr float kNoProjection[3] = {0.0f, 0.0f, 0.0f};

// Snapshot i shows an 8 by 8 white picture at screen (20 i, 100) through a
// camera that adds nothing.
class AfterimageTrailTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    testsupport::Picture white{8, 8, 32, std::vector<uint32_t>(64, 0xFFFFFFFF), false};
    images_.Create(1);
    images_.LoadFromBytes(testsupport::MakeImageSet({}, {white}), 0);
    g_cameraX = 160.0f;
    g_cameraY = -420.0f;
  }
  void TearDown() override {
    // Restores alpha blending after each test, so a blend mode left by Draw cannot carry into the
    // next test.
    ImageSet::SetBlendMode(BLEND_ALPHA);
    GraphicsTest::TearDown();
  }
  void PushAt(int i, uint32_t colour = 0xFFFFFFFF) {
    trail_.Push(0, 0.0f, 0.0f, Quad::FromCoords(20.0f * i, 100.0f, 20.0f * i + 8, 108.0f), kNoProjection,
                colour, 0);
  }
  static uint32_t At(int i) { return Pixel(20 * i + 4, 104) & 0x00FFFFFF; }

  testsupport::BattleStaticsScope statics_;
  ImageSet images_;
  AfterimageTrail trail_{&images_};
};

// The sixteenth push drops snapshot 0, so the front, which is the oldest, now sits at x 20.
// DropOldest on an empty trail does nothing.
TEST_F(AfterimageTrailTest, KeepsTheFifteenNewestSnapshots) {
  for (int i = 0; i < 16; ++i) PushAt(i);
  ASSERT_EQ(trail_.snapshots.size(), 15u);
  EXPECT_EQ(trail_.snapshots.front().quad.corners[0].x, 20.0f);
  trail_.DropOldest();
  trail_.DropOldest();
  EXPECT_EQ(trail_.snapshots.size(), 13u);
  trail_.Clear();
  trail_.DropOldest();
  EXPECT_TRUE(trail_.snapshots.empty());
}

TEST_F(AfterimageTrailTest, EveryIntervalthSnapshotIsDrawnFainterTheOlderItIs) {
  for (int i = 0; i < 15; ++i) PushAt(i);
  trail_.SetColour(0x00FFFFFF);
  trail_.SetInterval(4);
  Frame([&] { trail_.Draw(); });
  for (int i = 0; i < 15; ++i) {
    // 255 x i / 15 for snapshots 3, 7 and 11.
    const uint32_t grey = (i == 3 || i == 7 || i == 11) ? 255u * i / 15 : 0u;
    EXPECT_NEAR(static_cast<int>(At(i) & 0xFF), static_cast<int>(grey), 1) << i;
    // Red equals blue, so the faded snapshot stays grey.
    EXPECT_EQ(At(i) >> 16, At(i) & 0xFF);
  }
  // Interval 1 draws them all; the oldest has alpha 0 and does not show.
  trail_.SetInterval(1);
  Frame([&] { trail_.Draw(); });
  EXPECT_EQ(At(0), 0u);
  // Snapshot 1 of 15 gets 255 x 1 / 15 = 17, and snapshot 14 gets 238.
  EXPECT_NEAR(static_cast<int>(At(1) & 0xFF), 17, 1);
  EXPECT_NEAR(static_cast<int>(At(14) & 0xFF), 238, 1);
  trail_.SetInterval(0);
  Frame([&] { trail_.Draw(); });
  // Interval 0 draws nothing.
  EXPECT_EQ(Drawn(), testsupport::Box{});
}

TEST_F(AfterimageTrailTest, TheTrailColourMasksTheSnapshotsColours) {
  for (int i = 0; i < 15; ++i) PushAt(i, 0xFFFFFF00 | static_cast<uint32_t>(i));
  trail_.SetInterval(5);
  trail_.SetColour(0x000000FF);  // pure blue keeps each frame's blue only
  Frame([&] { trail_.Draw(); });
  // Interval 5 draws snapshots 4, 9 and 14, at x 80, 180 and 280. The last ends at 288.
  EXPECT_EQ(Drawn(), (testsupport::Box{80, 100, 288, 108}));
  // The blue-only trail colour clears red and green, whatever the snapshot colours were.
  EXPECT_EQ(At(4) & 0xFFFF00, 0u);
  // A trail coloured 0 (as made) shows nothing.
  trail_.SetColour(0);
  Frame([&] { trail_.Draw(); });
  EXPECT_EQ(Drawn(), testsupport::Box{});
}

// With one push and two drops per frame, the trail is empty after each frame. This also covers
// DropOldest on an empty trail.
TEST_F(AfterimageTrailTest, PushingOnceAndDroppingTwicePerFrameKeepsTheTrailEmpty) {
  for (int frame = 0; frame < 30; ++frame) {
    PushAt(frame % 15);
    trail_.DropOldest();
    trail_.DropOldest();
    EXPECT_TRUE(trail_.snapshots.empty());
  }
}

}  // namespace
