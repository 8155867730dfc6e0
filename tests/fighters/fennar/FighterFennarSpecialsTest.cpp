#include <gtest/gtest.h>

#include <vector>

#include "FennarDuel.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace fennartest;

// The spins on the ground: the run entering frame 7 at full speed through
// every pass of frame 8 (each pass a fresh hit from the shared count), then
// a brake of 0.5 a frame; the glow over its head, facing right.
TEST(FighterFennarSpecials, SpinsRunThroughEveryPassThenBrake) {
  struct Case {
    int16_t action;
    int passes;
    float speed;
    int16_t hits;
    int16_t glow;
  };
  for (const Case& c : {Case{500, 5, 10.0f, 3, 827}, Case{733, 7, 8.0f, 5, 912}}) {
    SCOPED_TRACE(c.action);
    Duel duel(-320.0f);
    Fennar& f = duel.p1;
    f.facing = -1;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.hitsLeft, c.hits);
    // Each pass after the first starts with no result yet.
    int passes = 1;
    std::vector<float> spinSpeeds;
    std::vector<float> afterSpeeds;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      f.hitResult = HIT_LANDED;
      f.UpdateAction();
      if (f.hitResult == HIT_NONE) ++passes;
      if (f.frameIndex == 8) spinSpeeds.push_back(f.speedX);
      if (f.frameIndex > 8) afterSpeeds.push_back(f.speedX);
    }
    EXPECT_EQ(passes, c.passes);
    for (float speed : spinSpeeds) EXPECT_EQ(speed, c.speed);
    ASSERT_GE(afterSpeeds.size(), 2u);
    EXPECT_EQ(afterSpeeds[1], afterSpeeds[0] - 0.5f);
    const std::vector<const Projectile*> glows = f.SpawnedOf(c.glow);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->x, 480.0f - 8.0f);
    EXPECT_EQ(glows[0]->y, 135.0f);
    EXPECT_EQ(glows[0]->facing, 1);
  }
}

// 501 rises straight up in three spins (at 12, falling by 0.5, from frame
// 7) and lands through its own frame 16; touching the ground during the
// spins skips the passes left.
TEST(FighterFennarSpecials, SpinningRise) {
  for (bool early : {false, true}) {
    SCOPED_TRACE(early);
    Duel duel;
    Fennar& f = duel.p1;
    f.SetAction(501);
    int passes = 0;
    bool sawLanding = false;
    for (int i = 0; i < 400 && f.action == 501; ++i) {
      const int16_t before = f.frameIndex;
      f.hitResult = HIT_LANDED;
      duel.Frame();
      EXPECT_EQ(f.x, 480.0f);
      if (f.frameIndex == 7 && before == 6) {
        EXPECT_EQ(f.speedY, 12.0f);
        EXPECT_EQ(f.gravity, 0.5f);
      }
      if (f.frameIndex == 8 && (before == 7 || f.hitResult == HIT_NONE)) ++passes;
      if (early && passes == 1 && f.frameIndex == 8) {
        f.y = 1.0f;
        f.speedY = -1.0f;
      }
      if (f.frameIndex == 16 && !sawLanding) {
        sawLanding = true;
        EXPECT_EQ(f.y, 0.0f);
      }
    }
    EXPECT_TRUE(sawLanding);
    EXPECT_EQ(passes, early ? 1 : 3);
    EXPECT_EQ(f.action, 0);
  }
}

