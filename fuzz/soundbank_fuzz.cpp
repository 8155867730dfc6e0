// Feeds each input as a sound-effect bank file: load it, play every number
// and mix a little. Whatever the bytes, the bank never holds more numbers than
// the file has bytes, no buffer is larger than the file, and every buffer goes
// when the bank goes.
#include <cstdint>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "support/SoundWriter.h"

namespace {

using fuzzsupport::Check;

std::vector<std::vector<uint8_t>> Seeds() {
  using testsupport::BankSound;
  using testsupport::PcmFormat;
  const std::vector<std::optional<BankSound>> seeds[] = {
      {},
      {BankSound{PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, 8)}},
      {std::nullopt, BankSound{PcmFormat(1, 8, 11025), {1, 2, 3, 4, 5}}, std::nullopt,
       BankSound{PcmFormat(2, 8, 22050), {7, 7}}},
  };
  std::vector<std::vector<uint8_t>> banks;
  for (const auto& slots : seeds) banks.push_back(testsupport::SoundBank(slots));
  return banks;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::StartSound();
  // Keeps the music thread running between inputs.
  static SoundEffectBank keeper;
  fuzzsupport::WriteSeeds(Seeds(), ".dat");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::WriteInput("se.dat", data, size);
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
  return 0;
}
