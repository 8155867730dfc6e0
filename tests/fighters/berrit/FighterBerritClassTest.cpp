#include <gtest/gtest.h>

#include <vector>

#include "BerritDuel.h"
#include "engine/GameState.h"
#include "support/MovementChecks.h"

namespace {

using namespace berrittest;

// The round reset clears the class's fields and its history; the story
// companion's flag and the overlay stay.
TEST(FighterBerritClass, RoundReset) {
  Duel duel;
  Berrit& f = duel.p1;
  f.actionCounter = f.actionCounter2 = f.actionCounter3 = 7;
  f.companionSpawns = f.doubleTimer = f.doubleActive = f.farTimer = 3;
  f.storyCompanionStage = 3;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[3] = 200;
  f.sparkCount = 30;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.positionHistory.push_back({});
  f.ResetForRound();
  EXPECT_EQ(f.actionCounter | f.actionCounter2 | f.actionCounter3, 0);
  EXPECT_EQ(f.companionSpawns | f.doubleTimer | f.doubleActive | f.farTimer, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold | f.sparkCount, 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
  EXPECT_TRUE(f.positionHistory.empty());
  EXPECT_EQ(f.storyCompanionStage, 3);
  EXPECT_EQ(f.storyScene.overlayAlpha[3], 200);
  EXPECT_EQ(f.damageScale, 1.0f);
}

// Each frame after the move it records where it stands, but not in its own
// hit-stop nor while its freeze holds the opponent; ten records at most, the
// oldest first.
TEST(FighterBerritClass, PositionHistory) {
  struct Case {
    int16_t hitStop, freeze;
    bool records;
  };
  for (const Case& c : {Case{0, 0, true}, Case{2, 0, false}, Case{0, 40, false}}) {
    SCOPED_TRACE(testing::Message() << "hit-stop " << c.hitStop << " freeze " << c.freeze);
    Duel duel;
    Berrit& f = duel.p1;
    f.companionSpawns = 1;
    f.positionHistory.clear();
    f.SetAction(301);
    f.SetFrame(2);
    f.x = 333.0f;
    f.y = 12.0f;
    f.facing = -1;
    f.hitsLeft = 1;
    f.hitStop = c.hitStop;
    f.freezeTime = c.freeze;
    f.UpdateAfterMove();
    if (!c.records) {
      EXPECT_TRUE(f.positionHistory.empty());
      continue;
    }
    ASSERT_EQ(f.positionHistory.size(), 1u);
    EXPECT_EQ(f.positionHistory.front(), (FighterBerrit::PositionRecord{301, 2, 333.0f, 12.0f, -1, 1}));
  }
  Duel duel;
  Berrit& f = duel.p1;
  f.companionSpawns = 1;
  f.positionHistory.clear();
  for (int i = 0; i < 12; ++i) {
    f.x = static_cast<float>(100 + i);
    f.UpdateAfterMove();
    EXPECT_EQ(f.positionHistory.size(), static_cast<size_t>(i < 10 ? i + 1 : 10));
  }
  EXPECT_EQ(f.positionHistory.front().x, 102.0f);
  EXPECT_EQ(f.positionHistory.back().x, 111.0f);
}

// The companion comes out at once outside story, 100 above the fighter on
// layer 1, once a battle; the round reset that clears the stage brings the
// next. In story it waits for each stage's dialogue before the fight: the
// human side for its own scene, the computer for its opponent's; once out it
// comes at once in the stage's later rounds, and a new stage waits again.
TEST(FighterBerritClass, CompanionComesOncePerBattle) {
  struct Case {
    const char* what;
    uint8_t mode;
    int8_t isCpu;
    bool ownSceneDone, opponentSceneDone;
    int16_t outInStage;  // the stage the companion last came out in
    int spawns;
  };
  const Case cases[] = {
      {"versus", MODE_VS_PLAYER, 0, false, false, 0, 1},
      {"story, human in dialogue", MODE_STORY, 0, false, true, 0, 0},
      {"story, human after dialogue", MODE_STORY, 0, true, false, 0, 1},
      {"story, computer in dialogue", MODE_STORY, 1, true, false, 0, 0},
      {"story, computer after dialogue", MODE_STORY, 1, false, true, 0, 1},
      {"story, a later round", MODE_STORY, 1, false, false, 4, 1},
      {"story, the next stage's dialogue", MODE_STORY, 1, false, false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Duel duel;
    g_gameMode = c.mode;
    Berrit& f = duel.p1;
    f.isCpu = c.isCpu;
    f.storySceneDone = c.ownSceneDone ? 1 : 0;
    duel.p2.storySceneDone = c.opponentSceneDone ? 1 : 0;
    g_storyStage = 4;
    f.storyCompanionStage = c.outInStage;
    f.x = 300.0f;
    f.y = 40.0f;
    f.spawnRender.scaleX = 4.0f;
    f.spawnRender.alpha = 20;
    for (int i = 0; i < 5; ++i) f.UpdateAfterMove();
    ASSERT_EQ(f.Spawned(810), c.spawns);
    EXPECT_EQ(f.companionSpawns, c.spawns);
    if (c.spawns == 0) continue;
    EXPECT_EQ(f.storyCompanionStage, c.mode == MODE_STORY ? 4 : 0);
    const Projectile& companion = *f.SpawnedOf(810)[0];
    EXPECT_EQ(companion.x, 300.0f);
    EXPECT_EQ(companion.y, 140.0f);
    EXPECT_EQ(companion.renderBlockOn, 1);
    EXPECT_EQ(companion.renderBlock.scaleX, 1.0f);
    EXPECT_EQ(companion.renderBlock.alpha, 255);
    EXPECT_EQ(f.projectiles->layers[1].size(), 1u);
    f.ResetForRound();
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(810), 1) << "the next round's";
  }
}

// The double's time runs down by one a frame after the move.
TEST(FighterBerritClass, DoubleTimeRunsDown) {
  Duel duel;
  Berrit& f = duel.p1;
  f.doubleTimer = 2;
  f.UpdateAfterMove();
  EXPECT_EQ(f.doubleTimer, 1);
  f.UpdateAfterMove();
  f.UpdateAfterMove();
  EXPECT_EQ(f.doubleTimer, 0);
}

// 320 apart counts as near; beyond it the timer climbs by one a frame to
// 60; beyond 540 it is 60 at once. Either side.
TEST(FighterBerritClass, FarTimer) {
  struct Case {
    float apart;
    int16_t start, afterOne;
  };
  const Case cases[] = {{320.0f, 30, 0}, {-320.5f, 59, 60}, {540.0f, 0, 1}, {541.0f, 0, 60}, {100.0f, 60, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apart);
    Duel duel;
    Berrit& f = duel.p1;
    f.x = duel.p2.x + c.apart;
    f.farTimer = c.start;
    f.UpdateAfterMove();
    EXPECT_EQ(f.farTimer, c.afterOne);
  }
}

TEST(FighterBerritClass, DashMomentumEndsAtRest) { testsupport::ExpectDashMomentumEndsAtRest<Duel>(); }

}  // namespace
