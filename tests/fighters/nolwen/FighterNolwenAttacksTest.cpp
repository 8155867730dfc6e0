#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NolwenDuel.h"
#include "engine/Trig.h"

namespace {

using namespace nolwentest;

// The updates of `action` (counted from its first) in which new `shot`
// objects came out, and how many came each time.
struct Volley {
  std::vector<int> updates;
  std::vector<int> counts;
};
Volley PlayVolley(Duel& duel, int16_t action, int16_t shot) {
  Volley volley;
  Nolwen& f = duel.p1;
  for (int update = 0; f.action == action && update < 400; ++update) {
    const int before = f.Spawned(shot);
    duel.Frame();
    if (f.Spawned(shot) > before) {
      volley.updates.push_back(update);
      volley.counts.push_back(f.Spawned(shot) - before);
    }
  }
  return volley;
}

std::vector<int> Gaps(const std::vector<int>& updates) {
  std::vector<int> gaps;
  for (size_t i = 1; i < updates.size(); ++i) gaps.push_back(updates[i] - updates[i - 1]);
  return gaps;
}

// The volleys of her shot normals: how many shots each time, how far apart
// and at which angles, and the spirit they take; the fans stop at three
// however long their last frame lasts.
TEST(FighterNolwenAttacks, VolleysFireAtTheirSpacing) {
  struct Case {
    int16_t action;
    bool air;
    int16_t shot;
    std::vector<int> counts;
    std::vector<int> gaps;
    std::vector<float> angles;  // of the first shots
    int16_t spirit;
    bool longLastFrame = false;  // its last frame lasts 300 ticks: only its own count ends the volleys
  };
  const Case cases[] = {
      {400, false, 800, {5, 5, 5}, {15, 15}, {40, 20, 0, -20, -40}, 300},
      {400, false, 800, {5, 5, 5}, {15, 15}, {40, 20, 0, -20, -40}, 300, true},
      {404, true, 802, {5, 5, 5}, {15, 15}, {40, 20, 0, -20, -40}, 300},
      {406, false, 834, {1, 1, 1, 1, 1}, {5, 5, 5, 5}, {10, 0, -10, -20, -30}, 150},
      {407, false, 834, {1, 1, 1, 1, 1}, {5, 5, 5, 5}, {10, 20, 30, 40, 50}, 150},
      {412, false, 839, {1, 1, 1, 1, 1}, {10, 10, 10, 10}, {}, 150},
      {416, true, 839, {1, 1, 1, 1, 1}, {10, 10, 10, 10}, {}, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Nolwen& f = duel.p1;
    f.spirit = 1000;
    if (c.air) StartFalling(f, 5000.0f);
    if (c.longLastFrame) f.actions[static_cast<size_t>(c.action)]->frames.back().duration = 300;
    f.SetAction(c.action);
    const Volley volley = PlayVolley(duel, c.action, c.shot);
    EXPECT_EQ(volley.counts, c.counts);
    EXPECT_EQ(Gaps(volley.updates), c.gaps);
    const std::vector<float> angles = f.ParametersA(c.shot);
    for (size_t i = 0; i < c.angles.size(); ++i) EXPECT_EQ(angles[i], c.angles[i]) << i;
    EXPECT_EQ(1000 - duel.lowestSpirit, c.spirit);
  }
}

// The angled volleys fire from their own places: downward from before her
// chest, upward from higher and closer.
TEST(FighterNolwenAttacks, AngledVolleysFromTheirPlaces) {
  for (int16_t action : {406, 407}) {
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(action);
    PlayVolley(duel, action, 834);
    for (const Projectile* shot : f.SpawnedOf(834)) {
      EXPECT_EQ(shot->x, f.x + (action == 406 ? 105.0f : 65.0f));
      EXPECT_EQ(shot->y, action == 406 ? 145.0f : 170.0f);
      EXPECT_EQ(shot->SpawnF(1), 10.0f);
    }
  }
}

// 401 fires eight braking bolts at once, each faster by 2; their angle word
// stays as the last move left it. Spent with 100 spirit, it breaks the gauge
// but still fires all eight.
TEST(FighterNolwenAttacks, BurstOfEightKeepsTheLastAngle) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.spirit = 100;
  f.SetSpawnF(0, 77.0f);
  f.SetAction(401);
  const Volley volley = PlayVolley(duel, 401, 830);
  EXPECT_EQ(volley.counts, std::vector<int>{8});
  std::vector<float> speeds;
  for (const Projectile* shot : f.SpawnedOf(830)) {
    EXPECT_EQ(shot->SpawnF(0), 77.0f);
    speeds.push_back(shot->SpawnF(1));
  }
  EXPECT_EQ(speeds, (std::vector<float>{2, 4, 6, 8, 10, 12, 14, 16}));
  EXPECT_GT(f.spiritBreakTime, 0);
}

// 402 hops and streams a bolt every 4 updates through frames 4 to 10; frames
// 5 to 11 play twice, so the stream comes back once.
TEST(FighterNolwenAttacks, HopStreamsBoltsAndResumesOnce) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.SetAction(402);
  const Volley volley = PlayVolley(duel, 402, 800);
  const std::vector<int> gaps = Gaps(volley.updates);
  int resumed = 0;
  for (int gap : gaps) {
    if (gap != 4) ++resumed;
  }
  EXPECT_EQ(resumed, 1);
  EXPECT_GE(volley.updates.size(), 8u);
  EXPECT_EQ(f.action, 0);
}

