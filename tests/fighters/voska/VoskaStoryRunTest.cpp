#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "fighters/voska/FighterVoska.h"
#include "frontend/ScoreData.h"
#include "support/DefaultDataGame.h"
#include "support/StoryRun.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::StoryStagePlayed;

constexpr int kVoska = 3;
constexpr SceneCode kToResult = 0xFF06;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr float kStrength = 50.0f;

// Each battle stage: its ground, the opponent's rounds and where the run
// goes on (the seventh to the final ending).
struct StageRow {
  uint8_t ground;
  int8_t rounds;
  int8_t next;
};
constexpr StageRow kStages[] = {{1, 3, 2}, {10, 3, 3}, {2, 5, 4}, {14, 5, 5}, {5, 6, 6}, {8, 7, 7}, {9, 8, 10}};

// Her whole story at easy difficulty on the default data, against the
// opponents the game finds among the classes there are (a missing one is
// met by the next, or the last, that exists), through the final ending; then
// each stage of the run's replay file plays back on another seed to the same
// fight. Her blows are made heavy and the opponents' light, so that the
// script wins each stage quickly.
TEST(VoskaStoryRun, GoesFromTheFirstStageThroughTheEndingAndEachStagePlaysBack) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  DefaultDataGame::FreshStart(3030);
  g_gameMode = MODE_STORY;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_EASY;
  g_selectedCharacter[0] = kVoska;
  g_storyStage = 1;
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(g_replayRecorder.Begin());

  std::vector<StoryStagePlayed> run;
  for (const StageRow& row : kStages) {
    const std::optional<StoryStagePlayed> played = testsupport::PlayStoryStage(kStrength);
    ASSERT_TRUE(played.has_value());
    const uint8_t stage = played->stage;
    SCOPED_TRACE(testing::Message() << "stage " << int{stage});
    ASSERT_EQ(stage, run.size() + 1);
    ASSERT_EQ(played->outcome.code, kToResult);
    const uint8_t planned = FighterVoska::kStoryOpponents[stage - 1];
    EXPECT_TRUE(IsFighterBuilt(played->opponent));
    if (IsFighterBuilt(planned)) {
      EXPECT_EQ(played->opponent, planned);
    }
    // The sixth stage changes ground during its opening scenes.
    EXPECT_EQ(played->ground, stage == 6 ? 20 : row.ground);
    EXPECT_EQ(g_stageId, row.ground);
    EXPECT_EQ(played->rounds, row.rounds);
    EXPECT_EQ(played->outcome.roundsLeft[1], 0);
    ASSERT_EQ(played->nextStage, row.next);
    run.push_back(*played);
  }
  ASSERT_TRUE(g_replayRecorder.Save());

  g_scoreData.SelectBlock(kVoska, DIFFICULTY_EASY);
  EXPECT_EQ(testsupport::PlayStoryEnding(), kToStaffRoll);
  EXPECT_EQ(g_storyStage, 10);
  EXPECT_TRUE(g_scoreData.TestFlag(FLAG_ENDING_FINAL + kVoska));

  for (const StoryStagePlayed& recorded : run) {
    SCOPED_TRACE(testing::Message() << "playback of stage " << int{recorded.stage});
    const std::optional<testsupport::MatchOutcome> played =
        testsupport::PlayBackStoryStage("replay\\replay000.rep", recorded.stage, 4242, kStrength);
    ASSERT_TRUE(played.has_value());
    EXPECT_EQ(played->code, kToResult);
    EXPECT_EQ(testsupport::FightFrames(played->digests), testsupport::FightFrames(recorded.outcome.digests));
    EXPECT_EQ(played->life[0], recorded.outcome.life[0]);
    EXPECT_EQ(played->score[0], recorded.outcome.score[0]);
  }
}

}  // namespace
