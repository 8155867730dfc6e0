#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/input/Controller.h"

// "config.ini": the 90-byte settings record that the game and the settings
// program both read and write: the two players' assignments, then ten option
// bytes. No header, little-endian.
struct ConfigRecord {
  ControllerAssignment assignment[2];
  uint8_t fullBackgrounds = 1;
  uint8_t transitionKinds = 1;
  uint8_t fullFrameRate = 1;
  uint8_t fullScreen = 0;
  uint8_t resizeTextures = 0;
  uint8_t color16 = 0;
  uint8_t difficulty = 1;
  uint8_t showJuggleMeter = 0;
  uint8_t bgmVolume = 0;
  uint8_t seVolume = 100;
};

constexpr size_t kConfigRecordSize = 90;
constexpr const char* kConfigFileName = "config.ini";

// The game and the settings program share this one reader and writer, so both
// see the same bytes the same way; each applies its own rules to the values.
//
// Reads the file into the record, field by field in file order; a field whose
// bytes are not all in the file keeps its value, bytes past the record are
// ignored, and the values are kept exactly as stored. False (record untouched)
// when the file cannot be opened.
bool ReadConfigRecord(const char* path, ConfigRecord& record);
// Writes the 90 bytes so that a crash in the middle loses nothing; a file that
// is not writable stays as it is. False when nothing was written.
bool WriteConfigRecord(const char* path, const ConfigRecord& record);
