// Plays a streamed, looping track through the real audio output for some
// seconds, with the music thread and the device's own callback running, and
// checks that the stream never ran dry:
// - all the while, the ring buffer holds written music ahead of the play
//   cursor (any driver, "dummy" included);
// - when a file of the output is given (SDL's "disk" driver writes one), the
//   output holds the track's frames in order, round its loop, with no gap.
// Run by scripts/audio_check.sh; exits 0 when both hold. Without SDL audio
// the null sink plays, and only the first check applies.
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/DSound.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/ArchiveBuilder.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kTrackFrames = 8 * kRate;
constexpr uint32_t kLoopStart = 2 * kRate;
constexpr uint32_t kLoopLength = 5 * kRate;
constexpr uint32_t kLoopEnd = kLoopStart + kLoopLength;
constexpr uint32_t kPlayMilliseconds = 12000;

// Written music ahead of the play cursor, in bytes; near the ring's size when
// the cursor has overtaken the writes.
uint32_t Ahead(const BgmStream& stream) {
  uint32_t play = 0;
  stream.buffer->GetCurrentPosition(&play, nullptr);
  return (stream.writePos + stream.bufferSize - play) % stream.bufferSize;
}

// Frames after the leading silence must follow the track round its loop;
// silence may only end the output.
bool OutputFollowsTheTrack(const std::string& path, uint32_t* heardFrames) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    std::printf("cannot read the output file %s\n", path.c_str());
    return false;
  }
  std::vector<int16_t> frame(2);
  uint32_t expected = 0;
  bool started = false, ended = false;
  uint64_t index = 0;
  *heardFrames = 0;
  while (std::fread(frame.data(), sizeof(int16_t), 2, file) == 2) {
    ++index;
    bool silent = frame[0] == 0 && frame[1] == 0;
    if (silent) {
      if (started) ended = true;
      continue;
    }
    uint32_t number = testsupport::FrameNumber(frame[0], frame[1]);
    if (!started) started = true;
    if (ended || number != expected + 1) {
      std::printf("output frame %llu holds track frame %u, expected %u\n",
                  static_cast<unsigned long long>(index), number, expected + 1);
      std::fclose(file);
      return false;
    }
    ++*heardFrames;
    if (++expected == kLoopEnd) expected = kLoopStart;
  }
  std::fclose(file);
  return started;
}

}  // namespace

int main(int argc, char** argv) {
  const char* outputFile = argc > 1 ? argv[1] : nullptr;
  platform::Startup(platform::StartupMode::Auto);
  testsupport::TempFolder folder;
  ArchiveRegistry registry;
  testsupport::WavLayout layout;
  layout.afterData = testsupport::LoopPointChunks(kLoopStart, kLoopLength);
  testsupport::MountArchive(
      "rk410bgm.dat", "sound",
      {{"wave\\bgm\\07a.wav", testsupport::WavFile(testsupport::PcmFormat(2, 16, kRate),
                                                   testsupport::NumberedFrames(1, kTrackFrames), layout)}});

  int failures = 0;
  {
    DSound sound;
    DirectSoundInit(nullptr);
    // Without a display SDL does not start, and the mixer runs into its null
    // sink at the pace of the steady clock: the cursor check still holds.
    platform::SoundOutput output = platform::CurrentSoundOutput();
    if (output == platform::SoundOutput::NullSink && !outputFile) {
      std::printf("no audio device: playing into the null sink\n");
    } else if (output != platform::SoundOutput::Device) {
      std::printf("no audio device opened\n");
      return 2;
    }
    SoundEffectBank bank;  // starts the music thread
    LoadBgm(7);
    StartBgm();
    uint32_t least = kBgmRingSize;
    bool overtaken = false;
    const uint32_t start = platform::TimeGetTime();
    while (platform::TimeGetTime() - start < kPlayMilliseconds) {
      platform::Sleep(5);
      std::lock_guard<std::recursive_mutex> lock(g_bgmMutex);
      if (g_bgmQueue.empty()) {
        overtaken = true;
        break;
      }
      uint32_t ahead = Ahead(g_bgmQueue.front());
      if (ahead > kBgmRingSize - kBgmPieceSize) overtaken = true;
      if (ahead < least) least = ahead;
    }
    StopBgm();
    std::printf("least music ahead of the play cursor: %u bytes (%.0f ms)\n", least,
                least * 1000.0 / (kRate * 4));
    if (overtaken) {
      std::printf("the play cursor overtook the stream\n");
      ++failures;
    }
  }
  platform::Shutdown();

  if (outputFile) {
    uint32_t heard = 0;
    if (OutputFollowsTheTrack(outputFile, &heard)) {
      std::printf("output: %u frames (%.1f s) in track order round the loop\n", heard,
                  heard / static_cast<double>(kRate));
      if (heard < kLoopEnd) {
        std::printf("the output never reached the loop's end\n");
        ++failures;
      }
    } else {
      ++failures;
    }
  }
  std::printf(failures ? "FAILED\n" : "OK\n");
  return failures ? 1 : 0;
}
