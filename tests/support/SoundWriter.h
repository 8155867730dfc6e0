#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"

// Writers of the sound formats: sound-effect banks, WAV files and music files
// with loop points, and PCM data whose every frame can be told apart.
namespace testsupport {

platform::WaveFormat PcmFormat(uint16_t channels, uint16_t bits, uint32_t rate);

// 16-bit stereo frames numbered from `first`: left is the low 16 bits of the
// frame number, right the high 16 bits, so any frame names its position.
std::vector<uint8_t> NumberedFrames(uint32_t first, uint32_t count);
// The frame number that NumberedFrames wrote into one mixed output frame.
uint32_t FrameNumber(int16_t left, int16_t right);

struct BankSound {
  platform::WaveFormat format;
  std::vector<uint8_t> samples;
};
// A bank file: slot count, then per slot a present byte and the sound.
std::vector<uint8_t> SoundBank(const std::vector<std::optional<BankSound>>& slots);

struct WavChunk {
  std::string id;  // four characters
  std::vector<uint8_t> bytes;
};

struct WavLayout {
  uint32_t fmtBytes = 16;                // 16, or 18 with the extra-size field
  std::vector<WavChunk> beforeFmt;       // e.g. a "LIST" chunk
  std::vector<WavChunk> betweenFmtAndData;
  std::vector<WavChunk> afterData;       // e.g. loop points
  std::optional<uint32_t> dataSizeField;  // a size that is not the real one
};

// A RIFF "WAVE" file.
std::vector<uint8_t> WavFile(const platform::WaveFormat& format, const std::vector<uint8_t>& samples,
                             const WavLayout& layout = {});

// The chunks that carry a music file's loop points: a "cue " chunk whose
// first point is at `startSamples`, and a "LIST" "adtl" chunk whose labelled
// text is `lengthSamples` long.
std::vector<WavChunk> LoopPointChunks(uint32_t startSamples, uint32_t lengthSamples);

}  // namespace testsupport
