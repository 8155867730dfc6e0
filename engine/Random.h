#pragma once
#include <cstdint>

#include "platform/Random.h"

// The game's random numbers (the runtime library's generator): 0..32767.
inline int Rand() { return platform::Rand(); }
inline void SeedRand(uint32_t seed) { platform::SeedRand(seed); }
