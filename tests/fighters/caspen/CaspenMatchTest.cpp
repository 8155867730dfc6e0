// Whole matches of caspen on the default data set, headless: a versus
// replay saved and played back from its file, the computer against the
// computer's tovan at each difficulty, and her story from its first stage to
// its final ending with every stage played back.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/BattleStatics.h"
#include "fighters/caspen/FighterCaspen.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataGame.h"
#include "support/FighterMatches.h"
#include "support/StoryRun.h"

namespace {

using testsupport::DefaultDataGame;

constexpr uint8_t kCaspen = FighterCaspen::kCharacterId;

TEST(CaspenMatch, AVersusMatchOfTwoCaspensPlaysBackFromItsFile) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectVersusReplayPlaysBack(kCaspen);
}

class CaspenAgainstTovan : public testing::TestWithParam<uint8_t> {};

TEST_P(CaspenAgainstTovan, PlaysToItsEndAndItsReplayEndsTheSame) {
  const uint8_t difficulty = GetParam();
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  testsupport::ExpectComputerMatchAgainstTovan(kCaspen, difficulty, 600 + difficulty);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, CaspenAgainstTovan, testsupport::EveryDifficulty(),
                         testsupport::DifficultyName);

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
