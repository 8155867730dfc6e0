/*
 * Drives the settings dialog headless against a config file in a fresh folder, checking what its
 * controls show for stored bytes and what OK, Cancel or the close button leave in the file. The
 * file is 90 bytes: two 40-byte controller assignments, each with its device in the first byte (0
 * and 40) and nine 4-byte codes from its fourth byte on, then ten option bytes from 80. Each test
 * writes or edits the file, opens the dialog, drives controls or capture rounds, then compares the
 * file's bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configurator/ConfiguratorFixture.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

using SettingsFile = ConfiguratorTest;

// The six check boxes; with no file, every one of them starts unchecked.
constexpr int kSwitches[] = {IDC_FULLSCREEN, IDC_SIMPLE_BACKGROUNDS, IDC_HALF_FRAME_RATE,
                             IDC_COLOR16,    IDC_RESIZE_TEXTURES,    IDC_JUGGLE_METER};

// A record whose every byte is set, so that a byte written back in the wrong
// place shows.
ConfigRecord MarkedRecord() {
  ConfigRecord record;
  for (int player = 0; player < 2; ++player) {
    ControllerAssignment& a = record.assignment[player];
    a.device = -1;
    a.reserved[0] = static_cast<uint8_t>(0x11 + player);
    // Codes run from 0x10 to 0x18 for player 1 and from 0x19 to 0x21 for player 2, so no two
    // match; for example, player 2's codeC is 0x10 + 15 = 31, which shows as PAD3-31 below.
    uint32_t* codes[9] = {&a.codeLeft, &a.codeRight, &a.codeUp, &a.codeDown, &a.codeA,
                          &a.codeB,    &a.codeC,     &a.codeD,  &a.codePause};
    for (int i = 0; i < 9; ++i) *codes[i] = 0x10u + static_cast<uint32_t>(player * 9 + i);
  }
  record.transitionKinds = 1;
  record.bgmVolume = 60;
  record.seVolume = 70;
  return record;
}

TEST_F(SettingsFile, WithoutAFileTheDefaultsAreShownAndOkWritesThem) {
  OpenDialog();
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(Text(slot), "") << slot;
  for (int id : kSwitches) EXPECT_FALSE(Checked(id)) << id;
  EXPECT_TRUE(Checked(IDC_NORMAL));
  EXPECT_FALSE(Checked(IDC_EASY) || Checked(IDC_HARD) || Checked(IDC_EXTREME));
  EXPECT_EQ(platform::TrackbarPosition(dialog_, IDC_BGM_VOLUME), 100);
  EXPECT_EQ(platform::TrackbarPosition(dialog_, IDC_SE_VOLUME), 100);
  // Player 1's up slot starts selected, so the capture round below stores its key there.
  EXPECT_TRUE(Checked(IDC_P1_UP));
  EXPECT_EQ(Dialog().selectedSlot, 0);
  EXPECT_FALSE(folder_.Exists(kConfigFileName));

  Round(Snapshot().Key(0x1E));
  Click(IDOK);
  EXPECT_TRUE(platform::DialogEnded(dialog_));
  // The defaults hold only the captured code at byte 12; bytes 80 and 82 are 1 while their boxes
  // are unchecked, and byte 86 is 1 for Normal.
  std::vector<uint8_t> expected(90, 0);
  expected[0] = 0xFF;
  expected[12] = 0x1E;  // player 1's up
  expected[40] = 0xFF;
  const uint8_t options[10] = {1, 0, 1, 0, 0, 0, 1, 0, 100, 100};
  std::copy(std::begin(options), std::end(options), expected.begin() + 80);
  EXPECT_EQ(ConfigBytes(), expected);
  EXPECT_EQ(platform::ListFiles(""), std::vector<std::string>{"config.ini"});  // nothing else
}

// Each stored option as the controls show it, and as OK writes it back when
// nothing was changed.
TEST_F(SettingsFile, StoredOptionsAreShownByTheControlsAndWrittenBack) {
  struct Case {
    size_t offset;
    uint8_t stored;
    int control;  // 0: no control shows it
    int shown;    // checked, or the trackbar's position
    uint8_t written;
  };
  // Bytes 80 and 82 are inverted, so a stored 0 checks the box. Difficulty 7 or 0xFF shows Extreme
  // and comes back as 3. A volume of 120 shows and writes 100, while 200 or 0x80 gives 0.
  const Case cases[] = {
      {86, 0, IDC_EASY, 1, 0},
      {86, 2, IDC_HARD, 1, 2},
      {86, 7, IDC_EXTREME, 1, 3},
      {86, 0xFF, IDC_EXTREME, 1, 3},
      {81, 0, 0, 0, 0},
      {81, 0x2A, 0, 0, 0x2A},
      {88, 37, IDC_BGM_VOLUME, 37, 37},
      {88, 120, IDC_BGM_VOLUME, 100, 100},
      {88, 200, IDC_BGM_VOLUME, 0, 0},
      {89, 0x80, IDC_SE_VOLUME, 0, 0},
      {80, 0, IDC_SIMPLE_BACKGROUNDS, 1, 0},
      {80, 5, IDC_SIMPLE_BACKGROUNDS, 0, 1},
      {82, 0, IDC_HALF_FRAME_RATE, 1, 0},
      {83, 9, IDC_FULLSCREEN, 1, 1},
      {84, 1, IDC_RESIZE_TEXTURES, 1, 1},
      {85, 0x40, IDC_COLOR16, 1, 1},
      {87, 3, IDC_JUGGLE_METER, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "byte " << c.offset << " = " << int(c.stored));
    // The marked record is rewritten on each pass, so only the byte under test differs from a
    // known file.
    WriteConfig(MarkedRecord());
    std::vector<uint8_t> bytes = ConfigBytes();
    bytes[c.offset] = c.stored;
    folder_.Write(kConfigFileName, bytes);
    OpenDialog();
    if (c.control == IDC_BGM_VOLUME || c.control == IDC_SE_VOLUME) {
      EXPECT_EQ(platform::TrackbarPosition(dialog_, c.control), c.shown);
    } else if (c.control != 0) {
      EXPECT_EQ(Checked(c.control), c.shown != 0);
    }
    Click(IDOK);
    // OK may change only the byte under test.
    bytes[c.offset] = c.written;
    EXPECT_EQ(ConfigBytes(), bytes);
  }
}

TEST_F(SettingsFile, OkTakesTheOptionsFromTheControls) {
  WriteConfig(MarkedRecord());
  OpenDialog();
  for (int id : {IDC_SIMPLE_BACKGROUNDS, IDC_HALF_FRAME_RATE, IDC_FULLSCREEN, IDC_COLOR16,
                 IDC_JUGGLE_METER, IDC_HARD})
    Click(id);
  platform::DragTrackbar(dialog_, IDC_BGM_VOLUME, 15);
  platform::DragTrackbar(dialog_, IDC_SE_VOLUME, 85);
  Click(IDOK);
  std::vector<uint8_t> written = ConfigBytes();
  ASSERT_EQ(written.size(), 90u);
  // Byte 86 is 2 after the Hard click, and the last two bytes are the trackbar positions.
  EXPECT_EQ(std::vector<uint8_t>(written.begin() + 80, written.end()),
            (std::vector<uint8_t>{0, 1, 0, 1, 0, 1, 2, 1, 15, 85}));
}

TEST_F(SettingsFile, AShortFileFillsTheWholeFieldsItHolds) {
  ConfigRecord record = MarkedRecord();
  record.assignment[1].device = 1;
  WriteConfig(record);
  std::vector<uint8_t> bytes = ConfigBytes();
  // 45 bytes keep player 2's device byte whole, but only one byte of its first code at 44.
  bytes.resize(45);  // player 2's device, and a code cut short
  folder_.Write(kConfigFileName, bytes);
  OpenDialog();
  EXPECT_EQ(Text(0), "E");
  EXPECT_EQ(Text(9), "PAD1\x81\xAA");
  // Player 2's A code lies past the cut, so it reads as 0.
  EXPECT_EQ(Text(13), "PAD1-0");
  Click(IDOK);

  std::vector<uint8_t> expected(90, 0);
  // The partial code at byte 44 is written back as zero, not kept.
  std::copy(bytes.begin(), bytes.begin() + 44, expected.begin());
  const uint8_t options[10] = {1, 0, 1, 0, 0, 0, 1, 0, 100, 100};
  std::copy(std::begin(options), std::end(options), expected.begin() + 80);
  EXPECT_EQ(ConfigBytes(), expected);
}

TEST_F(SettingsFile, AReadOnlyFileStaysAsItIsAndNothingIsShown) {
  WriteConfig(MarkedRecord());
  const std::vector<uint8_t> before = ConfigBytes();
  std::filesystem::permissions(folder_.Native(kConfigFileName),
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read);
  OpenDialog();
  // Messages shown while opening are cleared, so only those from the steps below are counted.
  platform::ClearShownMessages();
  Click(IDC_FULLSCREEN);
  Round(Snapshot().Key(0x1E));
  Click(IDOK);
  EXPECT_TRUE(platform::DialogEnded(dialog_));
  EXPECT_EQ(ConfigBytes(), before);
  EXPECT_EQ(platform::ListFiles(""), std::vector<std::string>{"config.ini"});  // nothing else
  // OK still ends the dialog, yet it neither rewrites the file nor creates another one, and it
  // shows no message.
  EXPECT_TRUE(platform::ShownMessages().empty());
}

TEST_F(SettingsFile, CancelAndTheCloseButtonLeaveTheFileByteForByte) {
  for (bool closeButton : {false, true}) {
    SCOPED_TRACE(closeButton ? "close button" : "Cancel");
    ConfigRecord record = MarkedRecord();
    // OK would rewrite these two values, 7 to 3 and 200 to 0, so an unchanged file shows that
    // nothing was written.
    record.difficulty = 7;
    record.bgmVolume = 200;
    WriteConfig(record);
    const std::vector<uint8_t> before = ConfigBytes();
    OpenDialog();
    Click(IDC_FULLSCREEN);
    Round(Snapshot().Key(0x1E));
    if (closeButton)
      platform::PressDialogCloseButton(dialog_);
    else
      Click(IDCANCEL);
    EXPECT_TRUE(platform::DialogEnded(dialog_));
    EXPECT_EQ(ConfigBytes(), before);
  }
}

// A keyboard player's slots show key names, a pad player's the pad texts;
// codes are written back as they were read, whatever they are.
TEST_F(SettingsFile, SlotTextsFollowThePlayersDevice) {
  ConfigRecord record = MarkedRecord();
  ControllerAssignment& keys = record.assignment[0];
  keys.codeUp = 0x1FF;  // past the keyboard: no name
  keys.codeDown = 0x2B;
  keys.codeLeft = 0x54;
  keys.codeRight = 0xE0;
  keys.codeA = 0x94;
  ControllerAssignment& pad = record.assignment[1];
  pad.device = 3;
  pad.codeA = 7;
  pad.codeB = 0xFFFFFFFF;
  WriteConfig(record);
  const std::vector<uint8_t> before = ConfigBytes();
  OpenDialog();

  // Slots 0 to 8 are player 1's up, down, left, right, A, B, C, D and pause, and slots 9 to 17 are
  // player 2's. A pad's directions show fixed texts, and its buttons show PAD, the device, a dash
  // and the code, with 0xFFFFFFFF printed as -1.
  const char* expected[kSlotCount] = {
      "",           "\x81\x5F",   "0x54",         "",             "Kanji",  "Y",       "U",
      "I",          "O",            "PAD3\x81\xAA", "PAD3\x81\xAB", "PAD3\x81\xA9", "PAD3\x81\xA8",
      "PAD3-7",     "PAD3--1",      "PAD3-31",      "PAD3-32",      "PAD3-33"};
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(Text(slot), expected[slot]) << slot;
  Click(IDOK);
  // Codes without a name and pad codes come back byte for byte.
  EXPECT_EQ(ConfigBytes(), before);
}

}  // namespace
