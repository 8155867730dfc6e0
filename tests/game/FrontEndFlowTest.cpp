#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "battle/scene/BattleScene.h"
#include "platform/Input.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "game/SceneTable.h"
#include "battle/replay/ReplayRecorder.h"
#include "frontend/LogoScene.h"
#include "frontend/NameEntryScene.h"
#include "frontend/ReplaySaveScene.h"
#include "frontend/ReplaySelectScene.h"
#include "frontend/ScoreData.h"
#include "frontend/TitleScene.h"
#include "support/FrontEndSceneFixture.h"
#include "game/SceneLoopTest.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FrontEndSceneTest;

// The main loop over the front-end fixture.
class FrontEndFlowTest : public SceneLoopTest<FrontEndSceneTest> {
 protected:
  // Both fighters of the chosen characters, linked, and the stage.
  static void ExpectMatchMade() {
    ASSERT_NE(g_player1, nullptr);
    ASSERT_NE(g_player2, nullptr);
    EXPECT_EQ(testsupport::StandInCharacter(g_player1), g_selectedCharacter[0]);
    EXPECT_EQ(testsupport::StandInCharacter(g_player2), g_selectedCharacter[1]);
    EXPECT_EQ(g_player1->opponent, g_player2);
    EXPECT_NE(g_stageBackground, nullptr);
  }
};

// Keys pressed one after another on the select screen.
using Script = std::vector<std::vector<uint8_t>>;

struct Choices {
  std::array<int, 2> characters;
  std::array<int, 2> palettes;
  std::array<int, 2> choice1;
  std::array<int, 2> choice2;
  int stage;
  std::array<int, 2> handicap;
  int startStage;
};

struct ModeRun {
  const char* what;
  int item;  // on the title menu
  uint8_t choose;  // the A that chooses it
  int mode;
  int humanSide;
  Script select;
  Choices left;
};

