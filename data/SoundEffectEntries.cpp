// The system sound bank: a short tone for every sound number the game plays
// from it, each number its own pitch.
#include "data/DefaultData.h"
#include "data/PlaceholderSound.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/sound/WavFile.h"

namespace {

constexpr int kSystemSounds = 64;
constexpr uint32_t kRate = 22050;

}  // namespace

void AddSoundEffectEntries(DefaultDataSet& set) {
  std::vector<std::optional<BankSound>> sounds;
  for (uint32_t number = 0; number < kSystemSounds; ++number)
    sounds.push_back(BankSound{PcmFormat(1, 16, kRate), ToneSamples({{300 + 30 * number, 90}}, kRate, 1, 9000)});
  set.data.push_back({"wave\\se.dat", MakeSoundBankFile(sounds)});
}
