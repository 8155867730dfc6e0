// Feeds each input as a sound-effect bank file: load it, play every number
// and mix a little. Whatever the bytes, the bank never holds more numbers than
// the file has bytes, no buffer is larger than the file, and every buffer goes
// when the bank goes.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/sound/DSound.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void WriteSeeds(const std::string& folder) {
  using testsupport::BankSound;
  using testsupport::PcmFormat;
  const std::vector<std::optional<BankSound>> seeds[] = {
      {},
      {BankSound{PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, 8)}},
      {std::nullopt, BankSound{PcmFormat(1, 8, 11025), {1, 2, 3, 4, 5}}, std::nullopt,
       BankSound{PcmFormat(2, 8, 22050), {7, 7}}},
  };
  int number = 0;
  for (const auto& slots : seeds) {
    std::vector<uint8_t> bytes = testsupport::SoundBank(slots);
    auto file = platform::File::Open(folder + "/seed" + std::to_string(number++) + ".dat",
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
  // Keeps the music thread running between inputs.
  static SoundEffectBank keeper;
  if (const char* seeds = std::getenv("VELMORA_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    auto file = platform::File::Open("se.dat", platform::OpenMode::CreateAlways);
    Check(file && file->Write(data, size) == size);
  }
  {
    SoundEffectBank bank;
    bank.LoadFile("se.dat");
    Check(bank.slots.size() <= (size < 4 ? 0 : size - 4));
    for (platform::SoundBuffer* buffer : bank.slots)
      if (buffer) Check(buffer->Size() <= size);
    for (int number = -1; number <= static_cast<int>(bank.slots.size()); ++number) bank.Play(number);
    platform::PullSoundFrames(64);
  }
  Check(platform::LiveSoundBufferCount() == 0);
  platform::ClearShownMessages();
  return 0;
}
