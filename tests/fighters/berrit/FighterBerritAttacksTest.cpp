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
  };
  const Case cases[] = {{400, false, 800, 1.0f, 250, true}, {402, false, 800, 3.0f, 250, true},
                        {404, true, 800, 2.0f, 250, true},  {406, false, 851, -1.0f, 200, false},
                        {408, false, 849, -1.0f, 200, false}, {410, true, 850, -1.0f, 200, true}};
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
    EXPECT_EQ(1000 - duel.lowestSpirit, c.spirit);
    EXPECT_EQ(connected, c.connects);
  }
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
  f.SetAction(393);
  float highest = 0.0f;
  int16_t landedOn = -1;
  while (f.action == 393) {
    const float before = f.y;
    duel.Frame();
    highest = std::max(highest, f.y);
    if (before > 0.0f && f.y == 0.0f && landedOn < 0) landedOn = f.frameIndex;
  }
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
