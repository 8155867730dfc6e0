#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "NolwenDuel.h"
#include "battle/fighter/CommonObjects.h"
#include "engine/Trig.h"

namespace {

using namespace nolwentest;

using NolwenShots = NolwenObjects;

// A bolt speeds up by 0.2 a frame along its angle (the ricochets' bolts by
// 0.1); one that met something in frame 1 stands still a frame and goes to
// frame 2; an even clash ends it at once, without orbs.
TEST_F(NolwenShots, BoltsSpeedUpAndStopOnContact) {
  for (const auto& [action, step] : std::vector<std::pair<int16_t, float>>{{800, 0.2f}, {813, 0.1f}}) {
    SCOPED_TRACE(action);
    Projectile* bolt = Spawn(action, 480.0f, 100.0f, 0.0f, 2.0f);
    float x = bolt->x;
    for (int i = 1; i <= 3; ++i) {
      Run();
      EXPECT_NEAR(bolt->x - x, 2.0f + step * static_cast<float>(i), 1e-4f);
      x = bolt->x;
    }
    bolt->SetFrame(1);
    bolt->hitResult = HIT_LANDED;
    Run();
    EXPECT_EQ(bolt->x, x);
    EXPECT_EQ(bolt->frameIndex, 2);
    Projectile* clashed = Spawn(action);
    Run();
    clashed->hitResult = HIT_CLASH_EVEN;
    Run();
    EXPECT_FALSE(Alive(clashed));
    EXPECT_TRUE(Live(996).empty());
    p1.projectiles->Clear();
  }
}

// The braking bolt starts at 99 hundredths of its speed and loses one a
// frame until it stands.
TEST_F(NolwenShots, BrakingBoltsSlowToAStop) {
  Projectile* bolt = Spawn(830, 480.0f, 100.0f, 0.0f, 2.0f);
  Run();
  EXPECT_NEAR(bolt->x - 480.0f, 99 * 2.0f * 0.01f, 1e-4f);
  float x = bolt->x;
  Run();
  EXPECT_NEAR(bolt->x - x, 98 * 2.0f * 0.01f, 1e-4f);
  Run(97);
  x = bolt->x;
  Run();
  EXPECT_EQ(bolt->x, x);
}

// The wavy shot plays its animation 61 times while it has a hit left.
TEST_F(NolwenShots, WavyShotPlaysItsAnimation61Times) {
  Projectile* shot = Spawn(839, 480.0f, 100.0f);
  int16_t passes = 0;
  for (int i = 0; i < 20000 && Alive(shot); ++i) {
    passes = shot->work[2];
    Run();
  }
  EXPECT_FALSE(Alive(shot));
  EXPECT_EQ(passes, 60);
}

// The ricochets' bolts live in a taller box than the bolts of her normals.
TEST_F(NolwenShots, TheRicochetsBoltsClimbHigher) {
  Projectile* bolt = Spawn(800, 480.0f, 639.0f, 90.0f, 2.0f);
  Projectile* high = Spawn(813, 480.0f, 639.0f, 90.0f, 2.0f);
  Run();
  EXPECT_FALSE(Alive(bolt));
  EXPECT_TRUE(Alive(high));
  high->y = 959.0f;
  Run();
  EXPECT_FALSE(Alive(high));
}

// Her being hit breaks her objects while they start: the stock orb, once
// more than 25 spirit orbs reached the opponent, then the spirit orbs; the
// circling and wavy shots burst late, the spirit orbs first.
TEST_F(NolwenShots, BrokenObjectsScatterTheirOrbs) {
  struct Case {
    int16_t action;
    int16_t frame;
    int orbs;
    bool late;
  };
  const Case cases[] = {{800, 1, 3, false}, {813, 0, 2, false}, {830, 1, 3, false}, {834, 37, 3, false},
                        {831, 3, 3, true},  {838, 0, 3, true},  {839, 3, 4, true}};
  for (const Case& c : cases) {
    for (int16_t count : {25, 26}) {
      SCOPED_TRACE(testing::Message() << c.action << " with " << count);
      p1.projectiles->Clear();
      p1.sparkCount = count;
      Pose(611, 7);
      Projectile* object = Spawn(c.action, 480.0f, 150.0f, 0.0f, 2.0f, 150.0f);
      Run();
      if (c.frame != 0) object->SetFrame(c.frame);
      Pose(52);
      Run();
      EXPECT_FALSE(Alive(object));
      std::vector<int16_t> expected(static_cast<size_t>(c.orbs), ACTION_SPARK);
      if (count > 25) expected.insert(c.late ? expected.end() : expected.begin(), ACTION_LARGE_SPARK);
      std::vector<int16_t> orbs;
      for (int16_t action : LayerActions(1))
        if (action == ACTION_SPARK || action == ACTION_LARGE_SPARK) orbs.push_back(action);
      EXPECT_EQ(orbs, expected);
      EXPECT_EQ(p1.sparkCount, count > 25 ? 0 : count);
    }
  }
  // Past its starting frames a bolt flies on.
  p1.projectiles->Clear();
  Pose(0);
  Projectile* late = Spawn(800);
  Run();
  late->SetFrame(2);
  Pose(52);
  Run();
  EXPECT_TRUE(Alive(late));
}

// The long bolt flies on after a lost clash with its second hit; a contact
// stops it in its burst, which fades by 15 and shrinks by a tenth a frame;
// in flight its frames 21 to 37 come round again.
TEST_F(NolwenShots, LongBolt) {
  Projectile* bolt = Spawn(834, 480.0f, 100.0f, 0.0f, 5.0f);
  Run();
  EXPECT_EQ(bolt->hitsLeft, 2);
  bolt->hitResult = HIT_CLASH_LOST;
  bolt->hitsLeft = 1;
  Run();
  EXPECT_EQ(bolt->hitResult, HIT_NONE);
  EXPECT_LT(bolt->frameIndex, 38);
  while (bolt->frameIndex < 37) Run();
  Run(3);
  EXPECT_GE(bolt->frameIndex, 21);
  EXPECT_LE(bolt->frameIndex, 37);
  bolt->hitResult = HIT_LANDED;
  Run();
  EXPECT_EQ(bolt->frameIndex, 38);
  EXPECT_EQ(bolt->speedX, 0.0f);
  const float x = bolt->x;
  const uint8_t alpha = bolt->renderBlock.alpha;
  const float scale = bolt->renderBlock.scaleX;
  Run();
  EXPECT_EQ(bolt->x, x);
  EXPECT_EQ(bolt->renderBlock.alpha, alpha - 15);
  EXPECT_FLOAT_EQ(bolt->renderBlock.scaleX, scale * 0.9f);
}

// A ricochet shot that leaves her view, or reaches the ground going down,
// plays her sound 0 and turns there into its bolt: speed 1, aimed at the
// point 100 above the opponent.
TEST_F(NolwenShots, RicochetsTurnIntoBoltsAtTheViewsEdges) {
  struct Case {
    const char* edge;
    int16_t shot, bolt;
    float x, y, angle;
  };
  const Case cases[] = {
      {"top", 812, 813, 480.0f, 290.0f, 90.0f},   {"ground", 816, 818, 480.0f, 12.0f, -90.0f},
      {"right", 817, 819, 690.0f, 150.0f, 0.0f},  {"left", 812, 813, 110.0f, 150.0f, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    p1.projectiles->Clear();
    p1.viewLeft = 100.0f;
    p1.viewRight = 700.0f;
    p1.viewTop = 300.0f;
    Projectile* shot = Spawn(c.shot, c.x, c.y, c.angle, 5.0f);
    for (int i = 0; i < 20 && Alive(shot); ++i) Run();
    ASSERT_FALSE(Alive(shot));
    const std::vector<const Projectile*> bolts = Live(c.bolt);
    ASSERT_EQ(bolts.size(), 1u);
    const Projectile& bolt = *bolts[0];
    EXPECT_EQ(bolt.facing, 1);
    EXPECT_EQ(bolt.SpawnF(1), 1.0f);
    const float toward = RadiansToDegrees(Atan2Radians(p2.y + 100.0f - bolt.y, p2.x - bolt.x));
    EXPECT_FLOAT_EQ(bolt.SpawnF(0), toward);
  }
}

// The circling shots turn round the ring's centre at twice her orbit angle,
// the circle widening by 10 a frame to its radius; a new ring move lets them
// go, and they stand where they were.
TEST_F(NolwenShots, CirclingShotsFollowTheOrbitAngle) {
  Pose(611, 7);
  p1.orbitAngle = 30;
  Projectile* shot = Spawn(831, 600.0f, 200.0f, 0.0f, 600.0f, 200.0f);
  Run();
  EXPECT_EQ(shot->x, 600.0f);
  Run();
  EXPECT_FLOAT_EQ(shot->x, 600.0f + CosDegrees(60.0f) * 10.0f);
  EXPECT_FLOAT_EQ(shot->y, 200.0f - SinDegrees(60.0f) * 10.0f);
  p1.orbitAngle = 45;
  Run(20);
  EXPECT_FLOAT_EQ(shot->x, 600.0f + CosDegrees(90.0f) * 80.0f);
  EXPECT_FLOAT_EQ(shot->y, 200.0f - SinDegrees(90.0f) * 80.0f);
  Pose(612, 0);
  Run();
  EXPECT_EQ(shot->frameIndex, 3);
  const float x = shot->x;
  Run(2);
  EXPECT_EQ(shot->x, x);
}

// The shots of 613 hit once and are let go after it; those of 612 never hit
// and are let go once she leaves the ring.
TEST_F(NolwenShots, CirclingShotsOfTheRingsThatHold) {
  Pose(613, 7);
  Projectile* held = Spawn(838, 600.0f, 200.0f, 0.0f, 600.0f, 200.0f);
  Run();
  Pose(612, 7);
  Projectile* plain = Spawn(838, 600.0f, 200.0f, 0.0f, 600.0f, 200.0f);
  Run();
  EXPECT_EQ(held->hitsLeft, 1);
  EXPECT_EQ(plain->hitsLeft, 0);
  EXPECT_LT(plain->frameIndex, 3);
  Pose(0);
  Run();
  EXPECT_EQ(plain->frameIndex, 3);
  EXPECT_LT(held->frameIndex, 3);
  held->hitsLeft = 0;
  Run();
  EXPECT_EQ(held->frameIndex, 3);
}

// The charge orb rides her hand and ends with her move; it puts out five
// rays entering frame 1, and shock rings (825: three, each a new contact)
// with a shake of the camera. Grown, it flickers in quarter steps until its
// shrinking frame (4; 825: 6), where it loses 15 hundredths a tick.
TEST_F(NolwenShots, ChargeOrbRaysAndRings) {
  struct Case {
    int16_t orb, move, ray;
    int rings;
    int16_t shrink;
  };
  for (const Case& c : {Case{822, 607, 823, 1, 4}, Case{825, 608, 826, 3, 6}}) {
    SCOPED_TRACE(c.orb);
    p1.projectiles->Clear();
    Pose(c.move, 6);
    Projectile* orb = Spawn(c.orb, 0.0f, 0.0f);
    Run();
    EXPECT_EQ(orb->x, p1.x + 105.0f);
    EXPECT_EQ(orb->y, p1.y + 145.0f);
    int rearmed = 0;
    size_t rings = 0;
    std::vector<float> angles;
    int shrinking = 0;
    for (int i = 0; i < 30 && Alive(orb); ++i) {
      orb->hitResult = HIT_LANDED;
      const size_t ringsBefore = Live(824).size();
      const int16_t frameBefore = orb->frameIndex;
      const float scaleBefore = orb->renderBlock.scaleX;
      Run();
      if (frameBefore >= 2 && frameBefore < c.shrink) {
        EXPECT_EQ(orb->renderBlock.scaleX * 4.0f, std::floor(orb->renderBlock.scaleX * 4.0f)) << int{frameBefore};
      }
      if (frameBefore == c.shrink) {
        EXPECT_FLOAT_EQ(orb->renderBlock.scaleX, scaleBefore * 0.85f);
        ++shrinking;
      }
      if (orb->hitResult == HIT_NONE) ++rearmed;
      if (Live(824).size() > ringsBefore) rings += Live(824).size() - ringsBefore;
      if (angles.empty())
        for (const Projectile* ray : Live(c.ray)) angles.push_back(ray->SpawnF(0));
    }
    EXPECT_EQ(angles, (std::vector<float>{8, 4, 0, -4, -8}));
    EXPECT_GT(shrinking, 0);
    EXPECT_EQ(rings, static_cast<size_t>(c.rings));
    EXPECT_EQ(rearmed, c.orb == 825 ? 3 : 0);
    Pose(0);
    Run();
    EXPECT_FALSE(Alive(orb));
    EXPECT_TRUE(Live(c.ray).empty());
  }
}

// The glows ride her while their move lasts and go with it; the crouching
// jab's also goes when the jab begins again. Some stand still while her
// hit-stop runs.
TEST_F(NolwenShots, HeldGlows) {
  Pose(302, 1);
  Projectile* glow = Spawn(845);
  Run();
  EXPECT_TRUE(Alive(glow));
  EXPECT_EQ(glow->x, p1.x);
  Pose(302, 0);
  Run();
  EXPECT_FALSE(Alive(glow));

  Pose(309, 3);
  Projectile* upper = Spawn(841);
  p1.x = 500.0f;
  Run();
  EXPECT_EQ(upper->x, 520.0f);
  EXPECT_EQ(upper->y, p1.y + 40.0f);
  EXPECT_EQ(upper->renderBlock.projectionFocal, 1250);
  EXPECT_EQ(upper->renderBlock.rotationX, -70.0f);
  Pose(0);
  Run();
  EXPECT_FALSE(Alive(upper));

  for (const auto& [effect, move, stands] : std::vector<std::tuple<int16_t, int16_t, bool>>{
           {844, 300, true}, {814, 307, false}}) {
    SCOPED_TRACE(effect);
    Pose(move, 1);
    Projectile* held = Spawn(effect);
    Run();
    const int16_t tick = held->tick;
    p1.hitStop = 5;
    Run();
    p1.hitStop = 0;
    EXPECT_EQ(held->tick == tick, stands);
  }
}

// Her orbs reaching the opponent: the spirit orb feeds its spirit, ends its
// break, or tops its card gauge; the stock orb gives a stock or 20000.
TEST_F(NolwenShots, OrbsReachTheOpponent) {
  struct Case {
    int16_t orb;
    int16_t spirit, breakTime;
    int8_t stock;
    int16_t spiritAfter, breakAfter;
    int8_t stockAfter;
    int32_t score;
    float gauge;
  };
  const Case cases[] = {
      {996, 500, 5, 0, 1000, 0, 0, 0, 10.0f},    {996, 500, 6, 0, 500, 1, 0, 0, 10.0f},
      {996, 989, 0, 0, 999, 0, 0, 0, 10.0f},     {996, 990, 0, 0, 1000, 0, 0, 0, 10.5f},
      {995, 500, 0, 1, 500, 0, 2, 0, 10.0f},     {995, 500, 0, 2, 500, 0, 2, 20000, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.orb << " spirit " << c.spirit << " break " << c.breakTime);
    p1.projectiles->Clear();
    p1.sparkCount = 3;
    p2.spirit = c.spirit;
    p2.spiritBreakTime = c.breakTime;
    p2.stock = c.stock;
    p2.score = 0;
    p2.skillGauge = 10.0f;
    Projectile* orb = Spawn(c.orb, p2.x, p2.y + 100.0f);
    for (int i = 0; i < 300 && Alive(orb); ++i) Run();
    ASSERT_FALSE(Alive(orb));
    EXPECT_EQ(p2.spirit, c.spiritAfter);
    EXPECT_EQ(p2.spiritBreakTime, c.breakAfter);
    EXPECT_EQ(p2.stock, c.stockAfter);
    EXPECT_EQ(p2.score, c.score);
    EXPECT_EQ(p2.skillGauge, c.gauge);
    EXPECT_EQ(p1.sparkCount, c.orb == 996 ? 4 : 3);
  }
}

// Nothing of hers acts while the opponent's freeze holds, nor while her own
// does; a hit-stop of 3 takes three frames before it acts again.
TEST_F(NolwenShots, FreezesAndHitStop) {
  Projectile* bolt = Spawn(800, 480.0f, 100.0f, 0.0f, 2.0f);
  Run();
  const float x = bolt->x;
  p2.freezeTimePrevious = 10;
  Run(2);
  EXPECT_EQ(bolt->x, x);
  p2.freezeTimePrevious = 0;
  p1.freezeTimePrevious = 10;
  Run(2);
  EXPECT_EQ(bolt->x, x);
  p1.freezeTimePrevious = 0;
  bolt->hitStop = 3;
  Run(3);
  EXPECT_EQ(bolt->x, x);
  EXPECT_EQ(bolt->hitStop, 0);
  Run();
  EXPECT_GT(bolt->x, x);
}

}  // namespace
