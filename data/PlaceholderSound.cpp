/*
 * Renders each note as an integer triangle wave in 16-bit little-endian PCM and appends the notes
 * one after another to a single byte buffer.
 */
#include "data/PlaceholderSound.h"

#include "platform/LittleEndian.h"

std::vector<uint8_t> ToneSamples(const std::vector<ToneNote>& notes, uint32_t rate, uint16_t channels,
                                 int16_t amplitude) {
  std::vector<uint8_t> out;
  for (const ToneNote& note : notes) {
    // 64-bit product avoids overflow; e.g. 22050 Hz for 90 ms gives 1984 frames.
    const uint32_t frames = static_cast<uint32_t>(uint64_t(rate) * note.milliseconds / 1000);
    // Fade starts at the last quarter: 1984 - 496 = 1488.
    const uint32_t fadeFrom = frames - frames / 4;
    for (uint32_t i = 0; i < frames; ++i) {
      // The phase in 1/65536 of a period, then a triangle from -1 to 1.
      const uint32_t phase = static_cast<uint32_t>(uint64_t(i) * note.frequency * 65536 / rate) & 0xFFFF;
      // Phase 0 maps to -32768, phase 0x8000 to 32767.
      const int32_t triangle = phase < 0x8000 ? int32_t(phase) * 2 - 0x8000 : 0x17FFF - int32_t(phase) * 2;
      int64_t sample = int64_t(triangle) * amplitude / 0x8000;
      if (i >= fadeFrom) sample = sample * (frames - i) / (frames - fadeFrom);
      for (uint16_t channel = 0; channel < channels; ++channel)
        AppendLe<int16_t>(out, static_cast<int16_t>(sample));
    }
  }
  return out;
}
