#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "TovanDuel.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using namespace tovantest;

// Seeds far apart: the generator's first values after small seeds are small.
void SeedSpread(uint32_t i) { SeedRand(i * 2654435761u); }

// Both generators against a moving dummy, on its real moves, through the
// input step: the commands of move selection and, for the story computer,
// its card moves instead of the player's cards.
TEST(FighterTovanCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 13, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 205, 206, 207, 208, 210, 220, 230},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 200, 205, 206, 207, 210, 220, 230}},
  };
  testsupport::ExpectCpuLongRuns<Tovan>(runs, 5);
}

// What the generators never choose in a situation, over many frames.
TEST(FighterTovanCpu, NeverInTheseSituations) {
  const testsupport::CpuSituation<Tovan> cases[] = {
      {"opponent rolling", false, [](Tovan&, Tovan& o) { o.SetAction(93); }, {30, 31, 40, 41}, false},
      {"opponent rolling, story", true, [](Tovan&, Tovan& o) { o.SetAction(94); }, {30, 31, 40, 41}, false},
      {"no spirit", false, [](Tovan& s, Tovan&) { s.spirit = 0; }, {10, 11, 20, 21}, true},
      {"no card running", false, [](Tovan& s, Tovan&) { s.skillGauge = 900.0f, s.cardTimer = 0; }, {13}, false},
  };
  testsupport::ExpectNeverInSituations<Duel, Tovan>(cases);
}

TEST(FighterTovanCpu, Plans) {
  Duel duel(300.0f);
  Tovan& f = duel.p1;
  g_gameMode = MODE_VS_CPU;
  // Charging C until the timer runs out; the last frame has no input.
  f.cpuPlan = 1;
  f.cpuTimer = 3;
  testsupport::GenerateCpuFrame(f, false);
  EXPECT_EQ(f.buttonC, 5);
  testsupport::GenerateCpuFrame(f, false);
  EXPECT_EQ(f.buttonC, 5);
  testsupport::GenerateCpuFrame(f, false);
  EXPECT_EQ(f.cpuPlan, 0);
  EXPECT_EQ(f.buttonC, 0);
  EXPECT_EQ(f.command, CMD_NONE);
  // Dashing in: unable to dash in the air, it repeats the tap every frame.
  f.cpuPlan = 2;
  f.SetAction(9);
  f.y = 100.0f;
  for (int i = 0; i < 3; ++i) {
    testsupport::GenerateCpuFrame(f, false);
    EXPECT_EQ(f.command, CMD_DASH_RIGHT);
  }
  // Out of the dash it attacks, and the plan ends with its dash attack.
  f.SetAction(ACTION_DASH_FORWARD);
  testsupport::GenerateCpuFrame(f, false);
  EXPECT_EQ(f.buttonB, 1);
  EXPECT_EQ(f.stickX, 1);
  f.SetAction(391);
  testsupport::GenerateCpuFrame(f, false);
  EXPECT_EQ(f.cpuPlan, 0);
  // A hit ends the plan, and the declaration rules are still read.
  f.cpuPlan = 3;
  f.SetAction(50);
  duel.p2.SetAction(52);
  f.health = 2000;
  f.skillGauge = 200.0f;
  testsupport::GenerateCpuFrame(f, false);
  EXPECT_EQ(f.cpuPlan, 0);
  EXPECT_EQ(f.command, 103);
}

TEST(FighterTovanCpu, StoryCardPacing) {
  struct Case {
    const char* name;
    uint8_t behaviour;
    int16_t delay;
    bool air;
    std::set<int> commands;
    int16_t delayAfter;
    bool planRuns;  // the charge plan that was running still holds C, but after a hop
  };
  const Case cases[] = {
      {"shooter, due", 2, 1, false, {210}, 0, false},
      {"shooter, due in the air", 2, 1, true, {205, 206, 207, 208}, 0, false},
      {"final card, due", 3, 1, false, {230}, 0, true},
      {"diver, due", 1, 1, false, {220}, 0, true},
      {"diver, waiting", 1, 9, false, {0}, 8, true},
      {"random hops", 4, 9, false, {0, 205, 206}, 8, false},
      {"spinner, due", 0, 0, false, {200, 205, 206}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Duel duel;
      SeedSpread(seed);
      g_gameMode = MODE_STORY;
      Tovan& f = duel.p1;
      f.roundsLeft = 1;
      f.cardTimer = 9999;
      f.cardBehaviour[1] = c.behaviour;
      f.cpuCardDelay = c.delay;
      f.cpuPlan = 1;
      f.cpuTimer = 20;
      if (c.air) f.y = 90.0f;
      testsupport::GenerateCpuFrame(f, true);
      EXPECT_TRUE(c.commands.contains(f.command)) << int{f.command};
      EXPECT_EQ(f.cpuCardDelay, c.delayAfter);
      // A hop ends the frame: the plan does not run.
      const bool hop = f.command == 205 || f.command == 206;
      EXPECT_EQ(f.buttonC == 5, c.planRuns && !hop);
    }
  }
}

// Near a wall the card hops turn away from it, whichever way it faces.
TEST(FighterTovanCpu, StoryHopsLeaveTheWall) {
  struct Case {
    float x;
    int8_t facing;
    int away;  // the hop that leaves the wall
    int toward;
  };
  for (const Case& c : {Case{200.0f, 1, 205, 206}, Case{200.0f, -1, 206, 205}, Case{1000.0f, 1, 206, 205},
                        Case{1000.0f, -1, 205, 206}}) {
    SCOPED_TRACE(testing::Message() << c.x << " facing " << int{c.facing});
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      Duel duel;
      SeedSpread(seed);
      g_gameMode = MODE_STORY;
      Tovan& f = duel.p1;
      f.x = c.x;
      duel.p2.x = c.x < 640.0f ? c.x + 300.0f : c.x - 300.0f;
      f.facing = c.facing;
      f.roundsLeft = 1;
      f.cardTimer = 9999;
      f.cardBehaviour[1] = 2;
      f.cpuCardDelay = 50;
      testsupport::GenerateCpuFrame(f, true);
      seen.insert(f.command);
    }
    EXPECT_TRUE(seen.contains(c.away));
    EXPECT_FALSE(seen.contains(c.toward));
  }
}

TEST(FighterTovanCpu, StoryHitWiggle) { testsupport::ExpectStoryHitWiggle<Duel>(); }

}  // namespace
