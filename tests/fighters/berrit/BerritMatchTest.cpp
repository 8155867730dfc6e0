#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/MatchRecording.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 8000;

// Two berrits on stage 3, the human on side 0 against the computer, both
// dealing double damage and a round off each at the start: recorded to the
// end menu and saved, then played back from its file from a fresh start on
// another seed, frame by frame the same through the knock-out. The
// companions, their volleys and what the computer's cards bring are in it.
TEST(BerritMatch, AVersusMatchOfTwoBerritsPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const MatchOutcome recorded =
      testsupport::RecordVersusMatch({{5, 5}, 0, DIFFICULTY_NORMAL, 4, 3}, 2025, kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";

  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep", kMaxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_selectedCharacter[0], 5);
  EXPECT_EQ(g_selectedCharacter[1], 5);
  testsupport::ExpectPlaybackFollows(*played, recorded);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A computer berrit against a computer tovan from a fixed seed, one
// difficulty a case (so that the cases run side by side), both dealing
// double damage and a round off each at the start: the match plays to its
// last knock-out on the default data with no action running past its
// frames, and its replay streams, played back from another seed, end it with
// the same life, rounds left and score.
class BerritAgainstTovan : public testing::TestWithParam<uint8_t> {
 protected:
  // Recorded from `seed`, or played back from `streams` on another seed.
  static MatchOutcome Play(uint8_t difficulty, uint32_t seed, const testsupport::ReplayStreams* streams = nullptr) {
    DefaultDataGame::FreshStart(streams != nullptr ? 77 : seed);
    if (streams != nullptr) streams->Restore();
    const uint8_t replayState = streams != nullptr ? REPLAY_PLAYBACK : REPLAY_RECORD;
    g_gameMode = MODE_DEMO;
    g_difficulty = difficulty;
    g_selectedCharacter[0] = 5;
    g_selectedCharacter[1] = 0;
    g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
    g_stageId = static_cast<uint8_t>(4 + difficulty);
    // The playback's match is set up as the recording's, then reads the
    // streams.
    g_replayState = streams != nullptr ? uint8_t{REPLAY_OFF} : replayState;
    if (!DefaultDataGame::SetUpMatch()) return {};
    g_replayState = replayState;
    testsupport::MatchDriver driver;
    const bool recording = replayState == REPLAY_RECORD;
    auto keys = [&driver, recording](int) {
      const BattleScene& battle = driver.scene();
      if (recording && battle.phase == BATTLE_PHASE_FIGHT && battle.frameCounter < 200)
        return testsupport::MatchDriver::Keys{DIK_F3};
      return testsupport::MatchDriver::Keys{};
    };
    // The last round's knock-out settles the match: what the fighters hold
    // then is the outcome. The recording goes on a few frames, so that its
    // streams reach past the knock-out; the demo would go on to the title.
    MatchOutcome settled;
    int koFrames = 0;
    auto over = [&settled, &koFrames, recording](const BattleScene& battle) {
      if (battle.phase != BATTLE_PHASE_KO) return false;
      if (koFrames++ == 0) {
        for (int side = 0; side < 2; ++side) {
          const Fighter& f = side == 0 ? *g_player1 : *g_player2;
          settled.life[side] = f.health;
          settled.roundsLeft[side] = f.roundsLeft;
          settled.score[side] = f.score;
        }
      }
      return !recording || koFrames > 4;
    };
    MatchOutcome outcome = testsupport::PlayMatch(driver, kMaxFrames, keys, over);
    std::copy_n(settled.life, 2, outcome.life);
    std::copy_n(settled.roundsLeft, 2, outcome.roundsLeft);
    std::copy_n(settled.score, 2, outcome.score);
    return outcome;
  }
};

TEST_P(BerritAgainstTovan, PlaysAMatchToItsEndAndItsReplayEndsItTheSame) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const uint8_t difficulty = GetParam();
  // Seeds of short matches.
  constexpr uint32_t kSeeds[] = {905, 915, 909, 901};
  const MatchOutcome recorded = Play(difficulty, kSeeds[difficulty]);
  const testsupport::ReplayStreams streams = testsupport::ReplayStreams::Copy();
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match did not end";
  EXPECT_EQ(std::min(recorded.roundsLeft[0], recorded.roundsLeft[1]), 0);
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
  EXPECT_TRUE(platform::ShownMessages().empty());

  const MatchOutcome played = Play(difficulty, 0, &streams);
  testsupport::ExpectPlaybackFollows(played, recorded);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BerritAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
