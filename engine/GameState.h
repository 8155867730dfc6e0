#pragma once
#include <cassert>
#include <cstdint>

#include "engine/input/Controller.h"

// The program-wide game state that the scenes, the battle and the fighters
// share. The front end owns it (its defaults, "config.ini", the scenes that set
// it); it sits here so that every layer above the engine can read it.

class Fighter;
class StageBackground;
class SoundEffectBank;
namespace platform {
struct WindowObject;
}

// Game modes in g_gameMode.
enum : int {
  MODE_VS_CPU = 1,
  MODE_VS_PLAYER = 2,
  MODE_STORY = 3,
  MODE_ARCADE = 4,
  MODE_PRACTICE = 5,
  MODE_DEMO = 6,
};

// Replay states in g_replayState. The held states suspend the streams during
// a story dialogue.
enum : int {
  REPLAY_OFF = 0,
  REPLAY_RECORD = 1,
  REPLAY_PLAYBACK = 2,
  REPLAY_RECORD_HELD = 3,
  REPLAY_PLAYBACK_HELD = 4,
};

// Difficulties in g_difficulty.
enum : int {
  DIFFICULTY_EASY = 0,
  DIFFICULTY_NORMAL = 1,
  DIFFICULTY_HARD = 2,
  DIFFICULTY_EXTREME = 3,
};

constexpr int kCharacterCount = 11;
// The data key of each character id: its folder and file names in the archives.
inline constexpr const char* kCharacterKeys[kCharacterCount] = {
    "tovan", "pelka", "dranet", "voska", "quilla", "berrit",
    "caspen", "nolwen", "fennar", "gaddo", "lotrin",
};

// Game state; side 0 is player 1, side 1 player 2.
extern uint8_t g_gameMode;
extern uint8_t g_humanSide;
extern uint8_t g_difficulty;
extern uint8_t g_selectedCharacter[2];
extern uint8_t g_palette[2];
extern uint8_t g_selectChoice1[2];
extern uint8_t g_selectChoice2[2];
extern uint8_t g_damageScaleIndex[2];
extern uint8_t g_autoGuard[2];
extern uint8_t g_stageId;
extern uint8_t g_storyStage;
extern uint8_t g_storyStartStage;
extern uint8_t g_storyStartedMidway;
extern int8_t g_storyLives;
extern int8_t g_storyContinues;
extern uint8_t g_continueUsed;
extern uint8_t g_arcadeOrder[10];
extern uint8_t g_arcadeStageCount;
extern int32_t g_highScore;
extern int32_t g_rankingThreshold;
extern int32_t g_cardTimeLeftTotal;
extern int32_t g_cardTimeLimitTotal;
extern int16_t g_maxCombo;
extern uint8_t g_replayOffered;
extern int16_t g_replayMatchIndex;
extern uint8_t g_replayState;
extern char g_characterKeys[kCharacterCount][20];

// Settings of "config.ini" (g_transitionKinds lives with the scene driver).
extern ControllerAssignment g_controllerAssignment[2];
extern uint8_t g_fullBackgrounds;
extern uint8_t g_fullFrameRate;
extern uint8_t g_fullScreen;
extern uint8_t g_resizeTextures;
extern uint8_t g_color16;
extern uint8_t g_showJuggleMeter;
extern uint8_t g_bgmVolume;
extern uint8_t g_seVolume;

// Shared objects.
extern Fighter* g_player1;
extern Fighter* g_player2;
extern StageBackground* g_stageBackground;
extern SoundEffectBank* g_soundEffects;

extern uint8_t g_screenFadeAlpha;
extern uint32_t g_screenFadeColour;
extern uint8_t g_titleCursor;
extern uint8_t g_demoToggle;
extern platform::WindowObject* g_mainWindow;

// A replay being recorded or played back, its streams running or held for a
// story dialogue.
inline bool IsReplayRecording() {
  return g_replayState == REPLAY_RECORD || g_replayState == REPLAY_RECORD_HELD;
}
inline bool IsReplayPlayback() {
  return g_replayState == REPLAY_PLAYBACK || g_replayState == REPLAY_PLAYBACK_HELD;
}

// The difficulty every reader indexes its four-entry tables with. Only the
// settings reader, a checked replay header and the options scene write
// g_difficulty, each within 0..3, so nothing clamps it here.
inline int Difficulty() {
  assert(g_difficulty <= DIFFICULTY_EXTREME);
  return g_difficulty;
}
