#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <span>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "support/TestFighter.h"

class Fighter;

namespace testsupport {

// One frame of a computer's generator (the story one when `story`) as the
// input step calls it: the stick, buttons and command cleared first.
void GenerateCpuFrame(Fighter& f, bool story);

// `frames` frames of the computer side `cpu` against `dummy` in the game
// mode of the test, through the input step and the fight logic. The dummy
// walks to and fro, jumps now and then and is knocked about; the computer's
// rounds, choices, gauges, health and card change as in a match, it is hit
// from time to time, and the story computer's card cycles through
// `storyCardKinds` behaviours. Every command must be one of `codes`, and the
// input step may add no synced random number beyond the recorded card delay.
// Returns the commands written.
std::set<int> PlayCpuLongRun(Fighter& cpu, Fighter& dummy, int frames, const std::set<int>& codes,
                             int storyCardKinds);

// A class's generator in one game mode over a long run: the codes it may
// write, and those it must have written by the end (the rarest moves need
// not come up).
struct CpuLongRun {
  const char* name;
  uint8_t mode;
  std::set<int> codes;
  std::set<int> repertoire;
};

// Each run for `frames` frames on the class's real moves (fighters of class
// P made with their side and their own objects), at the top difficulty.
template <class P>
void ExpectCpuLongRuns(std::span<const CpuLongRun> runs, int storyCardKinds, int frames = 20000) {
  for (const CpuLongRun& run : runs) {
    SCOPED_TRACE(run.name);
    FighterTestScope scope(run.mode, REPLAY_RECORD, DIFFICULTY_EXTREME, 77);
    P cpu(0, false);
    P dummy(1, false);
    const std::set<int> seen = PlayCpuLongRun(cpu, dummy, frames, run.codes, storyCardKinds);
    for (int code : run.repertoire) EXPECT_TRUE(seen.contains(code)) << code;
  }
}

// A situation a class's generator is held in for 5000 frames (the story one
// where asked), walking to and fro and hopping now and then: the commands it
// never writes there, and whether it never presses C either.
template <class P>
struct CpuSituation {
  const char* name;
  bool story;
  std::function<void(P& self, P& opponent)> hold;
  std::set<int> never;
  bool noC;
};

template <class Duel, class P>
void ExpectNeverInSituations(std::span<const CpuSituation<P>> cases) {
  for (const CpuSituation<P>& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    g_gameMode = c.story ? MODE_STORY : MODE_VS_CPU;
    P& self = duel.p1;
    for (int frame = 0; frame < 5000; ++frame) {
      self.x = 300.0f + static_cast<float>(frame % 600);
      self.y = frame % 7 == 0 ? 80.0f : 0.0f;
      c.hold(self, duel.p2);
      GenerateCpuFrame(self, c.story);
      EXPECT_FALSE(c.never.contains(self.command)) << int{self.command};
      if (c.noC) {
        EXPECT_EQ(self.buttonC, 0);
      }
    }
  }
}

// Hit, the story computer drops its plan, refills a spent card wait with 30
// to 89 frames, wiggles the stick to a side and does nothing else; on twenty
// seeds far apart.
template <class Duel>
void ExpectStoryHitWiggle() {
  Duel duel;
  g_gameMode = MODE_STORY;
  auto& f = duel.p1;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeedRand(seed * 2654435761u);
    f.SetAction(60);
    f.cpuCardDelay = -3;
    f.cpuPlan = 4;
    f.cardTimer = 9999;
    GenerateCpuFrame(f, true);
    EXPECT_GE(f.cpuCardDelay, 30);
    EXPECT_LT(f.cpuCardDelay, 90);
    EXPECT_EQ(f.cpuPlan, 0);
    EXPECT_EQ(f.stickX * f.stickX, 1);
    EXPECT_EQ(f.command, CMD_NONE);
  }
}

}  // namespace testsupport
