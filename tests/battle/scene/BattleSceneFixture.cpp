/*
 * Builds and tears down the headless two-fighter battle used by the scene tests. SetUpBattle makes
 * the game-state scope, then the fighters, hooks up the stage and creates the match driver last.
 * EndBattle undoes this in reverse order, so the driver is gone before the fighters and globals it
 * reads. Each fighter gets the test pattern, with action 300's second frame replaced by a
 * guardable strike, and scripted hooks: A starts an attack, and a finished action returns to
 * standing.
 */
#include "BattleSceneFixture.h"

#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"

using testsupport::TestFighter;

namespace {

std::vector<PatternFileAction> FightingActions() {
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  for (PatternFileAction& action : actions) {
    // Only action 300 is changed; action 301, player 2's other attack, keeps the pattern's frames.
    if (action.number != 300) continue;
    action.frames[1] = testsupport::TestAttackFrame(3, kStrikeDamage,
                                                    ATTACK_STAND_GUARD_RIGHT | ATTACK_AIR_GUARDABLE);
  }
  return actions;
}

void Fight(TestFighter& fighter) {
  fighter.onSelectMove = [](TestFighter& self) {
    // No attack starts while a hit reaction (any action from ACTION_HIT_FIRST up) is running, or
    // unless buttonA is exactly 1.
    if (self.buttonA != 1 || self.action >= ACTION_HIT_FIRST) return;
    const bool low = self.side == 1 && Fighter::RandomSynced(0, 2) == 1;
    self.SetAction(low ? 301 : 300);
    self.hitsLeft = 1;
    self.hitResult = HIT_NONE;
  };
  fighter.onUpdateAction = [](TestFighter& self) {
    if (self.Step() && self.action != ACTION_STAND) {
      self.SetAction(ACTION_STAND);
      self.upright = 1;
    }
  };
}

}  // namespace

void BattleSceneTest::SetUpBattle(uint8_t mode, uint8_t replayState) {
  scope.emplace(mode, replayState);
  MakeFighters();
  g_stageBackground = &stage;
  driver.emplace();
}

void BattleSceneTest::MakeFighters() {
  // The globals are cleared before the old fighters are replaced and destroyed, so they never
  // point at a freed fighter.
  g_player1 = nullptr;
  g_player2 = nullptr;
  p1 = std::make_unique<TestFighter>(0);
  p2 = std::make_unique<TestFighter>(1);
  for (TestFighter* fighter : {p1.get(), p2.get()}) {
    fighter->UsePattern(FightingActions());
    Fight(*fighter);
  }
  p1->SetOpponent(p2.get());
  p2->SetOpponent(p1.get());
  p2->x = 540.0f;
  g_player1 = p1.get();
  g_player2 = p2.get();
}

void BattleSceneTest::EndBattle() {
  // The driver goes first because it runs the scene, which still reads the fighters and globals
  // cleared below.
  driver.reset();
  g_player1 = nullptr;
  g_player2 = nullptr;
  g_stageBackground = nullptr;
  p1.reset();
  p2.reset();
  scope.reset();
}

void BattleSceneTest::TearDown() {
  EndBattle();
  testsupport::GraphicsTest::TearDown();
}

SceneCode BattleSceneTest::RunUntilPhase(int8_t phase, int maxFrames) {
  return driver->Run(maxFrames, {}, [phase](const BattleScene& battle) { return battle.phase == phase; });
}
