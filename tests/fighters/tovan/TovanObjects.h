#pragma once
#include <memory>

#include "battle/fighter/Projectile.h"
#include "data/fighters/tovan/TovanPattern.h"
#include "engine/Trig.h"
#include "fighters/tovan/ProjectileTovan.h"
#include "fighters/tovan/TovanSharedFields.h"
#include "support/ObjectsFixture.h"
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
struct TovanObjects : testsupport::ObjectsTest<TovanOwner> {
  // As the moves spawn them: parameters A and B, then the spawn (facing +1).
  Projectile* Spawn(int16_t action, float a, float b, float atX = 480.0f, float atY = 100.0f, int8_t layer = 1) {
    return SpawnObject(action, atX, atY, a, b, 1, layer);
  }
};

}  // namespace tovantest
