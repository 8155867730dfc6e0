#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CaspenObjects.h"
#include "engine/GameState.h"

namespace {

using namespace caspentest;

// The card time's objects act while the card time is 1 or more and are gone
// on their first update after it runs out, wherever they are; 910 outlives
// it and ends with its animation.
TEST_F(CaspenObjects, CardObjectsLiveAsLongAsTheCardTime) {
  for (int16_t object : {900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 911, 912, 913, 914, 915, 916}) {
    SCOPED_TRACE(object);
    UseActions(p1);
    p1.cardTimer = 1;
    const Projectile* p = Spawn(object, 480.0f, 300.0f);
    Run();
    EXPECT_TRUE(Alive(p));
    p1.cardTimer = 0;
    Run();
    EXPECT_FALSE(Alive(p));
  }
  UseActions(p1, ObjectActions(40, 2));
  const Projectile* aura = Spawn(910);
  Run(5);
  EXPECT_TRUE(Alive(aura));
  Run(200);
  EXPECT_FALSE(Alive(aura));
}

// 910's frames 37 and 38 play seven times at the easiest difficulty, once
// at the hardest.
TEST_F(CaspenObjects, TheAimedShotsAuraRepeatsByDifficulty) {
  for (int d = 0; d <= 3; ++d) {
    SCOPED_TRACE(d);
    g_difficulty = static_cast<uint8_t>(d);
    UseActions(p1);
    Projectile* aura = Spawn(910);
    int passes = 0;
    for (int i = 0; i < 200 && Alive(aura); ++i) {
      const bool entering37 = aura->frameIndex == 36;
      Run();
      if (Alive(aura) && ((entering37 && aura->frameIndex == 37) || aura->work[1] > passes - 1)) {
        passes = std::max(passes, aura->work[1] + 1);
      }
    }
    EXPECT_EQ(passes, 1 + (3 - d) * 2);
  }
}

// 912 leaves at a drawn slant from -20 down to -20 - (3 d + 40) + 1; on the
// ground it becomes a pillar in place.
TEST_F(CaspenObjects, StakesFallByDifficultyAndBecomePillars) {
  for (int d : {0, 3}) {
    SCOPED_TRACE(d);
    g_difficulty = static_cast<uint8_t>(d);
    int16_t steepest = 0, flattest = -200;
    UseActions(p1);
    p1.cardTimer = 100;
    for (int i = 0; i < 150; ++i) {
      p1.projectiles->Clear();
      Projectile* stake = Spawn(912, 480.0f, 300.0f);
      Run();
      steepest = std::min(steepest, stake->work[0]);
      flattest = std::max(flattest, stake->work[0]);
    }
    EXPECT_EQ(flattest, -20);
    EXPECT_GE(steepest, -20 - (3 * d + 40) + 1);
    EXPECT_LT(steepest, -20 - (3 * d + 40) + 6);
  }
  UseActions(p1);
  p1.cardTimer = 100;
  Projectile* stake = Spawn(912, 480.0f, 20.0f);
  for (int i = 0; i < 20 && stake->action == 912; ++i) Run();
  EXPECT_EQ(stake->action, 909);
  EXPECT_EQ(stake->y, 0.0f);
  EXPECT_EQ(stake->speedX, 0.0f);
}

// The bouncing shots: at the easiest difficulty they never bounce and drop
// a trail piece on their first update and every 10 after; at the hardest
// they curl a degree an update and drop one every 7; a bounce off the view's
// left edge turns 150 to 30 and -150 to -30, off the top 40 to -40, once.
TEST_F(CaspenObjects, BouncingShots) {
  struct Case {
    int difficulty;
    float angle;
    float x, y;
    int16_t after;  // the heading after the update that crossed the edge
  };
  const Case cases[] = {{1, 150.0f, 250.0f, 200.0f, 30},  {1, -150.0f, 250.0f, 200.0f, -30},
                        {1, 40.0f, 600.0f, 900.0f, -40},  {0, 150.0f, 250.0f, 200.0f, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " at " << c.angle);
    g_difficulty = static_cast<uint8_t>(c.difficulty);
    UseActions(p1, ObjectActions(3, 300));
    p1.cardTimer = 100;
    p1.viewLeft = 300.0f;
    p1.viewRight = 940.0f;
    p1.viewTop = 800.0f;
    Projectile* shot = Spawn(915, c.x, c.y, c.angle);
    Run();
    EXPECT_EQ(shot->work[1], c.after);
    EXPECT_EQ(shot->work[2], c.after == static_cast<int16_t>(c.angle) ? 0 : 1);
  }
  for (int d : {0, 3}) {
    SCOPED_TRACE(d);
    g_difficulty = static_cast<uint8_t>(d);
    UseActions(p1, ObjectActions(3, 300));
    p1.cardTimer = 100;
    p1.viewLeft = -1000.0f;
    p1.viewRight = 3000.0f;
    p1.viewTop = 3000.0f;
    Projectile* shot = Spawn(915, 640.0f, 400.0f, 0.0f);
    Run(30);
    EXPECT_EQ(static_cast<int>(Live(916).size()), d == 0 ? 3 : 5);
    EXPECT_EQ(shot->work[1], d == 3 ? 30 : 0);
  }
}

// 806 with her in 700: frames 9 to 18 play four times in all, and a new
// contact comes at most every six updates; when she leaves her card the
// pillar goes to its closing frames.
TEST_F(CaspenObjects, PillarsStrikeWhileHerBurstLasts) {
  UseActions(p1, ObjectActions(24, 2));
  Pose(700);
  Projectile* pillar = Spawn(806, 480.0f, 0.0f);
  int passes = 0;
  int contacts = 0;
  for (int i = 0; i < 300 && Alive(pillar); ++i) {
    if (pillar->hitResult == HIT_NONE && pillar->frameIndex >= 9 && pillar->frameIndex <= 18) {
      pillar->hitResult = HIT_LANDED;
      ++contacts;
    }
    const int16_t before = pillar->frameIndex;
    Run();
    if (!Alive(pillar)) break;
    if (pillar->frameIndex == 9 && before != 9 && before != 8) ++passes;
  }
  EXPECT_EQ(passes, 3);
  EXPECT_GT(contacts, 1);
  // 80 updates of striking frames, and a fresh contact at each of the three
  // passes back.
  EXPECT_LE(contacts, 80 / 6 + 3);
  UseActions(p1, ObjectActions(24, 2));
  Pose(700);
  Projectile* left = Spawn(806, 480.0f, 0.0f);
  Run(3);
  Pose(0);
  Run();
  EXPECT_EQ(left->frameIndex, 19);
}

}  // namespace
