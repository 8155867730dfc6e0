#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"

// The writer of RIFF "WAVE" files: the music tracks of the "sound" archive and
// the tool side's folders of sounds. The music reader is BgmStream, the
// tool-side reader ReadWavFile.

platform::WaveFormat PcmFormat(uint16_t channels, uint16_t bits, uint32_t rate);

struct WavChunk {
  std::string id;  // four characters
  std::vector<uint8_t> bytes;
};

// Where chunks go around "fmt " and "data". The music reader wants "fmt "
// directly followed by "data", which the default layout gives.
struct WavLayout {
  uint32_t fmtBytes = 16;                // 16, or 18 with the extra-size field
  std::vector<WavChunk> beforeFmt;       // e.g. a "LIST" chunk
  std::vector<WavChunk> betweenFmtAndData;
  std::vector<WavChunk> afterData;       // e.g. loop points
  std::optional<uint32_t> dataSizeField;  // a size that is not the real one
};

std::vector<uint8_t> MakeWavFile(const platform::WaveFormat& format, const std::vector<uint8_t>& samples,
                                 const WavLayout& layout = {});

// The chunks that carry a music file's loop points: a "cue " chunk whose
// first point is at `startSamples`, and a "LIST" "adtl" chunk whose labelled
// text is `lengthSamples` long. They go after the data, within the file's
// last 320 bytes.
std::vector<WavChunk> LoopPointChunks(uint32_t startSamples, uint32_t lengthSamples);
