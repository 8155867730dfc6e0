/*
 * Passes the game's random calls straight through to the platform generator.
 */
#include "engine/Random.h"

#include "platform/Random.h"

int Rand() { return platform::Rand(); }
void SeedRand(uint32_t seed) { platform::SeedRand(seed); }
