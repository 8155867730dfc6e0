#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BattleMatchDriver.h"
#include "support/GraphicsFixture.h"
#include "support/TestFighter.h"

// Player 1's attack in the scene tests: 3 ticks, then 4000 damage for 3 ticks
// (three clean hits take a round), then 6 ticks of recovery.
constexpr uint16_t kStrikeDamage = 4000;

// A battle scene of two test fighters run headless. Both fight as scripted
// humans would: a press of A starts the attack (player 2 picks its standing
// or its low attack with a replay-safe random number), and every action but
// standing plays once and gives way to standing, upright again.
class BattleSceneTest : public testsupport::GraphicsTest {
 protected:
  // The game state for the battle, the fighters 60 apart facing each other
  // (player 1 at 480, player 2 at 540) and the test stage in place.
  void SetUpBattle(uint8_t mode, uint8_t replayState = REPLAY_OFF);
  // New fighters in place of the old ones (for a playback), as set up above.
  void MakeFighters();
  BattleScene& Start() { return driver->Start(); }
  // The scene, the fighters and the game state gone again (a table of cases
  // sets up one battle per case).
  void EndBattle();
  void TearDown() override;

  // Frames with no key held until `phase` (at most `maxFrames`); the code of
  // the last frame.
  SceneCode RunUntilPhase(int8_t phase, int maxFrames = 2000);

  BattleScene& scene() { return driver->scene(); }
  testsupport::TestFighter& fighter(int side) { return side == 0 ? *p1 : *p2; }

  std::optional<testsupport::FighterTestScope> scope;
  std::unique_ptr<testsupport::TestFighter> p1;
  std::unique_ptr<testsupport::TestFighter> p2;
  testsupport::TestStageBackground stage;
  std::optional<testsupport::MatchDriver> driver;
};
