#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Audio.h"

// Numbered sound effects loaded from a bank file of an archive and played by
// number. The first bank starts the music thread and the last one stops it.
//
// A bank file: a 32-bit slot count, then per sound number a present byte and,
// when it is not 0, a 32-bit data size, the 18-byte format and the samples.
class SoundEffectBank {
 public:
  SoundEffectBank();
  ~SoundEffectBank();
  SoundEffectBank(const SoundEffectBank&) = delete;
  SoundEffectBank& operator=(const SoundEffectBank&) = delete;

  // An absent entry (or archive) leaves the bank as it was.
  void Load(const char* path, const char* mountName);
  // Restarts the sound from its beginning; nothing for an empty slot or a
  // number out of range.
  void Play(int number);
  void NoOp();

  // The tool side: a loose bank file, a folder of "%03d.wav" files, and the
  // writer of bank files.
  void LoadFile(const char* path);
  void LoadWavFolder(const char* folder, uint32_t count);
  void Save(const char* path) const;

  // Indexed by sound number; null where the number has no sound. Owned.
  std::vector<platform::SoundBuffer*> slots;
  uint32_t wavCount = 0;
};

// Levels 0..100 of the sound effects and the music; both start at 100.
extern std::atomic<int8_t> g_soundEffectLevel;
extern std::atomic<int8_t> g_bgmLevel;

void SetSoundEffectVolume(uint8_t level);
void SetBgmVolume(uint8_t level);
// Live banks (the first one starts the music thread).
int SoundBankCount();

// One sound of a bank file as the writer takes it.
struct BankSound {
  platform::WaveFormat format;
  std::vector<uint8_t> samples;
};
// A bank file: the slot count, then per slot a present byte and the sound;
// an empty optional is a number without sound. Save writes through it too.
std::vector<uint8_t> MakeSoundBankFile(std::span<const std::optional<BankSound>> slots);
