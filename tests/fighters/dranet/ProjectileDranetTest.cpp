#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "DranetObjects.h"

namespace {

using namespace dranettest;

using ProjectileDranetTest = DranetObjects;

// While the opponent's freeze is latched none of her objects acts, not even
// its hit-stop; while her own is latched only those spawned to keep running
// act; hit-stop takes one update a frame.
TEST_F(ProjectileDranetTest, FreezesAndHitStopHoldTheObjects) {
  Projectile* plain = Spawn(800, 300.0f, 100.0f, 0.0f, 7.0f);
  Projectile* kept = p1.SpawnProjectileUnfrozen(836, 300.0f, 200.0f, 1, 1, false, true);
  Run();
  const float plainX = plain->x;
  const float keptX = kept->x;
  plain->hitStop = 2;
  p2.freezeTimePrevious = 1;
  Run(3);
  EXPECT_EQ(plain->x, plainX);
  EXPECT_EQ(kept->x, keptX);
  EXPECT_EQ(plain->hitStop, 2);
  p2.freezeTimePrevious = 0;
  p1.freezeTimePrevious = 1;
  Run();
  EXPECT_EQ(plain->hitStop, 2);
  EXPECT_GT(kept->x, keptX);
  p1.freezeTimePrevious = 0;
  Run(2);
  EXPECT_EQ(plain->hitStop, 0);
  EXPECT_EQ(plain->x, plainX);
  Run();
  EXPECT_GT(plain->x, plainX);
}

// Off the visible stage's edges, in the order top, bottom, left, right: 805
// bounces twice and never off the floor, 806 once off any edge; each bounce
// mirrors the heading and arms the shot again.
TEST_F(ProjectileDranetTest, ReboundShotsBounceOffTheEdgesTheirLimitAllows) {
  struct Case {
    const char* name;
    int16_t action;
    float x, y, heading;
    int8_t facing;
    std::vector<float> headings;  // after each bounce, in order
  };
  const std::vector<Case> cases = {
      {"805 at the far edge", 805, 630.0f, 100.0f, 0.0f, 1, {180.0f}},
      {"805 rising at 30 to the far edge", 805, 630.0f, 100.0f, 30.0f, 1, {150.0f}},
      {"805 off the top", 805, 50.0f, 470.0f, 30.0f, 1, {-30.0f}},
      {"805 never off the floor", 805, 50.0f, 5.0f, -30.0f, 1, {}},
      {"805 at the near edge, facing left", 805, 10.0f, 100.0f, 0.0f, -1, {180.0f}},
      {"805 in the top corner: both, top first", 805, 630.0f, 475.0f, 30.0f, 1, {-30.0f, -150.0f}},
      {"806 off the floor", 806, 50.0f, 5.0f, -30.0f, 1, {30.0f}},
      {"806 in the top corner: the top only", 806, 630.0f, 475.0f, 30.0f, 1, {-30.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(c.action, c.x, c.y, c.heading, 15.0f, c.facing);
    std::vector<float> headings;
    // The shot may end during the run, so its last bounce count is kept here.
    int16_t lastBounces = shot->work[1];
    for (int i = 0; i < 40 && Alive(shot) && shot->frameIndex == 0; ++i) {
      const int16_t bounces = shot->work[1];
      shot->hitsLeft = 0;
      Run();
      if (!Alive(shot)) break;
      lastBounces = shot->work[1];
      if (shot->work[1] == bounces + 1) headings.push_back(shot->SpawnF(0));
      if (shot->work[1] == bounces + 2) {
        // Two edges in one update: the first heading is gone already.
        headings.push_back(0.0f);
        headings.push_back(shot->SpawnF(0));
      }
      if (shot->work[1] > bounces) {
        EXPECT_EQ(shot->hitsLeft, 1);
      }
    }
    if (c.headings.size() == 2) {
      ASSERT_EQ(headings.size(), 2u);
      EXPECT_EQ(headings[1], c.headings[1]);
    } else {
      EXPECT_EQ(headings, c.headings);
    }
    EXPECT_LE(lastBounces, c.action == 805 ? 2 : 1);
  }
}

// A drifting 807 halts and spins as soon as she starts one of her volleys;
// entering frame 2 it aims at the point 100 above the opponent's feet and
// flies at 17.5, a tenth faster each update.
TEST_F(ProjectileDranetTest, DriftingShotWaitsForHerVolley) {
  Projectile* shot = Spawn(807, 480.0f, 100.0f, 0.0f, 2.0f);
  Run(5);
  ASSERT_EQ(shot->frameIndex, 0);
  EXPECT_EQ(shot->renderBlock.alpha, 128);
  EXPECT_GT(shot->x, 480.0f);
  p1.SetAction(401);
  Run();
  EXPECT_EQ(shot->frameIndex, 1);
  EXPECT_EQ(shot->renderBlock.alpha, 255);
  EXPECT_EQ(shot->speedX, 0.0f);
  p1.tick = 1;  // past the volley's first update
  const float x = shot->x;
  for (int i = 0; i < 100 && shot->frameIndex == 1; ++i) Run();
  ASSERT_EQ(shot->frameIndex, 2);
  EXPECT_EQ(shot->x, x);
  const float aim = static_cast<float>(std::atan2(p2.y + 100.0f - shot->y, p2.x - shot->x)) / 0.017453289f;
  EXPECT_NEAR(shot->SpawnF(0), aim, 0.01f);
  EXPECT_EQ(shot->SpawnF(1), 17.5f);
  EXPECT_EQ(shot->hitsLeft, 1);
  const float before = std::hypot(shot->speedX, shot->speedY);
  Run();
  EXPECT_NEAR(std::hypot(shot->speedX, shot->speedY), 17.5f + 0.1f * static_cast<float>(shot->work[0]), 0.01f);
  EXPECT_GT(std::hypot(shot->speedX, shot->speedY), before);
}

// Shots broken by a hit on her while they were in their first frames spill
// point items, the large one before the small when her count is due; an even
// clash clears one without a trace.
TEST_F(ProjectileDranetTest, BrokenShotsSpillPointItems) {
  struct Case {
    int16_t shot;
    int16_t ownerAction;
    int items;
  };
  const Case cases[] = {{800, 50, 2}, {805, 70, 4}, {805, 60, 0}, {806, 50, 4}, {807, 70, 4},
                        {808, 50, 4}, {834, 50, 3}, {836, 50, 2}, {838, 60, 0}, {839, 149, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shot << " owner in " << c.ownerAction);
    p1.projectiles->Clear();
    p1.SetAction(0);
    p1.sparkCount = 26;
    const Projectile* shot = Spawn(c.shot, 300.0f, 100.0f, 0.0f, 5.0f);
    Run();
    p1.SetAction(c.ownerAction);
    Run();
    EXPECT_EQ(Alive(shot), c.items == 0);
    EXPECT_EQ(Live(996).size(), static_cast<size_t>(c.items));
    EXPECT_EQ(Live(995).size(), c.items == 0 ? 0u : 1u);
    if (c.items > 0) {
      const auto& layer = p1.projectiles->layers[1];
      const auto firstItem = std::find_if(layer.begin(), layer.end(),
                                          [](const auto& p) { return p->action == 995 || p->action == 996; });
      ASSERT_NE(firstItem, layer.end());
      EXPECT_EQ((*firstItem)->action, 995);
      EXPECT_EQ(p1.sparkCount, 0);
    }
  }
  p1.projectiles->Clear();
  p1.SetAction(0);
  Projectile* shot = Spawn(800, 300.0f, 100.0f, 0.0f, 5.0f);
  shot->hitResult = HIT_CLASH_EVEN;
  Run();
  EXPECT_FALSE(Alive(shot));
  EXPECT_TRUE(Live(996).empty());
}

// The gauges shrink with the level left: 2 at the start, 1 at half; started
// at level 0 they have no size and still go, without a fault.
TEST_F(ProjectileDranetTest, LevelGaugesShrinkWithTheLevelAndGoWhenItEnds) {
  for (int16_t action : {815, 818}) {
    SCOPED_TRACE(action);
    int16_t& level = action == 815 ? p1.slowDownLevel : p1.haltLevel;
    p1.projectiles->Clear();
    level = 400;
    Projectile* gauge = p1.SpawnProjectileUnfrozen(action, p1.x, p1.y + 100.0f, 1, 1, false, true);
    Run();
    EXPECT_EQ(gauge->renderBlock.scaleX, 2.0f);
    level = 200;
    Run(60);
    EXPECT_EQ(gauge->renderBlock.scaleX, 1.0f);
    EXPECT_EQ(gauge->frameIndex, 2);
    EXPECT_EQ(gauge->renderBlock.alpha, 255);
    level = 0;
    Run();
    EXPECT_EQ(gauge->frameIndex, 3);
    Run();
    EXPECT_FALSE(Alive(gauge));

    Projectile* empty = p1.SpawnProjectileUnfrozen(action, p1.x, p1.y + 100.0f, 1, 1, false, true);
    for (int i = 0; i < 200 && Alive(empty); ++i) {
      Run();
      if (Alive(empty)) {
        EXPECT_EQ(empty->renderBlock.scaleX, 0.0f);
      }
    }
    EXPECT_FALSE(Alive(empty));
  }
}

// The card object lies under her at height 20, shrinking from 2 as her card
// time runs out, and goes the update after it has.
TEST_F(ProjectileDranetTest, CardObjectShrinksWithTheCardTime) {
  p1.cardTimer = 1000;
  p1.x = 555.0f;
  Projectile* card = Spawn(997, p1.x, 100.0f);
  Run();
  EXPECT_EQ(card->x, 555.0f);
  EXPECT_EQ(card->y, 20.0f);
  EXPECT_EQ(card->keepRunning, 1);
  EXPECT_EQ(card->renderBlock.scaleX, 2.0f);
  EXPECT_EQ(card->renderBlock.rotationX, -80.0f);
  EXPECT_EQ(card->renderBlock.projectionFocal, 1250);
  p1.cardTimer = 250;
  Run();
  EXPECT_EQ(card->renderBlock.scaleX, 0.5f);
  p1.cardTimer = 0;
  Run();
  EXPECT_FALSE(Alive(card));
}

// The spirit charge's aura has no rule of its own: it plays on and stays
// until the round is reset.
TEST_F(ProjectileDranetTest, ChargeAuraStaysUntilTheRoundReset) {
  const Projectile* aura = Spawn(998);
  Run(3000);
  EXPECT_TRUE(Alive(aura));
  p1.ResetForRound();
  EXPECT_TRUE(Live(998).empty());
}

// The double circling shots free her card for the next one as they turn to
// home in, after twenty passes out and back.
TEST_F(ProjectileDranetTest, DoubleCirclingShotFreesHerCardAsItAims) {
  p1.cardObjectActive = 1;
  const Projectile* shot = Spawn(811, 480.0f, 200.0f, 45.0f);
  int frames = 0;
  for (; frames < 2000 && p1.cardObjectActive == 1; ++frames) {
    EXPECT_EQ(shot->hitsLeft, 0);
    Run();
  }
  EXPECT_EQ(p1.cardObjectActive, 0);
  EXPECT_EQ(shot->frameIndex, 6);
  EXPECT_EQ(shot->hitsLeft, 1);
  EXPECT_EQ(shot->renderBlock.scaleX, 1.0f);
}

// The halt bursts' shot acts through her freeze only until it has left her
// hand; it is armed as its flight begins.
TEST_F(ProjectileDranetTest, BurstShotIsHeldByTheHaltOnceItHasLeft) {
  Projectile* shot = p1.SpawnProjectileUnfrozen(836, 480.0f, 100.0f, 1, 1, false, true);
  p1.freezeTimePrevious = 2;
  for (int i = 0; i < 20 && shot->keepRunning == 1; ++i) Run();
  EXPECT_EQ(shot->keepRunning, 0);
  EXPECT_EQ(shot->frameIndex, 1);
  const float x = shot->x;
  Run(5);
  EXPECT_EQ(shot->x, x);
  p1.freezeTimePrevious = 0;
  shot->hitsLeft = 0;
  for (int i = 0; i < 20 && shot->frameIndex < 2; ++i) Run();
  EXPECT_EQ(shot->frameIndex, 2);
  EXPECT_EQ(shot->hitsLeft, 1);
}

// What stays with her follows her in its own attack and goes the update
// she leaves it; the air glow of her far air B goes at once.
TEST_F(ProjectileDranetTest, FollowersGoWhenSheLeavesTheirAttack) {
  const std::pair<int16_t, int16_t> pairs[] = {{819, 302}, {820, 304}, {821, 404}, {821, 405}, {822, 308}, {823, 310}};
  for (const auto& [piece, attack] : pairs) {
    SCOPED_TRACE(piece);
    p1.projectiles->Clear();
    p1.SetAction(attack);
    const Projectile* follower = Spawn(piece, p1.x, p1.y);
    p1.x += 40.0f;
    Run();
    ASSERT_TRUE(Alive(follower));
    EXPECT_EQ(follower->x, p1.x);
    p1.SetAction(0);
    Run();
    EXPECT_FALSE(Alive(follower));
  }
  p1.projectiles->Clear();
  p1.SetAction(414);
  const Projectile* glow = Spawn(821, p1.x, p1.y);
  Run();
  EXPECT_FALSE(Alive(glow));
}

// The guard effect follows her guard and frees her latch when she leaves it
// (or when it ends by itself).
TEST_F(ProjectileDranetTest, GuardEffectFreesTheLatchWhenTheGuardEnds) {
  p1.SetAction(154);
  p1.guardEffectShown = 1;
  const Projectile* effect = Spawn(817, p1.x + 70.0f, p1.y + 60.0f);
  p1.x = 500.0f;
  Run();
  EXPECT_EQ(effect->x, 570.0f);
  EXPECT_EQ(p1.guardEffectShown, 1);
  p1.SetAction(0);
  Run();
  EXPECT_EQ(p1.guardEffectShown, 0);
  p1.guardEffectShown = 1;
  for (int i = 0; i < 100 && Alive(effect); ++i) Run();
  EXPECT_FALSE(Alive(effect));
  EXPECT_EQ(p1.guardEffectShown, 0);
}

// Replays reproduce the random draws in their order: debris draws eight at
// its set-up, the storm's bolts six (the wider ones five).
TEST_F(ProjectileDranetTest, SetUpDrawsAsManyRandomNumbersAsItUses) {
  const std::pair<int16_t, size_t> draws[] = {{824, 8}, {829, 8}, {830, 2}, {801, 6}, {802, 5}, {831, 1}};
  g_replayState = REPLAY_RECORD;
  for (const auto& [action, count] : draws) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    Spawn(action);
    const size_t before = g_replayRecorder.randoms.size();
    Run();
    EXPECT_EQ(g_replayRecorder.randoms.size() - before, count);
    Run();
    EXPECT_EQ(g_replayRecorder.randoms.size() - before, count);
  }
}

// Left alone by her, with no card running, every object ends by itself but
// the aura: the held ones let go, the shots fly off, the items reach the
// opponent, the card shots go with the card.
TEST_F(ProjectileDranetTest, EveryObjectEndsOnceSheStandsIdle) {
  const int16_t actions[] = {800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812, 813, 814,
                             815, 816, 817, 818, 819, 823, 824, 829, 830, 831, 832, 833, 834, 835, 836,
                             838, 839, 903, 904, 905, 906, 907, 995, 996, 997};
  for (int16_t action : actions) {
    p1.projectiles->Clear();
    p1.SetSpawnF(2, 0.0f);
    const Projectile* object = Spawn(action, 480.0f, 100.0f, 30.0f, 5.0f);
    int frames = 0;
    for (; frames < 5000 && Alive(object); ++frames) Run();
    EXPECT_FALSE(Alive(object)) << action << " is still in frame " << object->frameIndex;
  }
}

}  // namespace
