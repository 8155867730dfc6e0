#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "platform/Input.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "game/SceneTable.h"
#include "frontend/LogoScene.h"
#include "frontend/ScoreData.h"
#include "frontend/TitleScene.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::FrontEndSceneTest;

// The main loop's scene frames through the program's scene table, driven by
// scripted keys and the stopped clock.
class FrontEndFlowTest : public FrontEndSceneTest {
 protected:
  void TearDown() override {
    delete scene_;
    scene_ = nullptr;
    FrontEndSceneTest::TearDown();
  }

  void Start(int sceneId, SceneCode code) {
    delete scene_;
    ReleaseKeys();
    scene_ = CreateScene(sceneId);
    code_ = code;
  }
  void Frame(std::initializer_list<uint8_t> held = {}) {
    Hold(held);
    code_ = RunSceneFrame(scene_, code_, CreateScene);
  }
  // The keys held for one frame and released in the next.
  void Press(std::initializer_list<uint8_t> keys) {
    Frame(keys);
    Frame();
  }
  // Idle frames until the scene of that id runs its own updates, and one of
  // them: transitions read no input, so only then have the controllers seen
  // the keys released.
  void RunUntil(int sceneId, int maxFrames = 300) {
    for (int frame = 0; frame < maxFrames && code_ != sceneId; ++frame) Frame();
    ASSERT_EQ(code_, sceneId);
    Frame();
  }

  // Both fighters of the chosen characters, linked, and the stage.
  static void ExpectMatchMade() {
    ASSERT_NE(g_player1, nullptr);
    ASSERT_NE(g_player2, nullptr);
    EXPECT_EQ(testsupport::StandInCharacter(g_player1), g_selectedCharacter[0]);
    EXPECT_EQ(testsupport::StandInCharacter(g_player2), g_selectedCharacter[1]);
    EXPECT_EQ(g_player1->opponent, g_player2);
    EXPECT_NE(g_stageBackground, nullptr);
  }

  Scene* scene_ = nullptr;
  SceneCode code_ = 0;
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

}  // namespace
