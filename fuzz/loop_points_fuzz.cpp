// Feeds each input as a music file with loop points. The input's first 44
// bytes are the file's header (fmt size, format, data size), its first two
// bytes also choose how much silent data follows, so that long tracks stream,
// and the rest of the input ends the file, where the loop points are read.
// The track is played for a few seconds of the virtual clock: the stream must
// stay inside its data and its ring buffer, whatever the loop points say.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Bgm.h"
#include "engine/DSound.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

constexpr size_t kHeaderBytes = 44;
constexpr uint32_t kTickFrames = platform::kMixRate * kBgmTickMilliseconds / 1000;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void WriteSeeds(const std::string& folder) {
  const testsupport::WavLayout plain;
  testsupport::WavLayout looped;
  looped.afterData = testsupport::LoopPointChunks(1000, 500);
  testsupport::WavLayout tiny;
  tiny.afterData = testsupport::LoopPointChunks(1, 1);
  const std::vector<uint8_t> seeds[] = {
      testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, 16), plain),
      testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, 16), looped),
      testsupport::WavFile(testsupport::PcmFormat(1, 8, 8000), {1, 2, 3, 4}, tiny),
  };
  int number = 0;
  for (const std::vector<uint8_t>& bytes : seeds) {
    auto file = platform::File::Open(folder + "/seed" + std::to_string(number++) + ".wav",
                                     platform::OpenMode::CreateAlways);
    if (file) file->Write(bytes.data(), bytes.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  static testsupport::TempFolder folder;  // the game's folder; removed at exit
  static DSound holder;
  DirectSoundInit(nullptr);
  if (const char* seeds = std::getenv("VELMORA_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader of the last bytes on its own.
  uint32_t start = 0, length = 0;
  size_t tail = size < kLoopPointTailBytes ? size : kLoopPointTailBytes;
  if (size > 0 && ParseLoopPoints(data + size - tail, tail, &start, &length))
    Check(start != 0 && length != 0);

  std::vector<uint8_t> file(data, data + (size < kHeaderBytes ? size : kHeaderBytes));
  if (size >= kHeaderBytes) {
    // Up to 2 MB of silence between the header and the rest.
    size_t silence = (static_cast<size_t>(data[0] | (data[1] << 8)) & 0x7FFF) * 64;
    file.resize(file.size() + silence, 0);
    file.insert(file.end(), data + kHeaderBytes, data + size);
  }
  {
    auto out = platform::File::Open("music.wav", platform::OpenMode::CreateAlways);
    Check(out && out->Write(file.data(), file.size()) == file.size());
  }

  LoadBgmStreamFromFile("music.wav", size > 2 ? data[2] % 3 : BGM_LOOP_POINTS);
  if (!g_bgmQueue.empty()) {
    const BgmStream& stream = g_bgmQueue.front();
    const uint32_t dataBytes = stream.dataEnd - stream.dataStart;
    Check(stream.dataStart <= stream.dataEnd && stream.dataEnd <= file.size());
    Check((stream.loopEnd == 0 && stream.loopLength == 0) ||
          (stream.loopLength > 0 && stream.loopLength <= stream.loopEnd && stream.loopEnd <= dataBytes));
    StartBgm();
    for (int tick = 0; tick < 24 && !g_bgmQueue.empty(); ++tick) {
      platform::PullSoundFrames(kTickFrames);
      BgmTick();
      if (g_bgmQueue.empty()) break;
      const BgmStream& playing = g_bgmQueue.front();
      Check(playing.readPos >= playing.dataStart && playing.readPos <= playing.dataEnd);
      Check(playing.bufferSize == 0 || (playing.writePos < playing.bufferSize &&
                                        playing.lastPieceStart < playing.bufferSize));
    }
  }
  ClearBgm();
  Check(platform::LiveSoundBufferCount() == 0);
  platform::ClearShownMessages();
  return 0;
}
