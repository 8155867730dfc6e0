/*
 * Drives the global replay recorder through a whole recording. Begin opens a temporary file for
 * this process and fills the header. Each AppendMatch writes one match's record to that file and
 * notes where it starts. Save writes the header and the records under the first free replay
 * number, then removes the temporary file. Reading back goes through Validate, ReadHeader and
 * ReadMatch on fileName. Failures come from injected platform faults and are checked through the
 * message boxes the platform layer collects. The fixture clears those boxes around every test so
 * none carries into the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "support/MatchFixture.h"
#include "support/ReplayFixture.h"

namespace {

using testsupport::FixtureMatch;
using testsupport::MatchTest;
using testsupport::ReplayFileBytes;
using testsupport::ReplayFixtureMatch;

// Drains the collected message boxes. Every box must carry the same caption, and the texts come
// back in the order they were shown. Clearing them afterwards lets a test call this twice and see
// only the boxes shown in between.
std::vector<std::string> Boxes() {
  std::vector<std::string> texts;
  for (const platform::ShownMessage& shown : platform::ShownMessages()) {
    EXPECT_EQ(shown.caption, "エラー");
    texts.push_back(shown.text);
  }
  platform::ClearShownMessages();
  return texts;
}

class ReplayRecorderTest : public MatchTest {
 public:
  void SetUp() override {
    MatchTest::SetUp();
    platform::ClearShownMessages();
  }
  // Faults are cleared first, so the base fixture's tear-down never runs with a fault that a test
  // left armed.
  void TearDown() override {
    platform::ClearFaults();
    platform::ClearShownMessages();
    MatchTest::TearDown();
  }
};

TEST_F(ReplayRecorderTest, MatchesGoIntoTheTemporaryFileAndBehindTheHeaderUnderTheFirstFreeNumber) {
  ReplayRecorder& r = g_replayRecorder;
  r.PushInput(99);  // left from an earlier game
  ASSERT_FALSE(folder_.Exists("replay"));
  // Begin must drop the pending input pushed above, which InputsExhausted checks below. Begin also
  // creates the replay folder, which was asserted absent.
  ASSERT_TRUE(r.Begin());
  // Each game has its own temporary file.
  EXPECT_EQ(ReplayRecorder::TempFileName(), "replay\\replay." + std::to_string(::getpid()) + ".tmp");
  EXPECT_TRUE(folder_.Exists(ReplayRecorder::TempFileName()));
  EXPECT_TRUE(r.InputsExhausted());
  EXPECT_EQ(r.header.matchCount, 0);
  // The name field starts as eight bytes of value 100.
  EXPECT_EQ(std::vector<uint8_t>(r.header.name, r.header.name + 8), std::vector<uint8_t>(8, 100));
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // The header takes the month (1 to 12, hence tm_mon + 1) and the day of the month from local
  // time.
  EXPECT_EQ(r.header.month, local->tm_mon + 1);
  EXPECT_EQ(r.header.day, local->tm_mday);

  const std::vector<ReplayFixtureMatch> matches = {FixtureMatch(3), FixtureMatch(12), FixtureMatch(20)};
  std::vector<uint8_t> records;
  for (const ReplayFixtureMatch& m : matches) {
    r.match = m.match;
    r.Streams() = m.streams;
    r.AppendMatch();
    // AppendMatch uses up the streams it is given: randoms, commands and events are empty again,
    // and the inputs are exhausted.
    EXPECT_TRUE(r.InputsExhausted() && r.randoms.empty() && r.commands.empty() && r.events.empty());
    // Each offset counts from the start of the records, not of the file. The first match is at 0,
    // and the next starts at the size of the first record. The local copy built with
    // AppendReplayMatch reproduces this.
    const size_t at = records.size();
    AppendReplayMatch(records, m.match, m.streams);
    EXPECT_EQ(r.header.matchOffsets[&m - matches.data()], at);
  }
  EXPECT_EQ(r.header.matchCount, 3);
  r.header.kind = kReplayKindArcade;
  r.header.characterA = 2;
  r.header.name[0] = 7;

  // Numbers 000 and 001 are taken, so Save must pick 002.
  for (const char* taken : {"replay\\replay000.rep", "replay\\replay001.rep"}) folder_.Write(taken, "x");
  // The temporary file holds only the records; the replay is the header and
  // a copy of them, and the temporary file goes once it is saved.
  EXPECT_EQ(folder_.Read(ReplayRecorder::TempFileName()), records);
  ASSERT_TRUE(r.Save());
  EXPECT_EQ(r.tempFile, nullptr);
  EXPECT_FALSE(folder_.Exists(ReplayRecorder::TempFileName()));
  std::vector<uint8_t> expected;
  // The saved file is the serialized header, exactly kReplayHeaderSize bytes, followed byte for
  // byte by the records from the temporary file.
  AppendReplayHeader(expected, r.header);
  ASSERT_EQ(expected.size(), kReplayHeaderSize);
  expected.insert(expected.end(), records.begin(), records.end());
  EXPECT_EQ(folder_.Read("replay\\replay002.rep"), expected);
  EXPECT_EQ(platform::ListFiles("replay").size(), 3u);  // nothing else is left
  EXPECT_TRUE(Boxes().empty());

  // Read back.
  const ReplayHeader saved = r.header;
  // Reset clears the recorder, so the header and matches compared below can only come from the
  // file.
  r.Reset();
  std::strcpy(r.fileName, "replay\\replay002.rep");
  ASSERT_TRUE(ReplayRecorder::Validate(r.fileName));
  ASSERT_TRUE(r.ReadHeader());
  // The comparison is bytewise, so every header field, padding included, must survive the round
  // trip.
  EXPECT_EQ(std::memcmp(&r.header, &saved, sizeof saved), 0);
  // Matches are read in reverse, which shows each one is reached through its stored offset rather
  // than by reading in sequence.
  for (int i = 2; i >= 0; --i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(r.ReadMatch(i));
    EXPECT_EQ(r.match.stage, matches[i].match.stage);
    EXPECT_EQ(r.match.playerScore, matches[i].match.playerScore);
    EXPECT_TRUE(r.Streams() == matches[i].streams);
  }
  // Only three matches were recorded, so index 3 is refused.
  EXPECT_FALSE(r.ReadMatch(3));
  EXPECT_TRUE(r.InputsExhausted());
}

TEST_F(ReplayRecorderTest, TheFreeNumberIsTheFirstGap) {
  char name[kReplayPathSize];
  // MakeFreeFileName writes the path into the buffer and returns the number, which is 0 in an
  // empty folder.
  EXPECT_EQ(ReplayRecorder::MakeFreeFileName(name), 0);
  EXPECT_STREQ(name, "replay\\replay000.rep");
  for (int i = 0; i < 5; ++i) {
    ReplayRecorder::MakeFreeFileName(name);
    folder_.Write(name, "x");
  }
  // After 000 to 004 are written, deleting 002 leaves a gap below the highest number, and that gap
  // is chosen instead of 005.
  ASSERT_TRUE(platform::DeleteFile("replay\\replay002.rep"));
  EXPECT_EQ(ReplayRecorder::MakeFreeFileName(name), 2);
  EXPECT_STREQ(name, "replay\\replay002.rep");
}

// A failing save shows its box, touches no replay and leaves nothing
// half-written; saved or not, the recording is over.
TEST_F(ReplayRecorderTest, FailuresShowTheirBoxAndLeaveEveryFileAsItWas) {
  const char* kCannotCreate = "テンポラリデータを生成できません";
  const char* kCannotSave = "リプレイを保存できません";

  // With file opening failing, Begin shows the creation box. The AppendMatch that follows records
  // nothing, because matchCount stays 0.
  platform::InjectFault("FileOpen");
  EXPECT_FALSE(g_replayRecorder.Begin());
  EXPECT_EQ(Boxes(), std::vector<std::string>{kCannotCreate});
  g_replayRecorder.match = FixtureMatch(3).match;
  g_replayRecorder.AppendMatch();
  EXPECT_EQ(g_replayRecorder.header.matchCount, 0);

  struct Case {
    const char* what;
    std::function<void(testsupport::TempFolder&)> arrange;
    size_t replays;  // in the folder afterwards, as arranged
  };
  // Each case starts a fresh recording in its own temporary folder and breaks one step of Save. It
  // then expects only the save box, and only the files the arrangement itself left.
  const Case cases[] = {
      {"every number taken",
       [](testsupport::TempFolder& folder) {
         // Takes every number below kReplayFileNumbers, so no free name remains. Each of those
         // files must keep its old bytes.
         for (int i = 0; i < kReplayFileNumbers; ++i) {
           char name[kReplayPathSize];
           std::snprintf(name, sizeof name, "replay\\replay%03d.rep", i);
           folder.Write(name, "old");
         }
       },
       kReplayFileNumbers},
      {"the temporary file gone", [](auto&) { platform::DeleteFile(ReplayRecorder::TempFileName()); }, 0},
      {"the new file cannot be made", [](auto&) { platform::InjectFault("FileCreate", -1); }, 0},
      {"the new file cannot be put in place", [](auto&) { platform::InjectFault("FileRename"); }, 0},
      {"the recording is too long to keep",
       [](testsupport::TempFolder& folder) {
         // Grows the temporary records to exactly kReplayFileLimit bytes. With the header in
         // front, the replay would pass the limit that Validate allows.
         ASSERT_EQ(::truncate(folder.Native(ReplayRecorder::TempFileName()).c_str(),
                              static_cast<off_t>(kReplayFileLimit)),
                   0);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder folder;
    ASSERT_TRUE(g_replayRecorder.Begin());
    g_replayRecorder.match = FixtureMatch(3).match;
    g_replayRecorder.AppendMatch();
    c.arrange(folder);
    EXPECT_FALSE(g_replayRecorder.Save());
    // Cleared before the next case's Begin, so a fault injected for this case cannot make that
    // Begin fail.
    platform::ClearFaults();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kCannotSave});
    std::vector<std::string> left = platform::ListFiles("replay");
    EXPECT_EQ(left.size(), c.replays);
    // Any file left must be one of the arranged ones with its bytes unchanged; none may be a
    // partly written replay.
    for (const std::string& name : left) {
      EXPECT_EQ(folder.Read("replay\\" + name), std::vector<uint8_t>({'o', 'l', 'd'})) << name;
    }
  }
}

// A name that another game takes between the look for a free number and the
// write is passed over: the replay goes under the next free one, and the
// other file keeps its bytes.
TEST_F(ReplayRecorderTest, ANumberTakenMeanwhileIsPassedOver) {
  ASSERT_TRUE(g_replayRecorder.Begin());
  g_replayRecorder.match = FixtureMatch(3).match;
  g_replayRecorder.AppendMatch();
  // Not a file, so the look finds 000 free; but the name is taken.
  ASSERT_TRUE(platform::CreateFolder("replay\\replay000.rep"));
  folder_.Write("replay\\replay001.rep", "theirs");
  // Save passes over 000, which is a folder, and 001, which is another game's file, and lands on
  // 002.
  ASSERT_TRUE(g_replayRecorder.Save());
  EXPECT_TRUE(ReplayRecorder::Validate("replay\\replay002.rep"));
  EXPECT_EQ(folder_.Read("replay\\replay001.rep"), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
  EXPECT_TRUE(Boxes().empty());
}

// A recording given up, or the game reset, leaves no temporary file.
TEST_F(ReplayRecorderTest, AGivenUpRecordingLeavesNothing) {
  // Both Reset and Discard must close and delete the temporary file. A Save afterwards has nothing
  // to save, so it fails with the save box.
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "discarded");
    ASSERT_TRUE(g_replayRecorder.Begin());
    g_replayRecorder.match = FixtureMatch(3).match;
    g_replayRecorder.AppendMatch();
    ASSERT_TRUE(folder_.Exists(ReplayRecorder::TempFileName()));
    if (reset)
      g_replayRecorder.Reset();
    else
      g_replayRecorder.Discard();
    EXPECT_EQ(g_replayRecorder.tempFile, nullptr);
    EXPECT_TRUE(platform::ListFiles("replay").empty());
    EXPECT_FALSE(g_replayRecorder.Save());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"リプレイを保存できません"});
  }
}

// Replays over 64 MiB are refused before they are read, like any other file
// the check refuses; up to the limit a file is read whole as before.
TEST_F(ReplayRecorderTest, FilesOverTheSizeLimitAreRefusedUnread) {
  // One valid versus replay, resized by truncate in each case. Every size is at least the valid
  // one, so growing the file pads it with zero bytes, and a padded file at exactly the limit still
  // passes.
  const std::vector<uint8_t> valid = ReplayFileBytes(testsupport::VersusHeader(0), {FixtureMatch(3)});
  const struct {
    uint64_t size;
    bool valid;
  } cases[] = {
      {valid.size(), true},
      {kReplayFileLimit, true},
      {kReplayFileLimit + 1, false},
      {uint64_t{3} << 30, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // The file is rewritten for each case, so the previous case's truncate does not carry over.
    folder_.Write("replay\\big.rep", valid);
    ASSERT_EQ(::truncate(folder_.Native("replay\\big.rep").c_str(), static_cast<off_t>(c.size)), 0);
    EXPECT_EQ(ReplayRecorder::Validate("replay\\big.rep"), c.valid);
    std::strcpy(g_replayRecorder.fileName, "replay\\big.rep");
    // ReadHeader and ReadMatch on fileName refuse the same sizes that Validate refuses.
    EXPECT_EQ(g_replayRecorder.ReadHeader(), c.valid);
    EXPECT_EQ(g_replayRecorder.ReadMatch(0), c.valid);
  }
}

}  // namespace
