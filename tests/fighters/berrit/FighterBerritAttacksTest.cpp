#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BerritDuel.h"

namespace {

using namespace berrittest;

// Player 1 in `action` until it leaves it (at most 300 frames).
void RunAction(Duel& duel, int16_t action) {
  duel.p1.SetAction(action);
  duel.PlayWhile(action, 0, 300);
}

// The sweep strikes at frame 6 and twice more from frame 6 again, each pass
// with its throw 128 in front and 70 up: three in all.
TEST(FighterBerritAttacks, TheDashSweepThrowsThreeTimes) {
  Duel duel;
  const float x = duel.p1.x;
  RunAction(duel, 395);
  const std::vector<const Projectile*> thrown = duel.p1.SpawnedOf(808);
  ASSERT_EQ(thrown.size(), 3u);
  EXPECT_EQ(duel.p1.action, ACTION_CROUCH);
  EXPECT_GT(thrown[0]->x, x + 128.0f);  // it slides forward as it throws
  EXPECT_EQ(thrown[0]->y, 70.0f);
  EXPECT_LT(thrown[0]->x, thrown[2]->x);
}

// The fans are thrown with their kind in spawn word 0 and cost 250 spirit;
// the waves cost 200; the move counts as connected the frame after its
// throw (the air wave, which opens no hit, as well).
TEST(FighterBerritAttacks, ThrowsAndTheirCosts) {
  struct Case {
    int16_t action;
    bool air;
    int16_t object;
    float kind;  // -1: not looked at
    int16_t spirit;
    bool connects;
    float dx, dy;  // on the ground
  };
  const Case cases[] = {{400, false, 800, 1.0f, 250, true, 0, 0},      {402, false, 800, 3.0f, 250, true, 0, 0},
                        {404, true, 800, 2.0f, 250, true, 0, 0},       {406, false, 851, -1.0f, 200, false, 100, 90},
                        {408, false, 849, -1.0f, 200, false, 90, 125}, {410, true, 850, -1.0f, 200, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Berrit& f = duel.p1;
    if (c.air) StartFalling(f, 400.0f);
    f.SetSpawnF(0, 9.0f);
    f.SetAction(c.action);
    bool connected = false;
    for (int i = 0; i < 100 && f.action == c.action; ++i) {
      duel.Frame();
      if (f.Spawned(c.object) == 0) {
        EXPECT_EQ(f.hitResult, HIT_NONE);
      }
      connected = connected || f.hitResult == HIT_LANDED;
    }
    ASSERT_EQ(f.Spawned(c.object), 1);
    if (c.kind >= 0.0f) {
      EXPECT_EQ(f.ParametersA(c.object)[0], c.kind);
    }
    if (!c.air) {
      // Stopped on the ground, she throws from where she stands.
      EXPECT_EQ(f.SpawnedOf(c.object)[0]->x - f.x, c.dx);
      EXPECT_EQ(f.SpawnedOf(c.object)[0]->y, c.dy);
    }
    EXPECT_EQ(1000 - duel.lowestSpirit, c.spirit);
    EXPECT_EQ(connected, c.connects);
  }
}

// The throwing normals count as connected from the frame after their throw,
// the far B normals from their frame 4.
TEST(FighterBerritAttacks, ConnectedFromTheirFrame) {
  struct Case {
    int16_t action;
    bool air;
    int16_t frame;
  };
  const Case cases[] = {{400, false, 4}, {402, false, 5}, {404, true, 6},
                        {410, true, 6},  {412, false, 4}, {414, false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Berrit& f = duel.p1;
    if (c.air) StartFalling(f, 400.0f);
    f.SetAction(c.action);
    for (int i = 0; i < 100 && f.action == c.action && f.hitResult != HIT_LANDED; ++i) f.UpdateAction();
    EXPECT_EQ(f.hitResult, HIT_LANDED);
    EXPECT_EQ(f.frameIndex, c.frame);
    EXPECT_EQ(f.tick, 0);
  }
}

// The air wave hops her back as it goes out.
TEST(FighterBerritAttacks, TheAirWaveHopsBack) {
  Duel duel;
  Berrit& f = duel.p1;
  StartFalling(f, 400.0f);
  f.SetAction(410);
  for (int i = 0; i < 100 && f.action == 410 && f.Spawned(850) == 0; ++i) duel.Frame();
  ASSERT_EQ(f.Spawned(850), 1);
  EXPECT_EQ(f.speedX, -5.0f);
  EXPECT_EQ(f.speedY, 12.0f);
  EXPECT_EQ(f.gravity, 0.65f);
}

// The thrust opens no hit; it counts as connected at once and throws its
// wave one update after frame 5 begins, 100 in front and 124 up.
TEST(FighterBerritAttacks, TheThrustThrowsAfterFrame5Begins) {
  Duel duel;
  Berrit& f = duel.p1;
  f.SetAction(401);
  int updatesInFrame5 = 0;
  for (int i = 0; i < 100 && f.Spawned(801) == 0; ++i) {
    duel.Frame();
    EXPECT_EQ(f.hitResult, HIT_LANDED);
    if (f.frameIndex == 5) ++updatesInFrame5;
  }
  EXPECT_EQ(updatesInFrame5, 2);
  EXPECT_EQ(f.SpawnedOf(801)[0]->x, f.x + 100.0f);
  EXPECT_EQ(f.SpawnedOf(801)[0]->y, 124.0f);
}

// A dash attack glides on the dash's speed: 390 at 12.5 braking by 0.6 from
// its frame 1, 391 and 392 by 0.8; the glide ends with the fighter at rest.
TEST(FighterBerritAttacks, DashAttacksGlide) {
  struct Case {
    int16_t action;
    float brake;
  };
  for (const Case& c : {Case{390, 0.6f}, Case{391, 0.8f}, Case{392, 0.8f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Berrit& f = duel.p1;
    f.dashMomentum = 1;
    f.SetAction(c.action);
    float last = 12.5f;
    while (f.action == c.action) {
      // The brake works from an update that begins in frame 1.
      const bool braking = f.frameIndex >= 1;
      duel.Frame();
      if (f.action != c.action) break;
      const float expected = braking ? std::max(last - c.brake, 0.0f) : 12.5f;
      EXPECT_FLOAT_EQ(f.speedX, expected);
      last = f.speedX;
    }
    duel.Play({}, 30);
    EXPECT_EQ(f.dashMomentum, 0);
    EXPECT_EQ(f.speedX, 0.0f);
  }
}

// Out of a dash 310 glides braking by 0.6, and by 1.0 more from its frame
// 3; the lunging sweeps start at their own speed, 394 braking by 0.6 at
// once, 395 only from frame 7.
TEST(FighterBerritAttacks, LowLungeAndSweepsBrake) {
  {
    Duel duel(900.0f);
    Berrit& f = duel.p1;
    f.dashMomentum = 1;
    f.speedX = 10.0f;
    f.SetAction(310);
    float expected = 10.0f;
    int hard = 0;
    for (int i = 0; i < 100 && f.action == 310 && expected > 0.0f; ++i) {
      const bool fromFrame3 = f.frameIndex >= 3;
      f.UpdateAction();
      expected = std::max(expected - 0.6f, 0.0f);
      if (fromFrame3) {
        expected = std::max(expected - 1.0f, 0.0f);
        ++hard;
      }
      ASSERT_EQ(f.speedX, expected) << i;
    }
    EXPECT_GT(hard, 0);
  }
  struct Case {
    int16_t action;
    float speed;  // after its first update
  };
  for (const Case& c : {Case{394, 15.0f - 0.6f}, Case{395, 10.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Berrit& f = duel.p1;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.speed);
  }
}

// The step kick moves 70 forward at its frame 8; the leaping attack takes
// off at frame 3 and lands on its frame 7 with half its speed.
TEST(FighterBerritAttacks, StepAndLeap) {
  Duel duel(900.0f);
  Berrit& f = duel.p1;
  f.SetAction(307);
  while (!(f.frameIndex == 8 && f.tick == 0) && f.action == 307) {
    const float x = f.x;
    duel.Frame();
    if (f.frameIndex == 8 && f.tick == 0) {
      EXPECT_EQ(f.x, x + 70.0f);
    }
  }
  // It slows by 1 a frame on the ground, takes off at frame 3 and lands
  // with half its speed.
  f.SetAction(393);
  float highest = 0.0f;
  int16_t landedOn = -1;
  bool tookOff = false;
  f.UpdateAction();
  EXPECT_EQ(f.speedX, 12.5f - 1.0f);
  while (f.action == 393) {
    const float before = f.y;
    const float speedBefore = f.speedX;
    duel.Frame();
    highest = std::max(highest, f.y);
    if (!tookOff && f.frameIndex == 3 && f.tick == 0) {
      tookOff = true;
      EXPECT_EQ(f.speedX, 15.0f);
      EXPECT_EQ(f.speedY, 8.5f);
      EXPECT_EQ(f.gravity, 0.85f);
    }
    if (before > 0.0f && f.y == 0.0f && landedOn < 0) {
      landedOn = f.frameIndex;
      EXPECT_EQ(f.speedX, speedBefore * 0.5f);
    }
  }
  EXPECT_TRUE(tookOff);
  EXPECT_GT(highest, 30.0f);
  EXPECT_EQ(landedOn, 7);
}

// The stalling air attack hangs on a fifth of its speed until frame 4, and
// may finish standing still on the ground.
TEST(FighterBerritAttacks, TheStallingAttack) {
  Duel duel;
  Berrit& f = duel.p1;
  f.SetAction(9);
  f.y = 10.0f;
  f.speedX = 5.0f;
  f.speedY = -5.0f;
  f.gravity = 0.6f;
  f.SetAction(416);
  duel.Frame();
  EXPECT_EQ(f.speedX, 1.0f);
  EXPECT_EQ(f.speedY, -1.0f);
  EXPECT_EQ(f.hitsLeft, 1);
  duel.PlayWhile(416);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(f.action, 9);
}

}  // namespace
