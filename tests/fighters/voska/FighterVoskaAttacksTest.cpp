#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "VoskaDuel.h"

namespace {

using namespace voskatest;

// A close attack started out of a dash keeps the dash's speed and brakes it
// by 0.6; started without it, the fighter stops dead. The running attacks
// start at their own speed whatever came before.
TEST(FighterVoskaAttacks, StartingSpeeds) {
  struct Case {
    int16_t action;
    int8_t sliding;
    float speedBefore, speedAfter;
    int8_t slidingAfter;
    int16_t hits;
  };
  const Case cases[] = {
      {300, 1, 8.0f, 7.4f, 1, 5},  {300, 0, 8.0f, 0.0f, 0, 5},  {302, 1, 8.0f, 7.4f, 1, 6},
      {301, 1, 0.3f, 0.0f, 0, 1},  {310, 1, 8.0f, 7.4f, 1, 1},  {390, 1, 3.0f, 10.0f, 0, 5},
      {391, 0, 0.0f, 12.5f, 0, 1}, {392, 1, 3.0f, 10.0f, 0, 5}, {393, 1, 3.0f, 12.5f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " sliding " << int{c.sliding});
    Duel duel;
    Voska& f = duel.p1;
    f.SetAction(c.action);
    f.dashMomentum = c.sliding;
    f.speedX = c.speedBefore;
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speedAfter);
    EXPECT_EQ(f.dashMomentum, c.slidingAfter);
    EXPECT_EQ(f.hitsLeft, c.hits);
    EXPECT_EQ(f.hitResult, HIT_NONE);
  }
}

// The running attacks bleed off 0.5 a frame from their second frame.
TEST(FighterVoskaAttacks, RunningAttacksBrakeFromTheirSecondFrame) {
  Duel duel(900.0f);
  Voska& f = duel.p1;
  f.SetAction(391);
  std::vector<float> speeds;
  for (int i = 0; i < 8 && f.action == 391; ++i) {
    f.UpdateAction();
    speeds.push_back(f.speedX);
  }
  // Frame 0 lasts three updates.
  EXPECT_EQ(speeds, (std::vector<float>{12.5f, 12.5f, 12.5f, 12.0f, 11.5f, 11.0f, 10.5f, 10.0f}));
}

