#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "BerritDuel.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using namespace berrittest;

// Seeds far apart: the generator's first values after small seeds are small.
void SeedSpread(uint32_t i) { SeedRand(i * 2654435761u); }

// Both generators against a moving dummy, on its real moves, through the
// input step: the commands of move selection, and for the story computer its
// card codes of the four card variants instead of the player's cards. The
// run also proves that the story computer draws no synced number.
TEST(FighterBerritCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 50, 51, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 100, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 50, 51, 100, 101, 200, 201, 202, 210, 220, 230},
       {1, 2, 3, 4, 5, 10, 20, 21, 30, 100, 200, 201, 202, 210, 220, 230}},
  };
  testsupport::ExpectCpuLongRuns<Berrit>(runs, 4);
}

// What the generators never (or, where a case says, sometimes) write in a
// situation, over many frames: on the ground, the opponent standing 600 away
// unless the case moves it.
TEST(FighterBerritCpu, WhatASituationAllows) {
  struct Out {
    int command;
    bool a, b;
  };
  struct Case {
    const char* name;
    bool story;
    std::function<void(Berrit& self, Berrit& opponent)> hold;
    std::function<bool(const Out&)> never;
    std::function<bool(const Out&)> sometimes;
  };
  auto far = [](const Out& o) { return o.a || o.b; };
  auto cardCodes = [](const Out& o) { return o.command == 13 || o.command == 103; };
  const Case cases[] = {
      {"the companion is free: the far normals", false, [](Berrit&, Berrit&) {}, nullptr, far},
      {"while the double acts, no far normal", false, [](Berrit& s, Berrit&) { s.doubleActive = 1; }, far, nullptr},
      {"a card running: no declaration", false,
       [](Berrit& s, Berrit&) {
         s.skillGauge = 900.0f, s.cardTimer = 400, s.health = 1000, s.roundsLeft = 1, s.selectChoice2 = 2;
         s.doubleTimer = 1;
       },
       [](const Out& o) { return o.command == 103; }, nullptr},
      {"the card spent: no declaration", false,
       [](Berrit& s, Berrit&) { s.skillGauge = 900.0f, s.cardEnded = 1, s.health = 1000; },
       [](const Out& o) { return o.command == 103; }, nullptr},
      {"gauge and little health: it declares", false,
       [](Berrit& s, Berrit&) { s.skillGauge = 900.0f, s.health = 1000; }, nullptr,
       [](const Out& o) { return o.command == 103; }},
      {"the story computer neither declares nor plays the player's cards", true,
       [](Berrit& s, Berrit&) {
         s.skillGauge = 900.0f, s.health = 1000, s.cardTimer = 400, s.roundsLeft = 1, s.selectChoice2 = 1;
       },
       cardCodes, nullptr},
      {"the double's card waits for the double's time", false,
       [](Berrit& s, Berrit& o) {
         s.skillGauge = 900.0f, s.cardTimer = 400, s.roundsLeft = 1, s.selectChoice2 = 2, s.doubleTimer = 1;
         o.SetAction(98);
       },
       [](const Out& o) { return o.command == 13; }, nullptr},
      {"the double's card when the opponent gets up", false,
       [](Berrit& s, Berrit& o) {
         s.skillGauge = 900.0f, s.cardTimer = 400, s.roundsLeft = 1, s.selectChoice2 = 2;
         o.SetAction(98);
       },
       nullptr, [](const Out& o) { return o.command == 13; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel(600.0f);
    g_gameMode = c.story ? MODE_STORY : MODE_VS_CPU;
    Berrit& self = duel.p1;
    bool seen = false;
    for (int frame = 0; frame < 3000; ++frame) {
      self.spirit = 1000;
      c.hold(self, duel.p2);
      testsupport::GenerateCpuFrame(self, c.story);
      const Out out = {self.command, self.buttonA != 0, self.buttonB != 0};
      if (c.never) {
        EXPECT_FALSE(c.never(out)) << "frame " << frame << " command " << int{self.command};
      }
      if (c.sometimes && c.sometimes(out)) seen = true;
    }
    if (c.sometimes) {
      EXPECT_TRUE(seen);
    }
  }
}

// The story computer's card of each variant, paced by its card delay, which
// counts down only while the card runs; each case over many seeds.
TEST(FighterBerritCpu, StoryCardPacing) {
  struct Case {
    const char* name;
    uint8_t variant;
    int16_t delay;
    bool air;
    float apart;
    std::set<int> allowed;  // the card codes it may write (another rule's code is no card)
    std::set<int> needed;   // those some seed must give
    int16_t delayAfter;
  };
  const Case cases[] = {
      {"final card, due", 3, 1, false, 300.0f, {230}, {230}, 0},
      {"final card, due in the air", 3, 1, true, 300.0f, {}, {}, 0},
      {"final card, waiting", 3, 2, false, 300.0f, {}, {}, 1},
      {"shooter, 179 frames past zero", 2, -178, false, 300.0f, {}, {}, -179},
      {"shooter, 180 past zero", 2, -179, false, 300.0f, {220}, {220}, -180},
      {"shooter, in the air", 2, -300, true, 300.0f, {}, {}, -301},
      {"blast, due and near", 1, 1, false, 200.0f, {210}, {210}, 0},
      {"blast, due but far", 1, 1, false, 300.0f, {}, {}, 0},
      {"fighter card, due and near", 0, 1, false, 200.0f, {200, 201, 202}, {200, 201, 202}, 0},
      // Far off the sweep comes only as the code a later rule may replace.
      {"fighter card, due but far", 0, 1, false, 300.0f, {200, 201, 202}, {200, 201, 202}, 0},
      {"fighter card, waiting", 0, 2, false, 200.0f, {}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    Duel duel(c.apart);
    g_gameMode = MODE_STORY;
    Berrit& f = duel.p1;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      SeedSpread(seed);
      f.cpuPlan = 0;
      f.roundsLeft = 1;
      f.cardTimer = 9999;
      f.cardBehaviour[1] = c.variant;
      f.cpuCardDelay = c.delay;
      if (c.air) f.y = 90.0f;
      testsupport::GenerateCpuFrame(f, true);
      EXPECT_EQ(f.cpuCardDelay, c.delayAfter);
      if (f.command >= 200) {
        EXPECT_TRUE(c.allowed.contains(f.command)) << int{f.command};
        seen.insert(f.command);
      }
      // The final card's code is all the frame enters.
      if (f.command == 230) {
        EXPECT_EQ(f.stickX, 0);
        EXPECT_EQ(f.stickY, 0);
        EXPECT_EQ(f.buttonA + f.buttonB + f.buttonC, 0);
      }
    }
    EXPECT_EQ(seen, c.needed);
  }
}

// Run frame by frame, the final card comes on the first frame on the ground
// once its delay has run down, and the shooter's not before the delay has
// counted 180 frames below zero, then soon (about 37 percent a frame).
TEST(FighterBerritCpu, StoryCardsComeWhenTheirDelayIsOver) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Duel duel;
    SeedSpread(seed);
    g_gameMode = MODE_STORY;
    Berrit& f = duel.p1;
    f.roundsLeft = 1;
    f.cardTimer = 9999;
    f.cardBehaviour[1] = 3;
    f.cpuCardDelay = 3;
    f.y = 90.0f;
    int finalAt = 0;
    for (int frame = 1; frame <= 10 && finalAt == 0; ++frame) {
      if (frame == 6) f.y = 0.0f;
      testsupport::GenerateCpuFrame(f, true);
      if (f.command == 230) finalAt = frame;
    }
    EXPECT_EQ(finalAt, 6);

    f.cardBehaviour[1] = 2;
    f.cpuCardDelay = 0;
    int shooterAt = 0;
    for (int frame = 1; frame <= 300 && shooterAt == 0; ++frame) {
      testsupport::GenerateCpuFrame(f, true);
      if (f.command == 220) shooterAt = frame;
    }
    // Frame n leaves the delay at -n.
    EXPECT_GE(shooterAt, 180);
    EXPECT_LT(shooterAt, 180 + 30);
  }
}

// Being hit, the story computer wiggles the stick, now and then presses A,
// refills a spent card delay to 30..89 and drops its plan.
TEST(FighterBerritCpu, StoryHitWiggle) {
  std::set<int> sticks;
  int presses = 0;
  Duel duel;
  g_gameMode = MODE_STORY;
  Berrit& f = duel.p1;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedSpread(seed);
    f.SetAction(60);
    f.cpuCardDelay = -3;
    f.cpuPlan = 4;
    f.cardTimer = 9999;
    f.cardBehaviour[f.roundsLeft] = 3;
    testsupport::GenerateCpuFrame(f, true);
    EXPECT_GE(f.cpuCardDelay, 30);
    EXPECT_LT(f.cpuCardDelay, 90);
    EXPECT_EQ(f.cpuPlan, 0);
    EXPECT_EQ(f.command, CMD_NONE);
    sticks.insert(f.stickX);
    presses += f.buttonA;
  }
  EXPECT_EQ(sticks, (std::set<int>{-1, 1}));
  EXPECT_GT(presses, 5);
  EXPECT_LT(presses, 40);
}

}  // namespace
