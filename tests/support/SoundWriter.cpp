/*
 * Writes PCM frames that each carry their own number, reads that number back from a frame, and
 * passes fixtures through to the game's sound-bank and WAV writers.
 */
#include "support/SoundWriter.h"

#include "platform/LittleEndian.h"

namespace testsupport {

std::vector<uint8_t> NumberedFrames(uint32_t first, uint32_t count) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(count) * 4);
  for (uint32_t i = 0; i < count; ++i) {
    // Frame 70,000 is 65,536 + 4,464, so left holds 4,464 and right holds 1.
    AppendLe<uint16_t>(out, static_cast<uint16_t>(first + i));
    AppendLe<uint16_t>(out, static_cast<uint16_t>((first + i) >> 16));
  }
  return out;
}

uint32_t FrameNumber(int16_t left, int16_t right) {
  // Going through uint16_t keeps negative samples as their bit pattern instead of sign-extending
  // them.
  return static_cast<uint16_t>(left) | (static_cast<uint32_t>(static_cast<uint16_t>(right)) << 16);
}

std::vector<uint8_t> SoundBank(const std::vector<std::optional<BankSound>>& slots) {
  return MakeSoundBankFile(slots);
}

std::vector<uint8_t> WavFile(const platform::WaveFormat& format, const std::vector<uint8_t>& samples,
                             const WavLayout& layout) {
  return MakeWavFile(format, samples, layout);
}

}  // namespace testsupport
