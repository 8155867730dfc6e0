#include <gtest/gtest.h>

#include <vector>

#include "NolwenDuel.h"

namespace {

using namespace nolwentest;

// How often the update enters each frame of `action`, played to its end.
std::vector<int> FramePasses(Duel& duel, int16_t action) {
  Nolwen& f = duel.p1;
  std::vector<int> passes(static_cast<size_t>(f.frameCount), 0);
  passes[0] = 1;
  for (int update = 0; f.action == action && update < 600; ++update) {
    const int16_t before = f.frameIndex;
    duel.Frame();
    if (f.action == action && f.frameIndex != before) ++passes[static_cast<size_t>(f.frameIndex)];
  }
  return passes;
}

// The rushes leap entering frame 1 (500 at 8, 501 at 12) and slow after
// frame 5 by 0.55 and 0.45; 501 plays frames 2 and 3 three times and 6 to 9
// twice. While frames 6 to 9 play an impact flash comes every 3 updates.
TEST(FighterNolwenSpecials, Rushes) {
  struct Case {
    int16_t action;
    float leap;
    float slowing;
    int passesOf2;
    int passesOf6;
  };
  for (const Case& c : {Case{500, 8.0f, 0.55f, 1, 1}, Case{501, 12.0f, 0.45f, 3, 2}}) {
    SCOPED_TRACE(c.action);
    Duel duel(1000.0f);
    Nolwen& f = duel.p1;
    f.x = 100.0f;
    f.dashMomentum = 1;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.dashMomentum, 0);
    while (f.frameIndex < 1) f.UpdateAction();
    EXPECT_EQ(f.speedX, c.leap);
    while (f.frameIndex <= 5) f.UpdateAction();
    const float before = f.speedX;
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, before - c.slowing);

    Duel whole(1000.0f);
    whole.p1.x = 100.0f;
    whole.p1.SetAction(c.action);
    const std::vector<int> passes = FramePasses(whole, c.action);
    EXPECT_EQ(passes[2], c.passesOf2);
    EXPECT_EQ(passes[3], c.passesOf2);
    EXPECT_EQ(passes[6], c.passesOf6);
    EXPECT_EQ(passes[9], c.passesOf6);
    // Frames 6 to 9 last 12 updates a pass: a flash as the first begins and
    // every 3 after.
    EXPECT_EQ(whole.p1.Spawned(835), 4 * c.passesOf6);
  }
}

// The 236 fans: five ricochet shots 20 degrees apart as frame 4 begins, at
// their own angles, for 250 spirit, all of them even into a spirit break.
TEST(FighterNolwenSpecials, Fans) {
  struct Case {
    int16_t action;
    int16_t shot;
    float first;
  };
  for (const Case& c : {Case{600, 812, 0.0f}, Case{601, 816, 50.0f}, Case{602, 817, 110.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Nolwen& f = duel.p1;
    f.spirit = 250;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.hitResult, HIT_LANDED);
    while (!(f.frameIndex == 4 && f.tick == 0)) f.UpdateAction();
    EXPECT_EQ(f.Spawned(c.shot), 0);
    f.UpdateAction();
    const std::vector<float> angles = f.ParametersA(c.shot);
    ASSERT_EQ(angles.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(angles[static_cast<size_t>(i)], c.first + 20.0f * static_cast<float>(i));
    EXPECT_EQ(f.SpawnedOf(c.shot)[0]->SpawnF(1), 5.0f);
    EXPECT_EQ(f.SpawnedOf(c.shot)[0]->x, f.x + 43.0f);
    EXPECT_EQ(f.spirit, 0);
    EXPECT_GT(f.spiritBreakTime, 0);
  }
}

// The 214 shots put their orb out as frame 6 begins; in the air they keep a
// fifth of the jump's speeds and fall only from frame 16.
TEST(FighterNolwenSpecials, ChargeShots) {
  struct Case {
    int16_t action;
    int16_t orb;
    int16_t spirit;
    float dx, dy;
    bool air;
  };
  const Case cases[] = {{607, 822, 200, 105.0f, 145.0f, false},
                        {608, 825, 250, 105.0f, 145.0f, false},
                        {609, 822, 200, 85.0f, 125.0f, true},
                        {610, 825, 250, 85.0f, 125.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Nolwen& f = duel.p1;
    f.spirit = 1000;
    f.speedX = 5.0f;
    f.speedY = 10.0f;
    f.gravity = 0.5f;
    if (c.air) f.y = 300.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.air ? 1.0f : 0.0f);
    EXPECT_EQ(f.speedY, c.air ? 2.0f : 0.0f);
    while (f.frameIndex < 6) f.UpdateAction();
    EXPECT_EQ(f.Spawned(c.orb), 0);
    f.UpdateAction();
    ASSERT_EQ(f.Spawned(c.orb), 1);
    EXPECT_EQ(f.SpawnedOf(c.orb)[0]->x, f.x + c.dx);
    EXPECT_EQ(f.SpawnedOf(c.orb)[0]->y, f.y + c.dy);
    EXPECT_EQ(f.spirit, 1000 - c.spirit);
    while (f.frameIndex < 16 && f.action == c.action) {
      EXPECT_EQ(f.speedY, c.air ? 2.0f : 0.0f);
      f.UpdateAction();
    }
    if (c.air) {
      f.UpdateAction();
      EXPECT_LT(f.speedY, 2.0f);
    }
  }
}

// The 623 rings: thrown once entering frame 7, round a point before her;
// frames 7 and 8 play 4, 6 and 2 times, 9 and 10 once, once and 7 times.
// 611 and 612 may be cancelled once the ring is held or after a hit; 613 at
// once, and its body never hits.
TEST(FighterNolwenSpecials, Rings) {
  struct Case {
    int16_t action;
    int16_t shot;
    int shots;
    float step;
    int16_t hits;
    int passesOf7;
    int passesOf9;
  };
  const Case cases[] = {
      {611, 831, 6, 60.0f, 8, 4, 1}, {612, 838, 8, 45.0f, 10, 6, 1}, {613, 838, 8, 45.0f, 0, 2, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.hitsLeft, c.hits);
    EXPECT_EQ(f.hitResult, c.hits == 0 ? HIT_LANDED : HIT_NONE);
    const std::vector<int> passes = FramePasses(duel, c.action);
    EXPECT_EQ(passes[7], c.passesOf7);
    EXPECT_EQ(passes[8], c.passesOf7);
    EXPECT_EQ(passes[9], c.passesOf9);
    EXPECT_EQ(passes[10], c.passesOf9);
    const std::vector<const Projectile*> ring = f.SpawnedOf(c.shot);
    ASSERT_EQ(ring.size(), static_cast<size_t>(c.shots));
    for (size_t i = 0; i < ring.size(); ++i) {
      EXPECT_EQ(ring[i]->SpawnF(0), c.step * static_cast<float>(i));
      EXPECT_EQ(ring[i]->SpawnF(1), ring[i]->x);
      EXPECT_EQ(ring[i]->SpawnF(2), ring[i]->y);
      EXPECT_EQ(ring[i]->x, f.x + 67.0f);
      EXPECT_EQ(ring[i]->y, 165.0f);
    }
  }
  // Held to its frame 9 pass, 611 counts as connected.
  Duel duel;
  Nolwen& f = duel.p1;
  f.SetAction(611);
  while (f.action == 611 && f.frameIndex != 9) {
    EXPECT_EQ(f.hitResult, HIT_NONE);
    duel.Frame();
  }
  EXPECT_EQ(f.hitResult, HIT_LANDED);
}

}  // namespace
