#include <gtest/gtest.h>

#include <vector>

#include "PelkaDuel.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace pelkatest;

// 500 and 501 take off on entering frame 4, repeat frames 10 and 11 while
// in the air and land into frame 12.
TEST(FighterPelkaSpecials, RisingAttacks) {
  struct Case {
    int16_t action;
    float takeOffX;
    float takeOffY;
  };
  for (const Case& c : {Case{500, 8.0f, 14.0f}, Case{501, 18.0f, 16.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(c.action);
    bool tookOff = false;
    bool landed = false;
    for (int i = 0; i < 400 && f.action == c.action; ++i) {
      const float wasY = f.y;
      duel.Frame();
      if (!tookOff && f.frameIndex == 4) {
        tookOff = true;
        EXPECT_FLOAT_EQ(f.speedX, c.takeOffX);
        EXPECT_FLOAT_EQ(f.speedY, c.takeOffY);
        EXPECT_FLOAT_EQ(f.gravity, 0.8f);
      }
      if (f.action == c.action && f.y > 0.0f) {
        EXPECT_LE(f.frameIndex, 11);
      }
      if (!landed && wasY > 0.0f && f.y == 0.0f) {
        landed = true;
        EXPECT_EQ(f.frameIndex, 12);
        EXPECT_EQ(f.speedX, 0.0f);
        EXPECT_EQ(f.speedY, 0.0f);
      }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(f.action, 0);
    // Every spark rose from 40 to 179 above the fighter, 30 to -29 ahead of
    // it on the screen's right whichever way it faces.
    for (const Projectile* spark : f.SpawnedOf(816)) EXPECT_EQ(spark->facing, 1);
  }
}

// A rush that touches the opponent in frames 9 to 14 is thrown back up and
// lands out of it; one that whiffs passes once (A) or twice (B) and then
// leaps into the finisher.
TEST(FighterPelkaSpecials, Rushes) {
  struct Case {
    const char* name;
    int16_t action;
    bool air;
    int touchAtFrame;  // -1: never touched
    int passes;        // rush frames 9 entered (by the pass or its repeat)
    float reboundY;
    int16_t ends;      // the action after the rush
  };
  const Case cases[] = {
      {"524 whiffs", 524, false, -1, 1, 0.0f, 526},
      {"525 whiffs", 525, false, -1, 2, 0.0f, 526},
      {"522 whiffs", 522, true, -1, 1, 0.0f, 526},
      {"523 whiffs", 523, true, -1, 2, 0.0f, 526},
      {"524 touches", 524, false, 11, 1, 14.0f, 0},
      {"525 touches", 525, false, 9, 1, 15.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Pelka& f = duel.p1;
    if (c.air) f.y = 150.0f;
    f.SetAction(c.action);
    int passes = 0;
    bool rebounded = false;
    for (int i = 0; i < 600 && f.action == c.action; ++i) {
      if (c.touchAtFrame >= 0 && f.frameIndex == c.touchAtFrame) f.hitResult = HIT_LANDED;
      const int16_t frame = f.frameIndex;
      duel.Frame();
      if (f.action != c.action) break;
      if (f.frameIndex == 9 && frame != 9) ++passes;
      if (!rebounded && f.frameIndex == 15 && frame != 15 && c.touchAtFrame >= 0) {
        rebounded = true;
        EXPECT_EQ(f.speedX, -3.0f);
        EXPECT_EQ(f.speedY, c.reboundY);
        EXPECT_EQ(f.gravity, 0.9f);
      }
      if (f.frameIndex >= 9 && f.frameIndex <= 14 && frame >= 9 && !rebounded) {
        EXPECT_EQ(f.speedX, c.action == 523 || c.action == 525 ? 18.5f : 14.5f);
      }
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(rebounded, c.touchAtFrame >= 0);
    EXPECT_EQ(f.action, c.ends);
    if (c.ends == 526) {
      EXPECT_EQ(f.work1, c.passes);
      for (int i = 0; i < 400 && f.action == 526; ++i) duel.Frame();
      EXPECT_EQ(f.action, 0);
      EXPECT_EQ(f.y, 0.0f);
    }
  }
}

// At the stage's edge, a rush facing that edge rebounds on its first rush
// frame; one facing away runs on.
TEST(FighterPelkaSpecials, RushAtTheStageEdge) {
  struct Case {
    float x;
    int8_t facing;
    bool rebounds;
  };
  for (const Case& c : {Case{1245.0f, 1, true}, Case{35.0f, -1, true}, Case{1245.0f, -1, false},
                        Case{35.0f, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << " facing " << int{c.facing});
    Duel duel;
    Pelka& f = duel.p1;
    f.x = c.x;
    f.facing = c.facing;
    duel.p2.x = 640.0f;
    f.SetAction(524);
    for (int i = 0; i < 200 && f.frameIndex < 9; ++i) f.UpdateAction();
    ASSERT_EQ(f.frameIndex, 9);
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex == 15, c.rebounds);
  }
}

// The finisher counts as connected at once on the ground, and lands into
// frame 10.
TEST(FighterPelkaSpecials, RushFinisher) {
  for (bool air : {false, true}) {
    SCOPED_TRACE(air ? "in the air" : "on the ground");
    Duel duel;
    Pelka& f = duel.p1;
    if (air) f.y = 100.0f;
    f.hitResult = HIT_NONE;
    f.SetAction(526);
    f.UpdateAction();
    EXPECT_EQ(f.hitResult, air ? HIT_NONE : HIT_LANDED);
    EXPECT_EQ(f.speedX, 10.0f);
    EXPECT_EQ(f.gravity, 0.5f);
    bool landed = false;
    for (int i = 0; i < 400 && f.action == 526; ++i) {
      const float wasY = f.y;
      duel.Frame();
      if (f.action == 526 && f.y > 0.0f) {
        EXPECT_LT(f.frameIndex, 10);
      }
      if (!landed && wasY > 0.0f && f.y == 0.0f) {
        landed = true;
        EXPECT_EQ(f.frameIndex, 10);
      }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(f.action, 0);
  }
}

// The lobbed shots hand the falling shot its launch speeds, tenfold.
TEST(FighterPelkaSpecials, LobbedShots) {
  for (int16_t action : {624, 625}) {
    SCOPED_TRACE(action);
    Duel duel;
    Pelka& f = duel.p1;
    f.spirit = 1000;
    duel.lowestSpirit = 1000;
    f.SetAction(action);
    for (int i = 0; i < 300 && f.action == action; ++i) duel.Frame();
    const std::vector<const Projectile*> shots = f.SpawnedOf(818);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->SpawnF(0), action == 624 ? 20.0f : 60.0f);
    EXPECT_EQ(shots[0]->SpawnF(1), 150.0f);
    EXPECT_EQ(shots[0]->x, f.x + 70.0f);
    EXPECT_EQ(shots[0]->y, 159.0f);
    EXPECT_EQ(duel.lowestSpirit, 750);
    EXPECT_EQ(f.action, 0);
  }
}

// The stock burst refills spirit when its blow lands, unless the gauge is
// broken; 596 never does. Each takes one stock and clears the repeat count
// as it starts.
TEST(FighterPelkaSpecials, StockBurst) {
  testsupport::ExpectStockMoveRefill<Duel>();
  Duel duel;
  Pelka& f = duel.p1;
  f.work1 = 4;
  f.SetAction(594);
  f.UpdateAction();
  EXPECT_EQ(f.work1, 0);
}

}  // namespace
