#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "battle/objects/Camera.h"
#include "battle/objects/EffectManager.h"
#include "battle/replay/ReplayRecorder.h"

// The battle's program-wide state in one object, so that a test can put all
// of it back to the program's start in one call (ResetBattleStatics). The
// globals of the battle (g_cameraX, g_effectManager, g_frontFighter, ...) are
// names for members of it.
//
// To add a static: give it a member with its start value in Values (plain
// data: a reset assigns a fresh Values), or, when it owns objects, a member
// of BattleStatics that ResetBattleStatics empties; then declare its global
// name in the header of its subsystem and bind it in BattleStatics.cpp.
struct BattleStatics {
  struct Values {
    CameraState camera;
    // The fighter drawn in front (0 player 1, 1 player 2).
    int8_t frontFighter = 0;
    // Which fighter holds the left and the right stage limit (0, 1; -1 none).
    int8_t leftLimitFighter = -1;
    int8_t rightLimitFighter = -1;
    uint8_t battlePaused = 0;
    uint8_t presentFrame = 1;
    int32_t practiceKeyHeld = 0;
    // The dialogue entry and line count last shown by any fighter (255: none),
    // and whether lines advance without the confirm button.
    int16_t talkShownLine = 255;
    int16_t talkShownCount = 255;
    uint8_t talkSkip = 0;
    // The walk counters of the computer's generators, one per generator of
    // each character, shared by every fighter that runs it.
    std::array<int32_t, 22> cpuWalk{};
    // (class, action) pairs whose missing frames were already reported.
    std::set<std::pair<std::string, int>> reportedMissingFrames;
  };

  Values values;
  EffectManager effectManager;
  ReplayRecorder replayRecorder;
};

extern BattleStatics g_battleStatics;

// Everything back to the program's start: values, live effects, the
// loaded effect patterns and pictures, and the replay recorder (its streams,
// header, match, file name and temporary file).
void ResetBattleStatics();

extern EffectManager& g_effectManager;
extern int8_t& g_frontFighter;
extern int8_t& g_leftLimitFighter;
extern int8_t& g_rightLimitFighter;
extern uint8_t& g_battlePaused;
extern uint8_t& g_presentFrame;
extern int32_t& g_practiceKeyHeld;
extern int16_t& g_talkShownLine;
extern int16_t& g_talkShownCount;
extern uint8_t& g_talkSkip;
