#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CastOwners.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/Projectile.h"

// The guard flash every class shares sets up its own render block at its
// first update, even when the guard is already over by then; nolwen's sets it
// up only if that update still finds it in frame 0, so a guard over at once
// leaves it fading in the block she spawned it with.
namespace {

using casttest::CastPair;
using casttest::MakeOwner;

struct Flash {
  const char* what;
  MakeOwner make;
  int16_t object;
  float scale;
  bool setsUp;  // with the guard already over at its first update
};

TEST(GuardFlash, AGuardOverAtTheFirstUpdateSetsTheFlashUpUnlessTheClassWaitsForFrame0) {
  using namespace casttest;
  const Flash flashes[] = {
      {"tovan", Tovan, 998, 0.75f, true},
      {"pelka", Pelka, 817, 1.0f, true},
      {"quilla", Quilla, 817, 1.0f, true},
      {"nolwen", Nolwen, 899, 1.0f, false},
  };
  for (const Flash& c : flashes) {
    SCOPED_TRACE(c.what);
    CastPair pair(c.make);
    Fighter& f = *pair.p1;
    f.spawnRender.scaleZ = 2.0f;
    f.SetAction(150);
    f.UpdateAfterMove();
    std::vector<const Projectile*> shown;
    for (int layer = 0; layer < 4; ++layer)
      for (const auto& p : f.projectiles->layers[layer])
        if (p->action == c.object) shown.push_back(p.get());
    ASSERT_EQ(shown.size(), 1u);
    const Projectile& flash = *shown[0];
    f.SetAction(0);
    f.projectiles->Update();
    EXPECT_EQ(flash.frameIndex, 1);
    EXPECT_EQ(flash.renderBlockOn, 1);
    EXPECT_EQ(flash.renderBlock.scaleZ, c.setsUp ? 1.0f : 2.0f);
    EXPECT_EQ(flash.renderBlock.scaleX, c.scale);
    EXPECT_EQ(flash.renderBlock.rotationY, 50.0f);
  }
}

}  // namespace
