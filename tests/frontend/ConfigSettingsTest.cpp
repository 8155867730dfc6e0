/*
 * Checks how the settings globals are saved to and loaded from config.ini. The file is a 90-byte
 * record: two 40-byte controller assignments, each with its device byte first, reserved bytes next
 * and nine little-endian 32-bit codes from offset 4, then ten option bytes at offsets 80 to 89.
 * WriteConfig stores the globals and ReadConfig loads them back, bringing each option into range.
 * The fixture resets every global to fresh-install values before and after each test and clears
 * injected faults, so a failed case leaves nothing behind for the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "frontend/ConfigSettings.h"
#include "frontend/SystemData.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace {

// Stores the lowest byte first, so PutU32(bytes, 44, 0x12345678) puts 0x78 at 44 and 0x12 at 47.
// There is no bounds check: offset plus 4 must fit in bytes.
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The settings of a fresh installation, written out by hand from the file's
// layout: two keyboard assignments, then the ten option bytes.
std::vector<uint8_t> DefaultConfigBytes() {
  std::vector<uint8_t> bytes(90, 0);
  const uint32_t codes[2][9] = {{0x22, 0x24, 0x15, 0x31, 0x10, 0x11, 0x12, 0x20, 0},
                                {0xCB, 0xCD, 0xC8, 0xD0, 0x91, 0x1B, 0x1A, 0x1B, 0}};
  for (int player = 0; player < 2; ++player) {
    // A device of -1 is stored as the byte 0xFF.
    bytes[player * 40] = 0xFF;
    for (int i = 0; i < 9; ++i) PutU32(bytes, player * 40 + 4 + i * 4, codes[player][i]);
  }
  // The option order is: full backgrounds, transition kinds, full frame rate, full screen, resize
  // textures, 16-bit color, difficulty, juggle meter, BGM volume and SE volume.
  const uint8_t options[10] = {1, 1, 1, 0, 0, 0, 1, 0, 0, 100};
  std::memcpy(&bytes[80], options, sizeof(options));
  return bytes;
}

// The settings globals as a fresh start leaves them before "config.ini".
void SetDefaultSettings() {
  // Option defaults come from ConfigRecord. DefaultsAreWrittenInTheFileLayout writes these globals
  // and compares them with DefaultConfigBytes, so the two helpers must agree byte for byte.
  ConfigRecord defaults;
  const uint32_t codes[2][9] = {{0x22, 0x24, 0x15, 0x31, 0x10, 0x11, 0x12, 0x20, 0},
                                {0xCB, 0xCD, 0xC8, 0xD0, 0x91, 0x1B, 0x1A, 0x1B, 0}};
  for (int player = 0; player < 2; ++player) {
    ControllerAssignment& a = g_controllerAssignment[player];
    a = ControllerAssignment{};
    a.device = -1;
    uint32_t* fields[9] = {&a.codeLeft, &a.codeRight, &a.codeUp, &a.codeDown, &a.codeA,
                           &a.codeB,    &a.codeC,     &a.codeD,  &a.codePause};
    for (int i = 0; i < 9; ++i) *fields[i] = codes[player][i];
  }
  g_fullBackgrounds = defaults.fullBackgrounds;
  g_transitionKinds = defaults.transitionKinds;
  g_fullFrameRate = defaults.fullFrameRate;
  g_fullScreen = defaults.fullScreen;
  g_resizeTextures = defaults.resizeTextures;
  g_color16 = defaults.color16;
  g_difficulty = defaults.difficulty;
  g_showJuggleMeter = defaults.showJuggleMeter;
  g_bgmVolume = defaults.bgmVolume;
  g_seVolume = defaults.seVolume;
}

class ConfigSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDefaultSettings(); }
  void TearDown() override {
    platform::ClearFaults();
    SetDefaultSettings();
  }
  testsupport::TempFolder folder_;
};

TEST_F(ConfigSettingsTest, DefaultsAreWrittenInTheFileLayout) {
  g_transitionKinds = 0;  // stored as 1 all the same
  WriteConfig();
  EXPECT_EQ(folder_.Read("config.ini"), DefaultConfigBytes());
  // WriteConfig also corrects the global itself, not only the stored byte.
  EXPECT_EQ(g_transitionKinds, 1);
  // Saving leaves only config.ini in the folder and no other file.
  EXPECT_EQ(platform::ListFiles("").size(), 1u);
}

TEST_F(ConfigSettingsTest, SettingsRoundTrip) {
  g_controllerAssignment[0].device = 1;
  g_controllerAssignment[0].reserved[1] = 0x5A;  // kept as it was read
  g_controllerAssignment[0].codeA = 7;
  g_controllerAssignment[1].codePause = 0x39;
  g_controllerAssignment[1].codeLeft = 0x12345678;
  g_fullBackgrounds = 0;
  g_fullFrameRate = 0;
  g_fullScreen = 1;
  g_resizeTextures = 1;
  g_color16 = 1;
  g_difficulty = DIFFICULTY_EXTREME;
  g_showJuggleMeter = 1;
  g_bgmVolume = 55;
  g_seVolume = 0;
  WriteConfig();
  std::vector<uint8_t> written = folder_.Read("config.ini");
  ASSERT_EQ(written.size(), 90u);
  EXPECT_EQ(written[0], 1);
  // Byte 2 is reserved[1]: a byte with no setting of its own still makes the round trip.
  EXPECT_EQ(written[2], 0x5A);
  EXPECT_EQ(written[40 + 4], 0x78);  // little-endian
  EXPECT_EQ(written[40 + 7], 0x12);
  EXPECT_EQ(written[88], 55);

  // The globals are reset before reading, so every checked value has to come from the file.
  SetDefaultSettings();
  ReadConfig();
  EXPECT_EQ(g_controllerAssignment[0].device, 1);
  EXPECT_EQ(g_controllerAssignment[0].reserved[1], 0x5A);
  EXPECT_EQ(g_controllerAssignment[0].codeA, 7u);
  EXPECT_EQ(g_controllerAssignment[0].codeLeft, 0x22u);
  EXPECT_EQ(g_controllerAssignment[1].codePause, 0x39u);
  EXPECT_EQ(g_controllerAssignment[1].codeLeft, 0x12345678u);
  EXPECT_EQ(g_fullBackgrounds, 0);
  EXPECT_EQ(g_fullFrameRate, 0);
  EXPECT_EQ(g_fullScreen, 1);
  EXPECT_EQ(g_resizeTextures, 1);
  EXPECT_EQ(g_color16, 1);
  EXPECT_EQ(g_difficulty, DIFFICULTY_EXTREME);
  EXPECT_EQ(g_showJuggleMeter, 1);
  EXPECT_EQ(g_bgmVolume, 55);
  EXPECT_EQ(g_seVolume, 0);
}

// The temp folder has no config.ini. Reading then leaves every global as it stood, even a
// difficulty that is not the default.
TEST_F(ConfigSettingsTest, MissingFileKeepsTheSettings) {
  g_difficulty = DIFFICULTY_HARD;
  ReadConfig();
  EXPECT_EQ(g_difficulty, DIFFICULTY_HARD);
  EXPECT_EQ(g_seVolume, 100);
  EXPECT_EQ(g_controllerAssignment[1].codeA, 0x91u);
}

// Every stored byte gives a value the game can use.
TEST_F(ConfigSettingsTest, StoredOptionsAreBroughtIntoRange) {
  struct Case {
    size_t offset;
    uint8_t stored;
    uint8_t* setting;
    uint8_t expected;
  };
  // Transition kinds outside range become 1 and difficulty above 3 becomes 3. A volume from 101 to
  // 127 is held at 100, while 128 and above read as 0. Any nonzero flag byte reads as 1.
  const Case cases[] = {
      {81, 0, &g_transitionKinds, 1},
      {81, 9, &g_transitionKinds, 1},
      {86, 3, &g_difficulty, 3},
      {86, 4, &g_difficulty, 3},
      {86, 0xFF, &g_difficulty, 3},
      {88, 100, &g_bgmVolume, 100},
      {88, 101, &g_bgmVolume, 100},
      {88, 127, &g_bgmVolume, 100},
      {88, 128, &g_bgmVolume, 0},
      {89, 0xFF, &g_seVolume, 0},
      {89, 37, &g_seVolume, 37},
      {80, 2, &g_fullBackgrounds, 1},
      {82, 0x80, &g_fullFrameRate, 1},
      {83, 7, &g_fullScreen, 1},
      {84, 0xFF, &g_resizeTextures, 1},
      {85, 3, &g_color16, 1},
      {87, 42, &g_showJuggleMeter, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "byte " << c.offset << " = " << int(c.stored));
    std::vector<uint8_t> bytes = DefaultConfigBytes();
    bytes[c.offset] = c.stored;
    folder_.Write("config.ini", bytes);
    SetDefaultSettings();
    ReadConfig();
    EXPECT_EQ(*c.setting, c.expected);
  }
}

TEST_F(ConfigSettingsTest, ShortFileFillsWholeFieldsOnlyAndLongFileIsCut) {
  std::vector<uint8_t> bytes(90, 0);
  bytes[0] = 0x02;
  PutU32(bytes, 4, 0x11);
  PutU32(bytes, 8, 0x99);  // cut in the middle below: stays as it was
  for (size_t i = 80; i < 90; ++i) bytes[i] = 0;

  // Ten bytes cover the device byte, codeLeft at 4 to 7 and half of codeRight, so codeRight keeps
  // its default 0x24.
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 10);
  folder_.Write("config.ini", cut);
  ReadConfig();
  EXPECT_EQ(g_controllerAssignment[0].device, 2);
  EXPECT_EQ(g_controllerAssignment[0].codeLeft, 0x11u);
  EXPECT_EQ(g_controllerAssignment[0].codeRight, 0x24u);
  EXPECT_EQ(g_controllerAssignment[1].codeA, 0x91u);
  EXPECT_EQ(g_seVolume, 100);

  // The first five option bytes, no more.
  SetDefaultSettings();
  // 85 bytes end after option byte 84, so full backgrounds and resize textures take the file's
  // zeros. Color16 at 85 and difficulty at 86 keep their reset values.
  folder_.Write("config.ini", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 85));
  ReadConfig();
  EXPECT_EQ(g_fullBackgrounds, 0);
  EXPECT_EQ(g_resizeTextures, 0);
  EXPECT_EQ(g_color16, 0);
  EXPECT_EQ(g_difficulty, 1);
  EXPECT_EQ(g_seVolume, 100);

  // Bytes past the record are not looked at.
  SetDefaultSettings();
  std::vector<uint8_t> longer = DefaultConfigBytes();
  longer[86] = 2;
  // The extra 0xEE bytes would give out-of-range options if read, yet difficulty comes from byte
  // 86 and SE volume stays 100.
  longer.resize(4096, 0xEE);
  folder_.Write("config.ini", longer);
  ReadConfig();
  EXPECT_EQ(g_difficulty, 2);
  EXPECT_EQ(g_seVolume, 100);
}

// A settings file that cannot be written (a full disk) stays whole and the
// failure is said in the log and on standard error; a read-only one is the
// player's choice and is left without a word.
TEST_F(ConfigSettingsTest, FailedWriteLeavesTheOldFileWholeAndSaysSo) {
  // Both runs try to save difficulty 0 over a file holding 1. A failed file create must leave the
  // old bytes and report once, with CRLF in the log and a bare LF on standard error. A read-only
  // file must be left alone with no message.
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "cannot be written");
    folder_.Write("config.ini", DefaultConfigBytes());
    ::chmod(folder_.Native("config.ini").c_str(), readOnly ? 0444 : 0644);
    OpenLog("log.txt");
    g_difficulty = 0;
    if (!readOnly) platform::InjectFault("FileCreate", -1);
    testing::internal::CaptureStderr();
    WriteConfig();
    const std::string standardError = testing::internal::GetCapturedStderr();
    platform::ClearFaults();
    ::chmod(folder_.Native("config.ini").c_str(), 0644);
    EXPECT_EQ(folder_.Read("config.ini"), DefaultConfigBytes());
    const std::vector<uint8_t> log = folder_.Read("log.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()),
              readOnly ? "" : "\"config.ini\" could not be saved\r\n");
    EXPECT_EQ(standardError, readOnly ? "" : "\"config.ini\" could not be saved\n");
    EXPECT_EQ(platform::ListFiles("").size(), 2u);  // the settings and the log
  }
}

}  // namespace
