#include <gtest/gtest.h>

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

std::vector<std::string> Boxes() {
  std::vector<std::string> texts;
  for (const platform::ShownMessage& shown : platform::ShownMessages()) {
    EXPECT_EQ(shown.caption, "エラー");
    texts.push_back(shown.text);
  }
  platform::ClearShownMessages();
  return texts;
}

bool SameStreams(const ReplayStreams& a, const ReplayStreams& b) {
  return a.inputs == b.inputs && a.randoms == b.randoms && a.commands == b.commands && a.events == b.events;
}

class ReplayRecorderTest : public MatchTest {
 public:
  void SetUp() override {
    MatchTest::SetUp();
    platform::ClearShownMessages();
  }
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
  ASSERT_TRUE(r.Begin());
  EXPECT_TRUE(folder_.Exists("replay\\replay.tmp"));
  EXPECT_TRUE(r.InputsExhausted());
  EXPECT_EQ(r.header.matchCount, 0);
  EXPECT_EQ(std::vector<uint8_t>(r.header.name, r.header.name + 8), std::vector<uint8_t>(8, 100));
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  EXPECT_EQ(r.header.month, local->tm_mon + 1);
  EXPECT_EQ(r.header.day, local->tm_mday);

  const std::vector<ReplayFixtureMatch> matches = {FixtureMatch(3), FixtureMatch(12), FixtureMatch(20)};
  std::vector<uint8_t> records;
  for (const ReplayFixtureMatch& m : matches) {
    r.match = m.match;
    r.Streams() = m.streams;
    r.AppendMatch();
    EXPECT_TRUE(r.InputsExhausted() && r.randoms.empty() && r.commands.empty() && r.events.empty());
    const size_t at = records.size();
    AppendReplayMatch(records, m.match, m.streams);
    EXPECT_EQ(r.header.matchOffsets[&m - matches.data()], at);
  }
  EXPECT_EQ(r.header.matchCount, 3);
  r.header.kind = kReplayKindArcade;
  r.header.characterA = 2;
  r.header.name[0] = 7;

  for (const char* taken : {"replay\\replay000.rep", "replay\\replay001.rep"}) folder_.Write(taken, "x");
  ASSERT_TRUE(r.Save());
  EXPECT_EQ(r.tempFile, nullptr);
  // The temporary file holds only the records; the replay is the header and
  // a copy of them, and the temporary file stays as it was.
  EXPECT_EQ(folder_.Read("replay\\replay.tmp"), records);
  std::vector<uint8_t> expected;
  AppendReplayHeader(expected, r.header);
  ASSERT_EQ(expected.size(), kReplayHeaderSize);
  expected.insert(expected.end(), records.begin(), records.end());
  EXPECT_EQ(folder_.Read("replay\\replay002.rep"), expected);
  EXPECT_FALSE(folder_.Exists("replay\\replay002.rep.tmp"));
  EXPECT_TRUE(Boxes().empty());

  // Read back.
  const ReplayHeader saved = r.header;
  r.Reset();
  std::strcpy(r.fileName, "replay\\replay002.rep");
  ASSERT_TRUE(ReplayRecorder::Validate(r.fileName));
  ASSERT_TRUE(r.ReadHeader());
  EXPECT_EQ(std::memcmp(&r.header, &saved, sizeof saved), 0);
  for (int i = 2; i >= 0; --i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(r.ReadMatch(i));
    EXPECT_EQ(r.match.stage, matches[i].match.stage);
    EXPECT_EQ(r.match.playerScore, matches[i].match.playerScore);
    EXPECT_TRUE(SameStreams(r.Streams(), matches[i].streams));
  }
  EXPECT_FALSE(r.ReadMatch(3));
  EXPECT_TRUE(r.InputsExhausted());
}

TEST_F(ReplayRecorderTest, TheFreeNumberIsTheFirstGap) {
  char name[kReplayPathSize];
  EXPECT_EQ(ReplayRecorder::MakeFreeFileName(name), 0);
  EXPECT_STREQ(name, "replay\\replay000.rep");
  for (int i = 0; i < 5; ++i) {
    ReplayRecorder::MakeFreeFileName(name);
    folder_.Write(name, "x");
  }
  ASSERT_TRUE(platform::DeleteFile("replay\\replay002.rep"));
  EXPECT_EQ(ReplayRecorder::MakeFreeFileName(name), 2);
  EXPECT_STREQ(name, "replay\\replay002.rep");
}

TEST_F(ReplayRecorderTest, FailuresShowTheirBoxAndLeaveEveryFileAsItWas) {
  const char* kCannotCreate = "テンポラリデータを生成できません";
  const char* kCannotSave = "リプレイを保存できません";

  platform::InjectFault("FileOpen");
  EXPECT_FALSE(g_replayRecorder.Begin());
  EXPECT_EQ(Boxes(), std::vector<std::string>{kCannotCreate});
  g_replayRecorder.match = FixtureMatch(3).match;
  g_replayRecorder.AppendMatch();
  EXPECT_EQ(g_replayRecorder.header.matchCount, 0);

  struct Case {
    const char* what;
    std::function<void(testsupport::TempFolder&)> arrange;
    const char* untouched;  // a file that must keep its bytes
  };
  const Case cases[] = {
      {"every number taken",
       [](testsupport::TempFolder& folder) {
         for (int i = 0; i < kReplayFileNumbers; ++i) {
           char name[kReplayPathSize];
           std::snprintf(name, sizeof name, "replay\\replay%03d.rep", i);
           folder.Write(name, "old");
         }
       },
       "replay\\replay999.rep"},
      {"the temporary file gone", [](auto&) { platform::DeleteFile("replay\\replay.tmp"); }, nullptr},
      {"the new file cannot be written", [](auto&) { platform::CreateFolder("replay\\replay000.rep.tmp"); },
       "replay\\replay.tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder folder;
    ASSERT_TRUE(g_replayRecorder.Begin());
    g_replayRecorder.match = FixtureMatch(3).match;
    g_replayRecorder.AppendMatch();
    c.arrange(folder);
    const std::vector<uint8_t> before = c.untouched ? folder.Read(c.untouched) : std::vector<uint8_t>{};
    EXPECT_FALSE(g_replayRecorder.Save());
    EXPECT_EQ(Boxes(), std::vector<std::string>{kCannotSave});
    if (c.untouched) {
      EXPECT_EQ(folder.Read(c.untouched), before);
    }
    // No replay under a new number, whole or cut.
    if (folder.Exists("replay\\replay998.rep")) continue;
    EXPECT_FALSE(folder.Exists("replay\\replay000.rep"));
  }
}

}  // namespace