TEST_F(FrontEndFlowTest, FromTheLogoThroughTheTitleToEachModesChoices) {
  const ModeRun runs[] = {
      {"story from stage 3",
       0, P1_A, MODE_STORY, 0,
       {{P1_RIGHT}, {P1_RIGHT}, {P1_PAUSE}, {P1_UP}, {P1_A}, {P1_DOWN}, {P1_A}, {P1_UP}, {P1_A}},
       {{2, 0}, {0, 0}, {2, 0}, {0, 0}, 0, {2, 2}, 3}},
      {"arcade",
       1, P1_A, MODE_ARCADE, 0,
       {{P1_LEFT}, {P1_D}, {P1_RIGHT}, {P1_A}, {P1_A}},
       {{10, 0}, {1, 0}, {1, 0}, {1, 0}, 0, {2, 2}, 0}},
      {"versus computer",
       3, P1_A, MODE_VS_CPU, 0,
       {{P1_PAUSE}, {P1_DOWN}, {P1_RIGHT}, {P1_PAUSE}, {P1_RIGHT}, {P1_A}, {P1_A}, {P1_A},
        {P1_RIGHT}, {P1_A}, {P1_DOWN}, {P1_A}, {P1_DOWN}, {P1_A}, {P1_RIGHT}, {P1_DOWN}, {P1_A}},
       {{1, 1}, {0, 1}, {0, 2}, {0, 2}, 11, {3, 2}, 0}},
      {"two players",
       2, P2_A, MODE_VS_PLAYER, 1,
       {{P1_RIGHT}, {P1_RIGHT}, {P1_RIGHT}, {P1_A}, {P1_A}, {P1_A}, {P2_PAUSE}, {P2_DOWN}, {P2_LEFT},
        {P2_PAUSE}, {P2_LEFT}, {P2_D}, {P2_UP}, {P2_A}, {P2_DOWN}, {P2_A}, {P2_LEFT}, {P1_A}},
       {{3, 10}, {0, 1}, {0, 0}, {0, 2}, 5, {2, 1}, 0}},
      {"practice",
       4, P1_A, MODE_PRACTICE, 0,
       {{P1_RIGHT}, {P1_RIGHT}, {P1_RIGHT}, {P1_RIGHT}, {P1_RIGHT}, {P1_RIGHT}, {P1_A}, {P1_A}, {P1_A},
        {P1_LEFT}, {P1_A}, {P1_A}, {P1_A}, {P1_A}},
       {{6, 10}, {0, 0}, {0, 0}, {0, 0}, 10, {2, 2}, 0}},
  };
  bool skipOpening = true;
  for (const ModeRun& run : runs) {
    SCOPED_TRACE(run.what);
    g_scoreData = ScoreData();
    g_scoreData.SetFlag(FLAG_ENDING_FINAL + 0);  // opens 6, 8, 9 and 10 outside story
    g_scoreData.blocks[2][DIFFICULTY_NORMAL].bestStage = 3;
    g_titleCursor = 0;
    g_damageScaleIndex[0] = g_damageScaleIndex[1] = 2;
    g_storyStartedMidway = 0;  // the match set-up of the last run would have cleared it
    SetClock(kClockStart);

    Start(SCENE_LOGO, 0x2004);
    RunUntil(SCENE_LOGO);
    ASSERT_NE(dynamic_cast<LogoScene*>(scene_), nullptr);
    RunUntil(SCENE_OPENING);
    // The opening ends by A or, the other time, by its clock.
    if (skipOpening) {
      Press({P1_A});
    } else {
      SetClock(kClockStart + 60000);
      Frame();
    }
    skipOpening = !skipOpening;
    RunUntil(SCENE_TITLE);
    ASSERT_NE(dynamic_cast<TitleScene*>(scene_), nullptr);
    for (int down = 0; down < run.item; ++down) Press({P1_DOWN});
    Press({run.choose});
    EXPECT_EQ(g_gameMode, run.mode);
    EXPECT_EQ(g_humanSide, run.humanSide);
    RunUntil(SCENE_SELECT);
    for (const std::vector<uint8_t>& keys : run.select) {
      ASSERT_EQ(code_, SCENE_SELECT);
      Hold(keys);
      code_ = RunSceneFrame(scene_, code_, CreateScene);
      Frame();
    }
    EXPECT_EQ(code_ & 0xFF, SCENE_LOADING);

    const Choices& c = run.left;
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(side);
      EXPECT_EQ(g_selectedCharacter[side], c.characters[side]);
      EXPECT_EQ(g_palette[side], c.palettes[side]);
      EXPECT_EQ(g_damageScaleIndex[side], c.handicap[side]);
    }
    // A side the game chooses for keeps whatever it held.
    EXPECT_EQ(g_selectChoice1[0], c.choice1[0]);
    EXPECT_EQ(g_selectChoice2[0], c.choice2[0]);
    if (run.mode != MODE_STORY && run.mode != MODE_ARCADE) {
      EXPECT_EQ(g_selectChoice1[1], c.choice1[1]);
      EXPECT_EQ(g_selectChoice2[1], c.choice2[1]);
    }
    EXPECT_EQ(g_stageId, c.stage);
    EXPECT_EQ(g_storyStartStage, c.startStage);
    EXPECT_EQ(g_storyStartedMidway, c.startStage != 0 ? 1 : 0);
    EXPECT_EQ(g_storyStage, 0);
    EXPECT_EQ(g_replayState, REPLAY_RECORD);

    // The loading scene sets up the match and hands over to the battle.
    RunUntil(SCENE_LOADING);
    Frame();
    EXPECT_EQ(code_, 0x2000);
    ExpectMatchMade();
  }
}

TEST_F(FrontEndFlowTest, TheIdleTitleGivesTheDemoThenTheLogo) {
  g_demoToggle = 0;
  Start(SCENE_TITLE, 0x2202);
  RunUntil(SCENE_TITLE);
  SetClock(kClockStart + 60001);
  Frame();
  Frame();
  RunUntil(SCENE_LOADING);
  EXPECT_EQ(g_gameMode, MODE_DEMO);
  EXPECT_EQ(g_replayState, REPLAY_RECORD);
  EXPECT_NE(g_selectedCharacter[0], g_selectedCharacter[1]);
  Frame();
  EXPECT_EQ(code_, 0x2000);
  ExpectMatchMade();
  EXPECT_TRUE(g_player1->isCpu && g_player2->isCpu);
  // The battle plays the demo until a button ends it.
  ASSERT_NE(dynamic_cast<BattleScene*>(scene_), nullptr);
  RunUntil(SCENE_BATTLE);
  Frame({P1_B});
  EXPECT_EQ(code_, 0x2202);

  SetClock(kClockStart);
  Start(SCENE_TITLE, 0x2202);
  RunUntil(SCENE_TITLE);
  SetClock(kClockStart + 60001);
  Frame();
  Frame();
  EXPECT_EQ(code_, 0x3304);
  RunUntil(SCENE_LOGO);
  EXPECT_NE(dynamic_cast<LogoScene*>(scene_), nullptr);
  EXPECT_EQ(g_demoToggle, 0);
}

