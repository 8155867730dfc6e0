#pragma once
#include <cstdint>
#include <iosfwd>

class BattleScene;

// A fingerprint of the battle after one frame, so that a recording and its
// playback can be compared frame by frame: the scene's phase and clocks, both
// fighters (position, motion, animation, life, gauges, timers, input and
// history), every live projectile and the camera. Two frames with equal
// state give equal digests on every build; `hash` covers all of it and the
// other fields repeat a few values so that a mismatch can be read.
struct BattleDigest {
  uint64_t hash = 0;
  int32_t frameCounter = 0;
  int8_t phase = 0;
  int16_t health[2] = {0, 0};
  int16_t action[2] = {0, 0};
  int16_t frame[2] = {0, 0};  // each fighter's frame and tick in its action
  int16_t tick[2] = {0, 0};
  uint32_t projectiles = 0;  // live projectiles of both fighters

  bool operator==(const BattleDigest&) const = default;
};

BattleDigest DigestBattle(const BattleScene& scene);

std::ostream& operator<<(std::ostream& out, const BattleDigest& digest);
