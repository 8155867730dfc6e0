#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "battle/BattleScoreRecord.h"
#include "engine/data/Archive.h"
#include "support/BattleFixture.h"
#include "support/FighterStandIns.h"
#include "support/TempFolder.h"

namespace testsupport {

// A score record that notes what the match set-up asks of it.
struct NotedScoreRecord : BattleScoreRecord {
  void SelectBlock(int8_t character, int8_t difficulty) override {
    selected = {character, difficulty};
  }
  uint32_t RankingScore(int place) override { return place == 0 ? best : place == 9 ? tenth : 0; }
  void CountPlay() override { ++plays; }
  void RecordStageReached(int8_t stage) override { stagesReached.push_back(stage); }
  void Save() override { ++saves; }
  void MarkStageSeen(int stage) override { stagesSeen.push_back(stage); }
  bool CharacterUnlocked(int character) override { return !locked.contains(character); }

  std::vector<int> selected;
  uint32_t best = 0;
  uint32_t tenth = 0;
  int plays = 0;
  std::vector<int> stagesReached;
  int saves = 0;
  std::vector<int> stagesSeen;
  std::set<int> locked;
};

// The match set-up and the replays run without a window: a fresh game folder,
// the battle statics and the game state at their start, the test fighter
// standing in for every character (its pattern mounted where its LoadData
// reads it), and a noted score record. The fighters and the stage made go at
// the end.
class MatchTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // A replay file of the game folder, and the recorder pointed at it with
  // the first match next.
  void UseReplay(const std::vector<uint8_t>& bytes, const char* name = "replay\\replay000.rep");

  TempFolder folder_;
  ArchiveRegistry archives_;
  BattleStaticsScope statics_;
  FighterStandInScope standIns_;
  NotedScoreRecord record_;
};

}  // namespace testsupport
