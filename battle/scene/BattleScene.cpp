#include "battle/scene/BattleScene.h"

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"

BattleScene::BattleScene() {
  fighters[0] = g_player1;
  fighters[1] = g_player2;
  comboDisplays[0] = std::make_unique<ComboDisplay>(nullptr, 1);
  comboDisplays[1] = std::make_unique<ComboDisplay>(nullptr, -1);
  activeComboDisplay = comboDisplays[0].get();
  ResetHitBounds();
  g_leftLimitFighter = -1;
  g_rightLimitFighter = -1;
}

BattleScene::~BattleScene() = default;
