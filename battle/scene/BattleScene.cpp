#include "battle/scene/BattleScene.h"

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/Camera.h"
#include "battle/scene/HudFont.h"
#include "engine/FrameTimer.h"
#include "engine/GameState.h"
#include "engine/text/MessageWindow.h"
#include "platform/Clock.h"

namespace {

constexpr int kBattlePictures = 11;
constexpr int kFramePeriod = 16;

}  // namespace

BattleScene::BattleScene() : pictures(std::make_unique<ImageSet>()) {
  fpsSecondStart = platform::TimeGetTime();
  // An absent picture file leaves the set empty: the draws skip what is not there.
  pictures->Create(kBattlePictures);
  pictures->Load("data\\system\\battle.dat", "data");
  InitHudFont(pictures->GetTexture(1), pictures->GetTexture(8), pictures->GetTexture(9));

  fighters[0] = g_player1;
  fighters[1] = g_player2;
  comboDisplays[0] = std::make_unique<ComboDisplay>(pictures->GetTexture(0), 1);
  comboDisplays[1] = std::make_unique<ComboDisplay>(pictures->GetTexture(0), -1);
  activeComboDisplay = comboDisplays[0].get();
  ResetHitBounds();
  g_leftLimitFighter = -1;
  g_rightLimitFighter = -1;
  g_presentFrame = 1;
  g_talkSkip = 0;

  if (g_gameMode == MODE_STORY) {
    // A story battle opens with its dialogue, which the replay streams sit out.
    if (g_messageWindow) g_messageWindow->Init(35.0f, 360.0f, true);
    if (fighters[0]) fighters[0]->talkWindowOn = 0;
    hudSlide = -200.0f;
    phase = BATTLE_PHASE_STORY_DIALOGUE;
    if (g_replayState == REPLAY_PLAYBACK) {
      g_replayState = REPLAY_PLAYBACK_HELD;
      g_talkSkip = 1;
    } else if (g_replayState == REPLAY_RECORD) {
      g_replayState = REPLAY_RECORD_HELD;
    }
  } else {
    Camera::SetFixed(false, 0.0f, 0.0f, 0.0f);
    phase = BATTLE_PHASE_INTRO;
  }
  g_upperHudAlpha = 255;
  g_lowerHudAlpha = 255;
}

// The fighters and the stage belong to the system data and outlive the battle.
BattleScene::~BattleScene() { SetFramePeriod(kFramePeriod); }