// The arc of 410 lies on a circle of 80 round a point before her hand; her
// own speeds, borrowed to place it, come back truncated to hundredths.
TEST(FighterNolwenAttacks, AirArcPlacesSevenShotsAndTruncatesHerSpeeds) {
  InitTrigTable();
  Duel duel;
  Nolwen& f = duel.p1;
  StartFalling(f, 3000.0f);
  f.SetAction(410);
  f.UpdateAction();
  f.speedX = 3.14159f;
  f.speedY = -2.005f;
  while (f.frameIndex < 5) f.UpdateAction();
  EXPECT_EQ(f.speedX, 314 * 0.01f);
  EXPECT_EQ(f.speedY, -200 * 0.01f);
  const std::vector<const Projectile*> shots = f.SpawnedOf(834);
  ASSERT_EQ(shots.size(), 7u);
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i]->SpawnF(0), 30.0f - 10.0f * static_cast<float>(i));
    const float dx = shots[i]->x - (f.x + 5.0f);
    const float dy = shots[i]->y - (f.y + 114.0f);
    EXPECT_NEAR(std::hypot(dx, dy), 80.0f, 0.1f) << i;
  }
}

// 414 steps back and throws its arc of fifteen, three at each of 10, 25,
// 40, 55 and 70 degrees, on a circle of 200 round a point 60 behind her; her
// speed comes back truncated to hundredths.
TEST(FighterNolwenAttacks, BackStepArcTruncatesHerSpeed) {
  InitTrigTable();
  Duel duel(1000.0f);
  Nolwen& f = duel.p1;
  f.x = 900.0f;
  f.SetAction(414);
  float kept = 0.0f;
  float x = f.x;  // where the shots are placed from
  while (f.frameIndex < 3 && f.action == 414) {
    kept = f.speedX;
    x = f.x;
    duel.Frame();
  }
  // The slide back slows by 0.8 before the shots are placed.
  const float slowed = std::min(kept + 0.8f, 0.0f);
  EXPECT_EQ(f.speedX, static_cast<float>(static_cast<int16_t>(slowed * 100.0f)) * 0.01f);
  EXPECT_EQ(f.Spawned(800) + f.Spawned(801) + f.Spawned(802), 15);
  std::vector<float> speeds;
  for (int16_t shot : {800, 801, 802}) speeds.push_back(f.SpawnedOf(shot)[0]->SpawnF(1));
  EXPECT_EQ(speeds, (std::vector<float>{2, 6, 10}));
  for (int16_t shot : {800, 801, 802}) {
    EXPECT_EQ(f.ParametersA(shot), (std::vector<float>{10, 25, 40, 55, 70}));
    for (const Projectile* p : f.SpawnedOf(shot))
      EXPECT_NEAR(std::hypot(p->x - (x - 60.0f), p->y - f.y), 200.0f, 0.01f);
  }
}

// 393 slides from 10 down by 0.3 an update; the last step takes it a little
// below 0 and nothing clamps it, so she drifts back until it ends.
TEST(FighterNolwenAttacks, SlidingLowHitDriftsBack) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.dashMomentum = 1;
  f.SetAction(393);
  std::vector<float> speeds;
  while (f.action == 393) {
    f.UpdateAction();
    if (f.action == 393) speeds.push_back(f.speedX);
  }
  ASSERT_GE(speeds.size(), 36u);
  EXPECT_FLOAT_EQ(speeds[0], 9.7f);
  EXPECT_NEAR(speeds[33], -0.2f, 0.001f);
  EXPECT_EQ(speeds.back(), speeds[33]);
  EXPECT_EQ(f.dashMomentum, 0);
}

