#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayFile.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 8000;

struct Case {
  uint8_t humanSide, difficulty;
};

// Two tovans on stage 0, the human on its side against the computer,
// recorded from a fresh start on `seed` to the end menu, whose third item
// saves the replay; the file saved.
MatchOutcome Record(const Case& c, uint32_t seed) {
  return testsupport::RecordSavedMatch({MODE_VS_CPU, 0, 0, c.difficulty, 0, seed},
                                       static_cast<uint8_t>(1 << c.humanSide), kMaxFrames);
}

// The file `path` played back from a fresh start on another seed.
std::optional<MatchOutcome> PlayBack(const char* path) {
  return testsupport::PlayBackReplayFile(path, 77, kMaxFrames);
}

// Damaged copies of a real recording, each refused before a fighter is made.
void ExpectDamagedCopiesRefused(const testsupport::TempFolder& folder, const std::vector<uint8_t>& file) {
  struct Damage {
    const char* what;
    size_t at;  // SIZE_MAX: cut the file here instead
    uint32_t value;
  };
  constexpr size_t kMatchCountAt = 14, kFirstOffsetAt = 20, kInputCountAt = kReplayHeaderSize + 14;
  const Damage damages[] = {
      {"match count 0", kMatchCountAt, 0},
      {"a stream count of 0xFFFFFFFF", kInputCountAt, 0xFFFFFFFF},
      {"an offset beyond the file", kFirstOffsetAt, static_cast<uint32_t>(file.size() + 100)},
      {"cut inside the input stream", SIZE_MAX, static_cast<uint32_t>(kInputCountAt + 4 + 10)},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<uint8_t> damaged = file;
    if (d.at == SIZE_MAX) {
      damaged.resize(d.value);
    } else if (d.at == kMatchCountAt) {
      damaged[d.at] = static_cast<uint8_t>(d.value);
    } else {
      for (int i = 0; i < 4; ++i) damaged[d.at + i] = static_cast<uint8_t>(d.value >> (8 * i));
    }
    folder.Write("replay\\replay900.rep", damaged);
    EXPECT_FALSE(PlayBack("replay\\replay900.rep").has_value());
    EXPECT_EQ(g_player1, nullptr);
    EXPECT_EQ(g_player2, nullptr);
  }
}

// A versus-computer match of two tovans on the default data, recorded to its
// end and saved, then played back from its file from a fresh start: equal
// frame by frame through the knock-out. A versus replay keeps no difficulty:
// the computer's inputs are in the file. The first case also records a second
// time from the same seed and keys, which must give the same file, and
// damaged copies of its file are refused before it still plays in step.
class TovanMatchReplay : public ::testing::TestWithParam<Case> {};

TEST_P(TovanMatchReplay, AVersusComputerMatchPlaysBackFromItsFileFrameByFrame) {
  const Case& c = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const MatchOutcome recorded = Record(c, 2024);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  const int knockOut = testsupport::KnockOutFrame(recorded.digests);
  ASSERT_GT(knockOut, 0) << "the match ended in a knock-out";
  const std::vector<uint8_t> file = game.folder.Read("replay\\replay000.rep");
  if (c.humanSide == 0 && c.difficulty == DIFFICULTY_NORMAL) {
    ASSERT_EQ(Record(c, 2024).code, testsupport::kToReplaySave);
    EXPECT_EQ(game.folder.Read("replay\\replay001.rep"), file) << "a second recording, byte for byte";
    ExpectDamagedCopiesRefused(game.folder, file);
  }

  const std::optional<MatchOutcome> played = PlayBack("replay\\replay000.rep");
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_CPU);
  EXPECT_EQ(g_humanSide, c.humanSide);
  EXPECT_EQ(played->code, testsupport::kToReplaySelect) << "back to the replay list";
  // Equal through the knock-out; where the recording went on to the quotes
  // and the end menu, the playback ends.
  testsupport::ExpectPlaybackInStep(recorded, *played);
}

INSTANTIATE_TEST_SUITE_P(HumanSideAndDifficulty, TovanMatchReplay,
                         ::testing::Values(Case{0, DIFFICULTY_NORMAL}, Case{0, DIFFICULTY_EXTREME},
                                           Case{1, DIFFICULTY_NORMAL}, Case{1, DIFFICULTY_EXTREME}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "HumanSide" + std::to_string(info.param.humanSide) + "Difficulty" +
                                  std::to_string(info.param.difficulty);
                         });

}  // namespace
