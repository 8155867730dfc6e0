/*
 * Puts every global of the game state these tests use back to one fixed start value, so that a
 * test begins from the same state whatever the test before it chose or played. Any new global the
 * scenes or the match set-up read belongs here too.
 */
#include "support/GameStateReset.h"

#include <cstring>

#include "engine/GameState.h"
#include "frontend/ScoreData.h"

namespace testsupport {

void ResetGameState() {
  g_gameMode = 0;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  for (int side = 0; side < 2; ++side) {
    g_selectedCharacter[side] = 0;
    g_palette[side] = 0;
    g_selectChoice1[side] = 0;
    g_selectChoice2[side] = 0;
    // Index 2 is the start value here, not 0, for both sides.
    g_damageScaleIndex[side] = 2;
    g_autoGuard[side] = 0;
  }
  g_stageId = 0;
  g_storyStage = 0;
  g_storyStartStage = 0;
  g_storyStartedMidway = 0;
  g_storyLives = 0;
  g_storyContinues = 0;
  g_continueUsed = 0;
  // The whole arcade order array is zeroed, whatever its length.
  std::memset(g_arcadeOrder, 0, sizeof g_arcadeOrder);
  g_arcadeStageCount = 0;
  g_highScore = g_rankingThreshold = 0;
  g_cardTimeLeftTotal = g_cardTimeLimitTotal = 0;
  g_maxCombo = 0;
  g_replayOffered = 0;
  g_replayMatchIndex = 0;
  g_replayState = REPLAY_OFF;
  // Full backgrounds start on (1), unlike most flags here, which start at 0.
  g_fullBackgrounds = 1;
  g_screenFadeAlpha = 0;
  g_titleCursor = 0;
  g_demoToggle = 0;
  g_mainWindow = nullptr;
  // A default-built score record replaces the old one, so no score from an earlier test carries
  // over.
  g_scoreData = ScoreData();
}

}  // namespace testsupport
