#pragma once
#include <cstdint>

// The runtime library's generator that replays depend on: one global state,
// state = state * 214013 + 2531011, result bits 16 to 30. The C library's
// rand is never used.
namespace platform {

int Rand();
void SeedRand(uint32_t seed);
uint32_t RandState();

}  // namespace platform
