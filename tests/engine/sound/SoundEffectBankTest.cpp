/*
 * Checks the sound effect bank from file bytes to heard output. Banks are written with the
 * `testsupport` helpers, loaded into numbered slots and played, and `Heard` reports what reached
 * the output. The tests cover volume levels, files that are damaged or cut short, the log and
 * message box on failure, reloading, building a bank from a folder of wave files, and how the
 * music thread follows the number of live banks. The log, message and fault state is global, so
 * tests that open a log clear it again before they end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "platform/MessageBox.h"
#include "support/SoundFixture.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BankSound;
using testsupport::FrameNumber;
using testsupport::NumberedFrames;
using testsupport::PcmFormat;

// Each frame carries its own number, so the heard output shows which sound played and from where:
// `Numbered(200, 3)` is heard as 200, 201, 202.
BankSound Numbered(uint32_t first, uint32_t frames) {
  return {PcmFormat(2, 16, 44100), NumberedFrames(first, frames)};
}

// Gives the next `frames` frames of output, with -1 where nothing plays, as the expected values
// below show.
std::vector<int64_t> Heard(uint32_t frames) { return testsupport::HeardFrames(frames); }

// Each test gets a fresh folder for its files and a fresh sound layer.
class SoundEffectBankTest : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_;
  testsupport::SoundLayer layer_;
};

TEST_F(SoundEffectBankTest, PlaysByNumberAndIgnoresEmptyAndOutOfRangeNumbers) {
  folder_.Write("se.dat", testsupport::SoundBank({Numbered(100, 4), std::nullopt, Numbered(200, 3)}));
  SoundEffectBank bank;
  bank.LoadFile("se.dat");
  ASSERT_EQ(bank.slots.size(), 3u);
  EXPECT_EQ(bank.slots[1], nullptr);
  // -1 is negative, 1 is the empty slot, and 3 and 1000 lie past the three slots, so none of these
  // plays.
  for (int number : {-1, 1, 3, 1000}) bank.Play(number);
  EXPECT_EQ(Heard(2), (std::vector<int64_t>{-1, -1}));
  bank.Play(2);
  EXPECT_EQ(Heard(4), (std::vector<int64_t>{200, 201, 202, -1}));
}

TEST_F(SoundEffectBankTest, PlayingANumberAgainRestartsIt) {
  // Frame numbers from 1 so that no frame is silent.
  folder_.Write("se.dat", testsupport::SoundBank({Numbered(1, 6)}));
  SoundEffectBank bank;
  bank.LoadFile("se.dat");
  bank.Play(0);
  EXPECT_EQ(Heard(3), (std::vector<int64_t>{1, 2, 3}));
  bank.Play(0);
  // The second play starts again at frame 1 and plays all six frames, rather than going on from
  // frame 4.
  EXPECT_EQ(Heard(7), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, -1}));
}

TEST_F(SoundEffectBankTest, LevelsTurnIntoVolumesAtTheNextPlay) {
  folder_.Write("se.dat", testsupport::SoundBank({Numbered(1, 50)}));
  SoundEffectBank bank;
  bank.LoadFile("se.dat");
  struct Case {
    uint8_t level;
    int32_t volume;
  };
  // Level 0 is quiet but not silent; levels above 100 count as 100.
  const Case cases[] = {{100, 0}, {0, -5000}, {50, -2500}, {99, -50}, {101, 0}, {255, 0}};
  for (const Case& c : cases) {
    SetSoundEffectVolume(c.level);
    bank.Play(0);
    EXPECT_EQ(bank.slots[0]->GetVolume(), c.volume) << int(c.level);
  }
  // A sound already playing keeps its volume.
  SetSoundEffectVolume(50);
  bank.Play(0);
  SetSoundEffectVolume(10);
  // The volume is taken at `Play`, so a later level change leaves a playing sound as it was. The
  // new level itself is still stored as given.
  EXPECT_EQ(bank.slots[0]->GetVolume(), -2500);
  EXPECT_EQ(g_soundEffectLevel, 10);
  SetBgmVolume(250);
  // The music level is clamped to 100 when it is stored.
  EXPECT_EQ(g_bgmLevel, 100);
}

TEST_F(SoundEffectBankTest, DamagedBanksKeepTheSlotsBeforeTheDamage) {
  std::vector<uint8_t> good = testsupport::SoundBank({Numbered(1, 2), std::nullopt, Numbered(9, 1)});
  // 4 count + (1 + 4 + 18 + 8) + 1 + (1 + 4 + 18 + 4) bytes.
  ASSERT_EQ(good.size(), 63u);
  auto withCount = [&good](uint32_t count) {
    std::vector<uint8_t> bytes = good;
    // Overwrites the leading count, low byte first.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(count >> (8 * i));
    return bytes;
  };
  auto cut = [&good](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  std::vector<uint8_t> hugeData = good;
  // Bytes 5 to 8 hold slot 0's data size after its present byte, and become 0x7F0000FF.
  hugeData[5] = 0xFF;  // slot 0's data size runs past the file
  hugeData[8] = 0x7F;
  std::vector<uint8_t> badFormat = good;
  // Byte 9 is the low byte of slot 0's format tag, the same field that `formatTag` sets below.
  badFormat[9] = 3;  // slot 0's format is not PCM
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t slots;
    std::vector<bool> present;
  };
  // A count of 0xFFFFFFFF gives 59 slots, the number of bytes after the count. `cut(35)` ends just
  // before slot 1's present byte, and `cut(30)` ends inside slot 0's 8 sample bytes at 27 to 34.
  // While bytes remain, the slot count still follows the header even when the data is cut.
  const Case cases[] = {
      {"whole", good, 3, {true, false, true}},
      {"count past the file", withCount(0xFFFFFFFF), 59, {true, false, true}},
      {"fewer slots than records", withCount(1), 1, {true}},
      {"cut in the last samples", cut(62), 3, {true, false, false}},
      {"cut in the last header", cut(40), 3, {true, false, false}},
      {"cut before a present byte", cut(35), 3, {true, false, false}},
      {"cut in the first samples", cut(30), 3, {false, false, false}},
      {"count only", cut(4), 0, {}},
      {"data size past the file", hugeData, 3, {false, false, false}},
      {"format refused", badFormat, 3, {false, false, true}},
  };
  for (const Case& c : cases) {
    folder_.Write("se.dat", c.bytes);
    SoundEffectBank bank;
    bank.LoadFile("se.dat");
    ASSERT_EQ(bank.slots.size(), c.slots) << c.what;
    for (size_t i = 0; i < c.present.size(); ++i)
      EXPECT_EQ(bank.slots[i] != nullptr, c.present[i]) << c.what << " slot " << i;
    for (size_t i = c.present.size(); i < bank.slots.size(); ++i) EXPECT_EQ(bank.slots[i], nullptr);
  }
  // Loads that failed part way leave no sound buffer alive once their banks are gone.
  EXPECT_EQ(platform::LiveSoundBufferCount(), 0);
}

// Lines of the log written in the test's folder.
std::vector<std::string> LogLines(const testsupport::TempFolder& folder) {
  // Only text ended by "\r\n" counts as a line, so an unfinished last line is dropped.
  const std::vector<uint8_t> bytes = folder.Read("log.txt");
  std::vector<std::string> lines;
  std::string text(bytes.begin(), bytes.end());
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A bank whose every slot is refused shows one box for the load, not one a
// slot, and its log holds one line for each slot, naming the bank and the
// slot; the box keeps its text.
TEST_F(SoundEffectBankTest, ABankOfBadSlotsReportsOnceAndNamesEachSlot) {
  BankSound refused = Numbered(1, 2);
  refused.format.formatTag = 3;  // not PCM
  // 63 refused slots, more than the shown-message record keeps, which is why its size equals
  // `kKeptMessages`.
  std::vector<std::optional<BankSound>> slots(64, refused);
  slots[5] = Numbered(1, 2);
  folder_.Write("se.dat", testsupport::SoundBank(slots));
  OpenLog("log.txt");
  platform::ClearShownMessages();
  SoundEffectBank bank;
  bank.LoadFile("se.dat");
  ASSERT_EQ(bank.slots.size(), 64u);
  EXPECT_NE(bank.slots[5], nullptr);
  EXPECT_EQ(platform::BoxedMessageCount(), 1u);
  ASSERT_EQ(platform::ShownMessages().size(), platform::kKeptMessages);
  EXPECT_EQ(platform::ShownMessages().back().caption, "DSound-Error");
  EXPECT_EQ(platform::ShownMessages().back().text, "テンポラリバッファの生成に失敗");
  // The kept message is the last refused slot, 63, and it names the file and the slot.
  EXPECT_EQ(platform::ShownMessages().back().subject, "se.dat, slot 63");
  std::vector<std::string> expected;
  for (int slot = 0; slot < 64; ++slot)
    if (slot != 5)
      expected.push_back("DSound-Error: テンポラリバッファの生成に失敗 (se.dat, slot " + std::to_string(slot) +
                         ")");
  EXPECT_EQ(LogLines(folder_), expected);
  // The next load reports again.
  bank.LoadFile("se.dat");
  EXPECT_EQ(platform::BoxedMessageCount(), 2u);
  // Lines from outside a load name nothing.
  platform::ShowMessageBox("DSound-Error", "x");
  EXPECT_EQ(LogLines(folder_).back(), "DSound-Error: x");
  // Closes the log and empties the message record so that later tests start clean.
  OpenLog("");
  platform::ClearShownMessages();
}

// A bank cut short in any record, or whose count promises more slots than
// it holds, goes on with the slots before the cut and says in the log where
// it stopped.
TEST_F(SoundEffectBankTest, ABankCutShortSaysWhereItStopped) {
  std::vector<uint8_t> good = testsupport::SoundBank({Numbered(1, 2), std::nullopt, Numbered(9, 1)});
  std::vector<uint8_t> moreThanHeld = good;
  // The count's low byte says 5, but only 3 slots follow.
  moreThanHeld[0] = 5;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool firstKept;
    const char* line;  // empty: nothing logged
  };
  // The 10-byte cut stops right after slot 0's data size, inside its header.
  const Case cases[] = {
      {"whole", good, true, ""},
      {"cut in the last samples", {good.begin(), good.end() - 1}, true,
       "se.dat: slot 2 of 3 is cut short; it and the slots after it stay empty"},
      {"cut in the first header", {good.begin(), good.begin() + 10}, false,
       "se.dat: slot 0 of 3 is cut short; it and the slots after it stay empty"},
      {"five slots promised, three held", moreThanHeld, true,
       "se.dat: slot 3 of 5 is cut short; it and the slots after it stay empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.Write("se.dat", c.bytes);
    OpenLog("log.txt");
    SoundEffectBank bank;
    bank.LoadFile("se.dat");
    EXPECT_EQ(bank.slots.at(0) != nullptr, c.firstKept);
    const std::vector<std::string> lines = LogLines(folder_);
    // An empty `line` means the log must stay empty.
    if (*c.line) EXPECT_EQ(lines, std::vector<std::string>{c.line});
    else EXPECT_TRUE(lines.empty());
  }
  OpenLog("");
}

TEST_F(SoundEffectBankTest, ReloadingABankKeepsNothingOfTheOldOne) {
  const std::vector<uint8_t> old =
      testsupport::SoundBank({Numbered(100, 2), Numbered(200, 2), Numbered(300, 2)});
  const std::vector<uint8_t> gap = testsupport::SoundBank({Numbered(1, 2), std::nullopt, Numbered(9, 2)});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<int64_t> first;  // the first of the two frames each slot plays, -1 for none
  };
  const Case cases[] = {
      {"a slot marked empty", gap, {1, -1, 9}},
      {"cut after the first slot", std::vector<uint8_t>(gap.begin(), gap.begin() + 36), {1, -1, -1}},
      {"cut in the first slot", std::vector<uint8_t>(gap.begin(), gap.begin() + 20), {-1, -1, -1}},
      {"fewer slots", testsupport::SoundBank({std::nullopt}), {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.Write("old.dat", old);
    folder_.Write("new.dat", c.bytes);
    SoundEffectBank bank;
    bank.LoadFile("old.dat");
    bank.LoadFile("new.dat");
    ASSERT_EQ(bank.slots.size(), c.first.size());
    int present = 0;
    for (size_t number = 0; number < c.first.size(); ++number) {
      bank.Play(static_cast<int>(number));
      const int64_t first = c.first[number];
      const std::vector<int64_t> expected = first < 0 ? std::vector<int64_t>{-1, -1}
                                                      : std::vector<int64_t>{first, first + 1};
      EXPECT_EQ(Heard(2), expected) << "slot " << number;
      present += bank.slots[number] != nullptr ? 1 : 0;
    }
    // The old buffers are gone, not only out of reach.
    EXPECT_EQ(platform::LiveSoundBufferCount(), present);
  }
}

TEST_F(SoundEffectBankTest, ShortOrAbsentFilesLeaveTheBankAsItWas) {
  folder_.Write("se.dat", testsupport::SoundBank({Numbered(1, 2)}));
  // Two bytes are too few for the 4-byte count.
  folder_.Write("short.dat", std::vector<uint8_t>{3, 0});
  SoundEffectBank bank;
  bank.LoadFile("se.dat");
  bank.LoadFile("short.dat");
  bank.LoadFile("absent.dat");
  // Neither the short file nor the missing one replaced the bank that was loaded first.
  ASSERT_EQ(bank.slots.size(), 1u);
  EXPECT_NE(bank.slots[0], nullptr);
}

TEST_F(SoundEffectBankTest, WavFolderSavesToABankThatLoadsTheSameSounds) {
  // Files are found by three-digit slot number. No files are given for slots 1 and 3, so those
  // slots stay empty.
  folder_.Write("wav/000.wav", testsupport::WavFile(PcmFormat(2, 16, 44100), NumberedFrames(5, 3)));
  folder_.Write("wav/002.wav", testsupport::WavFile(PcmFormat(1, 8, 11025), {1, 2, 3}));
  folder_.Write("wav/004.wav", {'n', 'o', 'p', 'e'});  // reported and left empty
  folder_.Write("wav/009.wav", testsupport::WavFile(PcmFormat(1, 8, 11025), {1}));  // beyond the count
  SoundEffectBank made;
  made.LoadWavFolder("wav", 5);
  EXPECT_EQ(made.wavCount, 5u);
  ASSERT_EQ(made.slots.size(), 5u);
  EXPECT_EQ(testsupport::SoundErrors(),
            (std::vector<std::string>{"WAVEファイルではありません", "WAVEファイルのデータ取得に失敗"}));
  // The subject names the file with a backslash between folder and name.
  EXPECT_EQ(platform::ShownMessages().back().subject, "wav\\004.wav");
  made.Save("made.dat");

  std::vector<uint8_t> expected = testsupport::SoundBank(
      {Numbered(5, 3), std::nullopt, BankSound{PcmFormat(1, 8, 11025), {1, 2, 3}}, std::nullopt,
       std::nullopt});
  // The saved file matches a bank built directly from the same sounds, byte for byte.
  EXPECT_EQ(folder_.Read("made.dat"), expected);

  SoundEffectBank loaded;
  loaded.LoadFile("made.dat");
  ASSERT_EQ(loaded.slots.size(), 5u);
  loaded.Play(0);
  EXPECT_EQ(Heard(4), (std::vector<int64_t>{5, 6, 7, -1}));
}

TEST_F(SoundEffectBankTest, TheFirstBankStartsTheMusicThreadAndTheLastStopsIt) {
  ASSERT_EQ(SoundBankCount(), 0);
  EXPECT_FALSE(IsBgmThreadRunning());
  // Music state left over from before any bank exists.
  g_bgmQueue.emplace_back();
  g_bgmPlaying = 1;
  {
    SoundEffectBank first;
    EXPECT_TRUE(IsBgmThreadRunning());
    // Creating the first bank cleared the leftover queue, while the second bank left this test's
    // queued entry in place.
    EXPECT_TRUE(g_bgmQueue.empty());  // a fresh layer starts with no music
    g_bgmQueue.emplace_back();
    {
      SoundEffectBank second;
      EXPECT_EQ(SoundBankCount(), 2);
      EXPECT_EQ(g_bgmQueue.size(), 1u);
    }
    EXPECT_TRUE(IsBgmThreadRunning());
    g_bgmPlaying = 1;
  }
  // Destroying the last bank stops the thread and resets the queue and the playing flag.
  EXPECT_FALSE(IsBgmThreadRunning());
  EXPECT_EQ(g_bgmPlaying, 0);
  EXPECT_TRUE(g_bgmQueue.empty());
}

}  // namespace