// 310 lunges at 8 entering frame 8 and slows by 0.8 from frame 9; 394 and
// 395 start at 15 and 10 and slow by 0.6, 394 at once, 395 from frame 7.
TEST(FighterVoskaAttacks, LungesAndTheirBrakes) {
  struct Case {
    int16_t action;
    std::vector<float> speeds;  // the first ones it runs at, each once
  };
  const Case cases[] = {{310, {0.0f, 8.0f, 7.2f, 6.4f}}, {394, {14.4f, 13.8f, 13.2f}}, {395, {10.0f, 9.4f, 8.8f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Voska& f = duel.p1;
    f.SetAction(c.action);
    std::vector<float> speeds;
    for (int i = 0; i < 200 && f.action == c.action && speeds.size() < c.speeds.size(); ++i) {
      f.UpdateAction();
      if (speeds.empty() || speeds.back() != f.speedX) speeds.push_back(f.speedX);
    }
    ASSERT_EQ(speeds.size(), c.speeds.size());
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_FLOAT_EQ(speeds[i], c.speeds[i]) << i;
  }
}

// The flurries may hit once in every frame they enter below their limit: the
// result is cleared entering frames 1 to 10 (304: 1 to 7), and the kicks
// keep it for their whole animation.
TEST(FighterVoskaAttacks, FlurriesHitOnceAFrame) {
  struct Case {
    int16_t action;
    bool air;
    int rearms;
  };
  for (const Case& c : {Case{300, false, 10}, Case{302, false, 10}, Case{390, false, 10}, Case{304, true, 7},
                        Case{301, false, 0}, Case{391, false, 0}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Voska& f = duel.p1;
    if (c.air) StartFalling(f, 400.0f);
    f.SetAction(c.action);
    f.UpdateAction();
    int rearms = 0;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      f.hitResult = HIT_LANDED;
      f.UpdateAction();
      if (f.action == c.action && f.hitResult == HIT_NONE) ++rearms;
    }
    EXPECT_EQ(rearms, c.rearms);
  }
}

// 394 throws one spiral striker; 395 three, opening its own hit again with
// each of the last two, and ends crouching.
TEST(FighterVoskaAttacks, LungingThrows) {
  struct Case {
    int16_t action;
    int16_t striker;
    int strikers;
    int rearms;
    int16_t exit;
  };
  for (const Case& c : {Case{394, 807, 1, 0, 0}, Case{395, 808, 3, 2, 2}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Voska& f = duel.p1;
    f.SetAction(c.action);
    duel.Frame();
    EXPECT_EQ(f.hitsLeft, 1);
    int rearms = 0;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      f.hitResult = HIT_LANDED;
      f.hitsLeft = 0;
      duel.Frame();
      if (f.action == c.action && f.hitsLeft == 1) ++rearms;
    }
    EXPECT_EQ(f.Spawned(c.striker), c.strikers);
    EXPECT_EQ(rearms, c.rearms);
    EXPECT_EQ(f.action, c.exit);
  }
}

// 401 moves her 41 forward in one frame as its shooter goes out.
TEST(FighterVoskaAttacks, TheHighShooterLungesOnce) {
  Duel duel(900.0f);
  Voska& f = duel.p1;
  f.SetAction(401);
  std::vector<float> steps;
  for (int i = 0; i < 200 && f.action == 401; ++i) {
    const float before = f.x;
    duel.Frame();
    if (f.x != before) steps.push_back(f.x - before);
  }
  EXPECT_EQ(steps, std::vector<float>{41.0f});
  EXPECT_EQ(f.Spawned(817), 1);
}

// The shots pay their spirit however little is left, breaking the gauge,
// and still go out.
TEST(FighterVoskaAttacks, ShotsPayEvenWhenTheGaugeBreaks) {
  Duel duel;
  Voska& f = duel.p1;
  f.spirit = 50;
  f.SetAction(400);
  duel.PlayWhile(400);
  EXPECT_EQ(f.Spawned(816), 1);
  EXPECT_EQ(duel.lowestSpirit, 0);
  EXPECT_GT(f.spiritBreakTime, 0);
}

// The escort's move holds its pose for two more volleys; 418 hops back at
// the throw and repeats its falling frames until it lands.
TEST(FighterVoskaAttacks, HeldPosesAndTheHopBack) {
  {
    Duel duel;
    Voska& f = duel.p1;
    f.SetAction(408);
    int backToFour = 0;
    for (int i = 0; i < 300 && f.action == 408; ++i) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.action == 408 && before == 6 && f.frameIndex == 4) ++backToFour;
    }
    EXPECT_EQ(backToFour, 2);
    EXPECT_EQ(f.Spawned(844), 1);
  }
  {
    Duel duel;
    Voska& f = duel.p1;
    StartFalling(f, 150.0f);
    f.SetAction(418);
    bool hopped = false;
    for (int i = 0; i < 300 && f.action == 418; ++i) {
      duel.Frame();
      if (!hopped && f.speedY > 0.0f) {
        hopped = true;
        EXPECT_EQ(f.speedX, -3.0f);
        EXPECT_EQ(f.gravity, 0.8f);
        EXPECT_EQ(f.Spawned(845), 3);
      }
      if (f.action == 418 && f.y > 0.0f && hopped) {
        EXPECT_LT(f.frameIndex, 9);
      }
    }
    EXPECT_TRUE(hopped);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// The throws give each object its own record: the falling shooter's, the
// fans' and the leaping throw's three.
TEST(FighterVoskaAttacks, ThrowsCarryTheirRecords) {
  struct Case {
    int16_t action;
    bool air;
    int16_t object;
    std::vector<std::pair<float, float>> records;
  };
  const Case cases[] = {
      {407, true, 843, {{10.0f, -40.0f}}},
      {414, false, 845, {{4.0f, 15.0f}, {6.0f, 18.0f}, {8.0f, 21.0f}}},
      {415, false, 845, {{8.0f, 17.0f}, {10.0f, 18.0f}, {12.0f, 21.0f}}},
      {416, false, 845, {{2.0f, 22.0f}, {3.0f, 24.0f}, {4.0f, 26.0f}}},
      {418, true, 845, {{6.0f, 8.0f}, {8.0f, 10.0f}, {10.0f, 12.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Voska& f = duel.p1;
    if (c.air) StartFalling(f, 150.0f);
    f.SetAction(c.action);
    duel.PlayWhile(c.action);
    std::vector<std::pair<float, float>> records;
    for (const Projectile* p : f.SpawnedOf(c.object)) records.emplace_back(p->SpawnF(0), p->SpawnF(1));
    EXPECT_EQ(records, c.records);
  }
}

// The air shooter and the leaping throw kick her up and back as they
// release.
TEST(FighterVoskaAttacks, ReleasesKickHerBack) {
  struct Case {
    int16_t action;
    int16_t object;
    float speedX, speedY, gravity;
  };
  for (const Case& c : {Case{404, 842, -6.0f, 8.0f, 0.5f}, Case{418, 845, -3.0f, 12.0f, 0.8f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Voska& f = duel.p1;
    StartFalling(f, 150.0f);
    f.SetAction(c.action);
    for (int i = 0; i < 100 && f.action == c.action && f.Spawned(c.object) == 0; ++i) duel.Frame();
    ASSERT_GT(f.Spawned(c.object), 0);
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
  }
}

// 309's sweepers stand left and right of her whatever her facing, the one on
// layer 0 above her.
TEST(FighterVoskaAttacks, SweepersStandOnTheStage) {
  for (int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    Duel duel;
    Voska& f = duel.p1;
    f.x = 600.0f;
    f.facing = facing;
    f.SetAction(309);
    for (int i = 0; i < 30 && f.Spawned(846) == 0; ++i) f.UpdateAction();
    std::vector<float> xs;
    for (const Projectile* p : f.SpawnedOf(846)) xs.push_back(p->x);
    EXPECT_EQ(xs, (std::vector<float>{600.0f, 670.0f, 530.0f}));
    EXPECT_EQ(f.projectiles->layers[0].size(), 1u);
    EXPECT_EQ(f.Spawned(847), 1);
  }
}

}  // namespace
