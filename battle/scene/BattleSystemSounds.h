#pragma once
#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"

// Sounds of the system bank that the battle's menus and keys play.
enum : int {
  BATTLE_SOUND_CURSOR = 39,
  BATTLE_SOUND_CONFIRM = 45,
  BATTLE_SOUND_PAUSE = 48,
};

// Nothing plays before the system bank exists.
inline void PlayBattleSystemSound(int number) {
  if (g_soundEffects != nullptr) g_soundEffects->Play(number);
}
