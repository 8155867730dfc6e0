#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QuillaDuel.h"

namespace {

using namespace quillatest;

// The fans put out their four homing shots in this order of angles, at the
// start of frame 5; 405's second is -35 where 401's is -25.
TEST(FighterQuillaAttacks, FansInTheirOrderOfAngles) {
  struct Case {
    int16_t action;
    bool air;
    int16_t shot;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {400, false, 827, {5, -5, 20, -20}},  {401, false, 829, {45, -25, 25, -45}},
      {402, false, 835, {55, 65, 45, 75}}, {404, true, 833, {5, -5, 20, -20}},
      {405, true, 831, {45, -35, 25, -45}}, {406, false, 862, {0, 45, 90, 135, 180, 225, 270, 315}},
      {611, false, 838, {75, -75, 60, -60, 45, -45}}, {612, false, 838, {105, 90, 75, 60, -105, -90, -75, -60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    if (c.air) StartFalling(duel.p1, 300.0f);
    duel.p1.SetAction(c.action);
    duel.PlayWhile(c.action);
    EXPECT_EQ(duel.p1.ParametersA(c.shot), c.angles);
  }
}

// The air fans and rings never fall: they stop where the ground is and
// finish standing.
TEST(FighterQuillaAttacks, AirShotsHoverAndFinishOnTheGround) {
  for (int16_t action : {404, 405, 410, 416}) {
    SCOPED_TRACE(action);
    Duel duel;
    StartFalling(duel.p1, 5.0f);
    duel.p1.speedY = -8.0f;
    duel.p1.SetAction(action);
    duel.Frame();
    EXPECT_EQ(duel.p1.speedY, -2.0f);
    for (int i = 0; i < 8 && duel.p1.action == action; ++i) duel.Frame();
    EXPECT_EQ(duel.p1.y, 0.0f);
    EXPECT_EQ(duel.p1.action, action);
  }
}

// The streams put out exactly ten diving shots, one every second frame,
// each for 10 spirit, slanting down (412) or up (417) by up to 10 degrees.
TEST(FighterQuillaAttacks, StreamsFireTenShots) {
  for (int16_t action : {412, 417}) {
    SCOPED_TRACE(action);
    Duel duel;
    if (action == 417) StartFalling(duel.p1, 300.0f);
    duel.p1.SetAction(action);
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 300 && duel.p1.action == action; ++frame) {
      const int before = duel.p1.Spawned(804);
      duel.Frame();
      if (duel.p1.Spawned(804) > before) shotFrames.push_back(frame);
    }
    ASSERT_EQ(shotFrames.size(), 10u);
    for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 2);
    EXPECT_EQ(1000 - duel.lowestSpirit, 100);
    for (float slant : duel.p1.ParametersA(804)) {
      EXPECT_GE(slant, -10.0f);
      EXPECT_LE(slant, 10.0f);
    }
    EXPECT_EQ(duel.Draws(), 10);
  }
}

// 395 throws three 808 at once from its frame 6, going back there twice, at
// whatever angle the record last held: it writes none of its own.
TEST(FighterQuillaAttacks, TheDashAttack395KeepsTheStaleAngle) {
  Duel duel;
  duel.p1.SetSpawnF(0, 33.0f);
  duel.p1.SetAction(395);
  duel.PlayWhile(395);
  EXPECT_EQ(duel.p1.ParametersA(808), (std::vector<float>{33.0f, 33.0f, 33.0f}));
}

// 393 plays its frames 5 and 6 three times, may hit each time, and puts its
// volley out once.
TEST(FighterQuillaAttacks, TheDashAttack393VolleysOnce) {
  Duel duel;
  duel.p1.SetAction(393);
  int hitsArmed = 0;
  for (int i = 0; i < 200 && duel.p1.action == 393; ++i) {
    duel.Frame();
    if (duel.p1.frameIndex == 5 && duel.p1.tick == 0) ++hitsArmed;
  }
  EXPECT_EQ(hitsArmed, 3);
  EXPECT_EQ(duel.p1.Spawned(815), 1);
  EXPECT_EQ(duel.p1.Spawned(855), 1);
}

// The dash attacks start at their own speed and brake by their own step
// from their own frame on, down to rest (393 through its repeats too).
TEST(FighterQuillaAttacks, DashAttacksSlide) {
  struct Case {
    int16_t action;
    float entry, step;
    int16_t brakeFrom;
  };
  const Case cases[] = {{390, 8.0f, 0.5f, 1},  {391, 10.0f, 0.4f, 1}, {392, 10.0f, 0.4f, 1},
                        {393, 10.0f, 0.3f, 1}, {394, 15.0f, 0.6f, 0}, {395, 10.0f, 0.6f, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Quilla& f = duel.p1;
    f.SetAction(c.action);
    float expected = c.entry;
    int braked = 0;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      const bool brakes = f.frameIndex >= c.brakeFrom;
      f.UpdateAction();
      if (brakes) {
        expected -= c.step;
        if (expected < 0.0f) expected = 0.0f;
        ++braked;
      }
      ASSERT_EQ(f.speedX, expected) << "update " << i << ", frame " << f.frameIndex;
    }
    EXPECT_GT(braked, 0);
  }
}

// The lunges kick off at 13 (309 entering frame 3, 310 entering 4) and
// slow by 0.9 a frame.
TEST(FighterQuillaAttacks, LungesKickOffAt13) {
  struct Case {
    int16_t action;
    int16_t kickFrame;
  };
  for (const Case& c : {Case{309, 3}, Case{310, 4}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Quilla& f = duel.p1;
    f.SetAction(c.action);
    while (f.action == c.action && !(f.frameIndex == c.kickFrame && f.tick == 0)) f.UpdateAction();
    EXPECT_EQ(f.speedX, 13.0f);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, 13.0f - 0.9f);
  }
}

// 305 kicks in its first half, or with B held as frame 3 comes in its
// second.
TEST(FighterQuillaAttacks, AirKickHalvesByTheButton) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    Duel duel;
    StartFalling(duel.p1, 300.0f);
    duel.p1.SetAction(305);
    for (int i = 0; i < 60 && duel.p1.action == 305; ++i) duel.Frame(held ? Bt : N);
    EXPECT_EQ(duel.p1.Spawned(814), held ? 0 : 1);
    EXPECT_EQ(duel.p1.Spawned(812), held ? 1 : 0);
  }
}

