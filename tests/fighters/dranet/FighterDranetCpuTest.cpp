#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DranetDuel.h"
#include "battle/fighter/CpuInput.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using dranettest::Dranet;

// Two dranets 320 apart on the ground; hers is a computer whose story card
// runs on the round-1 entry.
struct StoryPair {
  StoryPair() { self.roundsLeft = 1; }
  dranettest::Duel duel;
  Dranet& self = duel.p1;
};

// The card slot of her running entry, its wait, her height and whether the
// card's time runs: the card command she gives in the frame that ends the
// wait (over a range of seeds, for the slots that roll between two).
struct CardSlotCase {
  const char* name;
  uint8_t slot;
  int16_t delay;
  float y;
  int32_t cardTimer;
  std::set<int> commands;  // empty: no card command in any frame
  int frames;              // frames until the first one
};

TEST(FighterDranetCpu, TheStoryComputerGivesItsSlotsCardOnceTheWaitIsOver) {
  const CardSlotCase cases[] = {
      {"slot 0 rolls between its two", 0, 3, 0.0f, 9999, {200, 201}, 3},
      {"slot 1", 1, 3, 0.0f, 9999, {211}, 3},
      {"slot 2 rolls between its two", 2, 3, 0.0f, 9999, {220, 221}, 3},
      {"a wait already over", 1, -7, 0.0f, 9999, {211}, 1},
      {"in the air the wait runs out but nothing comes", 2, 3, 120.0f, 9999, {}, 0},
      {"no card running: no card", 0, 0, 0.0f, 0, {}, 0},
  };
  for (const CardSlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      StoryPair p;
      p.self.cardBehaviour[1] = c.slot;
      p.self.cpuCardDelay = c.delay;
      p.self.cardTimer = c.cardTimer;
      p.self.y = c.y;
      SeedRand(seed);
      int firstAt = 0;
      for (int frame = 1; frame <= 6 && firstAt == 0; ++frame) {
        testsupport::GenerateCpuFrame(p.self, true);
        if (p.self.command >= 200) {
          firstAt = frame;
          seen.insert(p.self.command);
        }
      }
      EXPECT_EQ(firstAt, c.frames);
      // The wait counts down only while her card runs.
      if (c.cardTimer == 0) {
        EXPECT_EQ(p.self.cpuCardDelay, c.delay);
      }
    }
    EXPECT_EQ(seen, c.commands);
  }
}

// Hit, the story computer drops its plan and starts the wait before its
// next card when none was pending. Unlike the others' it does not wiggle:
// its choosing goes on in the same frame, as if it stood free.
TEST(FighterDranetCpu, TheStoryComputerAnswersAHitWithoutAWiggle) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    StoryPair hit;
    hit.self.action = 60;
    hit.self.cpuPlan = 1;
    hit.self.cpuTimer = 9;
    hit.self.cpuCardDelay = 25;
    StoryPair free;
    free.self.cpuCardDelay = 25;
    SeedRand(seed);
    testsupport::GenerateCpuFrame(hit.self, true);
    SeedRand(seed);
    testsupport::GenerateCpuFrame(free.self, true);
    const Fighter& h = hit.self;
    const Fighter& f = free.self;
    EXPECT_EQ(h.cpuCardDelay, 25) << "a pending wait is kept";
    EXPECT_EQ(h.cpuTimer, 0);
    const auto frame = [](const Fighter& x) {
      return std::vector<int>{x.command, x.stickX, x.stickY, x.buttonA, x.buttonB, x.buttonC, x.cpuPlan};
    };
    EXPECT_EQ(frame(h), frame(f));

    StoryPair fresh;
    fresh.self.action = 60;
    fresh.self.cpuCardDelay = -1;
    testsupport::GenerateCpuFrame(fresh.self, true);
    EXPECT_GE(fresh.self.cpuCardDelay, 0);
    EXPECT_LT(fresh.self.cpuCardDelay, 60);
  }
}

// Both generators against a moving dummy, on her real moves. The codes each
// may write: the commands of move selection and, for the story computer,
// her card's moves instead of the player's cards.
TEST(FighterDranetCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 23, 30, 31, 40, 41, 42, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 13, 20, 21, 30, 31, 40, 100, 101, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 42, 100, 101, 200, 201, 211, 220, 221},
       {1, 2, 3, 4, 5, 10, 20, 21, 30, 31, 40, 100, 101, 200, 201, 211, 220, 221}},
  };
  testsupport::ExpectCpuLongRuns<Dranet>(runs, 3);
}

}  // namespace
