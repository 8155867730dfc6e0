/*
 * Builds RIFF "WAVE" files in memory. MakeWavFile assembles the body from the layout's extra
 * chunks, a "fmt " chunk cut or padded to the layout's size, and the "data" chunk, then prefixes
 * the "RIFF" header, whose size is known only once the body is complete. PutChunk writes every
 * chunk the same way, and LoopPointChunks builds two chunks that a layout can place after the
 * data.
 */
#include "engine/sound/WavFile.h"

#include "platform/LittleEndian.h"

namespace {

// The size field counts only the chunk's own bytes, and an odd size gets one zero pad byte after
// them so the next chunk starts on an even offset. The id must hold at least four characters.
void PutChunk(std::vector<uint8_t>& out, const WavChunk& chunk) {
  out.insert(out.end(), chunk.id.begin(), chunk.id.begin() + 4);
  AppendLe<uint32_t>(out, static_cast<uint32_t>(chunk.bytes.size()));
  out.insert(out.end(), chunk.bytes.begin(), chunk.bytes.end());
  if (chunk.bytes.size() & 1) out.push_back(0);
}

}  // namespace

platform::WaveFormat PcmFormat(uint16_t channels, uint16_t bits, uint32_t rate) {
  platform::WaveFormat format;
  format.formatTag = platform::kWaveFormatPcm;
  format.channels = channels;
  format.bitsPerSample = bits;
  format.samplesPerSecond = rate;
  // Example: 2 channels of 16 bits at 44100 give blockAlign 4 and 176400 bytes per second.
  format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  format.averageBytesPerSecond = rate * format.blockAlign;
  return format;
}

std::vector<uint8_t> MakeWavFile(const platform::WaveFormat& format, const std::vector<uint8_t>& samples,
                                 const WavLayout& layout) {
  std::vector<uint8_t> body;
  body.insert(body.end(), {'W', 'A', 'V', 'E'});
  for (const WavChunk& chunk : layout.beforeFmt) PutChunk(body, chunk);
  WavChunk fmt{"fmt ", std::vector<uint8_t>(platform::kWaveFormatBytes)};
  platform::WriteWaveFormat(format, fmt.bytes.data());
  // The written format is cut down or zero-extended to layout.fmtBytes, and the chunk's size field
  // follows that length.
  fmt.bytes.resize(layout.fmtBytes, 0);
  PutChunk(body, fmt);
  for (const WavChunk& chunk : layout.betweenFmtAndData) PutChunk(body, chunk);
  body.insert(body.end(), {'d', 'a', 't', 'a'});
  // dataSizeField changes only the stored number; every sample is written either way, and an odd
  // count is padded like any chunk.
  AppendLe<uint32_t>(body, layout.dataSizeField.value_or(static_cast<uint32_t>(samples.size())));
  body.insert(body.end(), samples.begin(), samples.end());
  if (samples.size() & 1) body.push_back(0);
  for (const WavChunk& chunk : layout.afterData) PutChunk(body, chunk);

  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  // The size covers "WAVE" and every chunk with its pad bytes, but not the eight header bytes
  // themselves.
  AppendLe<uint32_t>(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<WavChunk> LoopPointChunks(uint32_t startSamples, uint32_t lengthSamples) {
  // One cue point: id, position, chunk id, chunk start, block start, offset.
  WavChunk cue{"cue ", {}};
  AppendLe<uint32_t>(cue.bytes, 1);
  AppendLe<uint32_t>(cue.bytes, 1);
  AppendLe<uint32_t>(cue.bytes, startSamples);
  cue.bytes.insert(cue.bytes.end(), {'d', 'a', 't', 'a'});
  AppendLe<uint32_t>(cue.bytes, 0);
  AppendLe<uint32_t>(cue.bytes, 0);
  AppendLe<uint32_t>(cue.bytes, startSamples);
  // A labelled text for cue point 1: its length in samples, purpose "mark".
  WavChunk list{"LIST", {'a', 'd', 't', 'l', 'l', 't', 'x', 't'}};
  // The 20 bytes are the cue id, the length in samples, the four purpose bytes and eight zero
  // bytes, so the whole "LIST" chunk body is 32 bytes.
  AppendLe<uint32_t>(list.bytes, 20);
  AppendLe<uint32_t>(list.bytes, 1);
  AppendLe<uint32_t>(list.bytes, lengthSamples);
  list.bytes.insert(list.bytes.end(), {'m', 'a', 'r', 'k', 0, 0, 0, 0, 0, 0, 0, 0});
  return {cue, list};
}
