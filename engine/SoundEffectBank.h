#pragma once
#include <cstdint>

// Numbered sound effects loaded from a bank file of an archive and played by
// number. The first bank starts the music thread and the last one stops it.
class SoundEffectBank {
 public:
  SoundEffectBank();
  ~SoundEffectBank();
  SoundEffectBank(const SoundEffectBank&) = delete;
  SoundEffectBank& operator=(const SoundEffectBank&) = delete;

  void Load(const char* path, const char* mountName);
  void Play(int number);
};

void SetSoundEffectVolume(uint8_t level);
void SetBgmVolume(uint8_t level);
