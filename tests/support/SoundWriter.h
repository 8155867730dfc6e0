#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sound/SoundEffectBank.h"
#include "engine/sound/WavFile.h"

// Fixture sounds, written by the game's own sound-bank and WAV writers, and
// PCM data whose every frame can be told apart.
namespace testsupport {

using ::BankSound;
using ::LoopPointChunks;
using ::PcmFormat;
using ::WavChunk;
using ::WavLayout;

// 16-bit stereo frames numbered from `first`: left is the low 16 bits of the
// frame number, right the high 16 bits, so any frame names its position.
std::vector<uint8_t> NumberedFrames(uint32_t first, uint32_t count);
// The frame number that NumberedFrames wrote into one mixed output frame.
uint32_t FrameNumber(int16_t left, int16_t right);

std::vector<uint8_t> SoundBank(const std::vector<std::optional<BankSound>>& slots);
std::vector<uint8_t> WavFile(const platform::WaveFormat& format, const std::vector<uint8_t>& samples,
                             const WavLayout& layout = {});

}  // namespace testsupport
