#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "frontend/ScoreData.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/ReplayFixture.h"
#include "support/TempFolder.h"

namespace {

constexpr int kSaves = 150;
constexpr int kGames = 2;

// One game's saves: a recording of one match, named after the game and the
// round, saved as a replay, then the record. Each round's answer goes down
// the pipe: 1 when the replay was reported saved.
[[noreturn]] void SaveRounds(int game, int answers) {
  for (int round = 0; round < kSaves; ++round) {
    uint8_t saved = 0;
    if (g_replayRecorder.Begin()) {
      const testsupport::ReplayFixtureMatch fixture = testsupport::FixtureMatch(3);
      g_replayRecorder.match = fixture.match;
      g_replayRecorder.Streams() = fixture.streams;
      g_replayRecorder.AppendMatch();
      ReplayHeader& header = g_replayRecorder.header;
      const ReplayHeader sideA = testsupport::VersusHeader(0);
      header.kind = sideA.kind;
      header.humanSide = sideA.humanSide;
      header.characterA = sideA.characterA;
      header.damageIndexA = sideA.damageIndexA;
      header.name[0] = static_cast<uint8_t>(game);
      header.name[1] = static_cast<uint8_t>(round);
      saved = g_replayRecorder.Save() ? 1 : 0;
    }
    g_scoreData.Save();
    if (::write(answers, &saved, 1) != 1) ::_exit(2);
  }
  ::_exit(0);
}

// Two games in one folder save replays and records at the same moments:
// every replay reported saved is there, whole, under a name of its own, none
// replaced by the other game's; the record is never seen empty or cut
// short; and no temporary file is left.
TEST(SaveRace, TwoGamesInOneFolderLoseNothing) {
  testsupport::TempFolder folder;
  pid_t games[kGames];
  int answers[kGames];
  for (int game = 0; game < kGames; ++game) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    games[game] = ::fork();
    ASSERT_GE(games[game], 0);
    if (games[game] == 0) {
      ::close(ends[0]);
      SaveRounds(game, ends[1]);
    }
    ::close(ends[1]);
    answers[game] = ends[0];
  }

  // The record as another program would see it while both games write.
  const std::string record = folder.Native("score.dat");
  int samples = 0, wrongSizes = 0, running = kGames;
  int statuses[kGames] = {-1, -1};
  while (running > 0) {
    struct stat info {};
    if (::stat(record.c_str(), &info) == 0) {
      ++samples;
      if (static_cast<size_t>(info.st_size) != kScoreFileSize) ++wrongSizes;
    }
    for (int game = 0; game < kGames; ++game)
      if (games[game] > 0 && ::waitpid(games[game], &statuses[game], WNOHANG) == games[game]) {
        games[game] = 0;
        --running;
      }
  }
  EXPECT_GT(samples, 0);
  EXPECT_EQ(wrongSizes, 0) << "of " << samples << " looks at the record";

  std::set<std::pair<int, int>> reported;
  for (int game = 0; game < kGames; ++game) {
    EXPECT_TRUE(WIFEXITED(statuses[game]) && WEXITSTATUS(statuses[game]) == 0);
    uint8_t saved[kSaves] = {};
    EXPECT_EQ(::read(answers[game], saved, kSaves), kSaves);
    ::close(answers[game]);
    for (int round = 0; round < kSaves; ++round)
      if (saved[round]) reported.insert({game, round});
  }
  EXPECT_EQ(reported.size(), size_t{kGames * kSaves});

  std::set<std::pair<int, int>> found;
  for (const std::string& name : platform::ListFiles("replay")) {
    SCOPED_TRACE(name);
    const std::string path = "replay\\" + name;
    ASSERT_TRUE(ReplayRecorder::Validate(path.c_str()));
    std::strcpy(g_replayRecorder.fileName, path.c_str());
    ASSERT_TRUE(g_replayRecorder.ReadHeader());
    EXPECT_TRUE(found.insert({g_replayRecorder.header.name[0], g_replayRecorder.header.name[1]}).second);
  }
  EXPECT_EQ(found, reported);
  EXPECT_EQ(platform::ListFiles("").size(), 1u);  // the record alone
  EXPECT_EQ(folder.Read("score.dat").size(), kScoreFileSize);
}

}  // namespace
