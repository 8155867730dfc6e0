#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "frontend/ConfigSettings.h"
#include "frontend/LeftTemporaries.h"
#include "frontend/ScoreData.h"
#include "platform/Files.h"
#include "support/ReplayFixture.h"
#include "support/TempFolder.h"

namespace {

// The number of a process that has ended: a child that exits at once.
int EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

bool IsTemporary(const std::string& name) { return platform::ReadTemporaryName(name).has_value(); }

TEST(TemporaryNames, OnlyTheNamesOfTheFileLayerAreRead) {
  struct Case {
    const char* name;
    const char* target;  // null: not a temporary name
    int process;
  };
  const Case cases[] = {
      {"score.dat.1234-0.tmp", "score.dat", 1234},
      {"replay.99.tmp", "replay", 99},
      {"replay012.rep.7-15.tmp", "replay012.rep", 7},
      {"a.b.c.4194304-2.tmp", "a.b.c", 4194304},
      {"score.dat.12a-0.tmp", nullptr, 0},
      {"score.dat.-0.tmp", nullptr, 0},
      {"score.dat.12-.tmp", nullptr, 0},
      {"score.dat.0-1.tmp", nullptr, 0},
      {".5.tmp", nullptr, 0},
      {"score.dat.tmp", nullptr, 0},
      {"score.dat.5.TMP", nullptr, 0},
      {"score.dat.99999999999-0.tmp", nullptr, 0},
      {"score.dat", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = platform::ReadTemporaryName(c.name);
    ASSERT_EQ(read.has_value(), c.target != nullptr);
    if (!read) continue;
    EXPECT_EQ(read->target, c.target);
    EXPECT_EQ(read->process, c.process);
  }
  EXPECT_TRUE(platform::ProcessRuns(::getpid()));
  EXPECT_TRUE(platform::ProcessRuns(1));
  EXPECT_FALSE(platform::ProcessRuns(EndedProcess()));
}

// Only the game's own temporaries of processes that have ended go, in the
// game's folder and the replay folder; everything else stays.
TEST(LeftTemporaries, OnlyTheGamesOwnTemporariesOfEndedProcessesGo) {
  testsupport::TempFolder folder;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getpid());
  const std::vector<std::string> gone = {
      "score.dat." + ended + "-0.tmp",
      "config.ini." + ended + "-3.tmp",
      "replay\\replay." + ended + ".tmp",
      "replay\\replay007.rep." + ended + "-2.tmp",
  };
  const std::vector<std::string> kept = {
      "score.dat",
      "score.dat." + running + "-1.tmp",       // a running game's
      "notes.txt." + ended + "-0.tmp",         // not the game's file
      "log.txt." + ended + "-0.tmp",           // never written through a temporary
      "score.dat." + ended + "x-0.tmp",        // not a temporary name
      "replay\\replay000.rep",
      "replay\\replay." + running + ".tmp",
      "replay\\score.dat." + ended + "-0.tmp",  // the record's name, in the wrong folder
      "replay\\replay7.rep." + ended + "-0.tmp",
      "replay\\mine.rep." + ended + "-0.tmp",
      "replay\\sub\\replay." + ended + ".tmp",  // a folder below
  };
  for (const std::string& name : gone) folder.Write(name, "x");
  for (const std::string& name : kept) folder.Write(name, "x");

  RemoveTemporariesOfEndedGames();
  for (const std::string& name : gone) EXPECT_FALSE(folder.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(folder.Exists(name)) << name;
}

// A game that saves its record, its settings and replays over and over.
[[noreturn]] void SaveForever() {
  for (;;) {
    if (g_replayRecorder.Begin()) {
      const testsupport::ReplayFixtureMatch fixture = testsupport::FixtureMatch(3);
      g_replayRecorder.match = fixture.match;
      g_replayRecorder.Streams() = fixture.streams;
      g_replayRecorder.AppendMatch();
      const ReplayHeader sideA = testsupport::VersusHeader(0);
      g_replayRecorder.header.kind = sideA.kind;
      g_replayRecorder.header.humanSide = sideA.humanSide;
      g_replayRecorder.header.characterA = sideA.characterA;
      g_replayRecorder.header.damageIndexA = sideA.damageIndexA;
      g_replayRecorder.Save();
    }
    g_scoreData.Save();
    WriteConfig();
  }
}

// Twenty games killed at moments all through their saves, then a new start:
// no temporary of theirs is left, and what they saved is whole.
TEST(LeftTemporaries, NothingOfGamesKilledWhileSavingIsLeftAfterTheNextStart) {
  testsupport::TempFolder folder;
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) SaveForever();
    ::usleep(static_cast<useconds_t>(2000 + 5000 * round));
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  std::vector<std::string> left = platform::ListFiles("");
  for (const std::string& name : platform::ListFiles("replay")) left.push_back(name);
  ASSERT_TRUE(std::any_of(left.begin(), left.end(), IsTemporary)) << "no kill came during a save";

  RemoveTemporariesOfEndedGames();
  const std::vector<std::string> inFolder = Sorted(platform::ListFiles(""));
  EXPECT_TRUE(std::none_of(inFolder.begin(), inFolder.end(), IsTemporary)) << testing::PrintToString(inFolder);
  const std::vector<std::string> replays = Sorted(platform::ListFiles("replay"));
  EXPECT_TRUE(std::none_of(replays.begin(), replays.end(), IsTemporary)) << testing::PrintToString(replays);
  for (const std::string& name : replays) {
    const std::string path = "replay\\" + name;
    EXPECT_TRUE(ReplayRecorder::Validate(path.c_str())) << name;
  }
  // A file is there whole, or not yet there.
  if (folder.Exists("score.dat")) {
    EXPECT_EQ(folder.Read("score.dat").size(), kScoreFileSize);
  }
  if (folder.Exists("config.ini")) {
    EXPECT_EQ(folder.Read("config.ini").size(), 90u);
  }
}

}  // namespace
