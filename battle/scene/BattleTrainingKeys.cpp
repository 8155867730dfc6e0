/*
 * Runs the training keys for one battle frame. Practice mode goes to HandlePracticeKeys instead.
 * Outside story and arcade, and while no replay plays back, held F2 to F7 keys apply their events
 * through ApplyTrainingEvent; while recording, each event is also stored at the current
 * replayFrame. During playback, the events due at replayFrame are applied in their place, so both
 * runs change the battle on the same frame. Ctrl with a number key sets the playback frame period,
 * and while recording g_talkSkip follows Ctrl or a held D.
 */
#include <algorithm>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/FrameTimer.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"

namespace {

// The training keys and the replay event code each records.
struct TrainingKey {
  uint8_t key;
  uint32_t code;
};
// Keys held together apply in this table's order within one frame.
constexpr TrainingKey kTrainingKeys[] = {
    {DIK_F2, REPLAY_EVENT_ROUNDS_RESET}, {DIK_F3, REPLAY_EVENT_ROUND_DOWN},  // F3: once per press
    {DIK_F4, REPLAY_EVENT_INFINITE_OFF}, {DIK_F5, REPLAY_EVENT_INFINITE_ON},
    {DIK_F6, REPLAY_EVENT_GAUGE_UP},     {DIK_F7, REPLAY_EVENT_GAUGE_DOWN},
};

// Frame periods of playback while Ctrl is held, by the number keys; the first
// one held wins.
struct SpeedKey {
  uint8_t key;
  int period;
};
// Ctrl+2 sets a period of 8, half of kNormalPeriod; Ctrl+7 sets 1.
constexpr SpeedKey kSpeedKeys[] = {
    {DIK_2, 8}, {DIK_3, 6}, {DIK_4, 4}, {DIK_5, 3}, {DIK_6, 2}, {DIK_7, 1},
};
constexpr int kNormalPeriod = 16;
constexpr int32_t kTalkSkipHold = 5;

bool KeyDown(uint8_t key) { return g_controllers[0].IsKeyDown(key); }
bool CtrlDown() { return KeyDown(DIK_LCONTROL) || KeyDown(DIK_RCONTROL); }

}  // namespace

void BattleScene::ApplyTrainingEvent(uint32_t code) {
  switch (code) {
    case REPLAY_EVENT_ONE_LIFE:
      fighters[1]->health = 1;
      break;
    case REPLAY_EVENT_ROUNDS_RESET:
      for (Fighter* fighter : fighters) fighter->roundsLeft = 2;
      break;
    case REPLAY_EVENT_ROUND_DOWN:
      for (Fighter* fighter : fighters) {
        // Never goes below 1: from 2 one press gives 1, and later presses leave it there.
        if (fighter->roundsLeft > 1) --fighter->roundsLeft;
      }
      break;
    case REPLAY_EVENT_INFINITE_OFF:
      infiniteLife = 0;
      break;
    case REPLAY_EVENT_INFINITE_ON:
      infiniteLife = 1;
      break;
    case REPLAY_EVENT_GAUGE_UP:
      // Clamped to 0..900, so a gauge at 895 rises only to 900.
      for (Fighter* fighter : fighters) fighter->skillGauge = std::min(fighter->skillGauge + 10.0f, 900.0f);
      break;
    case REPLAY_EVENT_GAUGE_DOWN:
      for (Fighter* fighter : fighters) fighter->skillGauge = std::max(fighter->skillGauge - 10.0f, 0.0f);
      break;
    default:
      break;
  }
}

void BattleScene::HandleTrainingKeys() {
  if (g_gameMode == MODE_PRACTICE) {
    HandlePracticeKeys();
    return;
  }

  if (g_replayState != REPLAY_PLAYBACK) {
    // f3Held counts the frames F3 has been held; releasing the key resets it so the next press
    // acts again.
    if (!KeyDown(DIK_F3)) f3Held = 0;
    if (g_gameMode != MODE_STORY && g_gameMode != MODE_ARCADE) {
      for (const TrainingKey& training : kTrainingKeys) {
        if (!KeyDown(training.key)) continue;
        // On F3's first frame f3Held is 0, so it acts and becomes 1; later held frames skip it.
        const bool acts = training.code != REPLAY_EVENT_ROUND_DOWN || f3Held == 0;
        if (training.code == REPLAY_EVENT_ROUND_DOWN) ++f3Held;
        if (!acts) continue;
        ApplyTrainingEvent(training.code);
        // The playback repeats the key on the same frame of its clock.
        if (g_replayState == REPLAY_RECORD) g_replayRecorder.RecordEvent(replayFrame, training.code);
      }
    }
  } else {
    while (std::optional<uint32_t> code = g_replayRecorder.TakeEventDueAt(replayFrame)) ApplyTrainingEvent(*code);
  }

  if (g_replayState == REPLAY_PLAYBACK && CtrlDown()) {
    // Ctrl held with no number key restores the normal period of 16.
    int period = kNormalPeriod;
    for (const SpeedKey& speed : kSpeedKeys) {
      if (KeyDown(speed.key)) {
        period = speed.period;
        break;
      }
    }
    // Set on every playback frame Ctrl is held; releasing Ctrl keeps the last period.
    SetFramePeriod(period);
  }

  // The dialogue takes D away from the fighter, so its hold is read on the
  // controller.
  if (g_replayState == REPLAY_RECORD || g_replayState == REPLAY_RECORD_HELD)
    g_talkSkip = CtrlDown() || fighters[0]->controller.buttonD > kTalkSkipHold ? 1 : 0;
}
