#include <gtest/gtest.h>

#include <vector>

#include "GaddoDuel.h"

namespace {

using namespace gaddotest;

// Each attack that puts something out, started from a standstill (the air
// ones high up): what it spawns, where, with what spawn angle or speed, on
// which layer, what it pays and where it ends.
TEST(FighterGaddoAttacks, ShotsAndTheirPlaces) {
  struct Case {
    int16_t action;
    bool air;
    int16_t object;
    float dx, dy;  // from the fighter as the object was made; dy from the ground for 0
    bool onGround;
    float parameter;
    int8_t layer;
    int16_t spirit;
    int16_t end;
  };
  const Case cases[] = {
      {301, false, 800, 128, -66, false, 0, 1, 0, 0},    {302, false, 832, 190, 0, true, 0, 0, 0, 2},
      {400, false, 803, 100, 100, false, 0, 1, 150, 0},  {401, false, 807, 100, 100, false, 0, 1, 150, 0},
      {402, false, 808, 20, 90, false, 0, 1, 150, 2},    {404, true, 803, 85, 95, false, 0, 1, 150, 9},
      {405, true, 807, 85, 95, false, 0, 1, 150, 9},     {406, false, 824, 100, 100, false, 0, 1, 200, 0},
      {407, false, 824, 100, 100, false, 30, 1, 200, 0}, {408, false, 825, 20, 90, false, 20, 0, 300, 2},
      {410, true, 824, 85, 95, false, 0, 1, 200, 9},     {411, true, 824, 85, 95, false, -30, 1, 200, 9},
      {412, false, 829, 100, 100, false, 0, 1, 100, 0},  {414, false, 828, 20, 90, false, 35, 0, 300, 2},
      {416, true, 829, 85, 95, false, 0, 1, 100, 9},     {394, false, 807, 151, 104, false, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(600.0f);
    Gaddo& f = duel.p1;
    if (c.air) {
      f.y = 2000.0f;
      f.speedX = 4.0f;
      f.speedY = 8.0f;
    }
    f.SetSpawnF(0, 99.0f);
    f.SetAction(c.action);
    float atX = 0.0f, atY = 0.0f;
    int16_t spiritAtSpawn = -1;
    for (int frame = 0; frame < 200 && f.action == c.action; ++frame) {
      const float x = f.x, y = f.y;
      const int16_t spirit = f.spirit;
      f.UpdateAction();
      if (frame == 0) {
        // Shots count as connected from their start (and the claw, which
        // hits through its object); the air ones hover with a quarter of
        // their speed.
        EXPECT_EQ(f.hitResult, c.action == 394 || c.action == 302 ? HIT_NONE : HIT_LANDED);
        if (c.air) {
          EXPECT_EQ(f.speedX, 1.0f);
        }
      }
      if (f.Spawned(c.object) == 1 && spiritAtSpawn < 0) {
        atX = x, atY = y;
        spiritAtSpawn = spirit;
      }
    }
    ASSERT_EQ(f.Spawned(c.object), 1);
    const Projectile* shot = f.SpawnedOf(c.object)[0];
    EXPECT_EQ(shot->x, atX + c.dx);
    EXPECT_EQ(shot->y, c.onGround ? 0.0f : atY + c.dy);
    EXPECT_EQ(shot->facing, 1);
    EXPECT_EQ(f.projectiles->layers[c.layer].size(), 1u);
    // The spawn record's first word where the move writes one.
    const bool writes = c.action >= 406 && c.action != 394;
    EXPECT_EQ(shot->SpawnF(0), writes ? c.parameter : 99.0f);
    EXPECT_EQ(1000 - f.spirit, c.spirit);
    EXPECT_EQ(spiritAtSpawn, 1000);  // the shot comes before the payment
    EXPECT_EQ(f.action, c.end);
  }
}

// The attacks out of a run keep its speed and slide: 0.6 a frame to a
// standstill, which ends the momentum. The dash attacks start at their own
// speed, whatever they come out of, and brake from their own frame.
TEST(FighterGaddoAttacks, SlidesOutOfARun) {
  struct Case {
    int16_t action;
    int8_t momentum;
    float start;  // after the first update
  };
  for (const Case& c : {Case{300, 1, 8.4f}, Case{300, 0, 0.0f}, Case{308, 1, 8.4f}, Case{392, 1, 10.0f},
                        Case{392, 0, 10.0f}}) {
    SCOPED_TRACE(testing::Message() << c.action << " momentum " << int{c.momentum});
    Duel duel;
    Gaddo& f = duel.p1;
    f.speedX = 9.0f;
    f.dashMomentum = c.momentum;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.start);
    for (int i = 0; i < 100 && f.action == c.action; ++i) f.UpdateAction();
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.dashMomentum, 0);
  }
}

