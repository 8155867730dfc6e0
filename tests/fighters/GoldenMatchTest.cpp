#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/scene/BattleDigest.h"
#include "engine/GameState.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchDriver;

// Matches between computer fighters on the default data, kept with the digest
// of every frame they ran: any build, and any change to the battle that was
// not meant to change it, must play them to the same digests. A change that
// moves them on purpose rewrites the files in the same commit
// (VELMORA_REWRITE_GOLDEN=1 runs the test as the writer).
struct GoldenMatch {
  const char* name;
  uint8_t player1;
  uint8_t player2;
  uint8_t difficulty;
  uint8_t stage;
  uint32_t seed;
};

constexpr GoldenMatch kMatches[] = {
    {"tovan_pelka_d2", 0, 1, 2, 0, 700},
    {"pelka_tovan_d3", 1, 0, 3, 2, 701},
    {"pelka_pelka_d1", 1, 1, 1, 5, 702},
};

constexpr int kFrames = 4000;

std::string GoldenPath(const char* name) { return std::string(VELMORA_GOLDEN_DIR) + "/" + name + ".digests"; }

std::vector<uint64_t> Play(const GoldenMatch& match) {
  DefaultDataGame::FreshStart(match.seed);
  g_gameMode = MODE_DEMO;
  g_difficulty = match.difficulty;
  g_selectedCharacter[0] = match.player1;
  g_selectedCharacter[1] = match.player2;
  g_palette[1] = match.player1 == match.player2 ? 1 : 0;
  g_stageId = match.stage;
  // The computer sides act only while recording; the demo records without a file.
  g_replayState = REPLAY_RECORD;
  std::vector<uint64_t> hashes;
  if (!DefaultDataGame::SetUpMatch()) return hashes;
  MatchDriver driver;
  driver.Start();
  driver.Run(kFrames);
  for (const BattleDigest& digest : driver.digests) hashes.push_back(digest.hash);
  return hashes;
}

std::vector<uint64_t> ReadGolden(const std::string& path) {
  std::vector<uint64_t> hashes;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) hashes.push_back(std::strtoull(line.c_str(), nullptr, 16));
  return hashes;
}

void WriteGolden(const std::string& path, const std::vector<uint64_t>& hashes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  char line[20];
  for (uint64_t hash : hashes) {
    std::snprintf(line, sizeof line, "%016" PRIx64 "\n", hash);
    out << line;
  }
}

class GoldenMatchTest : public testing::TestWithParam<GoldenMatch> {};

TEST_P(GoldenMatchTest, PlaysToTheKeptDigests) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const GoldenMatch& match = GetParam();
  const std::vector<uint64_t> played = Play(match);
  ASSERT_GT(played.size(), 1000u) << "the match did not get going";
  const std::string path = GoldenPath(match.name);
  if (std::getenv("VELMORA_REWRITE_GOLDEN")) {
    WriteGolden(path, played);
    GTEST_SKIP() << "rewrote " << path;
  }
  const std::vector<uint64_t> kept = ReadGolden(path);
  ASSERT_FALSE(kept.empty()) << "no digests kept in " << path;
  for (size_t frame = 0; frame < std::min(kept.size(), played.size()); ++frame)
    ASSERT_EQ(kept[frame], played[frame]) << "first different digest at fight frame " << frame;
  EXPECT_EQ(kept.size(), played.size());
}

INSTANTIATE_TEST_SUITE_P(Matches, GoldenMatchTest, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<GoldenMatch>& info) { return std::string(info.param.name); });

}  // namespace
