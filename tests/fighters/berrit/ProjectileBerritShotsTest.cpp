#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "BerritObjects.h"

namespace {

using namespace berrittest;
using BerritShots = BerritObjects;

// The fan puts out eleven launchers, one a loop, on a line of its kind: a
// falling slope (1, from 400), a column (2, from 404), a rising slope (3,
// from 402).
TEST_F(BerritShots, FansPutOutElevenLaunchersOnTheirLine) {
  struct Case {
    float kind;
    int16_t launcher;
    float firstX, firstY, lastX, lastY;
  };
  const Case cases[] = {{1.0f, 803, -75.0f, 215.0f, 155.0f, 25.0f},
                        {2.0f, 805, 100.0f, 200.0f, 100.0f, -50.0f},
                        {3.0f, 807, -10.0f, 20.0f, 140.0f, 220.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    p1.projectiles->Clear();
    Projectile* fan = Spawn(800, 500.0f, 100.0f, c.kind);
    // Each launcher carries its number in spawn word 0.
    std::map<float, std::pair<float, float>> places;
    for (int i = 0; i < 200 && Alive(fan); ++i) {
      Run();
      for (const Projectile* launcher : Live(c.launcher))
        places.try_emplace(launcher->SpawnF(0), launcher->x - 500.0f, launcher->y - 100.0f);
    }
    ASSERT_EQ(places.size(), 11u);
    EXPECT_EQ(places.rbegin()->first, 10.0f);
    EXPECT_EQ(places.begin()->second, std::make_pair(c.firstX, c.firstY));
    EXPECT_EQ(places.rbegin()->second, std::make_pair(c.lastX, c.lastY));
    EXPECT_FALSE(Alive(fan));
  }
}

// An aimed shot aims once at the opponent's middle and keeps its angle in
// its sector: one whose opponent stands straight above aims at -10, not 20.
TEST_F(BerritShots, AimedShotsKeepToTheirSector) {
  struct Case {
    int16_t shot;
    float opponentX, opponentY;
    float angle;
  };
  const Case cases[] = {{804, 800.0f, 0.0f, -18.0f},  {804, 500.0f, 600.0f, -10.0f}, {804, 800.0f, -900.0f, 10.0f},
                        {806, 800.0f, -300.0f, -53.0f}, {806, 520.0f, -900.0f, -55.0f}, {806, 800.0f, 0.0f, -15.0f},
                        {808, 800.0f, 0.0f, 35.0f},   {808, 800.0f, 300.0f, 33.0f},  {808, 600.0f, 900.0f, 55.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shot << " at " << c.opponentX << ", " << c.opponentY);
    p1.projectiles->Clear();
    p2.x = c.opponentX;
    p2.y = c.opponentY;
    Projectile* shot = Spawn(c.shot, 500.0f, 200.0f);
    Run();
    EXPECT_EQ(shot->work[2], static_cast<int16_t>(c.angle));
    EXPECT_EQ(shot->hitsLeft, 1);
  }
}

// A spinner that keeps clashing evenly sheds three shards at the clash point
// each time and spins on; frames 6 and 7 come round 30 times (40 for 845).
TEST_F(BerritShots, SpinnersShedShardsAndSpin) {
  for (int16_t action : {832, 845}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    Projectile* spinner = Spawn(action, 560.0f, 0.0f);
    int passes = 0;
    for (int clash = 0; clash < 3; ++clash) {
      spinner->hitResult = HIT_CLASH_EVEN;
      spinner->clashX = 600.0f + static_cast<float>(clash);
      spinner->clashY = 90.0f;
      Run();
      EXPECT_EQ(static_cast<int>(Live(839).size()), 3 * (clash + 1));
      EXPECT_EQ(Live(839).back()->x, 600.0f + static_cast<float>(clash));
      EXPECT_EQ(spinner->hitResult, HIT_NONE);
    }
    spinner->hitResult = HIT_LANDED;
    Run();
    EXPECT_EQ(spinner->hitResult, HIT_NONE);
    EXPECT_EQ(spinner->hitsLeft, 999);
    for (int i = 0; i < 400 && Alive(spinner); ++i) {
      passes = spinner->work[0];
      Run();
    }
    EXPECT_EQ(passes, action == 832 ? 30 : 40);
  }
}

// A ground wave slows to 5 and fades after its first loop or its first
// contact; a graze gives a hit back first.
TEST_F(BerritShots, GroundWaves) {
  struct Case {
    int32_t result;
    int16_t hitsAfter;
  };
  for (const Case& c : {Case{HIT_GRAZED, 1}, Case{HIT_GUARDED, 0}}) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* wave = Spawn(851, 500.0f, 50.0f);
    Run();
    EXPECT_EQ(wave->speedX, 19.0f);
    EXPECT_EQ(wave->renderBlock.alpha, 255);
    wave->hitResult = c.result;
    wave->hitsLeft = 0;
    Run();
    EXPECT_EQ(wave->hitsLeft, c.hitsAfter);
    EXPECT_EQ(wave->renderBlock.alpha, c.result == HIT_GRAZED ? 255 : 235);
    Run();
    EXPECT_EQ(wave->renderBlock.alpha, c.result == HIT_GRAZED ? 235 : 215);
  }
}

// The strikes ride the owner while it stays in their move, and play out
// where they were left once it moves on.
TEST_F(BerritShots, StrikesRideTheirMove) {
  Pose(502);
  Projectile* strike = Spawn(822, 480.0f, 0.0f);
  p1.x = 520.0f;
  Run();
  EXPECT_EQ(strike->x, 520.0f);
  Pose(0);
  p1.x = 560.0f;
  Run();
  EXPECT_EQ(strike->x, 520.0f);
}

// The flurry's spark shows its one frame and ends; its flash holds frame 1
// until the flurry passes its frame 8.
TEST_F(BerritShots, FlurrySparksAndFlashes) {
  Projectile* spark = Spawn(843, 700.0f, 100.0f);
  Run();
  EXPECT_GE(spark->frameIndex, 1);
  EXPECT_EQ(spark->hitsLeft, 1);
  for (int i = 0; i < 20 && Alive(spark); ++i) Run();
  EXPECT_FALSE(Alive(spark));

  Pose(706, 3);
  Projectile* flash = Spawn(809, 700.0f, 100.0f, 45.0f);
  Run(10);
  EXPECT_EQ(flash->frameIndex, 1);
  EXPECT_EQ(flash->renderBlock.rotationZ, -45.0f);
  Pose(706, 9);
  Run();
  EXPECT_EQ(flash->frameIndex, 2);
}

}  // namespace