// The hitting frames: 300 may hit again on every new frame below 12, 392
// below 11, 393 below 9; 390 hits again at 17.
TEST(FighterGaddoAttacks, RepeatedHits) {
  struct Case {
    int16_t action;
    int16_t hits;
    std::vector<int16_t> rearmed;  // the frames whose start clears the result
  };
  const Case cases[] = {{300, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                        {392, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                        {393, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
                        {390, 2, {17}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.hitsLeft, c.hits);
    std::vector<int16_t> rearmed;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      f.hitResult = HIT_LANDED;
      f.UpdateAction();
      if (f.action == c.action && f.hitResult == HIT_NONE) rearmed.push_back(f.frameIndex);
    }
    EXPECT_EQ(rearmed, c.rearmed);
  }
}

// 395 throws exactly three shots, stepping back from 7 to 6 twice with a
// fresh hit each time.
TEST(FighterGaddoAttacks, ThreeLowShots) {
  Duel duel;
  Gaddo& f = duel.p1;
  f.SetAction(395);
  int rearms = 0;
  for (int i = 0; i < 200 && f.action == 395; ++i) {
    f.hitsLeft = 0;
    f.UpdateAction();
    if (f.hitsLeft == 1 && f.frameIndex == 6) ++rearms;
  }
  EXPECT_EQ(f.Spawned(808), 3);
  EXPECT_EQ(rearms, 2);
  EXPECT_EQ(f.action, 2);
}

// 412 and 416 come again on a fresh B past their shot frame while spirit
// lasts: three shots at most; without spirit only the first.
TEST(FighterGaddoAttacks, RepeatableShots) {
  struct Case {
    int16_t action;
    bool air;
    int16_t spirit;
    int shots;
  };
  for (const Case& c : {Case{412, false, 1000, 3}, Case{416, true, 1000, 3}, Case{412, false, 100, 1},
                        Case{416, true, 150, 2}}) {
    SCOPED_TRACE(testing::Message() << c.action << " spirit " << c.spirit);
    Duel duel(900.0f);
    Gaddo& f = duel.p1;
    f.spirit = c.spirit;
    if (c.air) f.y = 3000.0f;
    f.SetAction(c.action);
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      f.buttonB = i % 2 == 0 ? 1 : 0;
      f.UpdateAction();
    }
    EXPECT_EQ(f.Spawned(829), c.shots);
  }
}

// 391 leaps at 4; meeting anything in flight throws him back up at once, a
// miss flies on (9 to 16 again) and lands into 23.
TEST(FighterGaddoAttacks, BodyFlight) {
  for (int32_t met : {HIT_NONE, HIT_GUARDED, HIT_GRAZED}) {
    SCOPED_TRACE(met);
    Duel duel(900.0f);
    Gaddo& f = duel.p1;
    f.SetAction(391);
    bool rebound = false, landed = false, looped = false;
    int16_t last = 0;
    for (int i = 0; i < 400 && f.action == 391; ++i) {
      duel.Frame();
      if (f.frameIndex == 9 && last == 16) looped = true;
      last = f.frameIndex;
      if (met != HIT_NONE && f.y > 40.0f && !rebound) {
        f.hitResult = met;
        duel.Frame();
        rebound = true;
        EXPECT_EQ(f.frameIndex, 17);
        EXPECT_EQ(f.speedX, -3.0f);
        EXPECT_EQ(f.speedY, 13.0f);
        EXPECT_EQ(f.hitResult, HIT_LANDED);
      }
      if (f.frameIndex == 23 && f.y == 0.0f) landed = true;
    }
    EXPECT_EQ(rebound, met != HIT_NONE);
    EXPECT_EQ(looped, met == HIT_NONE);
    EXPECT_TRUE(landed);
    EXPECT_EQ(f.action, 0);
  }
}

// The hops: 307 stamps a shock wave where it lands on frame 6; 309 and 310
// land on 6 and 7. The jumping attacks land in 10 keeping their sideways
// speed.
TEST(FighterGaddoAttacks, HopsAndLandings) {
  struct Case {
    int16_t action;
    float speedX, speedY;  // of the hop
    int16_t landFrame;
  };
  for (const Case& c : {Case{307, 8.0f, 14.0f, 6}, Case{309, 13.5f, 6.5f, 6}, Case{310, 15.0f, 6.0f, 7}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    float hopX = 0.0f, hopY = 0.0f;
    int16_t landedOn = -1;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      const float y = f.y;
      duel.Frame();
      if (hopY == 0.0f && f.speedY > 0.0f) hopX = f.speedX, hopY = f.speedY;
      if (y > 0.0f && f.y == 0.0f) landedOn = f.frameIndex;
    }
    EXPECT_EQ(hopX, c.speedX);
    EXPECT_EQ(hopY, c.speedY);
    EXPECT_EQ(landedOn, c.landFrame);
    EXPECT_EQ(f.Spawned(832), c.action == 307 ? 1 : 0);
  }
  for (int16_t action : {304, 305, 306}) {
    SCOPED_TRACE(action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(action);
    f.y = 2.0f;
    f.speedX = 5.0f;
    f.speedY = -2.0f;
    f.gravity = 0.75f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.speedX, 5.0f);
    EXPECT_EQ(f.speedY, 0.0f);
  }
}

}  // namespace
