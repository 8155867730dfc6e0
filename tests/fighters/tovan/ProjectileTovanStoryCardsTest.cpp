#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TovanObjects.h"
#include "battle/fighter/Projectile.h"
#include "engine/GameState.h"

namespace {

struct StoryCardObjectsTest : tovantest::TovanObjects {
  StoryCardObjectsTest() { p1.cardTimer = 9999; }
};

// The orbit times the firing skills: the first comes 60 updates in; 931's
// last 20 updates (35 at the top difficulty) with a shot per satellite every
// 5 - difficulty updates, 932's fire one volley; the next comes after the
// mode timer has run down again.
TEST_F(StoryCardObjectsTest, TheOrbitTimesTheSatellitesFiringSkillsByDifficulty) {
  struct Case {
    int16_t orbit;
    uint8_t difficulty;
    int firstSkill;  // update of the first firing
    int length;      // updates with a firing mode
    int nextSkill;
    int16_t shot;
    size_t shotsEach;
  };
  const Case cases[] = {
      {931, 0, 60, 20, 360, 927, 4},
      {931, 3, 60, 35, 300, 927, 18},
      {932, 0, 61, 2, 362, 928, 1},
      {932, 3, 61, 2, 272, 928, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.orbit << " at difficulty " << int(c.difficulty));
    g_difficulty = c.difficulty;
    p1.projectiles->Clear();
    p1.satelliteMode = 0;
    Spawn(c.orbit, 0.0f, 0.0f);
    p1.SpawnRing(919, 6, p1.x, p1.y + 100.0f);
    std::vector<int> firing;
    size_t shotsAtSkillEnd = 0;
    for (int update = 1; update <= c.nextSkill; ++update) {
      Run();
      if (p1.satelliteMode != 0) firing.push_back(update);
      if (update == c.firstSkill + c.length - 1) shotsAtSkillEnd = Live(c.shot).size();
    }
    ASSERT_EQ(firing.size(), static_cast<size_t>(c.length + 1));
    EXPECT_EQ(firing.front(), c.firstSkill);
    EXPECT_EQ(firing[static_cast<size_t>(c.length) - 1], c.firstSkill + c.length - 1);
    EXPECT_EQ(firing.back(), c.nextSkill);
    EXPECT_EQ(shotsAtSkillEnd, 6 * c.shotsEach);
    EXPECT_EQ(p1.orbitRadius, 120);
  }
}

// 931 swings its turning speed by 0.1 an update; the new angle is truncated
// and kept within -180..180; the owner's freeze holds it. 932 turns by one.
TEST_F(StoryCardObjectsTest, TheOrbitTurnsByItsTruncatedSpeedUnlessTheOwnerIsFrozen) {
  struct Case {
    int16_t orbit;
    int16_t angle;
    float speed;
    int16_t freeze;
    int16_t after;
  };
  const Case cases[] = {
      {931, 10, 0.0f, 0, 10},    {931, 10, 1.95f, 0, 12},  {931, 179, 2.0f, 0, -179},
      {931, -10, -0.5f, 0, -10}, {931, 10, 2.0f, 5, 10},  {932, 10, 0.0f, 0, 11},
      {932, 180, 0.0f, 0, -179}, {932, 10, 0.0f, 5, 10},
  };
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    p1.orbitAngle = c.angle;
    p1.freezeTime = c.freeze;
    Spawn(c.orbit, 0.0f, c.speed);
    Run();
    EXPECT_EQ(p1.orbitAngle, c.after) << c.orbit << " from " << c.angle << " at " << c.speed;
  }
}

