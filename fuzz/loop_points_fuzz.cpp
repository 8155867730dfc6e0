// Feeds each input as a music file with loop points (in its last bytes); two
// of its header bytes also choose the loop mode and the size of a small ring.
// The track plays on the virtual clock, held whole as the game holds small
// tracks, and streamed through the small ring: whatever the header and the
// loop points say, the stream stays inside its data and its ring.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/sound/Bgm.h"
#include "platform/Audio.h"
#include "support/SoundWriter.h"

namespace {

using fuzzsupport::Check;

constexpr uint32_t kTickFrames = platform::kMixRate * kBgmTickMilliseconds / 1000;

std::vector<std::vector<uint8_t>> Seeds() {
  const testsupport::WavLayout plain;
  testsupport::WavLayout looped;
  looped.afterData = testsupport::LoopPointChunks(1000, 500);
  testsupport::WavLayout tiny;
  tiny.afterData = testsupport::LoopPointChunks(1, 1);
  return {
      testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, 16), plain),
      testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, 16), looped),
      testsupport::WavFile(testsupport::PcmFormat(1, 8, 8000), {1, 2, 3, 4}, tiny),
  };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::StartSound();
  fuzzsupport::WriteSeeds(Seeds(), ".wav");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader of the last bytes on its own.
  uint32_t start = 0, length = 0;
  size_t tail = size < kLoopPointTailBytes ? size : kLoopPointTailBytes;
  if (size > 0 && ParseLoopPoints(data + size - tail, tail, &start, &length))
    Check(start != 0 && length != 0);

  fuzzsupport::WriteInput("music.wav", data, size);
  const int mode = size > 2 ? data[2] % 3 : BGM_LOOP_POINTS;

  // As the game loads it: small files are held whole, and play on the
  // virtual clock through a few ticks.
  LoadBgmStreamFromFile("music.wav", mode);
  if (!g_bgmQueue.empty()) {
    const BgmStream& stream = g_bgmQueue.front();
    const uint32_t dataBytes = stream.dataEnd - stream.dataStart;
    Check(stream.dataStart <= stream.dataEnd && stream.dataEnd <= size);
    Check((stream.loopEnd == 0 && stream.loopLength == 0) ||
          (stream.loopLength > 0 && stream.loopLength <= stream.loopEnd && stream.loopEnd <= dataBytes));
    StartBgm();
    for (int tick = 0; tick < 4; ++tick) {
      platform::PullSoundFrames(kTickFrames);
      BgmTick();
    }
  }
  ClearBgm();

  // Streamed through a ring small enough for these files, refilled in eighths
  // of it, going round the ring many times.
  const uint32_t ring = 64u << (size > 3 ? data[3] % 7 : 0);
  {
    BgmStream stream;
    stream.loop = mode != BGM_ONCE;
    if (mode == BGM_LOOP_POINTS) stream.ReadLoopPointsFromFile("music.wav");
    stream.OpenFile("music.wav", ring);
    if (stream.buffer && stream.bufferSize != 0) {
      stream.buffer->Play(true);
      for (int refill = 0; refill < 200; ++refill) {
        platform::PullSoundFrames(ring / 64);
        stream.Refill(ring / 8);
        Check(stream.readPos >= stream.dataStart && stream.readPos <= stream.dataEnd);
        Check(stream.writePos < stream.bufferSize && stream.lastPieceStart < stream.bufferSize);
      }
    }
  }
  Check(platform::LiveSoundBufferCount() == 0);
  return 0;
}
