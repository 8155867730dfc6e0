/*
 * Tests the persistent score record: its defaults, how rankings take new scores, and its flag
 * bits. It also tests how Save and Load map fields to file bytes in the current layout and in the
 * older ten-character one. Further cases cover cut, missing, unwritable and read-only files, and
 * how accessors handle out-of-range indexes. File bytes are built and checked with
 * ScoreFileBuilder, whose offsets describe the layout on their own. UnlockTest checks the
 * character and stage unlock rules against flags in the global g_scoreData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "frontend/ScoreData.h"
#include "platform/Files.h"
#include "platform/Faults.h"
#include "platform/Random.h"
#include "support/ScoreFileBuilder.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ScoreFileBuilder;

// Name bytes that every default ranking entry holds; the cut-file case also writes them as the
// name of its built entries.
constexpr uint8_t kNoEntry[8] = {13, 14, 100, 4, 13, 19, 17, 24};

class ScoreDataTest : public ::testing::Test {
 protected:
  // Clears injected faults even when a test stops midway, so none carries into the next test.
  void TearDown() override { platform::ClearFaults(); }
  // The tests read and write the record file kScoreFileName through this folder.
  testsupport::TempFolder folder_;
  // The record is large; keep it off the stack.
  std::unique_ptr<ScoreData> record_ = std::make_unique<ScoreData>();
};

// Entry k of every block defaults to 10000 − 1000k, so entry 0 holds 10000 and entry 9 holds 1000;
// win counts default to 10 and the last name to blank glyphs.
TEST_F(ScoreDataTest, FreshRecordRanksNoEntryFromTenThousandDown) {
  for (int c = 0; c < kScoreCharacterSlots; ++c)
    for (int d = 0; d < kScoreDifficulties; ++d)
      for (int k = 0; k < kRankingEntries; ++k) {
        const RankingEntry& entry = record_->blocks[c][d].ranking[k];
        ASSERT_EQ(entry.score, static_cast<uint32_t>(10000 - 1000 * k));
        ASSERT_TRUE(std::equal(entry.name, entry.name + 8, kNoEntry));
      }
  EXPECT_EQ(record_->winCounts[14][3], 10u);
  EXPECT_EQ(record_->lastName[7], kBlankGlyph);
  EXPECT_EQ(record_->BestStage(), 0);
}

TEST_F(ScoreDataTest, RankingPlacesScoresBelowEqualOnes) {
  struct Case {
    uint32_t score;
    uint8_t place;
  };
  // The ten entries run from 10000 down to 1000, and an equal score goes below the entry it
  // equals. 10000 lands at place 1, 5000 at place 6 under entry 5, and 1000 would be eleventh, so
  // it is not ranked; 1001 beats only 1000 and takes place 9.
  const Case cases[] = {{1000, kNotRanked}, {999, kNotRanked}, {1001, 9},
                        {5000, 6},          {10000, 1},        {10001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    ScoreBlock block = record_->blocks[0][0];
    ScoreBlock before = block;
    uint8_t place = block.InsertRanking(c.score);
    ASSERT_EQ(place, c.place);
    if (place == kNotRanked) {
      // A score that does not rank must leave every byte of the block unchanged.
      EXPECT_EQ(std::memcmp(&block, &before, sizeof(block)), 0);
      continue;
    }
    // The entries below moved down one place; the last one fell out.
    for (int k = 0; k < kRankingEntries; ++k) {
      uint32_t expected = k < place ? before.ranking[k].score
                        : k == place ? c.score
                                     : before.ranking[k - 1].score;
      EXPECT_EQ(block.ranking[k].score, expected) << "entry " << k;
    }
    const RankingEntry& entry = block.ranking[place];
    // The new entry gets a month from 1 to 12, a day of at least 1, and a blank name.
    EXPECT_GE(entry.month, 1);
    EXPECT_LE(entry.month, 12);
    EXPECT_GE(entry.day, 1);
    for (uint8_t glyph : entry.name) EXPECT_EQ(glyph, kBlankGlyph);
  }
}

// Flag n is bit n % 8 of byte n / 8: flag 13 sets bit 5 of byte 1 (0x20), and flag 319 sets bit 7
// of byte 39 (0x80). Set, test and clear all ignore 320 and negative flags.
TEST_F(ScoreDataTest, FlagsAreBitsOfBytesAndOnlyZeroTo319Count) {
  record_->SetFlag(0);
  record_->SetFlag(13);
  record_->SetFlag(319);
  record_->SetFlag(320);
  record_->SetFlag(-1);
  EXPECT_EQ(record_->flags[0], 0x01);
  EXPECT_EQ(record_->flags[1], 0x20);
  EXPECT_EQ(record_->flags[39], 0x80);
  EXPECT_EQ(record_->TestFlag(13), 1);
  EXPECT_EQ(record_->TestFlag(320), 0);
  EXPECT_EQ(record_->TestFlag(-32768), 0);
  record_->ClearFlag(13);
  record_->ClearFlag(400);
  EXPECT_EQ(record_->TestFlag(13), 0);
  // Clearing the out-of-range flag 400 left byte 39 as it was.
  EXPECT_EQ(record_->flags[39], 0x80);
}

TEST_F(ScoreDataTest, RecordRoundTripsInTheCurrentLayout) {
  record_->SelectBlock(14, 3);
  record_->CountPlay();
  record_->CountClear();
  record_->RecordStageReached(7);
  record_->SetBestCombo(42);
  record_->CurrentBlock().ranking[4].month = 12;
  record_->SelectBlock(3, 2);
  // Card figures go to the character's difficulty-0 block even though difficulty 2 is selected,
  // which is why the byte checks read block (3, 0).
  record_->SetCardBestBonus(149, 0xDEADBEEF);
  record_->CountCardAttempt(5);
  record_->SetCardSeen(0);
  // Win counts start at 10, so one win makes 11.
  record_->CountWin(14, 13);
  record_->lastName[0] = 7;
  record_->SetFlag(250);
  record_->Save();

  std::vector<uint8_t> bytes = folder_.Read(kScoreFileName);
  ASSERT_EQ(bytes.size(), kScoreFileSize);
  EXPECT_EQ(platform::ListFiles(""), std::vector<std::string>{kScoreFileName});  // nothing else
  ScoreFileBuilder layout;
  EXPECT_EQ(testsupport::U32At(bytes, layout.BlockOffset(14, 3) + ScoreFileBuilder::kPlayCount), 1u);
  EXPECT_EQ(testsupport::U32At(bytes, layout.BlockOffset(14, 3) + ScoreFileBuilder::kBestCombo), 42u);
  EXPECT_EQ(bytes[layout.BlockOffset(14, 3) + ScoreFileBuilder::kBestStage], 7);
  EXPECT_EQ(testsupport::U32At(bytes, layout.BlockOffset(3, 0) + ScoreFileBuilder::kCardBestBonus + 149 * 4),
            0xDEADBEEFu);
  EXPECT_EQ(bytes[layout.BlockOffset(3, 0) + ScoreFileBuilder::kCardAttempts + 10], 1);
  EXPECT_EQ(testsupport::U32At(bytes, layout.WinCountOffset(14, 13)), 11u);
  EXPECT_EQ(bytes[layout.LastNameOffset()], 7);
  EXPECT_EQ(bytes[layout.FlagsOffset() + 250 / 8], 1 << (250 % 8));

  auto loaded = std::make_unique<ScoreData>();
  loaded->Load();
  loaded->SelectBlock(14, 3);
  EXPECT_EQ(loaded->CurrentBlock().playCount, 1u);
  EXPECT_EQ(loaded->CurrentBlock().clearCount, 1u);
  EXPECT_EQ(loaded->BestStage(), 7);
  EXPECT_EQ(loaded->BestCombo(), 42u);
  EXPECT_EQ(loaded->CurrentBlock().ranking[4].month, 12);
  // With difficulty 1 selected, card figures are still read from the difficulty-0 block.
  loaded->SelectBlock(3, 1);
  EXPECT_EQ(loaded->CardBestBonus(149), 0xDEADBEEFu);
  EXPECT_EQ(loaded->CardAttempts(5), 1u);
  EXPECT_EQ(loaded->blocks[3][0].cardSeen[0], 1);
  EXPECT_EQ(loaded->winCounts[14][13], 11u);
  EXPECT_EQ(loaded->lastName[0], 7);
  EXPECT_EQ(loaded->TestFlag(250), 1);
  // Filler bytes must survive a save and a load unchanged.
  EXPECT_EQ(std::memcmp(loaded->filler, record_->filler, sizeof(record_->filler)), 0);
}

TEST_F(ScoreDataTest, OlderLayoutFillsTenCharactersAndIsSavedInTheNewOne) {
  // Builds a file of the older size, with ten character slots.
  ScoreFileBuilder old(true);
  ASSERT_EQ(old.bytes.size(), kOldScoreFileSize);
  const uint8_t name[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  old.SetRanking(9, 3, 0, name, 5, 17, 123456);
  old.PutU32(old.BlockOffset(9, 3) + ScoreFileBuilder::kPlayCount, 77);
  old.PutU32(old.WinCountOffset(9, 9), 31);
  old.PutU32(old.WinCountOffset(1, 0), 4);
  old.PutU8(old.LastNameOffset() + 2, 44);
  old.SetFlag(47);
  old.PutU8(old.FillerOffset() + 255, 0xAB);
  folder_.Write(kScoreFileName, old.bytes);

  record_->Load();
  const ScoreBlock& block = record_->blocks[9][3];
  EXPECT_EQ(block.playCount, 77u);
  EXPECT_EQ(block.ranking[0].score, 123456u);
  EXPECT_EQ(block.ranking[0].month, 5);
  EXPECT_EQ(block.ranking[0].day, 17);
  EXPECT_TRUE(std::equal(name, name + 8, block.ranking[0].name));
  EXPECT_EQ(record_->blocks[0][0].ranking[0].score, 0u);  // read as stored
  EXPECT_EQ(record_->winCounts[9][9], 31u);
  EXPECT_EQ(record_->winCounts[1][0], 4u);
  // Inside the older file's ten-by-ten win table, zero bytes are read as stored, not replaced by
  // defaults.
  EXPECT_EQ(record_->winCounts[0][1], 0u);
  // Outside the older file's ten characters the defaults stay.
  EXPECT_EQ(record_->blocks[10][0].ranking[0].score, 10000u);
  EXPECT_EQ(record_->winCounts[10][0], 10u);
  EXPECT_EQ(record_->winCounts[0][10], 10u);
  EXPECT_EQ(record_->lastName[2], 44);
  EXPECT_EQ(record_->TestFlag(47), 1);
  EXPECT_EQ(record_->filler[255], 0xAB);

  record_->Save();
  // Once loaded, a save writes a file of the current layout's size.
  EXPECT_EQ(folder_.Read(kScoreFileName).size(), kScoreFileSize);
}

TEST_F(ScoreDataTest, SizeDecidesTheLayout) {
  // The bytes at 61,280 are the last name in the older layout and character
  // 10's first block in the current one.
  for (size_t size : {kOldScoreLayoutLimit, kOldScoreLayoutLimit + 1}) {
    SCOPED_TRACE(size);
    std::vector<uint8_t> bytes(size, 0);
    // Bytes 20 to 27 sit at that offset. Read as the older last name, the first byte is 20; read
    // as the current layout's first playCount, they give the little-endian value 0x17161514.
    for (size_t i = 0; i < 8; ++i) bytes[61280 + i] = static_cast<uint8_t>(20 + i);
    folder_.Write(kScoreFileName, bytes);
    auto record = std::make_unique<ScoreData>();
    record->Load();
    // A file of exactly the limit still counts as the older layout, and one byte more switches to
    // the current one.
    bool old = size <= kOldScoreLayoutLimit;
    EXPECT_EQ(record->lastName[0], old ? 20 : kBlankGlyph);
    EXPECT_EQ(record->blocks[10][0].playCount, old ? 0u : 0x17161514u);
  }
}

TEST_F(ScoreDataTest, CutOrHostileFileLeavesTheRestAsItWas) {
  ScoreFileBuilder file;
  for (int c = 0; c < kScoreCharacterSlots; ++c)
    for (int d = 0; d < kScoreDifficulties; ++d) {
      file.PutU32(file.BlockOffset(c, d) + ScoreFileBuilder::kPlayCount, 1);
      file.SetRanking(c, d, 0, kNoEntry, 1, 1, 50000);
    }
  // Best stages outside 0 to 10 load as 0, while valid ones load as stored: −5, 11 and 127 become
  // 0.
  const int8_t stages[][2] = {{-5, 0}, {11, 0}, {127, 0}, {10, 10}, {8, 8}, {3, 3}};
  for (int i = 0; i < 6; ++i)
    file.PutU8(file.BlockOffset(i, 0) + ScoreFileBuilder::kBestStage,
               static_cast<uint8_t>(stages[i][0]));
  // Cut in the middle of character 12's first playCount.
  file.bytes.resize(file.BlockOffset(12, 0) + 2);
  folder_.Write(kScoreFileName, file.bytes);

  record_->Load();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(record_->blocks[i][0].bestStage, stages[i][1]) << i;
  // Every block wholly before the cut is loaded, up to character 11's last one.
  EXPECT_EQ(record_->blocks[11][3].playCount, 1u);
  EXPECT_EQ(record_->blocks[11][3].ranking[0].score, 50000u);
  // From the cut on, nothing is taken, not even the two bytes of the cut playCount, and the later
  // win counts and last name keep their defaults.
  EXPECT_EQ(record_->blocks[12][0].playCount, 0u);
  EXPECT_EQ(record_->blocks[12][0].ranking[0].score, 10000u);
  EXPECT_EQ(record_->winCounts[0][0], 10u);
  EXPECT_EQ(record_->lastName[0], kBlankGlyph);
}

TEST_F(ScoreDataTest, MissingFileKeepsTheDefaults) {
  record_->Load();
  EXPECT_EQ(record_->blocks[0][0].ranking[9].score, 1000u);
  EXPECT_EQ(record_->winCounts[0][0], 10u);
}

// Turns file bytes into a string so the log text compares directly.
std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A save that fails (a full disk, a folder that cannot be written) keeps the
// old file whole and says so in the log and on standard error; one that
// fails before the new version is started draws nothing from the generator.
TEST_F(ScoreDataTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  // FileCreate fails before anything is drawn from the generator; FileRename fails after a draw.
  const struct {
    const char* fault;
    bool drawsNothing;
  } cases[] = {{"FileCreate", true}, {"FileRename", false}};
  ScoreFileBuilder file;
  file.PutU32(0, 99);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // Each case starts from the same old file, whose first word is 99.
    folder_.Write(kScoreFileName, file.bytes);
    OpenLog("log.txt");
    platform::SeedRand(1234);
    platform::InjectFault(c.fault, -1);
    testing::internal::CaptureStderr();
    record_->Save();
    const std::string standardError = testing::internal::GetCapturedStderr();
    platform::ClearFaults();
    // A generator state still at the seed shows that nothing was drawn.
    EXPECT_EQ(platform::RandState() == 1234u, c.drawsNothing);
    EXPECT_EQ(folder_.Read(kScoreFileName), file.bytes);
    // The log line ends in CRLF, while standard error gets a bare LF.
    EXPECT_EQ(AsText(folder_.Read("log.txt")), "\"score.dat\" could not be saved\r\n");
    EXPECT_EQ(standardError, "\"score.dat\" could not be saved\n");
    EXPECT_EQ(platform::ListFiles("").size(), 2u);  // the record and the log
  }

  // With faults cleared, the save succeeds, draws from the generator, and replaces the 99 with the
  // record's own 0.
  record_->Save();
  EXPECT_NE(platform::RandState(), 1234u);
  EXPECT_EQ(testsupport::U32At(folder_.Read(kScoreFileName), 0), 0u);
}

// A record marked read-only stays as it is, whoever runs the game (root too).
TEST_F(ScoreDataTest, ReadOnlyRecordIsLeftAsItIsAndDrawsNothing) {
  ScoreFileBuilder file;
  file.PutU32(0, 99);
  folder_.Write(kScoreFileName, file.bytes);
  std::filesystem::permissions(folder_.Native(kScoreFileName), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
  platform::SeedRand(1234);
  OpenLog("log.txt");
  testing::internal::CaptureStderr();
  record_->Save();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the player's choice, not a failure
  // Nothing is drawn from the generator, so the save stops before a new version is started.
  EXPECT_EQ(platform::RandState(), 1234u);
  EXPECT_EQ(folder_.Read(kScoreFileName), file.bytes);
  EXPECT_TRUE(folder_.Read("log.txt").empty());
  // Only the record and the log are there, with no file left beside them.
  EXPECT_EQ(platform::ListFiles("").size(), 2u);
}

// Each accessor called here ignores out-of-range indexes and leaves the selection and the record
// as they were.
TEST_F(ScoreDataTest, AccessorsStayInsideTheRecord) {
  record_->SelectBlock(2, 1);
  record_->SelectBlock(15, 1);   // no such character slot
  record_->SelectBlock(2, 4);    // no such difficulty
  record_->SelectBlock(-1, -1);
  EXPECT_EQ(record_->currentCharacter, 2);
  EXPECT_EQ(record_->currentDifficulty, 1);

  record_->RecordStageReached(5);
  // The best stage only rises: 3 after 5 keeps 5, and a negative stage is ignored.
  record_->RecordStageReached(3);
  record_->RecordStageReached(-2);
  EXPECT_EQ(record_->blocks[2][1].bestStage, 5);

  // Card statistics live in the character's difficulty-0 block.
  record_->CountCardSuccess(10);
  // Card indexes 150 and 255 are rejected, and counts for card 10 go only to the difficulty-0
  // block.
  record_->CountCardSuccess(150);
  record_->CountCardAttempt(255);
  record_->SetCardSeen(200);
  EXPECT_EQ(record_->blocks[2][0].cardSuccesses[10], 1u);
  EXPECT_EQ(record_->blocks[2][1].cardSuccesses[10], 0u);
  EXPECT_EQ(record_->CardSuccesses(150), 0u);
  EXPECT_EQ(record_->CardAttempts(255), 0u);

  // Slot 15 and opponent −1 are out of range, while (10, 2) goes from 10 to 11.
  record_->CountWin(15, 0);
  record_->CountWin(0, -1);
  record_->CountWin(10, 2);
  EXPECT_EQ(record_->winCounts[10][2], 11u);

  record_->lastName[0] = 3;
  // Entry 10 is past the ten ranking places, so only entry 9 takes the name.
  record_->CopyLastNameToEntry(9);
  record_->CopyLastNameToEntry(10);
  EXPECT_EQ(record_->blocks[2][1].ranking[9].name[0], 3);
  record_->blocks[2][1].ranking[0].name[0] = 8;
  record_->CopyEntryNameToLast(0);
  record_->CopyEntryNameToLast(-1);
  EXPECT_EQ(record_->lastName[0], 8);
}

// The unlock rules read the global g_scoreData, so every flag is cleared before and after each
// test.
class UnlockTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    for (int n = 0; n < kFlagCount; ++n) g_scoreData.ClearFlag(static_cast<int16_t>(n));
  }
};

TEST_F(UnlockTest, EndingsOpenCharacters) {
  struct Case {
    std::vector<int> flags;
    int character;
    bool story;
    bool open;
  };
  // Flags 40 to 45 written as plain numbers; together they open characters 6 and 7 in story mode,
  // but not character 10.
  std::vector<int> allFinals = {40, 41, 42, 43, 44, 45};
  // Characters 0 to 5, 11 and −1 need no flag. Characters 6 to 10 each need particular ending
  // flags, and which ones depends on whether story mode is asked for.
  const Case cases[] = {
      {{}, 0, true, true},
      {{}, 5, false, true},
      {{}, 11, true, true},
      {{}, -1, false, true},
      {{}, 6, false, false},
      {{FLAG_ENDING_STAGE8 + 5}, 6, false, true},
      {{FLAG_ENDING_STAGE8 + 5}, 6, true, false},
      {{FLAG_ENDING_STAGE9 + 2}, 6, false, false},
      {{FLAG_ENDING_STAGE9 + 2}, 7, false, true},
      {{40, 41, 42, 43, 44}, 6, true, false},
      {allFinals, 6, true, true},
      {allFinals, 7, true, true},
      {{FLAG_ENDING_STAGE8 + 3}, 8, false, false},
      {{FLAG_ENDING_STAGE9 + 3}, 8, false, true},
      {{FLAG_ENDING_FINAL + 6}, 8, true, false},
      {{FLAG_ENDING_FINAL + 6, FLAG_ENDING_FINAL + 7}, 8, true, true},
      {{FLAG_ENDING_FINAL + 8}, 9, true, true},
      {{FLAG_ENDING_FINAL + 8}, 9, false, false},
      {{FLAG_ENDING_FINAL + 0}, 9, false, true},
      {{FLAG_ENDING_FINAL + 0}, 10, false, true},
      {{FLAG_ENDING_STAGE9 + 0}, 10, false, false},
      {allFinals, 10, true, false},
  };
  for (const Case& c : cases) {
    Reset();
    for (int flag : c.flags) g_scoreData.SetFlag(static_cast<int16_t>(flag));
    EXPECT_EQ(IsCharacterUnlocked(c.character, c.story), c.open)
        << "character " << c.character << (c.story ? " story" : " other") << " with "
        << c.flags.size() << " flags";
  }
}

TEST_F(UnlockTest, StagesEndingInSixToNineOpenOnceSeen) {
  // Stages whose last digit is 0 to 5 are open from the start.
  for (int stage : {0, 5, 10, 15, 20, 22}) EXPECT_TRUE(IsStageUnlocked(stage)) << stage;
  // A stage ending in 6 to 9 stays shut until its FLAG_STAGE_SEEN flag is set.
  for (int stage : {6, 8, 9, 16, 119}) {
    EXPECT_FALSE(IsStageUnlocked(stage)) << stage;
    g_scoreData.SetFlag(static_cast<int16_t>(FLAG_STAGE_SEEN + stage));
    EXPECT_TRUE(IsStageUnlocked(stage)) << stage;
  }
  EXPECT_FALSE(IsStageUnlocked(126));  // past the last flag
}

}  // namespace
