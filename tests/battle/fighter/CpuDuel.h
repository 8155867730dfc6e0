#pragma once
#include <cstdint>
#include <functional>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "support/TestFighter.h"

// What the computer-input tests share: a recording battle with a computer
// fighter and its opponent, and the count of the draws a frame takes.
namespace cpuduel {

// How many values of the game's generator `run` drew, starting from `seed`.
inline int DrawsTaken(const std::function<void()>& run, uint32_t seed) {
  SeedRand(seed);
  run();
  const int next = Rand();
  SeedRand(seed);
  for (int n = 0; n < 64; ++n)
    if (Rand() == next) return n;
  return -1;
}

// The computer is player 1 at 480 facing right, its opponent player 2 at 800.
struct CpuDuel {
  explicit CpuDuel(uint8_t mode = MODE_VS_CPU, uint32_t seed = 1)
      : scope(mode, REPLAY_RECORD, DIFFICULTY_NORMAL, seed) {}
  testsupport::FighterTestScope scope;
  testsupport::TestFighterPair pair;
  testsupport::TestFighter& fighter = pair.p1;
  testsupport::TestFighter& opponent = pair.p2;
};

}  // namespace cpuduel
