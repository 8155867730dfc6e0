/*
 * One shared 32-bit state, stepped by Rand, set by SeedRand, read by RandState.
 */
#include "platform/Random.h"

namespace platform {
namespace {
uint32_t g_state = 1;
}

int Rand() {
  g_state = g_state * 214013u + 2531011u;
  // Keeps bits 16 to 30, so every result lies in 0 to 32767.
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void SeedRand(uint32_t seed) { g_state = seed; }
uint32_t RandState() { return g_state; }

}  // namespace platform
