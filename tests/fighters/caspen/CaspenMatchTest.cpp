// Whole matches of caspen on the default data set, headless: a versus
// replay saved and played back from its file, the computer against the
// computer's tovan at each difficulty, and her story from its first stage to
// its ending with every stage played back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/replay/ReplayStreams.h"
#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "fighters/caspen/FighterCaspen.h"
#include "platform/MessageBox.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/StoryRun.h"
#include "support/UndrawnFrames.h"
#include "support/VersusReplay.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchDriver;

constexpr uint8_t kCaspen = 6;
constexpr uint8_t kTovan = 0;

// Two caspens, the human on side 1 against the computer: recorded to the end
// menu, saved, played back from the file on another seed in step through the
// knock-out; checked by the logic, undrawn.
TEST(CaspenMatch, AVersusReplayPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::UndrawnFrames undrawn;
  const testsupport::VersusOutcome recorded =
      testsupport::RecordVersusMatch({.character = kCaspen, .humanSide = 0, .difficulty = DIFFICULTY_NORMAL}, 2026);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySaveScene);
  ASSERT_GT(testsupport::KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  const std::optional<testsupport::VersusOutcome> played =
      testsupport::PlayBackVersusReplay("replay\\replay000.rep");
  ASSERT_TRUE(played.has_value());
  testsupport::ExpectPlaybackFollowsTheRecording(recorded, *played);
  EXPECT_TRUE(g_battleStatics.values.reportedMissingFrames.empty());
}

using ComputerMatch = testsupport::VersusOutcome;

// The computer's caspen on side 1 against the computer's tovan, both dealing
// double damage, to the winner's lines; a playback on another seed takes
// every input, command and draw from `streams`.
ComputerMatch PlayComputers(uint8_t difficulty, const testsupport::ReplayStreams* streams) {
  DefaultDataGame::FreshStart(streams ? 77 : 600 + difficulty);
  g_gameMode = MODE_VS_CPU;
  g_humanSide = 1;
  g_difficulty = difficulty;
  g_selectedCharacter[0] = kCaspen;
  g_selectedCharacter[1] = kTovan;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = difficulty;
  g_replayState = streams ? REPLAY_OFF : REPLAY_RECORD;
  if (!DefaultDataGame::SetUpMatch()) return {};
  // Side 2 is the computer's too.
  g_player2->isCpu = 1;
  if (streams) {
    g_replayState = REPLAY_PLAYBACK;
    streams->Restore();
  }
  // Checked by its logic; her drawing is the half-rate computer matches'.
  const testsupport::UndrawnFrames undrawn;
  MatchDriver driver;
  driver.Start();
  // F3 once as the fight begins, one round each: the first knock-out ends
  // the match. The playback takes the key from its events.
  const MatchDriver::Script f3 = [&driver](int) {
    const BattleScene& scene = driver.scene();
    return scene.phase == BATTLE_PHASE_FIGHT && scene.frameCounter < 200 ? MatchDriver::Keys{DIK_F3}
                                                                          : MatchDriver::Keys{};
  };
  // The recording goes on to the winner's lines, the playback ends.
  const SceneCode code = driver.Run(12000, streams ? MatchDriver::Script{} : f3,
                                    [](const BattleScene& scene) { return scene.phase >= BATTLE_PHASE_QUOTES; });
  return testsupport::OutcomeOf(driver, code);
}

// At each difficulty (a case each, so that they run side by side) the match
// plays to its end with no action short of its frames, and its replay gives
// the same end: life, rounds left and score, frame by frame the same.
class CaspenAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(CaspenAgainstTovan, TheComputersMatchPlaysToItsEndAndReplaysTheSame) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const ComputerMatch recorded = PlayComputers(GetParam(), nullptr);
  ASSERT_FALSE(recorded.digests.empty());
  ASSERT_EQ(recorded.digests.back().phase, BATTLE_PHASE_QUOTES) << "the match did not end";
  EXPECT_GE(recorded.winnerSide, 0);
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
  EXPECT_TRUE(platform::ShownMessages().empty());
  const testsupport::ReplayStreams streams = testsupport::ReplayStreams::Copy();

  const ComputerMatch played = PlayComputers(GetParam(), &streams);
  EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
  EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
            std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
  // Frame by frame the same up to the last, where the recording went on to
  // the winner's lines and the playback ended.
  ASSERT_EQ(played.digests.size(), recorded.digests.size());
  for (size_t i = 0; i + 1 < played.digests.size(); ++i)
    ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(played.digests.back().phase, BATTLE_PHASE_END);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, CaspenAgainstTovan,
                         testing::Values<uint8_t>(DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD,
                                                  DIFFICULTY_EXTREME),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Difficulty" + std::to_string(info.param);
                         });

// Her story from its first stage to its final ending against every
// opponent the program has, and its replay played back stage by stage.
TEST(CaspenMatch, HerStoryRunsToItsEndingAndReplaysEveryStage) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::StoryRunSeen run = testsupport::RecordStoryRun(kCaspen, DIFFICULTY_NORMAL, 33);
  // Stages 1 to 6 open on black under the camera at 120; the last on the
  // screen as it was, under the camera at 320.
  const testsupport::StoryStageOpening openings[] = {
      {22, 255, 120.0f}, {11, 255, 120.0f}, {10, 255, 120.0f}, {15, 255, 120.0f},
      {7, 255, 120.0f},  {20, 255, 120.0f}, {9, 0, 320.0f},
  };
  testsupport::ExpectStoryStages(run, FighterCaspen::kStoryOpponents, openings);
  EXPECT_EQ(run.endingBlocks.front(), 109);
  EXPECT_EQ(run.endingBlocks.back(), 24);
  // An opponent standing in for one the program lacks may lack the poses her
  // scenes ask of it (the sixth stage's lying and falling); hers are all there.
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    if (owner == "caspen") ADD_FAILURE() << "action " << action << " ran past its frames";
  EXPECT_TRUE(platform::ShownMessages().empty());

  testsupport::ExpectStoryPlaybackFollows(
      run, testsupport::PlayBackStoryRun("replay\\replay000.rep", static_cast<int>(run.stages.size())));
}

}  // namespace
