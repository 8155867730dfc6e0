#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/fighter/Projectile.h"
#include "data/fighters/tovan/TovanPattern.h"
#include "engine/Trig.h"
#include "fighters/tovan/ProjectileTovan.h"
#include "fighters/tovan/TovanSharedFields.h"
#include "support/TestFighter.h"

namespace tovantest {

// A fighter on tovan's pattern whose objects are tovan's, with the fields a
// tovan fighter shares with them.
class TovanOwner : public testsupport::TestFighter, public TovanSharedFields {
 public:
  explicit TovanOwner(int8_t newSide) : TestFighter(newSide) {
    UsePattern(TovanPatternActions());
    BindActionFields(nullptr, nullptr, &guardFlashShown);
  }
  std::unique_ptr<Projectile> CreateProjectile() override { return CreateProjectileOf<ProjectileTovan>(); }
};

// Two such fighters facing each other; player 1's objects are spawned and
// updated by hand.
struct TovanObjects : ::testing::Test {
  TovanObjects() {
    InitTrigTable();
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
  }

  // As the moves spawn them: parameters A and B, then the spawn (facing +1).
  Projectile* Spawn(int16_t action, float a, float b, float atX = 480.0f, float atY = 100.0f, int8_t layer = 1) {
    p1.SetSpawnF(0, a);
    p1.SetSpawnF(1, b);
    return p1.SpawnProjectile(action, atX, atY, 1, layer);
  }
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) p1.projectiles->Update();
  }
  bool Alive(const Projectile* p) const {
    for (int layer = 0; layer < 4; ++layer)
      for (const auto& live : p1.projectiles->layers[layer])
        if (live.get() == p) return true;
    return false;
  }
  std::vector<const Projectile*> Live(int16_t action) const {
    std::vector<const Projectile*> found;
    for (int layer = 0; layer < 4; ++layer)
      for (const auto& live : p1.projectiles->layers[layer])
        if (live->action == action) found.push_back(live.get());
    return found;
  }
  std::vector<int16_t> LayerActions(int layer) const {
    std::vector<int16_t> numbers;
    for (const auto& live : p1.projectiles->layers[layer]) numbers.push_back(live->action);
    return numbers;
  }

  testsupport::FighterTestScope scope;
  TovanOwner p1{0};
  TovanOwner p2{1};
};

}  // namespace tovantest
