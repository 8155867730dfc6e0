#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QuillaDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "support/MissingPatternCheck.h"
#include "support/ReactionChecks.h"
#include "support/StoryHandOver.h"

namespace {

using namespace quillatest;

// The round reset clears her fields but the story overlay.
TEST(FighterQuillaClass, RoundReset) {
  Duel duel;
  Quilla& f = duel.p1;
  f.actionCounter = f.actionCounter2 = f.actionCounter3 = f.actionCounter4 = 7;
  f.guardFlashShown = 1;
  f.orbitAngleA = 40;
  f.orbitAngleB = 50;
  f.pushWaveTimer = 60;
  f.sparkCount = 30;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[2] = 200;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.ResetForRound();
  EXPECT_EQ(f.actionCounter | f.actionCounter2 | f.actionCounter3 | f.actionCounter4 | f.guardFlashShown, 0);
  EXPECT_EQ(f.orbitAngleA | f.orbitAngleB | f.pushWaveTimer | f.sparkCount, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[2], 200);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
}

// A climbs 2 and B 5 in her facing each frame, wrapping below 0 to 359 and
// from 360 to 0; while her own freeze of the scene runs they stand (and
// only wrap).
TEST(FighterQuillaClass, OrbitAngles) {
  struct Case {
    int8_t facing;
    int16_t freeze;
    int16_t a, b;
    int16_t expectedA, expectedB;
  };
  const Case cases[] = {
      {1, 0, 10, 20, 12, 25},   {-1, 0, 10, 20, 12, 15},  {1, 0, 358, 357, 0, 0},
      {-1, 0, 10, 3, 12, 359},  {1, 40, 10, 20, 10, 20},  {-1, 40, 358, 200, 358, 200},
      {1, 40, -4, 365, 359, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.facing} << " freeze " << c.freeze << " " << c.a << "/" << c.b);
    Duel duel;
    Quilla& f = duel.p1;
    f.facing = c.facing;
    f.freezeTime = c.freeze;
    f.orbitAngleA = c.a;
    f.orbitAngleB = c.b;
    f.UpdateAfterMove();
    EXPECT_EQ(f.orbitAngleA, c.expectedA);
    EXPECT_EQ(f.orbitAngleB, c.expectedB);
  }
}

// A story stage's dialogue runs at its reader's pace, which a replay does
// not keep: both orbits start afresh in the frame the dialogue hands over
// (the human side's scene done, whichever side she is), and turn on in
// every other frame and mode.
TEST(FighterQuillaClass, OrbitsStartAfreshWithTheStoryFight) {
  for (const testsupport::StoryHandOverCase& c : testsupport::kStoryHandOverCases) {
    SCOPED_TRACE(c.what);
    Duel duel;
    Quilla& f = duel.p1;
    testsupport::PlaceStoryHandOver(c, f, duel.p2);
    f.orbitAngleA = f.orbitAngleB = 100;
    f.UpdateAfterMove();
    EXPECT_EQ(f.orbitAngleA, c.handsOver ? 0 : 102);
    EXPECT_EQ(f.orbitAngleB, c.handsOver ? 0 : 105);
  }
}

// The push wave of 500 (90) and 501 (120) lasts 45 and 60 frames, pushing
// the opponent straight away from her at (timer + 20) / 10, whichever side
// it stands on, and puts out a streak a frame on two synced draws: ahead of
// her running forward, or behind her running back.
TEST(FighterQuillaClass, PushWave) {
  struct Case {
    int16_t timer;
    int8_t facing;
    float opponentX;
    int frames;
  };
  const Case cases[] = {{90, 1, 800.0f, 45}, {120, 1, 800.0f, 60}, {90, 1, 200.0f, 45}, {120, -1, 200.0f, 60},
                        {90, -1, 800.0f, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timer << " facing " << int{c.facing} << " opponent at " << c.opponentX);
    Duel duel;
    Quilla& f = duel.p1;
    f.x = 480.0f;
    f.facing = c.facing;
    duel.p2.x = c.opponentX;
    duel.p2.facing = static_cast<int8_t>(c.opponentX > f.x ? -1 : 1);
    f.pushWaveTimer = c.timer;
    int pushed = 0;
    for (int frame = 0; frame < 100; ++frame) {
      f.pushOpponent = 0.0f;
      const int16_t timer = f.pushWaveTimer;
      f.UpdateAfterMove();
      if (f.pushOpponent == 0.0f) continue;
      ++pushed;
      EXPECT_EQ(std::abs(f.pushOpponent), static_cast<float>(timer + 20) * 0.1f);
      // The opponent's motion takes the push times its own facing.
      const float moved = static_cast<float>(duel.p2.facing) * f.pushOpponent;
      EXPECT_EQ(moved > 0.0f, c.opponentX > f.x) << "frame " << frame;
    }
    EXPECT_EQ(pushed, c.frames);
    EXPECT_EQ(f.pushWaveTimer, 0);
    EXPECT_EQ(duel.Draws(), 2 * c.frames);
    const std::vector<const Projectile*> streaks = f.SpawnedOf(908);
    ASSERT_EQ(static_cast<int>(streaks.size()), c.frames);
    for (const Projectile* streak : streaks) {
      EXPECT_EQ(streak->y, 0.0f);
      const float ahead = (streak->x - f.x) * static_cast<float>(f.facing);
      EXPECT_LT(std::abs(ahead), 640.0f);
      EXPECT_EQ(streak->facing, ahead >= 0.0f ? f.facing : -f.facing);
    }
  }
}

// One flash per guard, in front of her at the guard's height, white and
// turned 50 about y in the render block it takes along; the next guard
// shows one only once the flash has freed the latch.
TEST(FighterQuillaClass, OneGuardFlashPerGuard) {
  testsupport::ExpectOneGuardFlashPerGuard<Duel, Quilla>(
      817, &Quilla::guardFlashShown, [](Quilla&) {},
      [](const Quilla&, const Projectile& flash) {
        EXPECT_EQ(flash.renderBlockOn, 1);
        EXPECT_EQ(flash.renderBlock.rotationY, 50.0f);
        EXPECT_EQ(flash.renderBlock.alpha, 255);
      });
}

// Pattern data without her own actions and objects (those from 200 on but
// the declarations), or with a single frame of each, never breaks a move of
// hers: each ends or keeps a frame bound, and her objects with it.
TEST(FighterQuillaClass, MissingActionsOrFramesNeverBreakHerMoves) {
  testsupport::ExpectMovesSurviveMissingPattern<Duel>(QuillaPatternActions());
}

}  // namespace
