#include <gtest/gtest.h>

#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using Keys = testsupport::MatchDriver::Keys;

TEST_F(BattleSceneTest, EscapeTogglesThePauseOnTheThirdFrameItIsHeld) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_FIGHT;
  // Held six frames, released, then held three frames again.
  const std::vector<bool> escape = {true, true, true, true, true, true, false, true, true, true};
  const std::vector<uint8_t> expected = {0, 0, 1, 1, 1, 1, 1, 1, 1, 0};
  std::vector<uint8_t> paused;
  for (bool held : escape) {
    driver->Frame(held ? Keys{DIK_ESCAPE} : Keys{});
    paused.push_back(scene().paused);
    EXPECT_EQ(g_battlePaused, scene().paused);
  }
  EXPECT_EQ(paused, expected);
}

TEST_F(BattleSceneTest, ThePauseIsRefusedInTheIntroTheQuotesTheDialogueAndTheDemo) {
  struct Case {
    uint8_t mode;
    int8_t phase;
    uint8_t opens;
  };
  const Case cases[] = {
      {MODE_VS_PLAYER, BATTLE_PHASE_FIGHT, 1},
      {MODE_VS_PLAYER, BATTLE_PHASE_ROUND_END, 1},
      {MODE_STORY, BATTLE_PHASE_FIGHT, 1},
      {MODE_VS_PLAYER, BATTLE_PHASE_INTRO, 0},
      {MODE_VS_PLAYER, BATTLE_PHASE_QUOTES, 0},
      {MODE_STORY, BATTLE_PHASE_STORY_DIALOGUE, 0},
      {MODE_DEMO, BATTLE_PHASE_FIGHT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", phase " << int(c.phase));
    SetUpBattle(c.mode);
    Start().phase = c.phase;
    driver->Frame({P2_PAUSE});
    EXPECT_EQ(scene().paused, c.opens);
    EndBattle();
  }
}

// While the KO hold runs the fighters, their projectiles, the effects and the
// stage stand still, but input and the phase clock go on.
TEST_F(BattleSceneTest, TheHoldTimeStopsTheFightLogicButNotThePhases) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_FIGHT;
  scene().holdTime = 2;
  scene().phaseTimer = 50;
  for (int frame = 0; frame < 2; ++frame) driver->Frame({P1_RIGHT});
  EXPECT_EQ(p1->calls.updateAction, 0);
  EXPECT_EQ(p1->calls.selectMove, 0);
  EXPECT_EQ(p2->calls.updateAfterMove, 0);
  EXPECT_EQ(stage.updates, 0);
  EXPECT_EQ(p1->stickX, 2);  // read on both frames
  EXPECT_EQ(scene().phaseTimer, 48u);
  EXPECT_EQ(scene().holdTime, 0);

  driver->Frame();
  EXPECT_EQ(p1->calls.updateAction, 1);
  EXPECT_EQ(p2->calls.updateAfterMove, 1);
  EXPECT_EQ(stage.updates, 1);
}

TEST_F(BattleSceneTest, AtHalfFrameRateEveryOtherFrameIsPresentedPausedOrNot) {
  SetUpBattle(MODE_VS_PLAYER);
  g_fullFrameRate = 0;
  Start().phase = BATTLE_PHASE_FIGHT;
  std::vector<uint8_t> presented;
  const std::vector<Keys> frames = {{}, {}, {P1_PAUSE}, {}, {}, {}};
  for (const Keys& keys : frames) {
    presented.push_back(g_presentFrame);
    driver->Frame(keys);
  }
  g_fullFrameRate = 1;
  EXPECT_EQ(presented, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(scene().frameCounter, 2);  // the logic ran until the pause
}

// What the fighters keep of their input outside the fight phase.
TEST_F(BattleSceneTest, OutsideTheFightTheButtonsStickAndCommandsAreTakenAway) {
  struct Case {
    int8_t phase;
    bool keepsStickAndD;
    bool keepsA;
  };
  const Case cases[] = {
      {BATTLE_PHASE_FIGHT, true, true},
      {BATTLE_PHASE_NEXT_ROUND, true, false},
      {BATTLE_PHASE_STORY_REFILL, true, false},
      {BATTLE_PHASE_INTRO, false, false},
      {BATTLE_PHASE_ROUND_END, false, false},
      {BATTLE_PHASE_KO, false, false},
      {BATTLE_PHASE_QUOTES, false, false},
      {BATTLE_PHASE_STORY_ROUND_LOST, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << int(c.phase));
    SetUpBattle(MODE_VS_CPU, REPLAY_RECORD);
    g_difficulty = DIFFICULTY_HARD;  // the computer misses no press
    // Player 1 recognises a special move; the computer asks for a dash,
    // which it never keeps outside the fight.
    p1->onRecogniseCommands = [](testsupport::TestFighter& self) { self.command = 10; };
    p2->isCpu = 1;
    p2->onGenerateCpuInput = [](testsupport::TestFighter& self) { self.command = 1; };
    p1->onSelectMove = nullptr;
    Start().phase = c.phase;
    scene().phaseTimer = 100;
    driver->Frame({P1_RIGHT, P1_A, P1_D});
    EXPECT_EQ(p1->stickX != 0, c.keepsStickAndD);
    EXPECT_EQ(p1->buttonD != 0, c.keepsStickAndD);
    EXPECT_EQ(p1->buttonA != 0, c.keepsA);
    EXPECT_EQ(p1->command, c.keepsA ? 10 : CMD_NONE);
    EXPECT_EQ(p2->command, c.keepsA ? 1 : CMD_NONE);
    // The flushed history holds the cleared counters.
    EXPECT_EQ(p1->inputHistory[INPUT_HISTORY_LENGTH - 1] != 0, c.keepsStickAndD);
    EndBattle();
  }
}

}  // namespace