// A satellite sits on the circle 100 above the owner's feet and fires by
// mode: the owner's facing in mode 1, straight out in modes 2 and 3 and
// during the final attack, straight in in mode 4.
TEST_F(StoryCardObjectsTest, SatellitesSitOnTheCircleAndFireByMode) {
  struct Case {
    int16_t mode;
    int16_t ownerAction;
    int8_t ownerFacing;
    int16_t shot;
    float heading;
    float speed;
    int8_t facing;
  };
  const Case cases[] = {
      {1, 0, -1, 927, 0.0f, 60.0f, -1},     {2, 0, 1, 927, -90.0f, 60.0f, 1}, {3, 0, 1, 928, -90.0f, 100.0f, 1},
      {4, 0, 1, 929, -270.0f, 40.0f, 1},    {0, 772, 1, 940, -90.0f, 250.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    p1.projectiles->Clear();
    p1.SetAction(c.ownerAction);
    p1.facing = c.ownerFacing;
    p1.satelliteMode = c.mode;
    p1.orbitAngle = 30;
    p1.orbitRadius = 100;
    const Projectile* satellite = Spawn(919, 60.0f, 0.0f);
    Run();
    EXPECT_NEAR(satellite->x, p1.x, 0.01f);
    // At 90 degrees the circle's point lies 100 below its centre: at the feet.
    EXPECT_NEAR(satellite->y, p1.y, 0.01f);
    const std::vector<const Projectile*> shots = Live(c.shot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->SpawnF(0), c.heading);
    EXPECT_FLOAT_EQ(shots[0]->SpawnF(1), c.speed);
    EXPECT_EQ(shots[0]->facing, c.facing);
  }
}

// Every object of these cards goes in the update after the card time runs
// out, and the orbit takes the circle with it.
TEST_F(StoryCardObjectsTest, EveryObjectGoesWithTheCardTime) {
  const int16_t objects[] = {900, 901, 902, 903, 904, 905, 910, 911, 912, 913, 916, 917,
                             918, 919, 927, 928, 929, 930, 931, 932, 933, 934, 940};
  for (int16_t action : objects) {
    p1.projectiles->Clear();
    p1.cardTimer = 9999;
    p1.orbitAngle = 45;
    p1.orbitRadius = 60;
    const Projectile* object = Spawn(action, 0.0f, 50.0f);
    Run(2);
    ASSERT_TRUE(Alive(object)) << action;
    p1.cardTimer = 0;
    Run();
    EXPECT_FALSE(Alive(object)) << action;
    if (action == 931 || action == 932) {
      EXPECT_EQ(p1.orbitAngle, 0);
      EXPECT_EQ(p1.orbitRadius, 0);
    }
  }
}

// Besides the card time: the boxes of the stage, and the splitter's fade.
TEST_F(StoryCardObjectsTest, ObjectsEndBeyondTheirBoxesAndTheSplitterWhenFaded) {
  struct Case {
    int16_t action;
    float x;
    int aliveAfter;
    int goneAfter;
  };
  const Case cases[] = {
      {913, 1370.0f, 2, 3},   // the standard box, checked before moving
      {916, 1381.0f, 0, 1},   // likewise
      {900, 1481.0f, 0, 1},   // the wide box, after moving
      {912, 1478.0f, 1, 2},   // the wave's stage edge, after crawling 1.5
      {917, 1600.5f, 0, 1},
      {911, 480.0f, 17, 18},  // 15 of alpha an update
  };
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    const Projectile* object = Spawn(c.action, 0.0f, 0.0f, c.x, 100.0f);
    Run(c.aliveAfter);
    EXPECT_TRUE(c.aliveAfter == 0 || Alive(object)) << c.action;
    Run(c.goneAfter - c.aliveAfter);
    EXPECT_FALSE(Alive(object)) << c.action;
  }
}

// The volley shots brake to a crawl in frame 1, then change speed by their
// kind in frame 2: the slowing kinds turn round and fly back.
TEST_F(StoryCardObjectsTest, VolleyShotsBrakeToACrawlThenSpeedUpOrTurnBack) {
  struct Case {
    int16_t action;
    float speed;
    int toFrame2;  // frame 0 of 4 updates and the braking frame
    int16_t afterTen;
  };
  const Case cases[] = {{913, 0.0f, 24, 31}, {927, 60.0f, 34, 31}, {928, 60.0f, 34, -19}, {930, 60.0f, 34, -29}};
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    const Projectile* shot = Spawn(c.action, 0.0f, c.speed);
    Run(c.toFrame2);
    ASSERT_EQ(shot->frameIndex, 2) << c.action;
    EXPECT_EQ(shot->work[0], 1) << c.action;
    const float before = shot->x;
    Run(10);
    EXPECT_EQ(shot->work[0], c.afterTen) << c.action;
    EXPECT_EQ(shot->x < before, c.afterTen < 0) << c.action;
  }
}

