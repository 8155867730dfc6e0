// Its normal attacks and specials as a player puts them in: what each
// starts, spawns and costs, the fans' angles, the lunges' one-update steps
// and the order of the trail puffs' draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "LotrinDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace lotrintest;
using testsupport::kUncountedDraws;
using testsupport::RunStart;
using testsupport::ScriptedRun;

// The moves from their inputs, against an opponent that stands and is
// never reached by the shots (they stay where they were made).
TEST(FighterLotrinAttacks, EachMoveStartsSpawnsAndCosts) {
  const RunStart ground{};
  const RunStart far{.apart = 370.0f};
  const RunStart air{.air = true};
  const RunStart airFar{.air = true, .apart = 370.0f};
  const ScriptedRun runs[] = {
      {"C: the short blast", ground, "5C", 0, {400, 0}, {{800, 1}}, 250, 0},
      {"down C: the burst at its feet", ground, "2C", 0, {402, 2, 3, 0}, {{831, 1}}, 250, 0},
      {"air C: the blast as it hops back", air, "5C", 0, {404, 9, 10, 0}, {{800, 1}}, 250, 0},
      {"far down A: the ball and the rolling blast", far, "2A", 0, {408, 2, 3, 0}, {{803, 1}, {804, 1}}, 250, 0},
      {"far B: the wave", {.apart = 250.0f}, "5B", 0, {412, 0}, {{825, 1}}, 250, 0},
      {"far down B: the hop and the climbing wave", {.apart = 250.0f}, "2B", 0, {414, 0}, {{827, 1}}, 250, 0},
      {"air far B: the wave from the air", airFar, "5B", 0, {416, 9, 10, 0}, {{826, 1}}, 250, 0},
      {"air A: the two-hit kick and its trail", air, "5A", 0, {305, 9, 10, 0}, {{846, 1}}, 0, 0},
      {"623A: the pillar", ground, "6 2 3 3A", 30, {506, 0}, {{828, 1}, {829, 1}, {830, 1}}, 200, 0},
      {"214A: the ground blast", ground, "2 1 4 4A", 20, {602, 0}, {{835, 1}}, 200, 0},
      {"214B: the stronger one", ground, "2 1 4 4B", 21, {603, 0}, {{836, 1}}, 200, 0},
      {"2N2C: the stock move", ground, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D: the declaration and its ring", {.skillGauge = 300.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"236A: the rush, its puffs and flashes", ground, "2 3 6 6A", 10, {500, 0}, {{847, 1}}, 0, kUncountedDraws},
      {"421A: the rise and its rider", ground, "4 2 1 1A", 40, {508, 0}, {{845, 1}}, 0, kUncountedDraws},
  };
  testsupport::ExpectScriptedRuns<Duel>(runs, {818, 819, 820, 821, 822, 823, 824, 850});
}

// The fans throw seven shots at once, 811 to 817, each on its angle at 13
// from one point: 72 degrees in steps of 12 for 406 and 410, 30 in steps of
// 5 for 407 and 411; the fan costs 150 spirit and plays its sound seven
// times.
TEST(FighterLotrinAttacks, TheFansThrowSevenShotsAtTheirAngles) {
  struct Case {
    int16_t action;
    bool air;
    float first, step;
    float dx, dy;
  };
  const Case cases[] = {{406, false, 36.0f, 12.0f, 0.0f, 100.0f},
                        {407, false, 15.0f, 5.0f, 0.0f, 100.0f},
                        {410, true, 36.0f, 12.0f, 10.0f, 130.0f},
                        {411, true, 15.0f, 5.0f, 10.0f, 130.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Lotrin& f = duel.p1;
    if (c.air) StartFalling(f, 400.0f);
    f.spiritDelay = 100;  // no refill meanwhile
    f.SetAction(c.action);
    float atX = 0.0f, atY = 0.0f;
    for (int i = 0; i < 40 && f.Spawned(811) == 0; ++i) {
      atX = f.x;
      atY = f.y;
      f.UpdateAction();
    }
    EXPECT_EQ(f.spirit, 1000 - 150);
    for (int i = 0; i < 7; ++i) {
      const std::vector<const Projectile*> shots = f.SpawnedOf(static_cast<int16_t>(811 + i));
      ASSERT_EQ(shots.size(), 1u) << i;
      EXPECT_EQ(shots[0]->SpawnF(0), c.first - c.step * static_cast<float>(i)) << i;
      EXPECT_EQ(shots[0]->SpawnF(1), 13.0f) << i;
      EXPECT_EQ(shots[0]->x, atX + c.dx);
      EXPECT_EQ(shots[0]->y, atY + c.dy);
    }
  }
}

// The lunges move the fighter in the one update that steps into their
// frames and stop it again in the next: 301 (and 321) by 25 into frame 3
// and 36 into frame 6, 325 by 30 into frame 3 and 10 into frames 7 to 9;
// the rushes' steps before their hops, 500 and 501 by 16, 54 and 20 into
// frames 2 to 4, 509 by 16, 54 and 44 into frames 2, 3 and 5.
TEST(FighterLotrinAttacks, TheLungesLastOneUpdateEach) {
  struct Case {
    int16_t action;
    std::map<int16_t, float> steps;  // by the frame stepped into
    int16_t hop = 99;                // steps are counted below this frame
  };
  const Case cases[] = {{301, {{3, 25.0f}, {6, 36.0f}}},
                        {321, {{3, 25.0f}, {6, 36.0f}}},
                        {325, {{3, 30.0f}, {7, 10.0f}, {8, 10.0f}, {9, 10.0f}}},
                        {500, {{2, 16.0f}, {3, 54.0f}, {4, 20.0f}}, 8},
                        {501, {{2, 16.0f}, {3, 54.0f}, {4, 20.0f}}, 8},
                        {509, {{2, 16.0f}, {3, 54.0f}, {5, 44.0f}}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Lotrin& f = duel.p1;
    f.SetAction(c.action);
    std::map<int16_t, float> steps;
    for (int i = 0; i < 100 && f.action == c.action; ++i) {
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.speedX != 0.0f && f.frameIndex < c.hop) {
        EXPECT_NE(f.frameIndex, before) << "a step outlasting the update that entered frame " << f.frameIndex;
        steps[f.frameIndex] = f.speedX;
      }
    }
    EXPECT_EQ(steps, c.steps);
  }
}

// The hops leave the ground in the update that steps into their frame, each
// on its own speeds: 414 at frame 2, 508 at 3, the rushes 500 and 501 at 8
// and 509 at 7 (after their steps).
TEST(FighterLotrinAttacks, TheHopsRiseAtTheirFrameOnTheirSpeeds) {
  struct Case {
    int16_t action;
    int16_t frame;
    float speedX, speedY, gravity;
  };
  const Case cases[] = {{414, 2, 4.0f, 8.0f, 0.4f},   {508, 3, 3.0f, 13.0f, 0.9f},  {509, 7, 8.5f, 15.0f, 0.95f},
                        {500, 8, 11.0f, 3.0f, 0.3f}, {501, 8, 13.0f, 3.0f, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Lotrin& f = duel.p1;
    f.SetAction(c.action);
    int16_t rose = -1;
    for (int i = 0; i < 200 && f.action == c.action && rose < 0; ++i) {
      f.UpdateAction();
      if (f.speedY == 0.0f) continue;
      rose = f.frameIndex;
      EXPECT_EQ(f.speedX, c.speedX);
      EXPECT_EQ(f.speedY, c.speedY);
      EXPECT_EQ(f.gravity, c.gravity);
    }
    EXPECT_EQ(rose, c.frame);
  }
}

// Out of a dash's slide the lunge adds to the speed the attack glides on,
// and the next update takes it off again.
TEST(FighterLotrinAttacks, ALungeAddsToTheSlide) {
  Duel duel;
  Lotrin& f = duel.p1;
  f.SetAction(301);
  f.dashMomentum = 1;
  f.speedX = 8.0f;
  float beforeThree = 0.0f;
  while (f.frameIndex < 3) {
    beforeThree = f.speedX;
    f.UpdateAction();
  }
  // Gliding by 0.6 an update, with 25 more in the update into frame 3 only.
  EXPECT_NEAR(f.speedX, beforeThree - 0.6f + 25.0f, 1e-4f);
  f.UpdateAction();
  EXPECT_NEAR(f.speedX, beforeThree - 1.2f, 1e-4f);
}

// A trail puff's four numbers are drawn in one order: the chance, the height,
// the distance across, then its kind. With the replay's numbers set, the puff
// lands where that order puts it.
TEST(FighterLotrinAttacks, TrailPuffsDrawChanceHeightAcrossAndKindInThatOrder) {
  struct Case {
    int16_t action, frame;
    std::vector<uint16_t> draws;  // the replay's random numbers, in turn
    int16_t puff;
    float dx, dy;  // from the fighter, by its facing (left of it for -1)
  };
  // Draws of 16384 give the middle of a range, 0 its start.
  const Case cases[] = {
      // 500: chance of 80 (0 passes), height 0..70, ahead 0..75, kind.
      {500, 8, {0, 16384, 0, 16384}, 821, 90.0f, 85.0f + 35.0f},
      {500, 8, {0, 0, 16384, 32767}, 824, 90.0f + 37.0f, 85.0f},
      // 508: chance of 60, height and across 0..200 about it, kind.
      {508, 3, {0, 16384, 0, 0}, 818, 100.0f, 200.0f - 100.0f},
      // 701: chance of 75, height 0..200, across 0..401, kind.
      {701, 7, {0, 0, 32767, 16384}, 821, 200.0f - 400.0f, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " draws " << c.draws[1] << " " << c.draws[2]);
    Duel duel;
    Lotrin& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(c.frame);
    g_replayRecorder.randoms.clear();
    for (uint16_t r : c.draws) g_replayRecorder.PushRandom(r);
    const float x = f.x, y = f.y;
    f.UpdateAction();
    const std::vector<const Projectile*> puffs = f.SpawnedOf(c.puff);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0]->x, x + c.dx);
    EXPECT_EQ(puffs[0]->y, y + c.dy);
    EXPECT_TRUE(g_replayRecorder.randoms.empty()) << "four numbers drawn";
  }
}

// A shot released short of spirit still flies; the spirit breaks.
TEST(FighterLotrinAttacks, AShotShortOfSpiritStillFliesAndBreaksTheSpirit) {
  Duel duel;
  Lotrin& f = duel.p1;
  f.spirit = 100;
  f.SetAction(400);
  for (int i = 0; i < 40 && f.action == 400; ++i) f.UpdateAction();
  EXPECT_EQ(f.Spawned(800), 1);
  EXPECT_EQ(f.spirit, 0);
  EXPECT_GT(f.spiritBreakTime, 0);
}

}  // namespace
