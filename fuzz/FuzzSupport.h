#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// What the fuzz targets share: their check, their start-up, their seed files
// and the file they feed each input through.
namespace fuzzsupport {

// A failed check stops the fuzzer, which keeps the input that caused it.
inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The platform headless and in test mode, with a fresh game folder that is
// removed at exit.
void StartHeadless();
// StartHeadless, then the sound layer with its device; the mixer runs on the
// virtual clock, pulled by the target.
void StartSound();

// Writes each seed as "seed<N><extension>" into the folder named by the
// environment variable VELMORA_FUZZ_SEEDS, when it is set.
void WriteSeeds(const std::vector<std::vector<uint8_t>>& seeds, const char* extension);

// The input as a file of the game folder.
void WriteInput(const char* gamePath, const uint8_t* data, size_t size);

}  // namespace fuzzsupport
