#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>

#include "engine/GameState.h"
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

}  // namespace testsupport
