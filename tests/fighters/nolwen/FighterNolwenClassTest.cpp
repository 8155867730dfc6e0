#include <gtest/gtest.h>

#include <vector>

#include "NolwenDuel.h"
#include "engine/GameState.h"
#include "support/MovementChecks.h"
#include "support/StoryHandOver.h"

namespace {

using namespace nolwentest;

// The round reset clears her fields, the computer's plans and the story
// scene's timers, but keeps her orb count and the overlay; a new fighter
// starts without orbs.
TEST(FighterNolwenClass, RoundResetKeepsTheOrbCount) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.moveCounter = f.moveCounter2 = f.moveCounter3 = f.moveCounter4 = f.moveCounter5 = 7;
  f.guardEffectShown = 1;
  f.orbiterCount = 8;
  f.orbitAngle = 120;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[2] = 200;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.sparkCount = 30;
  f.ResetForRound();
  EXPECT_EQ(f.moveCounter | f.moveCounter2 | f.moveCounter3 | f.moveCounter4 | f.moveCounter5, 0);
  EXPECT_EQ(f.guardEffectShown | f.orbiterCount | f.orbitAngle, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[2], 200);
  EXPECT_EQ(f.sparkCount, 30);
  const FighterNolwen fresh;
  EXPECT_EQ(fresh.sparkCount, 0);
}

// The orbit turns 2 a frame and comes round to 0 at 360; it stands still
// while her own freeze holds the opponent, and a value out of the circle
// starts again from 0.
TEST(FighterNolwenClass, OrbitAngle) {
  struct Case {
    int16_t from;
    int16_t freeze;
    int16_t to;
  };
  const Case cases[] = {{0, 0, 2},      {356, 0, 358},  {358, 0, 0},   {100, 40, 100},
                        {100, 1, 100},  {-6, 40, 0},    {-2, 0, 0},    {400, 40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " freeze " << c.freeze);
    Duel duel;
    duel.p1.orbitAngle = c.from;
    duel.p1.freezeTime = c.freeze;
    duel.p1.UpdateAfterMove();
    EXPECT_EQ(duel.p1.orbitAngle, c.to);
  }
  Duel duel;
  for (int frame = 1; frame <= 180; ++frame) {
    duel.p1.UpdateAfterMove();
    ASSERT_EQ(duel.p1.orbitAngle, (2 * frame) % 360);
  }
}

// A story stage's dialogue runs at its reader's pace, which a replay does
// not keep: the orbit starts afresh in the frame the dialogue hands over
// (the human side's scene done, whichever side she is), and turns on in
// every other frame and mode.
TEST(FighterNolwenClass, OrbitStartsAfreshWithTheStoryFight) {
  for (const testsupport::StoryHandOverCase& c : testsupport::kStoryHandOverCases) {
    SCOPED_TRACE(c.what);
    Duel duel;
    Nolwen& f = duel.p1;
    testsupport::PlaceStoryHandOver(c, f, duel.p2);
    f.orbitAngle = 100;
    f.UpdateAfterMove();
    EXPECT_EQ(f.orbitAngle, c.handsOver ? 0 : 102);
  }
}

