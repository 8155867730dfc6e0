#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CastOwners.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/Projectile.h"

// An object still starting when its owner is hit breaks, and its point items
// fly to the opponent. Each class releases them in its own order: the large
// item first, when more than 25 small ones reached the opponent since the
// last, then the small ones; or the small ones first and the large one after
// them. The order decides where each flies (their directions are drawn in
// spawn order), so a replay depends on it.
namespace {

using casttest::CastPair;
using casttest::MakeOwner;

struct Burst {
  const char* what;
  MakeOwner make;
  int16_t object;
  int items;        // small items it releases
  bool largeFirst;  // the large item before them
  int warmUp = 0;   // updates before the owner is hit (an object armed by its first)
  int16_t item = ACTION_SPARK;
};

// Player 1's point items (994 to 996), in the order they were made.
std::vector<int16_t> PointItems(const Fighter& f) {
  std::vector<int16_t> items;
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& p : f.projectiles->layers[layer])
      if (p->action >= 994 && p->action <= ACTION_SPARK) items.push_back(p->action);
  return items;
}

TEST(OwnerHitBurst, EachClassReleasesItsItemsInItsOwnOrder) {
  using namespace casttest;
  const Burst bursts[] = {
      {"tovan homing shot", Tovan, 800, 4, false},
      {"tovan needle fan", Tovan, 811, 2, false},
      {"tovan bouncing needle", Tovan, 827, 2, true},
      {"tovan height seeker", Tovan, 812, 8, false},
      {"tovan disc", Tovan, 825, 8, true},
      {"pelka shot", Pelka, 811, 4, true},
      {"pelka bright shot", Pelka, 812, 13, true},
      {"pelka beam's line", Pelka, 800, 23, true, 0, 994},
      {"dranet growing shot", Dranet, 800, 2, true},
      {"dranet fan shot", Dranet, 808, 4, true},
      {"voska bullet", Voska, 800, 1, false},
      {"quilla charge", Quilla, 808, 10, false},
      {"berrit aimed shot", Berrit, 804, 3, true},
      {"caspen spirit-fed shot", Caspen, 802, 2, true},
      {"caspen fan bolt", Caspen, 803, 2, true, 1},
      {"nolwen bolt", Nolwen, 800, 3, true},
      {"nolwen circling shot", Nolwen, 831, 3, false},
      {"nolwen wavy shot", Nolwen, 839, 4, false},
      {"fennar shot", Fennar, 800, 3, true},
      {"gaddo floater", Gaddo, 801, 6, true},
      {"lotrin blast", Lotrin, 800, 7, false},
      {"lotrin charge ball", Lotrin, 803, 9, false},
      {"lotrin fan shot", Lotrin, 811, 2, true},
      {"lotrin wave", Lotrin, 825, 8, true},
  };
  for (const Burst& b : bursts) {
    SCOPED_TRACE(b.what);
    CastPair pair(b.make);
    Fighter& owner = *pair.p1;
    owner.sparkCount = 26;
    owner.SetSpawnF(0, 0.0f);
    owner.SetSpawnF(1, 10.0f);
    owner.SpawnProjectile(b.object, 480.0f, 200.0f, 1, 1);
    for (int i = 0; i < b.warmUp; ++i) owner.projectiles->Update();
    owner.SetAction(ACTION_HIT_DEFAULT);
    owner.projectiles->Update();
    std::vector<int16_t> expected(static_cast<size_t>(b.items), b.item);
    expected.insert(b.largeFirst ? expected.begin() : expected.end(), ACTION_LARGE_SPARK);
    EXPECT_EQ(PointItems(owner), expected);
    EXPECT_EQ(owner.sparkCount, 0);
  }
}

}  // namespace
