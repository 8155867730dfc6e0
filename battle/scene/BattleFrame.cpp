#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattlePhaseSets.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleSystemSounds.h"
#include "battle/stages/StageBackground.h"
#include "engine/GameState.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/ScreenModeKey.h"

namespace {

constexpr int kEscapeFramesToToggle = 3;
constexpr int32_t kIdleReset = 3600;
constexpr uint8_t kPauseAlphaStep = 5;
constexpr uint8_t kPauseAlphaRising = 128;  // it rises while below, so it stops at 130

// Phases that take the stick and every button away and empty the history.
constexpr PhaseSet kInputFrozenPhases =
    Phases({BATTLE_PHASE_INTRO, BATTLE_PHASE_ROUND_END, BATTLE_PHASE_KO, BATTLE_PHASE_QUOTES,
            BATTLE_PHASE_STORY_DIALOGUE, BATTLE_PHASE_STORY_ROUND_LOST, BATTLE_PHASE_STORY_ROUND_END,
            BATTLE_PHASE_RESET});
constexpr PhaseSet kNoPausePhases =
    Phases({BATTLE_PHASE_INTRO, BATTLE_PHASE_QUOTES, BATTLE_PHASE_STORY_DIALOGUE});
constexpr PhaseSet kNoHitPhases =
    Phases({BATTLE_PHASE_INTRO, BATTLE_PHASE_NEXT_ROUND, BATTLE_PHASE_STORY_REFILL});
constexpr uint8_t kLastKeptOutsideFight = 9;  // dashes and high jumps

bool AnyButtonHeld(const Controller& controller) {
  return controller.buttonA != 0 || controller.buttonB != 0 || controller.buttonC != 0 ||
         controller.buttonD != 0 || controller.buttonPause != 0;
}

}  // namespace

void BattleScene::SaveMenuCounters() {
  for (int side = 0; side < 2; ++side) savedCounters[side] = fighters[side]->controller;
}

SceneCode BattleScene::Update() {
  CheckPause();
  Render();

  if (paused || pauseAlpha > 0) {
    HandlePauseMenu();
    if (paused) {
      if (pauseAlpha < kPauseAlphaRising) pauseAlpha = static_cast<uint8_t>(pauseAlpha + kPauseAlphaStep);
    } else if (pauseAlpha > 0) {
      pauseAlpha = static_cast<uint8_t>(pauseAlpha > kPauseAlphaStep ? pauseAlpha - kPauseAlphaStep : 0);
    }
    Present();
    if (paused) return 0;
    if (pauseAlpha == 0) {
      for (int side = 0; side < 2; ++side)
        static_cast<ControllerCounters&>(fighters[side]->controller) = savedCounters[side];
    }
    return 0;
  }

  ++frameCounter;
  if (g_replayState == REPLAY_RECORD || g_replayState == REPLAY_PLAYBACK) ++replayFrame;
  ReadFighterInputs();
  HandleTrainingKeys();

  Fighter& p1 = *fighters[0];
  Fighter& p2 = *fighters[1];
  if (holdTime > 0) {
    --holdTime;
  } else {
    p1.UpdateControl();
    p2.UpdateControl();
    if (phase == BATTLE_PHASE_STORY_DIALOGUE) {
      p1.RunStoryScene();
      p1.Update();
      p2.Update();
      p1.projectiles->Update();
      p2.projectiles->Update();
      SeparateFighters();
    } else {
      p1.Update();
      p2.Update();
      p1.projectiles->Update();
      p2.projectiles->Update();
      if (!InPhases(kNoHitPhases, phase)) ResolveHits();
      SeparateFighters();
      // Practice knows no knock-out at all.
      if (g_gameMode != MODE_PRACTICE) CheckKo();
    }
    p1.IntegrateMotion();
    p2.IntegrateMotion();
    UpdateFreezeTimers();
    p1.UpdateAfterMove();
    p2.UpdateAfterMove();
    g_effectManager.Update();
    if (g_stageBackground) g_stageBackground->Update();
  }

  Present();
  return UpdatePhase();
}

void BattleScene::CheckPause() {
  PollKeyboard();
  PollJoysticks();
  g_controllers[0].Update();
  g_controllers[1].Update();
  CheckScreenModeKey();

  escapeHeld = g_controllers[0].IsKeyDown(DIK_ESCAPE) ? escapeHeld + 1 : 0;
  const bool requested = escapeHeld == kEscapeFramesToToggle || g_controllers[0].buttonPause == 1 ||
                         g_controllers[1].buttonPause == 1;
  if (requested && !InPhases(kNoPausePhases, phase) && g_gameMode != MODE_DEMO) {
    paused = paused ? 0 : 1;
    if (paused) {
      menuCursor = 0;
      // Closing the menu puts these back, so the fighters go on exactly as
      // they stood: a button held through the pause stays held, as it does
      // in the playback, which never saw the pause.
      SaveMenuCounters();
    }
    PlayBattleSystemSound(BATTLE_SOUND_PAUSE);
  }
  g_battlePaused = paused;
}

void BattleScene::ReadFighterInputs() {
  for (Fighter* fighter : fighters) {
    fighter->ReadInput();
    if (phase == BATTLE_PHASE_FIGHT) continue;
    fighter->buttonA = 0;
    fighter->buttonB = 0;
    fighter->buttonC = 0;
    fighter->ClearInputBuffer();
    if (InPhases(kInputFrozenPhases, phase)) {
      fighter->buttonD = 0;
      fighter->stickX = 0;
      fighter->stickY = 0;
      fighter->FlushInputHistory();
      fighter->command = CMD_NONE;
    }
    if (fighter->command > kLastKeptOutsideFight || fighter->isCpu) fighter->command = CMD_NONE;
  }
  if (AnyButtonHeld(g_controllers[0]) || AnyButtonHeld(g_controllers[1])) idleCounter = kIdleReset;
}

void BattleScene::UpdateFreezeTimers() {
  for (Fighter* fighter : fighters) {
    const int16_t before = fighter->health;
    fighter->UpdateGauges();
    // Nobody is knocked out outside the fight: a hit there left 1 life, and
    // the recoverable part it took must not empty the bar in this same frame.
    if (phase != BATTLE_PHASE_FIGHT && before >= 1 && fighter->health < 1) fighter->health = 1;
  }
  for (Fighter* fighter : fighters) {
    fighter->freezeTimePrevious = fighter->freezeTime;
    if (fighter->freezeTime > 0) --fighter->freezeTime;
  }
}

void BattleScene::Present() {
  if (g_presentFrame) PresentFrame();
  // With the half rate option every other frame is shown; the logic still
  // runs on each.
  g_presentFrame = g_fullFrameRate ? 1 : (g_presentFrame ? 0 : 1);
}
