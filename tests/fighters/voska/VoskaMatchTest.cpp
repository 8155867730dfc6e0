#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "fighters/voska/FighterVoska.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// Whole matches of voska on the default data set, recorded and played back.
namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 8000;
constexpr uint8_t kVoska = FighterVoska::kCharacterId, kTovan = 0;

// Each missing frame the game reported, as a failure.
void ExpectNoMissingFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

// The playback in step with the recording, with the same score as well.
void ExpectSameMatch(const MatchOutcome& recorded, const MatchOutcome& played) {
  testsupport::ExpectPlaybackInStep(recorded, played);
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

// Two voskas, both played by clumsy humans out of step with each other,
// recorded to the end menu and saved; the file played back on another seed
// fights the same match frame by frame through the knock-out.
TEST(VoskaMatch, AVersusMatchOfTwoVoskasPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  DefaultDataGame::FreshStart(2025);
  g_gameMode = MODE_VS_PLAYER;
  g_selectedCharacter[0] = g_selectedCharacter[1] = kVoska;
  g_palette[1] = 1;
  // Both sides deal double damage: a short match.
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = 2;
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  const MatchOutcome recorded = testsupport::PlayMatch(
      [](const BattleScene& battle, int frame) { return testsupport::OneRoundThenSave(battle, frame, 3); },
      kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);
  ASSERT_TRUE(g_replayRecorder.Save());
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoMissingFrames();

  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep", 99, kMaxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  ExpectSameMatch(recorded, *played);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A computer voska against a computer tovan, one difficulty a case so that
// the cases run side by side: the match plays to its end on the default
// data without a missing frame, and its streams played back on another seed
// reproduce it. The attract demo, whose two sides are both computers, ends
// itself after a minute: both deal double damage and fight one round each.
// Both runs stop as the knock-out has run its course.
class VoskaAgainstTovan : public testing::TestWithParam<uint8_t> {};

bool KnockOutOver(const BattleScene& battle) {
  return battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_END;
}

TEST_P(VoskaAgainstTovan, AComputerMatchEndsAndItsReplayReproducesIt) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const auto setUp = [difficulty](uint32_t seed, uint8_t replayState) {
    DefaultDataGame::FreshStart(seed);
    g_gameMode = MODE_DEMO;
    g_difficulty = difficulty;
    g_selectedCharacter[0] = kVoska;
    g_selectedCharacter[1] = kTovan;
    g_stageId = static_cast<uint8_t>(difficulty + 1);
    g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
    // The computer sides act only while recording; the demo records without a
    // file, and its playback takes the streams the recording left.
    g_replayState = replayState == REPLAY_PLAYBACK ? uint8_t{REPLAY_OFF} : replayState;
    if (!DefaultDataGame::SetUpMatch()) return false;
    g_replayState = replayState;
    g_player1->roundsLeft = g_player2->roundsLeft = 1;
    return true;
  };
  ASSERT_TRUE(setUp(600 + difficulty, REPLAY_RECORD));
  const MatchOutcome recorded = testsupport::PlayMatch({}, 12000, KnockOutOver);
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0) << "the match did not end";
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0);
  ExpectNoMissingFrames();
  const testsupport::ReplayStreams streams = testsupport::ReplayStreams::Copy();

  ASSERT_TRUE(setUp(99, REPLAY_PLAYBACK));
  streams.Restore();
  const MatchOutcome played = testsupport::PlayMatch({}, 12000, KnockOutOver);
  ExpectSameMatch(recorded, played);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, VoskaAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
