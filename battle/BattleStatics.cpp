/*
 * Defines the one BattleStatics object and binds each battle global name to a member of it, so
 * writing a global writes into that object and a reset reaches it. ResetBattleStatics empties the
 * two owned subsystems and then replaces every plain value in one assignment.
 */
#include "battle/BattleStatics.h"

BattleStatics g_battleStatics;

void ResetBattleStatics() {
  g_battleStatics.effectManager.Release();
  // Assigning a fresh Values also empties reportedMissingFrames and zeroes the cpuWalk counters,
  // because both live inside Values.
  g_battleStatics.replayRecorder.Reset();
  g_battleStatics.values = BattleStatics::Values{};
}

// Defined after g_battleStatics in this file, so they are bound to it before
// any other file's start-up code runs.
Camera g_camera;
// These are references, not copies: g_effectManager is the same object as
// g_battleStatics.effectManager, so the Release in a reset empties what every user of the global
// sees.
EffectManager& g_effectManager = g_battleStatics.effectManager;
ReplayRecorder& g_replayRecorder = g_battleStatics.replayRecorder;

// Each camera field is bound on its own, so code writing g_cameraX writes
// g_battleStatics.values.camera.x and gets the default back after each reset.
float& g_cameraX = g_battleStatics.values.camera.x;
float& g_cameraY = g_battleStatics.values.camera.y;
float& g_cameraZoom = g_battleStatics.values.camera.zoom;
float& g_cameraTargetX = g_battleStatics.values.camera.targetX;
float& g_cameraScroll = g_battleStatics.values.camera.scroll;
float& g_cameraTargetY = g_battleStatics.values.camera.targetY;
float& g_cameraHeight = g_battleStatics.values.camera.height;
float& g_cameraTargetZoom = g_battleStatics.values.camera.targetZoom;
float& g_cameraBias = g_battleStatics.values.camera.bias;
float& g_cameraVerticalBias = g_battleStatics.values.camera.verticalBias;
float& g_cameraShake = g_battleStatics.values.camera.shake;
float& g_cameraShakePhaseX = g_battleStatics.values.camera.shakePhaseX;
float& g_cameraShakePhaseY = g_battleStatics.values.camera.shakePhaseY;
float& g_cameraShakeX = g_battleStatics.values.camera.shakeX;
float& g_cameraShakeY = g_battleStatics.values.camera.shakeY;
uint8_t& g_cameraFixed = g_battleStatics.values.camera.fixed;
float& g_cameraFixedX = g_battleStatics.values.camera.fixedX;
float& g_cameraFixedY = g_battleStatics.values.camera.fixedY;
float& g_cameraFixedZoom = g_battleStatics.values.camera.fixedZoom;

// These fields return to their Values start values after a reset, for example presentFrame 1 and
// talkShownLine 255, not to zero.
int8_t& g_frontFighter = g_battleStatics.values.frontFighter;
int8_t& g_leftLimitFighter = g_battleStatics.values.leftLimitFighter;
int8_t& g_rightLimitFighter = g_battleStatics.values.rightLimitFighter;
uint8_t& g_battlePaused = g_battleStatics.values.battlePaused;
uint8_t& g_presentFrame = g_battleStatics.values.presentFrame;
int32_t& g_practiceKeyHeld = g_battleStatics.values.practiceKeyHeld;
int16_t& g_talkShownLine = g_battleStatics.values.talkShownLine;
int16_t& g_talkShownCount = g_battleStatics.values.talkShownCount;
uint8_t& g_talkSkip = g_battleStatics.values.talkSkip;
