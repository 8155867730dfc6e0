#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/FighterValues.h"
#include "engine/GameState.h"
#include "support/TestFighter.h"

class Fighter;

// One frame of a class's computer generator in a situation a test builds by
// hand: the values the generator draws are written as windows, a seed is
// found whose first values fall into them, and the frame must draw exactly
// that many and write the outputs given.
namespace testsupport {

// A window [lo, hi) of one value of the game's generator.
struct Draw {
  int lo = 0;
  int hi = 32768;
};

// The draws of a frame, one token each, in the order the rules make them:
// "*" any value, "<n" below n, ">=n" n or more, "a-b" a to b - 1; with "%"
// in front the token is about RandomUnsynced(0, 100) instead of rand.
std::vector<Draw> ParseDraws(const std::string& text);

// A seed whose first values fall into the windows, in order.
uint32_t SeedFor(const std::vector<Draw>& draws);

// What the frame wrote.
struct CpuOut {
  int command = CMD_NONE;
  int stickX = 0;
  int stickY = 0;
  int a = 0, b = 0, c = 0;
  int plan = 0;
  std::optional<int> delay = {};  // cpuCardDelay, where the case says
};

// The generator's frame (the story one when `story`) from a seed that gives
// `draws`: exactly those values drawn, and `out` written.
void ExpectCpuFrame(Fighter& self, bool story, const std::string& draws, const CpuOut& out);

// Two fighters of class F 320 apart on the ground, at rest, `self` at 480
// facing right; it has no spirit, no gauge and no card, so only the rules a
// case sets up can fire. The class's walk counters are mid-leg, so a frame
// that reaches the walk steps without drawing: right for the versus
// computer, left for the story one.
template <class F>
struct CpuPair {
  explicit CpuPair(uint8_t difficulty = DIFFICULTY_NORMAL) : scope(MODE_VS_CPU, REPLAY_OFF, difficulty) {
    self.SetOpponent(&opponent);
    opponent.SetOpponent(&self);
    self.x = 480.0f;
    self.facing = 1;
    opponent.x = 800.0f;
    opponent.facing = -1;
    self.health = 10000;
    self.roundsLeft = 2;
    CpuWalkCounter(CpuWalkSlot(F::kCharacterId, false)) = 5;
    CpuWalkCounter(CpuWalkSlot(F::kCharacterId, true)) = -5;
  }
  FighterTestScope scope;
  F self;
  F opponent;
};

// The opponent `dx` in front of her.
template <class F>
void Apart(CpuPair<F>& p, float dx) {
  p.opponent.x = p.self.x + dx;
}

// Round 1 of a story stage: the card of move set `set` runs, paced by
// `delay`.
template <class F>
void StoryCard(CpuPair<F>& p, uint8_t set, int16_t delay) {
  p.self.roundsLeft = 1;
  p.self.cardBehaviour[1] = set;
  p.self.cardTimer = 9999;
  p.self.cpuCardDelay = delay;
}

// A frame of the versus or the story generator on a pair set up by `setUp`,
// at `difficulty`.
template <class F>
struct CpuPairCase {
  const char* name;
  bool story;
  void (*setUp)(CpuPair<F>&);
  const char* draws;
  CpuOut out;
  uint8_t difficulty = DIFFICULTY_NORMAL;
};

template <class F>
void RunCpuPairCases(const std::vector<CpuPairCase<F>>& cases) {
  for (const CpuPairCase<F>& c : cases) {
    SCOPED_TRACE(c.name);
    CpuPair<F> p(c.difficulty);
    c.setUp(p);
    ExpectCpuFrame(p.self, c.story, c.draws, c.out);
  }
}

}  // namespace testsupport
