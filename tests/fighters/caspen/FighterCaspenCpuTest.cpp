#include <gtest/gtest.h>

#include <functional>

#include "CaspenDuel.h"
#include "battle/fighter/CpuInput.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using namespace caspentest;

// Two caspens 320 apart on the ground, at rest, with spirit, no gauge and no
// card; the walk counters are mid-leg.
struct Pair {
  explicit Pair(uint8_t mode) : scope(mode, REPLAY_OFF, DIFFICULTY_NORMAL) {
    self.SetOpponent(&opponent);
    opponent.SetOpponent(&self);
    self.x = 480.0f;
    opponent.x = 800.0f;
    opponent.facing = -1;
    self.health = 10000;
    self.roundsLeft = 2;
    CpuWalkCounter(CpuWalkSlot(6, false)) = 5;
    CpuWalkCounter(CpuWalkSlot(6, true)) = -5;
  }
  testsupport::FighterTestScope scope;
  FighterCaspen self;
  FighterCaspen opponent;
};

// The story opponent's running card: its pattern and the delay before its
// next card command.
void StoryCard(Pair& p, uint8_t pattern, int16_t delay) {
  p.self.roundsLeft = 1;
  p.self.cardBehaviour[1] = pattern;
  p.self.cardTimer = 9999;
  p.self.cpuCardDelay = delay;
}

// A frame of the generator from a set-up in which the rules that could fire
// before the one looked at draw nothing, or draw only below the one chance
// in ten thousand a seed of 1 does not reach.
struct Case {
  const char* name;
  bool story;
  std::function<void(Pair&)> setUp;
  uint8_t command;
  int16_t delay;
  int32_t stickX = 0;
};

TEST(FighterCaspenCpu, RulesWithoutAChance) {
  const Case cases[] = {
      // A card declared at low health while the opponent reels.
      {"declaration at low health", false,
       [](Pair& p) {
         p.self.skillGauge = 200.0f;
         p.self.health = 2000;
         p.opponent.action = 52;
         p.opponent.x = 700.0f;
       },
       103, 0},
      // The ring-burst pattern fires once its delay runs out, even hit.
      {"pattern 4 fires", true, [](Pair& p) { StoryCard(p, 4, 1); }, 240, 0},
      {"pattern 4 hit fires on", true,
       [](Pair& p) {
         StoryCard(p, 4, 1);
         p.self.action = 60;
       },
       240, 0},
      // The dive pattern: the dive from afar once the delay runs out, its
      // countdown only while that card runs.
      {"pattern 0 dives", true,
       [](Pair& p) {
         StoryCard(p, 0, 1);
         p.opponent.x = 1000.0f;
       },
       200, 0},
      {"no card running: no countdown", true,
       [](Pair& p) {
         StoryCard(p, 0, 1);
         p.self.cardTimer = 0;
         p.opponent.x = 1000.0f;
       },
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p(c.story ? MODE_STORY : MODE_VS_CPU);
    SeedRand(1);
    c.setUp(p);
    testsupport::GenerateCpuFrame(p.self, c.story);
    if (c.command != 0) {
      EXPECT_EQ(p.self.command, c.command);
    }
    EXPECT_EQ(p.self.cpuCardDelay, c.delay);
  }
}

// Hit, the story computer refills a spent delay and wiggles; not with the
// ring-burst pattern, which keeps firing.
TEST(FighterCaspenCpu, StoryHitWiggle) {
  for (uint8_t pattern : {2, 4}) {
    SCOPED_TRACE(int{pattern});
    Pair p(MODE_STORY);
    StoryCard(p, pattern, -3);
    p.self.cardTimer = 0;
    p.self.action = 60;
    testsupport::GenerateCpuFrame(p.self, true);
    if (pattern == 2) {
      EXPECT_GE(p.self.cpuCardDelay, 30);
      EXPECT_LT(p.self.cpuCardDelay, 90);
      EXPECT_NE(p.self.stickX, 0);
    } else {
      EXPECT_EQ(p.self.cpuCardDelay, -3);
    }
  }
}

// Both generators against a moving dummy, on her real moves: the versus run
// plays the declaration and the player's cards, the story run the five
// patterns' card codes. The codes each may write, and those each must.
TEST(FighterCaspenCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 13, 20, 21, 30, 100, 101, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 100, 101, 200, 201, 205, 206, 210, 220, 221, 222, 230, 231, 232,
        240},
       {1, 2, 3, 4, 5, 20, 30, 100, 200, 205, 206, 210, 220, 230, 240}},
  };
  testsupport::ExpectCpuLongRuns<Caspen>(runs, 5);
}

}  // namespace
