#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/EndingScene.h"
#include "frontend/NameEntryScene.h"
#include "frontend/ReplaySaveScene.h"
#include "frontend/ResultScene.h"
#include "frontend/ScoreData.h"
#include "frontend/StaffRollScene.h"
#include "support/StoryEndFixture.h"
#include "SceneLoopTest.h"

namespace {

using testsupport::StoryEndSceneTest;
using testsupport::TestFighter;

constexpr int kCharacter = 2;

// After the closing scene of a won stage: the result, then on through the
// scene table as far as this part of the game goes.
class StoryEndFlowTest : public SceneLoopTest<StoryEndSceneTest> {
 protected:
  void SetUp() override {
    SceneLoopTest<StoryEndSceneTest>::SetUp();
    g_selectedCharacter[0] = kCharacter;
    g_difficulty = DIFFICULTY_NORMAL;
    Player1().BindController(&g_controllerAssignment[0]);
    // The ending script: one line, read with the confirm button.
    Player1().onRunStoryScene = [](TestFighter& self) {
      if (self.buttonA == 1) self.storySceneDone = 1;
    };
    Player2().stageClearBonus = 800000;
  }
};

TEST_F(StoryEndFlowTest, AWonStageLeadsOnToTheNextStageOrThroughTheEnding) {
  struct Case {
    const char* what;
    int8_t storyStage;  // as the closing scene of the stage left it
    int32_t threshold;  // the tenth ranking score when the run began
    int8_t continues;
    std::vector<int> scenes;  // after the result
    SceneCode code;           // the last scene's
    int flag;                 // -1: none
    uint32_t clears;
    uint8_t replayOffered;
  };
  const Case cases[] = {
      {"a stage in the middle", 4, 1000, 3, {}, 0x2301, -1, 0, 0},
      {"stage 7 won: the final ending, the roll, the ranking", 10, 1000, 3, {SCENE_ENDING, SCENE_STAFF_ROLL},
       0x110A, FLAG_ENDING_FINAL, 1, 255},
      {"the final ending without a ranking score after continues", 10, 0x7FFFFFFF, 1,
       {SCENE_ENDING, SCENE_STAFF_ROLL}, 0x1107, FLAG_ENDING_FINAL, 1, 0},
      {"a route that ends at 9, into the ranking", 9, 1000, 3, {SCENE_ENDING}, 0x220A, FLAG_ENDING_STAGE9, 0, 0},
      {"a route that ends at 8, to the title", 8, 0x7FFFFFFF, 3, {SCENE_ENDING}, 0x1102, FLAG_ENDING_STAGE8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClock(kClockStart);
    g_scoreData = ScoreData();
    g_scoreData.SelectBlock(kCharacter, DIFFICULTY_NORMAL);
    g_rankingThreshold = c.threshold;
    g_storyContinues = c.continues;
    g_replayOffered = 0;
    Player1().score = 0;
    Player1().health = 10000;
    Player1().roundsLeft = 2;
    Player1().storyStage = c.storyStage;
    Player1().storySceneDone = 0;

    // The battle hands over with a cut.
    Start(SCENE_RESULT, SCENE_RESULT);
    ASSERT_NE(dynamic_cast<ResultScene*>(scene_), nullptr);
    Press({P1_A});
    Frame({P1_A});
    // 800000 × a life factor of 2 (full life, two rounds left, no lives).
    EXPECT_EQ(Player1().score, 1600000);
    for (int scene : c.scenes) {
      EXPECT_EQ(code_ & 0xFF, scene);
      RunUntil(scene);
      if (scene == SCENE_ENDING) {
        ASSERT_NE(dynamic_cast<EndingScene*>(scene_), nullptr);
        Frame({P1_A});
      } else {
        ASSERT_NE(dynamic_cast<StaffRollScene*>(scene_), nullptr);
        SetClock(kClockStart + 85001);
        Frame();
        Frame({P1_A});
      }
    }
    EXPECT_EQ(code_, c.code);
    for (int base : {FLAG_ENDING_STAGE8, FLAG_ENDING_STAGE9, FLAG_ENDING_FINAL})
      EXPECT_EQ(g_scoreData.TestFlag(static_cast<int16_t>(base + kCharacter)), base == c.flag ? 1 : 0) << base;
    EXPECT_EQ(g_scoreData.CurrentBlock().clearCount, c.clears);
    EXPECT_EQ(g_replayOffered, c.replayOffered);
    // The record reaches "score.dat" with the name entry's save or at exit.
    EXPECT_FALSE(folder_.Exists("score.dat"));
  }
}

// The whole end of a recorded story won at stage 7: the result, the final
// ending, the staff roll, the name typed into the ranking and saved, and the
// replay saved under the same name.
TEST_F(StoryEndFlowTest, TheFinalEndingEndsInTheRankingAndASavedReplay) {
  ASSERT_TRUE(g_replayRecorder.Begin());
  g_replayRecorder.header.kind = 1 + DIFFICULTY_NORMAL;
  g_replayRecorder.header.characterA = kCharacter;
  g_replayRecorder.match.characterB = 5;
  g_replayRecorder.match.stage = 7;
  g_replayRecorder.match.playerLife = 10000;
  g_replayRecorder.AppendMatch();
  g_rankingThreshold = 1000;
  g_storyContinues = 3;
  Player1().health = 10000;
  Player1().roundsLeft = 2;
  Player1().storyStage = 10;
  const uint8_t typed[8] = {2, 11, 4, 0, 17, 100, 52, 53};  // CLEAR 01
  g_scoreData.SelectBlock(kCharacter, DIFFICULTY_NORMAL);

  Start(SCENE_RESULT, SCENE_RESULT);
  Press({P1_A});
  Frame({P1_A});
  RunUntil(SCENE_ENDING);
  Frame({P1_A});
  RunUntil(SCENE_STAFF_ROLL);
  SetClock(kClockStart + 85001);
  Frame();
  Frame({P1_A});
  RunUntil(SCENE_NAME_ENTRY);
  ASSERT_NE(dynamic_cast<NameEntryScene*>(scene_), nullptr);
  Spell(typed);
  Press({P1_A});  // END
  EXPECT_EQ(code_ & 0xFF, SCENE_REPLAY_SAVE);
  ScoreData saved;
  saved.Load();
  const RankingEntry& entry = saved.blocks[kCharacter][DIFFICULTY_NORMAL].ranking[0];
  EXPECT_EQ(entry.score, 1600000u);
  EXPECT_TRUE(std::equal(std::begin(typed), std::end(typed), entry.name));
  EXPECT_TRUE(saved.TestFlag(FLAG_ENDING_FINAL + kCharacter));
  EXPECT_EQ(saved.blocks[kCharacter][DIFFICULTY_NORMAL].clearCount, 1u);

  RunUntil(SCENE_REPLAY_SAVE);
  ASSERT_NE(dynamic_cast<ReplaySaveScene*>(scene_), nullptr);
  Press({P1_A});  // the question: save it
  Spell(typed);
  Press({P1_A});  // END
  EXPECT_EQ(code_ & 0xFF, SCENE_TITLE);
  const std::vector<uint8_t> file = folder_.Read("replay\\replay000.rep");
  ASSERT_GT(file.size(), 60u);
  EXPECT_TRUE(std::equal(std::begin(typed), std::end(typed), file.begin()));
}

}  // namespace