// The distance strikes drop their dropper 100, 300 and 500 before her on the
// ground, also from the air; 604 opens its trap at the opponent's feet.
TEST(FighterQuillaSpecials, StrikesAtADistanceAndAtTheOpponent) {
  struct Case {
    int16_t action;
    float height;
    int16_t object;
    float x;
  };
  const Case cases[] = {{608, 0.0f, 861, 580.0f}, {609, 0.0f, 861, 780.0f}, {610, 150.0f, 861, 980.0f},
                        {604, 0.0f, 824, 900.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(420.0f);
    duel.p1.y = c.height;
    duel.p1.SetAction(c.action);
    for (int i = 0; i < 20; ++i) duel.Frame();
    const std::vector<const Projectile*> objects = duel.p1.SpawnedOf(c.object);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->x, c.x);
    EXPECT_EQ(objects[0]->y, 0.0f);
  }
}

// A push-wave hop that comes down early goes on standing from frame 17; the
// wave itself runs its whole length.
TEST(FighterQuillaSpecials, PushWaveHopLandsIntoFrame17) {
  Duel duel;
  Quilla& f = duel.p1;
  f.SetAction(500);
  while (!(f.frameIndex == 6 && f.tick == 0)) duel.Frame();
  EXPECT_EQ(f.pushWaveTimer, 88);
  EXPECT_EQ(f.speedY, 6.0f);
  // Pulled down hard, it lands in its rising frames.
  f.gravity = 6.0f;
  duel.Frame();
  duel.Frame();
  EXPECT_EQ(f.action, 500);
  EXPECT_EQ(f.frameIndex, 17);
  EXPECT_EQ(f.y, 0.0f);
  for (int i = 0; i < 60; ++i) duel.Frame();
  EXPECT_EQ(f.action, ACTION_STAND);
  EXPECT_EQ(f.Spawned(908), 45);
}

// 614 rushes twice through its frames 6 to 13 and fires once.
TEST(FighterQuillaSpecials, RushingShotFiresOnce) {
  Duel duel(900.0f);
  Quilla& f = duel.p1;
  f.SetAction(614);
  int rushes = 0;
  int braked = 0;
  for (int i = 0; i < 200 && f.action == 614; ++i) {
    // At 8 from each rush; from frame 14 on it slows by 0.6 to rest.
    const bool brakes = f.frameIndex >= 14;
    const float before = f.speedX;
    duel.Frame();
    if (f.frameIndex == 6 && f.tick == 0) {
      ++rushes;
      EXPECT_EQ(f.speedX, 8.0f);
    } else if (brakes && f.action == 614) {
      ++braked;
      EXPECT_EQ(f.speedX, std::max(before - 0.6f, 0.0f));
    }
  }
  EXPECT_EQ(rushes, 2);
  EXPECT_GT(braked, 0);
  EXPECT_EQ(f.Spawned(809), 1);
}

// The hops take off entering frame 6 at their own speed and gravity, pay
// their spirit and start their push wave (which runs down 2 a frame).
TEST(FighterQuillaSpecials, PushWaveHopsTakeOff) {
  struct Case {
    int16_t action;
    float speedY, gravity;
    int spirit;
    int16_t wave;
  };
  for (const Case& c : {Case{500, 6.0f, 0.6f, 200, 90}, Case{501, 10.0f, 0.5f, 250, 120}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Quilla& f = duel.p1;
    f.SetAction(c.action);
    while (!(f.frameIndex == 6 && f.tick == 0)) duel.Frame();
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
    EXPECT_EQ(1000 - f.spirit, c.spirit);
    EXPECT_EQ(f.pushWaveTimer, c.wave - 2);
  }
}

}  // namespace
