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
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/RecordedMatch.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchDriver;
using testsupport::MatchOutcome;

constexpr SceneCode kToReplaySave = 0x2207;

// Each missing frame the game reported, as a failure.
void ExpectNoMissingFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

// The playback equals the recording frame by frame through the knock-out;
// where the recording went on to the quotes and the end menu, it ends.
void ExpectSameMatch(const MatchOutcome& played, const MatchOutcome& recorded) {
  ASSERT_GE(played.digests.size(), 2u);
  ASSERT_LE(played.digests.size(), recorded.digests.size());
  const size_t same = played.digests.size() - 2;
  for (size_t i = 0; i < same; ++i) ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(testsupport::KnockOutFrame(played.digests), testsupport::KnockOutFrame(recorded.digests));
  EXPECT_EQ(played.winnerSide, recorded.winnerSide);
  EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
  EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
            std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

// Two voskas, both played by clumsy humans out of step with each other,
// recorded to the end menu and saved; the file played back on another seed
// fights the same match frame by frame through the knock-out. The plain
// backgrounds keep the drawing short.
TEST(VoskaMatch, AVersusMatchOfTwoVoskasPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  DefaultDataGame::FreshStart(2025);
  g_gameMode = MODE_VS_PLAYER;
  g_selectedCharacter[0] = g_selectedCharacter[1] = 3;
  g_palette[1] = 1;
  // Both sides deal double damage: a short match.
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = 2;
  g_fullBackgrounds = 0;
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  MatchDriver driver;
  const MatchOutcome recorded = testsupport::PlayMatch(driver, [&driver](int frame) {
    MatchDriver::Keys keys = testsupport::ClumsyHumanKeys(driver.scene(), frame, 0);
    for (uint8_t key : testsupport::ClumsyHumanKeys(driver.scene(), frame + 75, 1, false)) keys.push_back(key);
    return keys;
  });
  ASSERT_EQ(recorded.code, kToReplaySave);
  ASSERT_TRUE(g_replayRecorder.Save());
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoMissingFrames();

  const std::optional<MatchOutcome> played = testsupport::PlayBackReplayFile("replay\\replay000.rep", 99);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, MODE_VS_PLAYER);
  ExpectSameMatch(*played, recorded);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A computer voska against a computer tovan, one difficulty a case so that
// the cases run side by side: the match plays to its end on the default
// data without a missing frame, and its streams played back on another seed
// reproduce it. The attract demo, whose two sides are both computers, ends
// itself after a minute: both deal double damage and fight one round each,
// on a plain background. Both runs stop as the knock-out has run its course.
class VoskaAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(VoskaAgainstTovan, AComputerMatchEndsAndItsReplayReproducesIt) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const auto setUp = [difficulty](uint32_t seed, uint8_t replayState) {
    DefaultDataGame::FreshStart(seed);
    g_gameMode = MODE_DEMO;
    g_difficulty = difficulty;
    g_selectedCharacter[0] = 3;
    g_selectedCharacter[1] = 0;
    g_stageId = static_cast<uint8_t>(difficulty + 1);
    g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
    g_fullBackgrounds = 0;
    // The computer sides act only while recording; the demo records without a
    // file, and its playback takes the streams the recording left.
    g_replayState = replayState == REPLAY_PLAYBACK ? uint8_t{REPLAY_OFF} : replayState;
    if (!DefaultDataGame::SetUpMatch()) return false;
    g_replayState = replayState;
    g_player1->roundsLeft = g_player2->roundsLeft = 1;
    return true;
  };
  const auto knockOutOver = [](const BattleScene& battle) {
    return battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_END;
  };
  ASSERT_TRUE(setUp(600 + difficulty, REPLAY_RECORD));
  MatchDriver recording;
  const MatchOutcome recorded = testsupport::PlayMatch(recording, {}, 12000, knockOutOver);
  EXPECT_TRUE(knockOutOver(recording.scene())) << "the match did not end";
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0);
  ExpectNoMissingFrames();
  const testsupport::ReplayStreams streams = testsupport::ReplayStreams::Copy();

  ASSERT_TRUE(setUp(99, REPLAY_PLAYBACK));
  streams.Restore();
  MatchDriver playback;
  const MatchOutcome played = testsupport::PlayMatch(playback, {}, 12000, knockOutOver);
  ExpectSameMatch(played, recorded);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, VoskaAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

}  // namespace
