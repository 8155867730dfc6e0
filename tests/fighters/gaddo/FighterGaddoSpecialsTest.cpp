#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "GaddoDuel.h"
#include "battle/replay/ReplayRecorder.h"

namespace {

using namespace gaddotest;

// What RandomSynced(a, b) gives on the stream's next value.
struct StreamDraws {
  std::deque<uint16_t> stream = g_replayRecorder.randoms;
  int Next(int a, int b) {
    const int r = stream.front();
    stream.pop_front();
    return a + (b - a) * r / 32768;
  }
};

// The volleys draw their shots' angle and speed (and 602 the distance) shot
// by shot, in that order, from the synced stream: the shots carry exactly
// the values the stream gives, so a replay throws the same volley.
TEST(FighterGaddoSpecials, VolleysDrawShotByShot) {
  struct Case {
    int16_t action;
    int16_t shot;
    int count;
    int angleFrom, angleTo, angleSign, angleOffset;
    int speedFrom, speedTo, speedOffset;
    bool distance;
    float dy;
  };
  const Case cases[] = {
      {600, 801, 8, 0, 120, 1, -60, 0, 2, 6, false, 95.0f},
      {601, 802, 16, 40, 70, -1, 0, 0, 6, 6, false, 95.0f},
      {602, 812, 12, 0, 40, 1, -90, 0, 22, 5, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Gaddo& f = duel.p1;
    StreamDraws draws;
    f.SetAction(c.action);
    for (int i = 0; i < 200 && f.action == c.action; ++i) f.UpdateAction();
    const std::vector<const Projectile*> shots = f.SpawnedOf(c.shot);
    ASSERT_EQ(static_cast<int>(shots.size()), c.count);
    EXPECT_EQ(duel.Draws(), c.count * (c.distance ? 3 : 2));
    for (const Projectile* shot : shots) {
      const int angle = c.angleSign * draws.Next(c.angleFrom, c.angleTo) + c.angleOffset;
      const int speed = draws.Next(c.speedFrom, c.speedTo) + c.speedOffset;
      const int d = c.distance ? draws.Next(0, 190) + 10 : 50;
      EXPECT_EQ(shot->SpawnF(0), static_cast<float>(angle));
      EXPECT_EQ(shot->SpawnF(1), static_cast<float>(speed));
      EXPECT_EQ(shot->x, f.x + static_cast<float>(d));
      EXPECT_EQ(shot->y, c.dy);
    }
    EXPECT_EQ(f.spirit, 750);
  }
}

// The ground bursts put a shock wave 100 in front at ground level (603 its
// spout there too) and end falling; 603 counts as connected from its start.
TEST(FighterGaddoSpecials, GroundBursts) {
  for (int16_t action : {602, 603}) {
    SCOPED_TRACE(action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(action);
    f.UpdateAction();
    EXPECT_EQ(f.hitResult, action == 603 ? HIT_LANDED : HIT_NONE);
    for (int i = 0; i < 200 && f.action == action; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, 9);
    for (int16_t object : {832, 833}) {
      if (object == 833 && action == 602) continue;
      ASSERT_EQ(f.Spawned(object), 1) << object;
      EXPECT_EQ(f.SpawnedOf(object)[0]->x, f.x + 100.0f);
      EXPECT_EQ(f.SpawnedOf(object)[0]->y, 0.0f);
      EXPECT_EQ(f.projectiles->layers[0].size(), action == 602 ? 1u : 2u);
    }
    EXPECT_EQ(duel.Draws(), action == 602 ? 36 : 0);
  }
}

// The throws: the spread shot leaves his hand at its frame with its angle,
// paid in spirit, and the move slows to a stop after frame 9.
TEST(FighterGaddoSpecials, Throws) {
  struct Case {
    int16_t action;
    float angle, dx, dy;
  };
  for (const Case& c : {Case{500, 0.0f, 130.0f, 70.0f}, Case{501, 75.0f, 83.0f, 170.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    for (int i = 0; i < 200 && f.action == c.action; ++i) f.UpdateAction();
    ASSERT_EQ(f.Spawned(811), 1);
    const Projectile* shot = f.SpawnedOf(811)[0];
    EXPECT_EQ(shot->SpawnF(0), c.angle);
    EXPECT_EQ(shot->x, f.x + c.dx);
    EXPECT_EQ(shot->y, c.dy);
    EXPECT_EQ(f.spirit, 750);
    EXPECT_EQ(f.action, 0);
  }
}

// The spirit is not tested before a payment: one that empties the gauge
// breaks it, and one made during a break starts the break again.
TEST(FighterGaddoSpecials, PaymentsBreakTheGauge) {
  struct Case {
    int16_t spirit, breakTime;
  };
  for (const Case& c : {Case{100, 0}, Case{0, 300}}) {
    SCOPED_TRACE(c.breakTime);
    Duel duel;
    Gaddo& f = duel.p1;
    f.spirit = c.spirit;
    f.spiritBreakTime = c.breakTime;
    f.SetAction(600);
    for (int i = 0; i < 200 && f.Spawned(801) == 0; ++i) f.UpdateAction();
    EXPECT_EQ(f.Spawned(801), 8);
    EXPECT_EQ(f.spirit, 0);
    EXPECT_EQ(f.spiritBreakTime, 1000);
  }
}

// The dive: on the ground it bounces on the update after it dives; in the
// air it hangs still until frame 8, then dives at 16 forward and 16 down
// until the ground. The bounce leaves the crater 80 in front, and the fall
// lands into frame 29 and plays out to standing.
TEST(FighterGaddoSpecials, Dive) {
  struct Case {
    int16_t action;
    float height;
    float bounceX, bounceY;
  };
  for (const Case& c : {Case{502, 0.0f, -4.0f, 10.0f}, Case{502, 200.0f, -4.0f, 10.0f}, Case{503, 200.0f, -3.0f, 8.0f}}) {
    SCOPED_TRACE(testing::Message() << c.action << " from " << c.height);
    Duel duel(900.0f);
    Gaddo& f = duel.p1;
    f.y = c.height;
    f.speedX = 3.0f;
    f.speedY = 5.0f;
    f.SetAction(c.action);
    int diveFrames = 0;
    float xBefore = f.x;
    for (int i = 0; i < 300 && f.action == c.action && f.frameIndex < 9; ++i) {
      const float yBefore = f.y;
      const bool diving = f.frameIndex == 8;
      xBefore = f.x;
      duel.Frame();
      if (f.frameIndex < 8) {
        EXPECT_EQ(f.y, c.height);
        EXPECT_EQ(f.speedX, 0.0f);
      }
      if (f.frameIndex == 8) {
        ++diveFrames;
        EXPECT_EQ(f.speedX, 16.0f);
        EXPECT_EQ(f.speedY, -16.0f);
        if (diving) {
          EXPECT_EQ(f.y, yBefore - 16.0f);
        }
      }
    }
    ASSERT_EQ(f.frameIndex, 9);
    if (c.height == 0.0f) {
      EXPECT_EQ(diveFrames, 1);
    } else {
      EXPECT_GT(diveFrames, 10);
    }
    EXPECT_EQ(f.speedX, c.bounceX);
    EXPECT_EQ(f.speedY, c.bounceY);
    ASSERT_EQ(f.Spawned(814), 1);
    EXPECT_EQ(f.SpawnedOf(814)[0]->x, xBefore + 80.0f);
    EXPECT_EQ(f.SpawnedOf(814)[0]->y, 0.0f);
    EXPECT_EQ(f.spirit, 800);
    bool landed = false;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      duel.Frame();
      if (f.frameIndex == 29 && f.y == 0.0f) landed = true;
      if (f.action == c.action && f.frameIndex < 29) {
        EXPECT_GT(f.y, 0.0f);
      }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(f.action, 0);
  }
}

// The stock moves: a stock as they start, the flash at frame 6, and the
// opponent's sparks cleared there whether the blow lands or not.
TEST(FighterGaddoSpecials, StockMoves) {
  for (int16_t action : {594, 595, 596}) {
    SCOPED_TRACE(action);
    Duel duel;
    Gaddo& f = duel.p1;
    duel.p2.sparkCount = 20;
    f.SetAction(action);
    f.UpdateAction();
    EXPECT_EQ(f.stock, 1);
    while (!(f.frameIndex == 6 && f.tick == 0)) {
      EXPECT_EQ(duel.p2.sparkCount, 20);
      f.UpdateAction();
    }
    EXPECT_EQ(duel.p2.sparkCount, 0);
  }
}

}  // namespace
