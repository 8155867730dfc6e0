/*
 * Keeps the program-wide game state alive by a reference count. SystemDataCreate sets the defaults
 * and reads the config only on the first reference, and SystemDataDestroy frees the shared objects
 * only when the last reference goes. SystemDataInit is separate: it binds the controllers to the
 * assignments set here, makes the shared objects that are still missing, then loads the sounds and
 * effects. InstallSystemDataHooks gives the create and destroy pair to the engine, so scene
 * references count as well.
 */
#include "frontend/SystemData.h"

#include <cstring>

#include "battle/BattleStatics.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/sound/Bgm.h"
#include "engine/text/MessageWindow.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/SystemDataHooks.h"
#include "frontend/ConfigSettings.h"
#include "frontend/ScoreData.h"

int g_systemDataRefs = 0;

namespace {

// Both players on the keyboard. Player 2's B and D share a key.
constexpr ControllerAssignment kDefaultAssignments[2] = {
    {-1, {0, 0, 0}, 0x22, 0x24, 0x15, 0x31, 0x10, 0x11, 0x12, 0x20, 0},
    {-1, {0, 0, 0}, 0xCB, 0xCD, 0xC8, 0xD0, 0x91, 0x1B, 0x1A, 0x1B, 0},
};

// Every music track that is loaded counts as heard in the saved record.
void MarkBgmHeard(int trackNumber) { g_scoreData.SetFlag(FLAG_BGM_HEARD + trackNumber); }


}  // namespace

SystemData::SystemData() { SystemDataCreate(); }
SystemData::~SystemData() { SystemDataDestroy(); }

void SystemDataCreate() {
  // The count rises before the test, so the first call sees 0, goes on and leaves 1; every later
  // call only counts.
  if (g_systemDataRefs++ > 0) return;
  g_controllerAssignment[0] = kDefaultAssignments[0];
  g_controllerAssignment[1] = kDefaultAssignments[1];
  g_player1 = nullptr;
  g_player2 = nullptr;
  for (int i = 0; i < kCharacterCount; ++i) {
    std::memset(g_characterKeys[i], 0, sizeof(g_characterKeys[i]));
    // The memset comes first and strncpy copies at most one byte less than the buffer, so the last
    // byte stays zero and a key that fills the buffer is cut but still terminated.
    std::strncpy(g_characterKeys[i], kCharacterKeys[i], sizeof(g_characterKeys[i]) - 1);
  }
  g_fullFrameRate = 1;
  g_fullBackgrounds = 1;
  g_transitionKinds = 1;
  g_fullScreen = 0;
  g_resizeTextures = 0;
  g_color16 = 0;
  g_seVolume = 100;
  g_difficulty = DIFFICULTY_NORMAL;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 2;
  g_autoGuard[0] = g_autoGuard[1] = 0;
  // This runs after every default above, so whatever it sets replaces those defaults.
  ReadConfig();
}

void SystemDataInit() {
  g_controllers[0].SetAssignment(&g_controllerAssignment[0]);
  g_controllers[1].SetAssignment(&g_controllerAssignment[1]);
  // Each object is made only when it is missing, so a second call keeps the existing ones.
  if (!g_messageWindow) g_messageWindow = new MessageWindow;
  if (!g_screenSnapshot) g_screenSnapshot = new ScreenSnapshot;
  if (!g_soundEffects) g_soundEffects = new SoundEffectBank;
  SetSoundEffectVolume(g_seVolume);
  SetBgmVolume(g_bgmVolume);
  g_soundEffects->Load("wave\\se.dat", "data");
  g_effectManager.LoadEffect();
  SetBgmLoadedHook(MarkBgmHeard);
}

void SystemDataDestroy() {
  // A destroy at a count of zero returns without going negative; only the call that takes the
  // count from 1 to 0 frees anything.
  if (g_systemDataRefs <= 0 || --g_systemDataRefs > 0) return;
  DeleteFighters();
  DeleteStageBackground();
  ClearBgm();
  delete g_messageWindow;
  g_messageWindow = nullptr;
  delete g_screenSnapshot;
  g_screenSnapshot = nullptr;
  delete g_soundEffects;
  g_soundEffects = nullptr;
  // The effect pictures go while the graphics layer is still up.
  g_effectManager.Release();
}

void InstallSystemDataHooks() {
  SetSystemDataHooks(SystemDataCreate, SystemDataDestroy);
  g_battleScoreRecord = &g_scoreData;
}
