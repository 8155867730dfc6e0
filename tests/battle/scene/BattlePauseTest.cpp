/*
 * Tests how the battle scene's pause, end and retry menus react to input and fade. Each case of
 * the first test sets the game mode, replay state, story continues, phase and cursor. It then
 * feeds one press through a controller, calls HandlePauseMenu once, and checks paused, phase and
 * cursor. The fade test instead drives whole frames through the driver, so pauseAlpha and
 * frameCounter advance as they do in play.
 */
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/FrontEndSceneFixture.h"

namespace {

// A confirms, B cancels, and Down and Up set stickY to 1 and -1.
enum class Press { A, B, Down, Up };

// The pause and end menus, one press of either player at a time.
TEST_F(BattleSceneTest, ThePauseMenuActsByPhaseModeAndCursor) {
  // The fields before press give the state before the press; the last three are what
  // HandlePauseMenu must leave.
  struct Case {
    const char* name;
    uint8_t mode;
    uint8_t replayState;
    int8_t phase;
    int8_t continues;
    uint8_t continueUsed;
    int8_t cursor;
    Press press;
    uint8_t pausedAfter;
    int8_t phaseAfter;
    int8_t cursorAfter;
  };
  constexpr int8_t kFight = BATTLE_PHASE_FIGHT;
  constexpr int8_t kQuotes = BATTLE_PHASE_QUOTES;
  constexpr int8_t kRetry = BATTLE_PHASE_RETRY_MENU;
  // Cursors wrap: a three-item pause menu goes from 0 up to 2, while playback or a used continue
  // leaves two items, so Down from 1 wraps to 0. The end menu uses only items 1 and 2, and with no
  // continues left Up leaves the retry cursor at 1.
  const Case cases[] = {
      {"resume", MODE_VS_PLAYER, REPLAY_OFF, kFight, 0, 0, 0, Press::A, 0, kFight, 0},
      {"end", MODE_VS_PLAYER, REPLAY_OFF, kFight, 0, 0, 1, Press::A, 0, BATTLE_PHASE_END, 1},
      {"save the replay", MODE_VS_CPU, REPLAY_OFF, kFight, 0, 0, 2, Press::A, 0, BATTLE_PHASE_REPLAY_SAVE, 2},
      {"cancel", MODE_VS_PLAYER, REPLAY_OFF, kFight, 0, 0, 1, Press::B, 0, kFight, 1},
      {"three items wrap", MODE_VS_PLAYER, REPLAY_OFF, kFight, 0, 0, 0, Press::Up, 1, kFight, 2},
      {"two items in playback", MODE_VS_PLAYER, REPLAY_PLAYBACK, kFight, 0, 0, 1, Press::Down, 1, kFight, 0},
      {"two items after a continue", MODE_STORY, REPLAY_OFF, kFight, 2, 1, 1, Press::Down, 1, kFight, 0},
      {"end menu: no cancel", MODE_VS_PLAYER, REPLAY_OFF, kQuotes, 0, 0, 1, Press::B, 1, kQuotes, 1},
      {"end menu: items 1 and 2", MODE_VS_PLAYER, REPLAY_OFF, kQuotes, 0, 0, 1, Press::Up, 1, kQuotes, 2},
      {"end menu: back to 1", MODE_VS_PLAYER, REPLAY_OFF, kQuotes, 0, 0, 2, Press::Down, 1, kQuotes, 1},
      {"retry: no cancel", MODE_STORY, REPLAY_OFF, kRetry, 1, 0, 0, Press::B, 1, kRetry, 0},
      {"retry: give up", MODE_STORY, REPLAY_OFF, kRetry, 1, 0, 1, Press::A, 0, BATTLE_PHASE_STORY_END, 1},
      {"retry: no continues left", MODE_STORY, REPLAY_OFF, kRetry, 0, 1, 1, Press::Up, 1, kRetry, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBattle(c.mode);
    Start();
    g_replayState = c.replayState;
    g_storyContinues = c.continues;
    g_continueUsed = c.continueUsed;
    scene().phase = c.phase;
    scene().paused = 1;
    scene().menuCursor = c.cursor;
    // Player 2's pad works the menu as well as player 1's.
    Controller& pad = g_controllers[c.press == Press::A ? 0 : 1];
    // Clearing before the press drops any input left from Start, so only this press reaches the
    // menu.
    pad.ClearCounters();
    switch (c.press) {
      case Press::A: pad.buttonA = 1; break;
      case Press::B: pad.buttonB = 1; break;
      case Press::Down: pad.stickY = 1; break;
      case Press::Up: pad.stickY = -1; break;
    }
    scene().HandlePauseMenu();
    // Clearing afterwards keeps this press from leaking into the next case.
    pad.ClearCounters();
    EXPECT_EQ(scene().paused, c.pausedAfter);
    EXPECT_EQ(scene().phase, c.phaseAfter);
    EXPECT_EQ(scene().menuCursor, c.cursorAfter);
    // Each case tears the battle down so the next SetUpBattle starts fresh.
    EndBattle();
  }
}

TEST_F(BattleSceneTest, GivingUpTheStoryOffersTheReplayByTheItemChosen) {
  for (int8_t item : {1, 2}) {
    SetUpBattle(MODE_STORY);
    Start().phase = BATTLE_PHASE_RETRY_MENU;
    g_replayState = REPLAY_RECORD;
    g_storyContinues = 0;
    // 255 matches neither expected result, so the check shows HandlePauseMenu wrote the flag.
    g_replayOffered = 255;
    scene().paused = 1;
    scene().menuCursor = item;
    g_controllers[0].buttonA = 1;
    scene().HandlePauseMenu();
    g_controllers[0].ClearCounters();
    EXPECT_EQ(g_replayOffered, item == 2 ? 1 : 0);
    EXPECT_EQ(scene().phase, BATTLE_PHASE_STORY_END);
    EndBattle();
  }
}

// The menu fades in while open and out after it closes; the battle stands
// still until the fade is gone.
TEST_F(BattleSceneTest, TheOverlayFadesAndTheBattleWaitsForIt) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_FIGHT;
  driver->Frame({P1_PAUSE});
  // Forty frames are enough for the fade-in to reach and hold at 130.
  driver->Run(40);
  EXPECT_EQ(scene().pauseAlpha, 130);
  driver->Frame({P1_B});
  EXPECT_EQ(scene().paused, 0);
  // The counter is taken just as the menu closes; it must stay still for the 25 frames of
  // fade-out, then step by one on the next frame.
  const int32_t frame = scene().frameCounter;
  driver->Run(25);
  EXPECT_EQ(scene().frameCounter, frame);
  EXPECT_EQ(scene().pauseAlpha, 0);
  driver->Run(1);
  EXPECT_EQ(scene().frameCounter, frame + 1);
}

}  // namespace
