#pragma once
#include <array>
#include <bit>
#include <cstdint>

// Four 32-bit words handed from a spawner to what it spawns. Writers store
// floats (angles, speeds) or integers in them; the words are copied bit for
// bit, so each reads back as it was written.
struct SpawnRecord {
  std::array<uint32_t, 4> words{};

  float F(int i) const { return std::bit_cast<float>(words[static_cast<size_t>(i)]); }
  void SetF(int i, float value) { words[static_cast<size_t>(i)] = std::bit_cast<uint32_t>(value); }
  int32_t I(int i) const { return static_cast<int32_t>(words[static_cast<size_t>(i)]); }
  void SetI(int i, int32_t value) { words[static_cast<size_t>(i)] = static_cast<uint32_t>(value); }
  bool operator==(const SpawnRecord&) const = default;
};
