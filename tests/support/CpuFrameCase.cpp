/*
 * Turns a written list of draw windows into a seed that produces them, and checks one generated
 * frame against that seed. ParseDraws reads the tokens into [lo, hi) windows. SeedFor tries seeds
 * from 1 upward until the first values fall into those windows. ExpectCpuFrame seeds the generator
 * twice: first to learn the value that follows the windows, then to run the frame, so the value
 * read after the frame shows whether it drew as many values as there are windows.
 */
#include "support/CpuFrameCase.h"

#include <gtest/gtest.h>

#include <sstream>

#include "battle/fighter/Fighter.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace testsupport {

std::vector<Draw> ParseDraws(const std::string& text) {
  std::vector<Draw> draws;
  std::istringstream in(text);
  std::string token;
  // The least rand whose unsynced roll reaches `percent`.
  auto roll = [](int percent) { return (percent * 32768 + 99) / 100; };
  while (in >> token) {
    // The "%" is removed before the token is matched; it only changes how each number is
    // converted.
    const bool unsynced = token[0] == '%';
    if (unsynced) token.erase(0, 1);
    auto value = [&](const std::string& digits) {
      const int n = std::stoi(digits);
      return unsynced ? roll(n) : n;
    };
    if (token == "*") draws.push_back({});
    else if (token.starts_with(">=")) draws.push_back({value(token.substr(2)), 32768});
    else if (token.starts_with("<")) draws.push_back({0, value(token.substr(1))});
    else {
      const size_t dash = token.find('-');
      // "30-40" gives the window {30, 40}, that is 30 to 39.
      draws.push_back({value(token.substr(0, dash)), value(token.substr(dash + 1))});
    }
  }
  return draws;
}

uint32_t SeedFor(const std::vector<Draw>& draws) {
  // Each seed replays the draws from the start, and the first value that misses its window ends
  // that seed; seed 0 is never tried.
  for (uint32_t seed = 1; seed < (1u << 26); ++seed) {
    SeedRand(seed);
    bool fits = true;
    for (const Draw& d : draws) {
      const int r = Rand();
      if (r < d.lo || r >= d.hi) {
        fits = false;
        break;
      }
    }
    if (fits) return seed;
  }
  // When no seed fits, the test fails and seed 1 is returned so the caller can still run the
  // frame.
  ADD_FAILURE() << "no seed gives these draws";
  return 1;
}

void ExpectCpuFrame(Fighter& self, bool story, const std::string& text, const CpuOut& out) {
  const std::vector<Draw> draws = ParseDraws(text);
  const uint32_t seed = SeedFor(draws);
  SeedRand(seed);
  // Skipping as many values as there are windows, then reading one more, gives the value that a
  // frame drawing exactly that many would leave next.
  for (size_t i = 0; i < draws.size(); ++i) Rand();
  const int next = Rand();
  SeedRand(seed);
  GenerateCpuFrame(self, story);
  EXPECT_EQ(Rand(), next) << "the frame drew other than " << draws.size() << " values";
  EXPECT_EQ(self.command, out.command);
  EXPECT_EQ(self.stickX, out.stickX);
  EXPECT_EQ(self.stickY, out.stickY);
  EXPECT_EQ(self.buttonA, out.a);
  EXPECT_EQ(self.buttonB, out.b);
  EXPECT_EQ(self.buttonC, out.c);
  EXPECT_EQ(self.cpuPlan, out.plan);
  if (out.delay) {
    EXPECT_EQ(self.cpuCardDelay, *out.delay);
  }
}

}  // namespace testsupport