// The end of a recorded story run: the name typed on the name grid goes into
// the ranking and "score.dat"; the replay, named on its own grid, is saved
// with its header; the title's replay list offers it and plays it back.
TEST_F(FrontEndFlowTest, TheTypedNameReachesTheRankingAndTheSavedReplay) {
  g_gameMode = MODE_STORY;
  g_selectedCharacter[0] = 2;
  g_difficulty = DIFFICULTY_NORMAL;
  g_replayState = REPLAY_RECORD;
  g_replayOffered = 255;
  ASSERT_TRUE(g_replayRecorder.Begin());
  g_replayRecorder.header.kind = 1 + DIFFICULTY_NORMAL;
  g_replayRecorder.header.characterA = 2;
  g_replayRecorder.header.humanSide = 255;
  g_replayRecorder.match.characterB = 5;
  g_replayRecorder.match.stage = 1;
  g_replayRecorder.match.playerLife = 10000;
  g_replayRecorder.match.storyLives = 2;
  g_replayRecorder.AppendMatch();
  g_player1 = new testsupport::TestFighter;
  g_player1->score = 5432;
  const uint8_t typed[8] = {21, 4, 11, 12, 14, 17, 0, 100};  // VELMORA and a blank

  Start(SCENE_NAME_ENTRY, 0x200a);  // only the way in: the scene is made once
  RunUntil(SCENE_NAME_ENTRY);
  ASSERT_NE(dynamic_cast<NameEntryScene*>(scene_), nullptr);
  Spell(typed);
  Press({P1_A});  // the eighth place sent the cursor to END
  EXPECT_EQ(code_ & 0xFF, SCENE_REPLAY_SAVE);

  ScoreData saved;
  saved.Load();
  const RankingEntry& entry = saved.blocks[2][DIFFICULTY_NORMAL].ranking[5];
  EXPECT_EQ(entry.score, 5432u);
  EXPECT_TRUE(std::equal(std::begin(typed), std::end(typed), entry.name));

  RunUntil(SCENE_REPLAY_SAVE);
  ASSERT_NE(dynamic_cast<ReplaySaveScene*>(scene_), nullptr);
  Press({P1_A});  // yes, save it
  Spell(typed);
  Press({P1_A});
  EXPECT_EQ(code_ & 0xFF, SCENE_TITLE);
  const std::vector<uint8_t> file = folder_.Read("replay\\replay000.rep");
  ASSERT_GT(file.size(), 60u);
  EXPECT_TRUE(std::equal(std::begin(typed), std::end(typed), file.begin()));

  // From the title's replay item the list offers it and plays it.
  RunUntil(SCENE_TITLE);
  g_difficulty = DIFFICULTY_EASY;
  for (int down = 0; down < 5; ++down) Press({P1_DOWN});
  Press({P1_A});
  RunUntil(SCENE_REPLAY_SELECT);
  auto* list = dynamic_cast<ReplaySelectScene*>(scene_);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_TRUE(std::equal(std::begin(typed), std::end(typed), list->headers[0].name));
  EXPECT_EQ(g_player1, nullptr) << "the run's fighters are gone";
  Press({P1_A});
  EXPECT_EQ(g_replayState, REPLAY_PLAYBACK);
  RunUntil(SCENE_LOADING);
  Frame();
  EXPECT_EQ(code_, 0x2000);
  ExpectMatchMade();
  EXPECT_EQ(g_difficulty, DIFFICULTY_NORMAL) << "the replay's";
  EXPECT_EQ(g_replayMatchIndex, 2);
}

}  // namespace
