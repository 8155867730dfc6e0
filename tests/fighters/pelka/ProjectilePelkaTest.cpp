#include <gtest/gtest.h>

#include <vector>

#include "data/fighters/pelka/PelkaPattern.h"
#include "PelkaObjects.h"

namespace {

struct ProjectilePelkaTest : pelkatest::PelkaObjects {
  ProjectilePelkaTest() { pelkatest::UseActions(p1, PelkaPatternActions()); }
};

// The rules jump to frames of their own: each object's animation on her
// table has them.
TEST_F(ProjectilePelkaTest, HerTableGivesEveryObjectTheFramesItsRulesJumpTo) {
  struct Case {
    int16_t first;
    int16_t last;
    int16_t frames;  // at least
  };
  const Case cases[] = {
      {800, 802, 21},  // fade from frame 20, the held pose from 12
      {809, 810, 2},   {811, 811, 21}, {812, 812, 2},  {817, 817, 2}, {818, 818, 1},
      {820, 820, 35},  // the release jumps 25 on from frames 0..9
      {824, 824, 13},  {828, 833, 8}, {834, 834, 8},  {835, 835, 10}, {837, 837, 35},
      {838, 838, 2},   {854, 854, 2}, {910, 913, 3},  {921, 922, 35}, {923, 923, 3},
      {927, 930, 2},   {994, 996, 2}, {997, 997, 11}, {998, 998, 3},
  };
  for (const Case& c : cases) {
    for (int16_t action = c.first; action <= c.last; ++action) {
      const Projectile* object = Spawn(action);
      ASSERT_NE(object, nullptr) << action;
      EXPECT_GE(object->frameCount, c.frames) << action;
    }
  }
}

// Left alone by her, with no card running, every object ends by itself: the
// held ones let go, the shots fly off, the items reach the opponent.
TEST_F(ProjectilePelkaTest, EveryObjectOnHerTableEndsOnceSheStandsIdle) {
  // The options are left out: they hold their orbit as long as their ring.
  const int16_t actions[] = {800, 801, 802, 803, 804, 805, 809, 810, 811, 812, 813, 814, 815, 816, 817,
                             818, 820, 821, 824, 825, 826, 827, 834, 835, 836, 837, 838, 839, 840, 843,
                             844, 845, 846, 847, 851, 852, 853, 854, 901, 910, 911, 912, 913, 921, 922,
                             923, 927, 928, 929, 930, 994, 995, 996, 997, 998};
  for (int16_t action : actions) {
    p1.projectiles->Clear();
    p1.optionsAlive = 0;
    p1.SetSpawnF(2, 0.0f);
    const Projectile* object = Spawn(action, 480.0f, 100.0f, 30.0f, 40.0f);
    int frames = 0;
    for (; frames < 3000 && Alive(object); ++frames) Run();
    EXPECT_FALSE(Alive(object)) << action << " is still in frame " << object->frameIndex << " of " << object->action;
  }
}

}  // namespace

namespace {

using pelkatest::Duel;
using pelkatest::Pelka;

// Her after-move hook puts the guard effect out once; the effect frees the
// latch as the guard ends, so the next guard shows one again.
TEST(ProjectilePelkaDuel, EachGuardShowsOneEffectThatLeavesWithIt) {
  InitTrigTable();
  Duel duel(320.0f, false);
  Pelka& f = duel.p1;
  f.SetAction(150);
  duel.Frame();
  duel.Frame();
  ASSERT_EQ(f.Spawned(817), 1);
  EXPECT_EQ(f.guardEffectShown, 1);
  duel.PlayWhile(150);
  duel.Play({}, 120);
  EXPECT_EQ(f.Spawned(817), 0);
  EXPECT_EQ(f.guardEffectShown, 0);
  f.SetAction(154);
  duel.Frame();
  duel.Frame();
  const std::vector<const Projectile*> effects = f.SpawnedOf(817);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FLOAT_EQ(effects[0]->y, f.y + 60.0f);
}

// A beam broken by a hit on her: the line of items flies to the opponent,
// and every one that arrives counts for her next large item.
TEST(ProjectilePelkaDuel, ABrokenBeamsItemsAllReachTheOpponent) {
  InitTrigTable();
  Duel duel(320.0f, false);
  Pelka& f = duel.p1;
  f.SetAction(400);
  for (int i = 0; i < 60 && f.Spawned(800) == 0; ++i) duel.Frame();
  ASSERT_EQ(f.Spawned(800), 1);
  f.SetAction(50);
  duel.Frame();
  EXPECT_EQ(f.Spawned(994), 23);
  duel.Play({}, 400);
  EXPECT_EQ(f.Spawned(994), 0);
  EXPECT_EQ(f.sparkCount, 23);
}

}  // namespace
