#pragma once
#include <cstdint>

// The game's random numbers (the runtime library's generator): 0..32767.
int Rand();
void SeedRand(uint32_t seed);