TEST(FighterNolwenClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

using NolwenGuardEffect = NolwenObjects;

// The guard effect comes in front of her at the guard's height, in the spawn
// render white and turned 50 about y; a guard held on shows one, and the
// effect itself frees the latch once it sees her out of the guard, so the
// next guard shows its own.
TEST_F(NolwenGuardEffect, OncePerGuardTheEffectOwnsTheLatch) {
  struct Case {
    int16_t first;
    int16_t held;
    float height;
  };
  const Case cases[] = {{150, 153, 94.0f}, {154, 157, 60.0f}, {158, 158, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    p1.projectiles->Clear();
    p1.guardEffectShown = 0;
    p1.y = 30.0f;
    p1.spawnRender.scaleX = 3.0f;
    Pose(c.first);
    p1.UpdateAfterMove();
    ASSERT_EQ(Live(899).size(), 1u);
    const Projectile& effect = *Live(899)[0];
    EXPECT_EQ(effect.x, p1.x + 57.0f);
    EXPECT_EQ(effect.y, 30.0f + c.height);
    EXPECT_EQ(effect.renderBlockOn, 1);
    EXPECT_EQ(effect.renderBlock.rotationY, 50.0f);
    EXPECT_EQ(p1.spawnRender.scaleX, 1.0f);
    // The guard goes on: no second effect, and the latch stays set.
    Run(3);
    Pose(c.held);
    p1.UpdateAfterMove();
    Run(3);
    EXPECT_EQ(Live(899).size(), 1u);
    EXPECT_EQ(p1.guardEffectShown, 1);
    // Out of the guard, the effect lets go and fades; the next guard has its
    // own.
    Pose(0);
    p1.UpdateAfterMove();
    Run(1);
    EXPECT_EQ(p1.guardEffectShown, 0);
    EXPECT_EQ(effect.frameIndex, 1);
    Pose(c.first);
    p1.UpdateAfterMove();
    EXPECT_EQ(Live(899).size(), 2u);
  }
  // Outside the guards nothing shows.
  p1.projectiles->Clear();
  p1.guardEffectShown = 0;
  for (int16_t action : {149, 159, 167, 0}) {
    Pose(action);
    p1.UpdateAfterMove();
  }
  EXPECT_TRUE(Live(899).empty());
}

// The effect's first update replaces the block she spawned it with by its
// own set-up while the guard holds; a guard already over by then sends it
// straight into its fade, and the spawned block stays (its blend byte and
// scaleZ are what her last move left), turning and fading as before.
TEST_F(NolwenGuardEffect, AGuardOverAtOnceKeepsTheSpawnedBlock) {
  for (bool over : {false, true}) {
    SCOPED_TRACE(over ? "guard over" : "guard held");
    p1.projectiles->Clear();
    p1.guardEffectShown = 0;
    p1.spawnRender.blend = 3;
    p1.spawnRender.scaleZ = 2.0f;
    Pose(150);
    p1.UpdateAfterMove();
    ASSERT_EQ(Live(899).size(), 1u);
    const Projectile& effect = *Live(899)[0];
    if (over) Pose(0);
    Run();
    EXPECT_EQ(effect.renderBlock.blend, over ? 3 : 0);
    EXPECT_EQ(effect.renderBlock.scaleZ, over ? 2.0f : 1.0f);
    EXPECT_EQ(effect.renderBlock.rotationY, 50.0f);
    EXPECT_EQ(effect.renderBlock.rotationZ, 2.0f);
    EXPECT_EQ(effect.frameIndex, over ? 1 : 0);
    EXPECT_EQ(effect.renderBlock.alpha, over ? 225 : 255);
    EXPECT_EQ(p1.guardEffectShown, over ? 0 : 1);
  }
}

// Pattern data without her moves, cards and objects, or with a single frame
// of each, as a damaged data set gives them: every move either ends or keeps
// a frame bound, and her objects with it.
TEST(FighterNolwenClass, MissingActionsOrFramesNeverCrash) {
  std::vector<PatternFileAction> missing, single;
  for (PatternFileAction action : NolwenPatternActions()) {
    if (action.number < 300) missing.push_back(action);
    if (action.number >= 300) action.frames.resize(1);
    single.push_back(action);
  }
  const int16_t moves[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 390, 391, 392, 393, 400, 401,
                           402, 404, 406, 407, 410, 412, 414, 416, 500, 501, 594, 595, 596, 600, 601, 602,
                           607, 608, 609, 610, 611, 612, 613, 700, 702, 703, 704, 706, 707, 730, 731, 740,
                           750, 751, 760, 761, 770, 771, 795, 796};
  for (const auto* table : {&missing, &single}) {
    for (int16_t move : moves) {
      SCOPED_TRACE(testing::Message() << (table == &missing ? "missing " : "single frame ") << move);
      Duel duel(320.0f, false);
      g_difficulty = DIFFICULTY_EXTREME;
      ReplacePattern(duel.p1, *table);
      duel.p1.spirit = 1000;
      duel.p1.skillGauge = 900.0f;
      duel.p1.cardTimer = 5000;
      duel.p1.roundsLeft = 1;
      duel.p1.y = move == 304 || move == 305 || move == 404 || move == 410 || move == 416 ? 200.0f : 0.0f;
      duel.p1.SetAction(move);
      for (int i = 0; i < 300; ++i) duel.Frame();
      EXPECT_NE(duel.p1.frame, nullptr);
    }
  }
}

}  // namespace
