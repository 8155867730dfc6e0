#pragma once
#include <cstdint>
#include <initializer_list>

// A set of battle phases (one bit per BATTLE_PHASE_ value), for the steps
// that act in some phases only.
using PhaseSet = uint16_t;

constexpr PhaseSet Phases(std::initializer_list<int> phases) {
  PhaseSet set = 0;
  for (int phase : phases) set = static_cast<PhaseSet>(set | (1u << phase));
  return set;
}

constexpr bool InPhases(PhaseSet set, int phase) { return phase >= 0 && phase < 16 && ((set >> phase) & 1u) != 0; }
