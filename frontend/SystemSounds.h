#pragma once
#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"

// The sounds of the system bank that the menus play.
enum : int {
  SOUND_CURSOR = 39,
  SOUND_CANCEL = 40,  // also the options' volume sample
  SOUND_CONFIRM = 45,
};

// Nothing before the system bank exists.
inline void PlaySystemSound(int number) {
  if (g_soundEffects != nullptr) g_soundEffects->Play(number);
}