// A normal started out of the run keeps sliding, slower by 0.6 an update,
// until the slide crosses 0; started standing, it stops at once.
TEST(FighterNolwenAttacks, NormalsKeepADashsSlide) {
  for (int8_t momentum : {0, 1}) {
    SCOPED_TRACE(int{momentum});
    Duel duel;
    Nolwen& f = duel.p1;
    f.dashMomentum = momentum;
    f.speedX = 2.0f;
    f.SetAction(300);
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
      f.UpdateAction();
      speeds.push_back(f.speedX);
    }
    if (momentum == 0) {
      EXPECT_EQ(speeds, std::vector<float>(5, 0.0f));
    } else {
      EXPECT_FLOAT_EQ(speeds[0], 1.4f);
      EXPECT_NEAR(speeds[2], 0.2f, 1e-5f);
      EXPECT_EQ(speeds[3], 0.0f);
      EXPECT_EQ(f.dashMomentum, 0);
    }
  }
}

// The back steps leap back at 50 as they enter frame 2; the lunge of 310
// leaps forward at 27 as it enters frame 6.
TEST(FighterNolwenAttacks, LeapsAsTheyEnterTheirFrame) {
  struct Case {
    int16_t action;
    int16_t frame;
    float speed;
  };
  for (const Case& c : {Case{308, 2, -50.0f}, Case{414, 2, -50.0f}, Case{310, 6, 27.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel(1000.0f);
    Nolwen& f = duel.p1;
    f.x = 600.0f;
    f.SetAction(c.action);
    while (f.frameIndex < c.frame && f.action == c.action) f.UpdateAction();
    ASSERT_EQ(f.frameIndex, c.frame);
    EXPECT_EQ(f.speedX, c.speed);
  }
}

// The lunge carries her 20 forward in each of its five steps.
TEST(FighterNolwenAttacks, LungeStepsFiveTimes20) {
  Duel duel(1000.0f);
  Nolwen& f = duel.p1;
  f.x = 100.0f;
  f.SetAction(307);
  duel.PlayWhile(307);
  EXPECT_EQ(f.x, 200.0f);
  EXPECT_EQ(f.Spawned(814), 1);
}

// The hop kick leaves the ground entering frame 4 at (5, 10) on 0.8; frame
// 14 holds until it lands, and the landing shows frame 15.
TEST(FighterNolwenAttacks, HopKick) {
  for (int16_t kick : {301, 391}) {
    SCOPED_TRACE(kick);
    Duel duel(1000.0f);
    Nolwen& f = duel.p1;
    f.SetAction(kick);
    while (f.frameIndex < 4) duel.Frame();
    EXPECT_EQ(f.speedX, kick == 301 ? 5.0f : 8.0f);
    EXPECT_EQ(f.speedY, 10.0f);
    EXPECT_EQ(f.gravity, 0.8f);
    int16_t highest = 0;
    while (f.y > 0.0f || f.frameIndex < 15) {
      duel.Frame();
      if (f.y > 0.0f) highest = std::max(highest, f.frameIndex);
      ASSERT_EQ(f.action, kick);
    }
    EXPECT_EQ(highest, 14);
    EXPECT_EQ(f.frameIndex, 15);
  }
}

// The air kick may hit again in each new frame below 9; the dash strike in
// each below 7.
TEST(FighterNolwenAttacks, MultiHitsRearmByFrame) {
  struct Case {
    int16_t action;
    int16_t hits;
    int16_t below;
  };
  for (const Case& c : {Case{305, 4, 9}, Case{390, 3, 7}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Nolwen& f = duel.p1;
    if (c.action == 305) StartFalling(f, 5000.0f);
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.hitsLeft, c.hits);
    std::vector<int16_t> rearmed;
    while (f.action == c.action) {
      f.hitResult = HIT_LANDED;
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.action == c.action && f.frameIndex != before && f.hitResult == HIT_NONE) rearmed.push_back(f.frameIndex);
    }
    for (int16_t frame : rearmed) EXPECT_LT(frame, c.below);
    EXPECT_FALSE(rearmed.empty());
  }
}

}  // namespace
