#pragma once
#include <cstdint>
#include <vector>

// Placeholder sounds: triangle-wave tones of 16-bit PCM, made with integer
// steps so that the same build gives the same bytes everywhere.

struct ToneNote {
  uint32_t frequency;     // Hz
  uint32_t milliseconds;
};

// The notes one after another at `rate` Hz on `channels` channels (the same
// on each). Every note fades out over its last quarter, so none ends in a click.
std::vector<uint8_t> ToneSamples(const std::vector<ToneNote>& notes, uint32_t rate, uint16_t channels,
                                 int16_t amplitude);
