#include <gtest/gtest.h>

#include "CastOwners.h"
#include "battle/fighter/Fighter.h"

// The air guard 158 opens at speedY 8 with gravity 0.75 and takes its
// gravity step every update; lotrin's only while it is above the ground, so
// a guard started at height 0 keeps the full 8 for its first rise.
namespace {

using casttest::CastPair;
using casttest::MakeOwner;

struct AirGuard {
  const char* what;
  MakeOwner make;
  bool fallsOnlyAloft;
};

TEST(AirGuard, TakesItsGravityStepAtHeightZeroUnlessTheClassFallsOnlyAloft) {
  using namespace casttest;
  const AirGuard classes[] = {
      {"tovan", Tovan, false},  {"pelka", Pelka, false},   {"dranet", Dranet, false}, {"voska", Voska, false},
      {"quilla", Quilla, false}, {"berrit", Berrit, false}, {"caspen", Caspen, false}, {"nolwen", Nolwen, false},
      {"fennar", Fennar, false}, {"gaddo", Gaddo, false},   {"lotrin", Lotrin, true},
  };
  for (const AirGuard& c : classes) {
    SCOPED_TRACE(c.what);
    for (float height : {0.0f, 50.0f}) {
      SCOPED_TRACE(height);
      CastPair pair(c.make);
      Fighter& f = *pair.p1;
      f.y = height;
      f.SetAction(158);
      f.UpdateAction();
      EXPECT_EQ(f.action, 158);
      EXPECT_FLOAT_EQ(f.speedY, height == 0.0f && c.fallsOnlyAloft ? 8.0f : 7.25f);
    }
  }
}

}  // namespace
