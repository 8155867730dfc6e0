#include <gtest/gtest.h>

#include <vector>

#include "FennarDuel.h"
#include "engine/Trig.h"
#include "battle/fighter/Projectile.h"

namespace {

using namespace fennartest;

struct Spot {
  float x, y;
};

// Where each object of `action` stands, in spawn order.
std::vector<Spot> Spots(const Fennar& f, int16_t action) {
  std::vector<Spot> spots;
  for (const Projectile* p : f.SpawnedOf(action)) spots.push_back({p->x, p->y});
  return spots;
}

void ExpectSpots(const std::vector<Spot>& spots, const std::vector<Spot>& expected) {
  ASSERT_EQ(spots.size(), expected.size());
  for (size_t i = 0; i < spots.size(); ++i) {
    EXPECT_FLOAT_EQ(spots[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(spots[i].y, expected[i].y) << i;
  }
}

// The melee normals that put objects out, facing left 100 up (the air ones)
// or on the ground: where the objects come out, on which layer, as which
// frame is entered, and where the move ends.
TEST(FighterFennarAttacks, MeleeObjectsAndEndings) {
  struct Case {
    int16_t action;
    int16_t object;  // 0: none
    int count;
    float dx, dy;
    int layer;
    int16_t exit;
    int16_t frame;  // entered as the objects come out
  };
  const Case cases[] = {
      {300, 0, 0, 0, 0, 0, 0, 0},       {301, 824, 1, 0, 0, 1, 0, 3},     {302, 0, 0, 0, 0, 0, 2, 0},
      {303, 844, 1, 0, 0, 1, 2, 3},     {304, 0, 0, 0, 0, 0, 9, 0},       {305, 826, 1, 0, 60, 1, 9, 3},
      {307, 0, 0, 0, 0, 0, 0, 0},       {308, 0, 0, 0, 0, 0, 0, 0},       {309, 841, 3, 155, 0, 0, 0, 7},
      {310, 838, 3, -35, 102, 1, 0, 9}, {321, 825, 1, 0, 0, 1, 9, 3},     {390, 0, 0, 0, 0, 0, 0, 0},
      {391, 824, 1, 0, 0, 1, 0, 3},     {392, 0, 0, 0, 0, 0, 2, 0},       {393, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(-320.0f);
    Fennar& f = duel.p1;
    f.facing = -1;
    const bool air = c.exit == 9;
    if (air) f.y = 500.0f;
    const float x = f.x;
    const float y = f.y;
    f.SetAction(c.action);
    int16_t cameIn = 0;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      f.UpdateAction();
      if (c.object != 0 && cameIn == 0 && f.Spawned(c.object) > 0) cameIn = f.frameIndex;
    }
    EXPECT_EQ(f.action, c.exit);
    EXPECT_EQ(cameIn, c.frame);
    int spawned = 0;
    for (int k = 0; k < c.count; ++k) {
      const std::vector<Spot> spots = Spots(f, static_cast<int16_t>(c.object + k));
      ASSERT_EQ(spots.size(), 1u) << c.object + k;
      // The air moves spawn from where they hang: nothing moved the fighter.
      EXPECT_EQ(spots[0].x, x - c.dx);
      EXPECT_EQ(spots[0].y, y + c.dy);
      ++spawned;
    }
    EXPECT_EQ(spawned, c.count);
    if (c.count > 0) {
      EXPECT_EQ(f.projectiles->layers[c.layer].size(), static_cast<size_t>(c.count));
    }
  }
}

// A normal started while a dash's momentum runs keeps its speed and loses
// 0.6 a frame until it would turn; without it, it stops dead. 307 stops dead
// either way.
TEST(FighterFennarAttacks, SlideBrake) {
  struct Case {
    int16_t action;
    int8_t momentum;
    std::vector<float> speeds;
  };
  const Case cases[] = {
      {300, 1, {4.4f, 3.8f, 3.2f}},
      {300, 0, {0.0f, 0.0f, 0.0f}},
      {307, 1, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " momentum " << int{c.momentum});
    Duel duel;
    Fennar& f = duel.p1;
    f.SetAction(c.action);
    f.dashMomentum = c.momentum;
    f.speedX = 5.0f;
    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
      f.UpdateAction();
      speeds.push_back(f.speedX);
    }
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_FLOAT_EQ(speeds[i], c.speeds[i]) << i;
  }
  // Bled to nothing, the momentum is gone.
  Duel duel;
  Fennar& f = duel.p1;
  f.SetAction(302);
  f.dashMomentum = 1;
  f.speedX = 1.0f;
  f.UpdateAction();
  f.UpdateAction();
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(f.dashMomentum, 0);
}

// The dash attacks start at their own speed and brake from frame 1: 392
// fast, 393 slowly; 310's own run slows by 1 more past frame 2.
TEST(FighterFennarAttacks, DashAttackSpeeds) {
  struct Case {
    int16_t action;
    float start;
    float brake;
  };
  for (const Case& c : {Case{390, 10.0f, 0.6f}, Case{392, 15.0f, 0.6f}, Case{393, 10.0f, 0.3f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Fennar& f = duel.p1;
    f.dashMomentum = 1;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.start);
    EXPECT_EQ(f.dashMomentum, 0);
    while (f.frameIndex < 1) f.UpdateAction();
    const float before = f.speedX;
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, before - c.brake);
  }
  Duel duel;
  Fennar& f = duel.p1;
  f.SetAction(310);
  f.dashMomentum = 1;
  f.speedX = 9.0f;
  while (f.frameIndex <= 2) f.UpdateAction();
  const float before = f.speedX;
  f.UpdateAction();
  EXPECT_FLOAT_EQ(f.speedX, before - 0.6f - 1.0f);
}

// An air normal that lands goes to 10 in that very update, its event left
// undone.
TEST(FighterFennarAttacks, AirNormalLandsAtOnce) {
  Duel duel;
  Fennar& f = duel.p1;
  f.y = 10.0f;
  f.gravity = 0.6f;
  f.speedY = -4.0f;
  f.SetAction(305);
  for (int i = 0; i < 20 && f.action == 305; ++i) duel.Frame();
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.Spawned(826), 0);
}

// 320 hangs, then dives at (7, -7) without gravity, spinning in frame 8 until
// the ground; there it clears the air dashes and the spin.
TEST(FighterFennarAttacks, DivingSpin) {
  Duel duel;
  Fennar& f = duel.p1;
  f.y = 300.0f;
  f.airDashCount = 2;
  f.SetAction(320);
  while (f.frameIndex < 7) {
    EXPECT_EQ(f.y, 300.0f);
    duel.Frame();
  }
  EXPECT_EQ(f.speedX, 7.0f);
  EXPECT_EQ(f.speedY, -7.0f);
  float turned = 0.0f;
  for (int i = 0; i < 200 && f.y > 0.0f; ++i) {
    duel.Frame();
    turned = std::max(turned, f.renderBlock.rotationZ);
    EXPECT_EQ(f.gravity, 0.0f);
  }
  EXPECT_GT(turned, 0.0f);
  EXPECT_EQ(f.frameIndex, 9);
  EXPECT_EQ(f.airDashCount, 0);
  EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
  EXPECT_EQ(f.pivotY, 0.0f);
}

// The C barrages: five beams 806 from one point, each with its first leg's
// angle and length and its second angle, for 200 spirit; the air ones hop
// back as they fire.
TEST(FighterFennarAttacks, Barrages) {
  struct Case {
    int16_t action;
    float dx, dy;
    std::vector<std::vector<float>> words;
    int16_t exit;
  };
  const Case cases[] = {
      {400, 180, 85, {{0, 0, 0}, {90, 4, 0}, {-90, 4, 0}, {90, 8, 0}, {-90, 8, 0}}, 0},
      {401, 135, 125, {{60, 4, -30}, {60, 8, -30}, {0, 0, -30}, {-120, 4, -30}, {-120, 8, -30}}, 0},
      {402, 100, 68, {{0, 10, -90}, {0, 15, -90}, {0, 20, -90}, {0, 25, -90}, {0, 30, -90}}, 2},
      {404, 100, 100, {{-90, 4, 0}, {-90, 8, 0}, {0, 0, 0}, {90, 4, 0}, {90, 8, 0}}, 9},
      {405, 100, 100, {{-60, 4, 30}, {-60, 8, 30}, {0, 0, 30}, {120, 4, 30}, {120, 8, 30}}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Fennar& f = duel.p1;
    f.spirit = 1000;
    const bool air = c.exit == 9;
    if (air) f.y = 900.0f;
    f.SetAction(c.action);
    while (f.Spawned(806) == 0) f.UpdateAction();
    const std::vector<const Projectile*> beams = f.SpawnedOf(806);
    ASSERT_EQ(beams.size(), 5u);
    for (size_t i = 0; i < beams.size(); ++i) {
      EXPECT_EQ(beams[i]->x, 480.0f + c.dx) << i;
      EXPECT_EQ(beams[i]->y, (air ? 900.0f : 0.0f) + c.dy) << i;
      for (int w = 0; w < 3; ++w) EXPECT_EQ(beams[i]->SpawnF(w), c.words[i][static_cast<size_t>(w)]) << i;
    }
    EXPECT_EQ(f.spirit, 800);
    EXPECT_EQ(f.hitResult, HIT_LANDED);
    if (air) {
      EXPECT_EQ(f.speedX, -3.0f);
      EXPECT_EQ(f.speedY, 8.0f);
      EXPECT_EQ(f.gravity, 0.55f);
    }
    for (int i = 0; i < 200 && f.action == c.action; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, c.exit);
  }
}

// An air barrage that touches the ground before its frame 8 only stops
// there and plays on; later it lands.
TEST(FighterFennarAttacks, AirBarrageLandsLate) {
  for (int16_t frame : {5, 8}) {
    SCOPED_TRACE(frame);
    Duel duel;
    Fennar& f = duel.p1;
    f.SetAction(404);
    f.SetFrame(frame);
    f.y = 1.0f;
    f.speedX = 4.0f;
    f.speedY = -2.0f;
    f.gravity = 0.55f;
    f.UpdateAction();
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.action, frame > 7 ? 10 : 404);
  }
}

// The gap volleys: five shots at 20 down to -20 degrees from a 40 arc before
// the fighter; holding A brings the volley round twice more at a quarter of
// the first's 100; an empty gauge ends the repeats.
TEST(FighterFennarAttacks, GapVolleys) {
  InitTrigTable();
  struct Case {
    const char* name;
    int16_t action;
    bool holdA;
    int16_t spirit;
    int volleys;
    float dx, dy;
    int16_t frame;  // the volley's, held at its first tick
  };
  const Case cases[] = {
      {"406 held", 406, true, 1000, 3, 86, 135, 3},   {"406 let go", 406, false, 1000, 1, 86, 135, 3},
      {"408 held", 408, true, 1000, 3, 92, 70, 4},    {"410 held", 410, true, 1000, 3, 92, 105, 4},
      {"406 on 120", 406, true, 120, 2, 86, 135, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Fennar& f = duel.p1;
    f.spirit = c.spirit;
    const float y = c.action == 410 ? 900.0f : 0.0f;
    f.y = y;
    f.SetAction(c.action);
    int spent = 0;
    std::vector<int16_t> volleyFrames;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      const int16_t before = f.spirit;
      const int16_t frame = f.frameIndex;
      const size_t shotsBefore = f.SpawnedOf(800).size();
      f.buttonA = c.holdA ? 5 : 0;
      f.UpdateAction();
      if (f.spirit < before) spent += before - f.spirit;
      if (f.SpawnedOf(800).size() > shotsBefore) volleyFrames.push_back(frame);
    }
    EXPECT_EQ(volleyFrames, std::vector<int16_t>(static_cast<size_t>(c.volleys), c.frame));
    std::vector<float> angles;
    for (int v = 0; v < c.volleys; ++v)
      for (float a : {20.0f, 10.0f, 0.0f, -10.0f, -20.0f}) angles.push_back(a);
    EXPECT_EQ(f.ParametersA(800), angles);
    const std::vector<const Projectile*> shots = f.SpawnedOf(800);
    for (size_t i = 0; i < 5 && i < shots.size(); ++i) {
      const float a = angles[i];
      EXPECT_FLOAT_EQ(shots[i]->x, 480.0f + CosDegrees(a) * 40.0f + c.dx) << i;
      EXPECT_FLOAT_EQ(shots[i]->y, y + c.dy + SinDegrees(a) * 40.0f) << i;
      EXPECT_EQ(shots[i]->SpawnF(1), 10.0f);
    }
    if (c.spirit == 1000) {
      EXPECT_EQ(spent, 100 + 25 * (c.volleys - 1));
    } else {
      EXPECT_GT(f.spiritBreakTime, 0);
    }
  }
}

// 410 keeps a fifth of its jump's speeds, cut to hundredths at each volley.
TEST(FighterFennarAttacks, AirVolleyKeepsItsSpeedsToTheHundredth) {
  Duel duel;
  Fennar& f = duel.p1;
  f.y = 900.0f;
  f.speedX = 1.234f;
  f.speedY = 2.345f;
  f.SetAction(410);
  while (f.Spawned(800) == 0) f.UpdateAction();
  EXPECT_EQ(f.speedX, 24 * 0.01f);
  EXPECT_EQ(f.speedY, 46 * 0.01f);
}

// The gap strikes: three streaks 640 behind it (411, 415) or 640 below its
// height under the opponent (413), for 250 spirit; the one in the air
// hangs without falling.
TEST(FighterFennarAttacks, GapStrikes) {
  struct Case {
    int16_t action;
    int16_t object;
    std::vector<Spot> spots;  // fighter at (480, y), facing left, opponent at 160
    int16_t frame;            // entered as they come out, or held at its first tick (415)
  };
  const Case cases[] = {
      {411, 831, {{1120, 85}, {1120, 125}, {1120, 45}}, 4},
      {413, 832, {{200, -640}, {160, -640}, {120, -640}}, 1},
      {415, 831, {{1120, 385}, {1120, 345}, {1120, 425}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel(-320.0f);
    Fennar& f = duel.p1;
    f.facing = -1;
    f.spirit = 1000;
    if (c.action == 415) f.y = 300.0f;
    f.SetAction(c.action);
    int16_t cameIn = -1;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      const int16_t frame = f.frameIndex;
      f.UpdateAction();
      if (c.action == 415) {
        EXPECT_EQ(f.y, 300.0f);
      }
      if (cameIn < 0 && f.Spawned(c.object) > 0) cameIn = c.action == 415 ? frame : f.frameIndex;
    }
    EXPECT_EQ(cameIn, c.frame);
    ExpectSpots(Spots(f, c.object), c.spots);
    EXPECT_EQ(f.spirit, 750);
  }
}

}  // namespace
