/*
 * Holds one optional copy of the difficulty and both sides' auto-guard and handicap index; keeping
 * fills it only when it is empty, and restoring writes it back.
 */
#include "frontend/PlayerSettingsCopy.h"

#include <cstdint>
#include <optional>

#include "engine/GameState.h"

namespace {

struct PlayerSettings {
  uint8_t difficulty;
  uint8_t autoGuard[2];
  uint8_t damageScaleIndex[2];
};

std::optional<PlayerSettings> g_keptSettings;

}  // namespace

void KeepPlayerSettings() {
  if (g_keptSettings) return;
  g_keptSettings = PlayerSettings{g_difficulty,
                                  {g_autoGuard[0], g_autoGuard[1]},
                                  {g_damageScaleIndex[0], g_damageScaleIndex[1]}};
}

void RestorePlayerSettings() {
  if (!g_keptSettings) return;
  g_difficulty = g_keptSettings->difficulty;
  for (int side = 0; side < 2; ++side) {
    g_autoGuard[side] = g_keptSettings->autoGuard[side];
    g_damageScaleIndex[side] = g_keptSettings->damageScaleIndex[side];
  }
  // Emptied so that the next keep takes fresh values and a repeated restore changes nothing.
  g_keptSettings.reset();
}