// The heavy orbs hit every sixth (917) or third (918) update; a graze or a
// lost clash arms them again at once.
TEST_F(StoryCardObjectsTest, HeavyOrbsArmAgainAfterTheirIntervalOrAtOnceAfterAGraze) {
  struct Case {
    int16_t action;
    int32_t result;
    int updates;
  };
  const Case cases[] = {{917, HIT_LANDED, 6}, {918, HIT_LANDED, 3}, {917, HIT_GRAZED, 1}, {918, HIT_CLASH_LOST, 1}};
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    Projectile* orb = Spawn(c.action, 0.0f, 0.0f);
    Run();
    orb->hitResult = c.result;
    int updates = 0;
    while (orb->hitResult != HIT_NONE && updates < 20) {
      Run();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates) << c.action << " " << c.result;
  }
}

// 910 leaves the splitter, which sends a wave each way; each wave has its 99
// hits back on every pass of its animation.
TEST_F(StoryCardObjectsTest, TheGroundWaveSplitsInTwoAndKeepsItsHitsWhileItLoops) {
  Spawn(910, 0.0f, 0.0f);
  Run(30);
  const std::vector<const Projectile*> waves = Live(912);
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[0]->facing + waves[1]->facing, 0);
  auto* wave = const_cast<Projectile*>(waves[0]);
  EXPECT_EQ(wave->hitsLeft, 99);
  wave->hitsLeft = 3;
  wave->hitResult = HIT_LANDED;
  Run(12);
  EXPECT_EQ(wave->hitsLeft, 99);
  EXPECT_EQ(wave->hitResult, HIT_NONE);
}

// The ball is armed again whenever it bounces, and bounces back as fast as
// it came down.
TEST_F(StoryCardObjectsTest, TheBallIsArmedAgainAtEveryBounce) {
  Projectile* ball = Spawn(916, 3.0f, 0.0f, 480.0f, 10.0f);
  Run();
  ball->hitResult = HIT_LANDED;
  ball->hitsLeft = 0;
  float falling = 0.0f;
  int updates = 0;
  while (ball->hitsLeft == 0 && updates < 40) {
    falling = ball->speedY;
    Run();
    ++updates;
  }
  ASSERT_EQ(ball->hitsLeft, 1);
  EXPECT_EQ(ball->hitResult, HIT_NONE);
  EXPECT_FLOAT_EQ(ball->y, 0.0f);
  EXPECT_FLOAT_EQ(ball->speedY, -(falling - 0.5f));
  EXPECT_FLOAT_EQ(ball->x, 480.0f + 3.0f * static_cast<float>(updates + 1));
}

// A seeking orb that meets anything but a graze in flight bursts there.
TEST_F(StoryCardObjectsTest, ASeekingOrbBurstsWhenItConnectsInFlight) {
  const int32_t results[] = {HIT_LANDED, HIT_GUARDED, HIT_CLASH_EVEN, HIT_GRAZED};
  for (int32_t result : results) {
    p1.projectiles->Clear();
    Projectile* orb = Spawn(900, 90.0f, 0.0f);
    Run(32);
    ASSERT_EQ(orb->frameIndex, 1);
    orb->hitResult = result;
    Run();
    ASSERT_TRUE(Alive(orb));
    const bool burst = result != HIT_GRAZED;
    EXPECT_EQ(orb->frameIndex, burst ? 2 : 1) << result;
    EXPECT_FLOAT_EQ(orb->renderBlock.scaleX, burst ? 4.0f : 1.0f) << result;
  }
}

}  // namespace
