#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/fighter/FighterValues.h"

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

}  // namespace testsupport
