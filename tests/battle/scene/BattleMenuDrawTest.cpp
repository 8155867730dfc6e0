#include <gtest/gtest.h>

#include "battle/scene/BattleScene.h"
#include "battle/scene/HudFixture.h"
#include "engine/GameState.h"

namespace {

using testsupport::HudTest;
using testsupport::Texel;
using testsupport::kSheetId;

constexpr uint32_t kNothing = 0;  // no coded picture at that pixel

// Each menu label has a lit row and, 32 texels lower, an unlit one; only
// the items of the phase are drawn.
TEST_F(HudTest, ThePauseMenuLightsTheItemUnderItsCursor) {
  struct Case {
    const char* name;
    int8_t phase;
    int8_t continues;
    int8_t cursor;
    Texel item0, item1, item2, continueCount;
  };
  // Points 10 texels into each label: item 0 at (266, 150), item 1 at
  // (266, 180), item 2 at (202, 210), the continue count at (400, 240).
  const Case cases[] = {
      {"pause, first item", BATTLE_PHASE_FIGHT, 0, 0, Sheet(0, 394, 138), Sheet(0, 266, 170), Sheet(0, 10, 170),
       {kNothing, 0, 0}},
      {"pause, third item", BATTLE_PHASE_FIGHT, 0, 2, Sheet(0, 394, 170), Sheet(0, 266, 170), Sheet(0, 10, 138),
       {kNothing, 0, 0}},
      {"end menu", BATTLE_PHASE_QUOTES, 0, 1, {kNothing, 0, 0}, Sheet(0, 266, 138), Sheet(0, 10, 170),
       {kNothing, 0, 0}},
      {"retry with two continues", BATTLE_PHASE_RETRY_MENU, 2, 0, Sheet(0, 394, 138), Sheet(0, 266, 170),
       Sheet(0, 10, 170), Sheet(0, 522, 170)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_storyContinues = c.continues;
    g_continueUsed = 0;
    scene_->phase = c.phase;
    scene_->paused = 1;
    scene_->pauseAlpha = 130;
    scene_->menuCursor = c.cursor;
    Frame([&] { scene_->DrawPauseOverlay(); });
    EXPECT_EQ(At(266, 150), c.item0);
    EXPECT_EQ(At(266, 180), c.item1);
    EXPECT_EQ(At(202, 210), c.item2);
    EXPECT_EQ(At(400, 240), c.continueCount);
  }
  g_storyContinues = 0;
}

TEST_F(HudTest, ThePauseMenuShowsOnlyItsOverlayUntilHalfFadedIn) {
  scene_->phase = BATTLE_PHASE_FIGHT;
  scene_->paused = 1;
  scene_->pauseAlpha = 45;
  Frame([&] { scene_->DrawPauseOverlay(); });
  EXPECT_EQ(At(266, 180).picture, kNothing);
  scene_->pauseAlpha = 50;
  Frame([&] { scene_->DrawPauseOverlay(); });
  EXPECT_EQ(At(266, 180).picture, kSheetId);
}

// The practice menu: its labels from picture 10, the item under the cursor
// and each setting's current value lit (white), the rest grey.
TEST_F(HudTest, ThePracticeMenuLightsItsCursorAndTheCurrentValues) {
  g_gameMode = MODE_PRACTICE;
  scene_->paused = 1;
  scene_->pauseAlpha = 130;
  scene_->menuCursor = 7;
  pair_.p2.practiceCard = 4;
  pair_.p2.dummyGuard = 2;
  Frame([&] { scene_->DrawPauseOverlay(); });
  // Item 7 (resume) sits 24 below the settings' rows.
  EXPECT_EQ(At(20, 90 + 24 * 8 + 5), Sheet(10, 10, 24 * 7 + 5));
  // Card 4: its label (72, 240) at (500, 90); guard 2: (0, 312) at (428, 138).
  EXPECT_EQ(At(505, 95), Sheet(10, 77, 245));
  EXPECT_EQ(At(433, 143), Sheet(10, 5, 317));
  // An unlit label is tinted grey.
  EXPECT_NE(At(265, 95), Sheet(10, 5, 221));
}

}  // namespace
