// The shared game state: zero at program load unless a default is given;
// SystemDataCreate sets the defaults of the settings.
#include "engine/GameState.h"

// Zero matches none of the MODE_ values, which start at 1, until a scene sets the mode.
uint8_t g_gameMode = 0;
uint8_t g_humanSide = 0;
// One, the normal difficulty, within the 0..3 range that Difficulty() asserts.
uint8_t g_difficulty = DIFFICULTY_NORMAL;
uint8_t g_selectedCharacter[2] = {};
uint8_t g_palette[2] = {};
uint8_t g_selectChoice1[2] = {};
uint8_t g_selectChoice2[2] = {};
// Both sides start at index 2 rather than zero.
uint8_t g_damageScaleIndex[2] = {2, 2};
uint8_t g_autoGuard[2] = {};
uint8_t g_stageId = 0;
uint8_t g_storyStage = 0;
uint8_t g_storyStartStage = 0;
uint8_t g_storyStartedMidway = 0;
int8_t g_storyLives = 0;
int8_t g_storyContinues = 0;
uint8_t g_continueUsed = 0;
uint8_t g_arcadeOrder[10] = {};
uint8_t g_arcadeStageCount = 0;
int32_t g_highScore = 0;
int32_t g_rankingThreshold = 0;
int32_t g_cardTimeLeftTotal = 0;
int32_t g_cardTimeLimitTotal = 0;
int16_t g_maxCombo = 0;
uint8_t g_replayOffered = 0;
int16_t g_replayMatchIndex = 0;
// Zero is REPLAY_OFF, so neither IsReplayRecording nor IsReplayPlayback holds at load.
uint8_t g_replayState = 0;
// Each row fits a key of up to 19 characters plus its NUL, and each starts empty.
char g_characterKeys[kCharacterCount][20] = {};

ControllerAssignment g_controllerAssignment[2];
uint8_t g_fullBackgrounds = 1;
uint8_t g_fullFrameRate = 1;
uint8_t g_fullScreen = 0;
uint8_t g_resizeTextures = 0;
uint8_t g_color16 = 0;
uint8_t g_showJuggleMeter = 0;
// Music volume starts at 0 and effect volume at 100 until the settings change them.
uint8_t g_bgmVolume = 0;
uint8_t g_seVolume = 100;

Fighter* g_player1 = nullptr;
Fighter* g_player2 = nullptr;
StageBackground* g_stageBackground = nullptr;
SoundEffectBank* g_soundEffects = nullptr;

uint8_t g_screenFadeAlpha = 0;
uint32_t g_screenFadeColour = 0;
uint8_t g_titleCursor = 0;
uint8_t g_demoToggle = 0;
platform::WindowObject* g_mainWindow = nullptr;
