#include <gtest/gtest.h>

#include "PelkaDuel.h"

namespace {

using namespace pelkatest;

// A ground attack started out of a dash keeps the dash's speed and brakes it
// by 0.6; started without it, the fighter stops dead.
TEST(FighterPelkaAttacks, SlidingStart) {
  struct Case {
    int16_t action;
    int8_t sliding;
    float speedAfter;
  };
  const Case cases[] = {{300, 1, 7.4f}, {300, 0, 0.0f}, {303, 1, 7.4f}, {309, 0, 0.0f}, {310, 1, 7.4f},
                        {301, 1, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " sliding " << int{c.sliding});
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(c.action);
    f.dashMomentum = c.sliding;
    f.speedX = c.action == 301 ? 0.3f : 8.0f;
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speedAfter);
    EXPECT_EQ(f.dashMomentum, c.speedAfter > 0.0f ? 1 : 0);
    EXPECT_EQ(f.hitsLeft, 1);
  }
}

// 301, 308 and 309 start the shots' repeat count afresh when they end.
TEST(FighterPelkaAttacks, KicksClearTheRepeatCount) {
  for (int16_t action : {300, 301, 302, 303, 308, 309}) {
    SCOPED_TRACE(action);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(action);
    f.work1 = 3;
    for (int i = 0; i < 300 && f.action == action; ++i) duel.Frame();
    EXPECT_EQ(f.work1, action == 301 || action == 308 || action == 309 ? 0 : 3);
  }
}

// The hops take off on entering frame 7, hold frames 7 and 8 while in the
// air and land into frame 9 with every speed 0.
TEST(FighterPelkaAttacks, Hops) {
  struct Case {
    int16_t action;
    float takeOffX;
    float takeOffY;
  };
  for (const Case& c : {Case{307, 15.0f, 7.0f}, Case{393, 13.5f, 9.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(c.action);
    f.dashMomentum = 1;
    bool tookOff = false;
    bool landed = false;
    for (int i = 0; i < 400 && f.action == c.action; ++i) {
      const float wasY = f.y;
      duel.Frame();
      if (!tookOff && f.frameIndex == 7) {
        tookOff = true;
        EXPECT_FLOAT_EQ(f.speedX, c.takeOffX);
        EXPECT_FLOAT_EQ(f.speedY, c.takeOffY);
        EXPECT_FLOAT_EQ(f.gravity, 0.9f);
      }
      if (f.action == c.action && f.y > 0.0f) {
        EXPECT_TRUE(f.frameIndex == 7 || f.frameIndex == 8) << f.frameIndex;
      }
      if (!landed && tookOff && wasY > 0.0f && f.y == 0.0f) {
        landed = true;
        EXPECT_EQ(f.frameIndex, 9);
        EXPECT_EQ(f.speedX, 0.0f);
        EXPECT_EQ(f.speedY, 0.0f);
        EXPECT_EQ(f.gravity, 0.0f);
      }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(f.action, 0);
  }
}

// The air attacks end at the ground at once, whatever their frame, keeping
// their sideways speed.
TEST(FighterPelkaAttacks, AirAttacksLandAtOnce) {
  for (int16_t action : {304, 305}) {
    SCOPED_TRACE(action);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(action);
    f.y = 0.5f;
    f.speedX = 3.0f;
    f.gravity = 0.55f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.speedY, 0.0f);
    EXPECT_EQ(f.gravity, 0.0f);
    EXPECT_EQ(f.speedX, 3.0f);
  }
}

// The air shots: 404 keeps a tenth of the jump's speeds, 416 and 417 a
// quarter, with no gravity; 410 and 411 fall on their gravity, kick back
// up at the shot and never land on their own.
TEST(FighterPelkaAttacks, AirShotsDrift) {
  struct Case {
    int16_t action;
    float factor;  // 0: falling on gravity
  };
  for (const Case& c : {Case{404, 0.1f}, Case{416, 0.25f}, Case{417, 0.25f}, Case{410, 0.0f}, Case{411, 0.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Pelka& f = duel.p1;
    f.y = 300.0f;
    f.speedY = 8.0f;
    f.speedX = 4.0f;
    f.gravity = 0.25f;
    f.SetAction(c.action);
    bool kicked = false;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      const float speedY = f.speedY;
      duel.Frame();
      if (f.action != c.action) break;
      EXPECT_EQ(f.hitResult, HIT_LANDED);
      if (c.factor > 0.0f) {
        EXPECT_FLOAT_EQ(f.speedY, 8.0f * c.factor);
        EXPECT_FLOAT_EQ(f.speedX, 4.0f * c.factor);
      } else if (f.frameIndex == 6 && !kicked) {
        kicked = true;
        EXPECT_EQ(f.speedX, -3.0f);
        EXPECT_EQ(f.speedY, 8.5f);
        EXPECT_EQ(f.gravity, 0.5f);
      } else if (f.y > 0.0f) {
        EXPECT_FLOAT_EQ(f.speedY, speedY - f.gravity);
      }
    }
    EXPECT_EQ(f.action, 9);
    if (c.factor == 0.0f) {
      EXPECT_TRUE(kicked);
    }
  }
}

// The 2N2A rush and the A rushes out of the dash leave a shock wave 170
// ahead on the back layer; the B rush does not.
TEST(FighterPelkaAttacks, RushShockWave) {
  for (int16_t action : {310, 390, 391, 392}) {
    SCOPED_TRACE(action);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(action);
    float waveX = 0.0f;
    for (int i = 0; i < 300 && f.action == action; ++i) {
      const float x = f.x;
      duel.Frame();
      if (f.Spawned(805) == 1 && waveX == 0.0f) {
        waveX = x + 170.0f;
        ASSERT_EQ(f.projectiles->layers[0].size(), 1u);
        EXPECT_EQ(f.projectiles->layers[0].front()->x, waveX);
      }
    }
    EXPECT_EQ(f.Spawned(805), action == 391 || action == 392 ? 0 : 1);
    EXPECT_EQ(f.action, 0);
  }
}

}  // namespace
