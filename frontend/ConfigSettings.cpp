#include "frontend/ConfigSettings.h"

#include <algorithm>

#include "engine/Log.h"
#include "frontend/SystemData.h"
#include "platform/Files.h"

// The game's side of "config.ini": its settings globals to and from the record.

namespace {

// A switch is on or off; whatever else was stored reads as on.
uint8_t Switch(uint8_t stored) { return stored != 0 ? 1 : 0; }

// Volumes are stored as signed bytes: above 100 is full, negative is silent.
uint8_t Volume(uint8_t stored) {
  return static_cast<uint8_t>(std::clamp<int>(static_cast<int8_t>(stored), 0, 100));
}

ConfigRecord RecordFromSettings() {
  ConfigRecord record;
  record.assignment[0] = g_controllerAssignment[0];
  record.assignment[1] = g_controllerAssignment[1];
  record.fullBackgrounds = g_fullBackgrounds;
  record.transitionKinds = g_transitionKinds;
  record.fullFrameRate = g_fullFrameRate;
  record.fullScreen = g_fullScreen;
  record.resizeTextures = g_resizeTextures;
  record.color16 = g_color16;
  record.difficulty = g_difficulty;
  record.showJuggleMeter = g_showJuggleMeter;
  record.bgmVolume = g_bgmVolume;
  record.seVolume = g_seVolume;
  return record;
}

}  // namespace

void ReadConfig() {
  ConfigRecord record = RecordFromSettings();
  if (!ReadConfigRecord(kConfigFileName, record)) return;
  // Key codes and pad numbers are checked where they are used.
  g_controllerAssignment[0] = record.assignment[0];
  g_controllerAssignment[1] = record.assignment[1];
  g_fullBackgrounds = Switch(record.fullBackgrounds);
  g_transitionKinds = 1;
  g_fullFrameRate = Switch(record.fullFrameRate);
  g_fullScreen = Switch(record.fullScreen);
  g_resizeTextures = Switch(record.resizeTextures);
  g_color16 = Switch(record.color16);
  // The difficulty indexes score blocks and per-difficulty tables.
  g_difficulty = std::min<uint8_t>(record.difficulty, DIFFICULTY_EXTREME);
  g_showJuggleMeter = Switch(record.showJuggleMeter);
  g_bgmVolume = Volume(record.bgmVolume);
  g_seVolume = Volume(record.seVolume);
}

void WriteConfig() {
  ConfigRecord record = RecordFromSettings();
  record.transitionKinds = 1;
  g_transitionKinds = 1;
  // A read-only file is the player's choice, left as it is without a word.
  if (!WriteConfigRecord(kConfigFileName, record) && !platform::IsReadOnlyFile(kConfigFileName))
    LogError("\"config.ini\" could not be saved");
}