// The gap teleports: the entry gap where it sinks, narrowing to nothing in
// frame 6, a run at 36 a frame from entering frame 7 (505 also rising 20 a
// frame without gravity) until frame 8 holds, where the exit gap opens; 505
// comes out falling with no air dash left.
TEST(FighterFennarSpecials, GapTeleports) {
  struct Case {
    int16_t action;
    float travel;
    float rise;
    int16_t exit;
  };
  // Frame 7 lasts 6 ticks: the run goes on for 7 frames.
  for (const Case& c : {Case{503, 252.0f, 0.0f, 0}, Case{504, -252.0f, 0.0f, 0}, Case{505, 252.0f, 140.0f, 9}}) {
    SCOPED_TRACE(c.action);
    Duel duel(400.0f);
    Fennar& f = duel.p1;
    f.x = 400.0f;
    f.SetAction(c.action);
    float narrowest = 1.0f;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      duel.Frame();
      if (f.action == c.action && f.frameIndex == 6) narrowest = std::min(narrowest, f.renderBlock.scaleX);
    }
    EXPECT_EQ(f.action, c.exit);
    EXPECT_EQ(narrowest, 0.0f);
    EXPECT_EQ(f.x, 400.0f + c.travel);
    EXPECT_EQ(f.y, c.rise);
    EXPECT_EQ(f.renderBlock.scaleX, 1.0f);
    const std::vector<const Projectile*> entry = f.SpawnedOf(829);
    const std::vector<const Projectile*> exit = f.SpawnedOf(828);
    ASSERT_EQ(entry.size(), 1u);
    ASSERT_EQ(exit.size(), 1u);
    EXPECT_EQ(entry[0]->x, 400.0f);
    EXPECT_EQ(exit[0]->x, 400.0f + c.travel);
    if (c.action == 505) {
      EXPECT_EQ(f.airDashCount, 2);
      EXPECT_EQ(f.gravity, 0.6f);
      EXPECT_EQ(f.speedY, 0.0f);
    }
  }
}

// The stock move refills spirit when it lands unbroken; 596 never does.
TEST(FighterFennarSpecials, StockMoveRefill) { testsupport::ExpectStockMoveRefill<Duel>(); }

// The gap drops open 160, 320 or 480 ahead, 380 up, for 250 spirit, at the
// first tick of frame 3; the gap objects come out before it (54, 97), over
// the opponent (300 up) or under it on the ground, for 200, at the first
// tick of frame 7 (5 for those at the opponent); in the air they hang where
// they were.
TEST(FighterFennarSpecials, GapObjects) {
  struct Case {
    int16_t action;
    bool air;
    int16_t object;
    float x, y;  // fighter at 400 facing right, 100 up in the air; opponent at (900, 250)
    int16_t cost;
    int16_t exit;
    int16_t frame;
  };
  const Case cases[] = {
      {602, false, 810, 560, 380, 250, 0, 3},  {603, false, 810, 720, 380, 250, 0, 3},
      {604, false, 810, 880, 380, 250, 0, 3},  {605, false, 808, 454, 97, 200, 0, 7},
      {606, false, 809, 454, 97, 200, 0, 7},   {607, true, 808, 454, 197, 200, 9, 7},
      {608, true, 809, 454, 197, 200, 9, 7},   {609, false, 833, 454, 97, 200, 0, 7},
      {610, false, 834, 900, 550, 200, 0, 5},  {611, false, 836, 900, 0, 200, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Fennar& f = duel.p1;
    f.x = 400.0f;
    f.spirit = 1000;
    duel.p2.x = 900.0f;
    duel.p2.y = 250.0f;
    if (c.air) {
      f.y = 100.0f;
      f.speedY = -3.0f;
      f.gravity = 0.6f;
    }
    f.SetAction(c.action);
    int16_t cameIn = -1;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      const int16_t frame = f.frameIndex;
      f.UpdateAction();
      EXPECT_EQ(f.speedY, 0.0f);
      if (cameIn < 0 && f.Spawned(c.object) > 0) cameIn = frame;
    }
    EXPECT_EQ(f.action, c.exit);
    EXPECT_EQ(cameIn, c.frame);
    const std::vector<const Projectile*> objects = f.SpawnedOf(c.object);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->x, c.x);
    EXPECT_EQ(objects[0]->y, c.y);
    EXPECT_EQ(f.spirit, 1000 - c.cost);
  }
}

}  // namespace
