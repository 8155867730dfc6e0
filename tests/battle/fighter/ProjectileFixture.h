#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "support/TestFighter.h"

namespace projectiletest {

// Two test fighters facing each other on the test pattern with the common
// objects (sparks of two frames, a ring of twelve frames of one tick) and two
// plain objects: 810 of twelve frames of one tick, 811 of four frames of two
// ticks. Player 1's objects are spawned and run by hand.
struct ProjectileFixture : ::testing::Test {
  static std::vector<PatternFileAction> Pattern() {
    std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
    actions.push_back(testsupport::TestAction(810, 12, 1));
    actions.push_back(testsupport::TestAction(811, 4, 2));
    actions.push_back(testsupport::TestAction(ACTION_LARGE_SPARK, 2, 3));
    actions.push_back(testsupport::TestAction(ACTION_SPARK, 2, 3));
    actions.push_back(testsupport::TestAction(ACTION_CARD_TIME_RING, 12, 1));
    return actions;
  }
  ProjectileFixture() {
    InitTrigTable();
    pair.p1.UsePattern(Pattern());
    pair.p2.UsePattern(Pattern());
  }
  Projectile& Spawn(int16_t action, float x = 480.0f, float y = 0.0f, int8_t facing = 1) {
    return *pair.p1.SpawnProjectile(action, x, y, facing, 1);
  }
  std::vector<int16_t> LayerActions(int layer = 1) {
    std::vector<int16_t> numbers;
    for (const auto& p : pair.p1.projectiles->layers[static_cast<size_t>(layer)]) numbers.push_back(p->action);
    return numbers;
  }
  // Player 1 in `action` at `frame`.
  void Pose(int16_t action, int16_t frame = 0) {
    pair.p1.SetAction(action);
    pair.p1.SetFrame(frame);
  }

  testsupport::FighterTestScope scope;
  testsupport::TestFighterPair pair;
};

}  // namespace projectiletest
