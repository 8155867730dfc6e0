// Its objects, spawned and updated by hand: the rolling blast's loops, the
// shots' bursts, the waves' contacts, the charged shots through the card's
// freeze, the story computer's objects, the guard flash and the breaks when
// it is hit. The shards and the card-time ring are the base's.
#include <gtest/gtest.h>

#include <vector>

#include "LotrinObjects.h"

namespace {

using namespace lotrintest;
using LotrinObjectTest = LotrinObjects;

// The rolling blast loops frame 1 twenty times when it never touches
// anything, throwing a spark every third loop; each contact costs its hit
// and, at the next loop, three more, so enough of them end it early.
TEST_F(LotrinObjectTest, TheRollingBlastLoopsTwentyTimesAndContactCostsThreeMore) {
  struct Case {
    const char* name;
    std::vector<int> contactsAfterLoop;  // a hit recorded after these loops
    int loops;
  };
  const Case cases[] = {{"never touching", {}, 20}, {"one contact", {3}, 20}, {"three contacts", {2, 3, 4}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p1.projectiles->Clear();
    Projectile* blast = Spawn(804);
    int loops = 0;
    size_t sparksAtThirdLoop = 0;
    for (int update = 0; update < 400 && Alive(blast); ++update) {
      const bool justLooped = loops > 0 && blast->AtFrameStart(1);
      for (int after : c.contactsAfterLoop) {
        if (justLooped && loops == after) {
          blast->hitResult = HIT_LANDED;
          blast->hitsLeft = static_cast<int16_t>(blast->hitsLeft - 1);
        }
      }
      const int before = blast->work[1];
      Run();
      if (Alive(blast) && blast->work[1] > before && ++loops == 3) sparksAtThirdLoop = Live(805).size();
    }
    EXPECT_EQ(loops, c.loops);
    if (c.loops >= 3) {
      EXPECT_EQ(sparksAtThirdLoop, 1u);
    }
  }
}

// A fan's shot flies along its angle at its speed, turned along its path,
// and bursts in frame 2 on its first contact of any kind but an even clash,
// which ends it at once.
TEST_F(LotrinObjectTest, AShotFliesStraightAndBurstsOnContact) {
  struct Case {
    int32_t result;
    bool bursts, lives;
  };
  const Case cases[] = {{HIT_NONE, false, true},       {HIT_LANDED, true, true}, {HIT_GUARDED, true, true},
                        {HIT_GRAZED, true, true},      {HIT_CLASH_LOST, true, true},
                        {HIT_CLASH_EVEN, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(811, 480.0f, 100.0f, 90.0f, 13.0f);
    Run();
    EXPECT_NEAR(shot->x, 480.0f, 1e-3f);
    EXPECT_NEAR(shot->y, 113.0f, 1e-3f) << "up at 13";
    EXPECT_NEAR(shot->renderBlock.rotationZ, -90.0f, 0.1f);
    Run(3);
    shot->hitResult = c.result;
    Run();
    EXPECT_EQ(Alive(shot), c.lives);
    if (!c.lives) continue;
    EXPECT_EQ(shot->frameIndex == 2, c.bursts);
  }
}

// A wave shrugs off a graze and a lost clash; any other contact breaks it
// off into its end frames, and an even clash ends it at once.
TEST_F(LotrinObjectTest, AWaveBreaksOffOnContactButAGrazeOrALostClash) {
  struct Case {
    int32_t result;
    bool breaksOff, lives;
  };
  const Case cases[] = {{HIT_GRAZED, false, true},   {HIT_CLASH_LOST, false, true}, {HIT_LANDED, true, true},
                        {HIT_GUARDED, true, true},   {HIT_CLASH_EVEN, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* wave = Spawn(825, 480.0f, 0.0f);
    Run(2);
    const int16_t hits = wave->hitsLeft;
    wave->hitResult = c.result;
    if (c.result == HIT_GRAZED || c.result == HIT_CLASH_LOST) wave->hitsLeft = static_cast<int16_t>(hits - 1);
    Run();
    EXPECT_EQ(Alive(wave), c.lives);
    if (!c.lives) continue;
    EXPECT_EQ(wave->frameIndex >= 26, c.breaksOff);
    if (c.result == HIT_GRAZED) {
      EXPECT_EQ(wave->hitsLeft, hits);
    }
  }
}

// The waves slow from 19 by 1 an update to 3; 827 climbs at 30 degrees.
TEST_F(LotrinObjectTest, WavesSlowDownAndTheThirdClimbs) {
  Projectile* level = Spawn(825, 480.0f, 0.0f);
  Projectile* climbing = Spawn(827, 480.0f, 0.0f);
  Run();
  EXPECT_NEAR(level->x, 499.0f, 1e-3f);
  EXPECT_NEAR(level->y, 0.0f, 1e-3f);
  EXPECT_NEAR(climbing->y, 19.0f * 0.5f, 0.01f);
  Run(30);
  EXPECT_NEAR(level->speedX, 3.0f, 1e-3f);
}

// The charged shots act through the freeze their card puts on the opponent
// (and on the owner's other objects) and drop that privilege once the freeze
// is over; the opponent's own freeze stops them all.
TEST_F(LotrinObjectTest, TheChargedShotsActThroughTheCardsFreezeOnly) {
  for (int16_t action : {809, 843}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    Pose(action == 809 ? 702 : 703, 5);
    Projectile* shot = p1.SpawnProjectileUnfrozen(action, 580.0f, 110.0f, 1, 1, false, true);
    Projectile* ring = p1.SpawnProjectileUnfrozen(807, 580.0f, 110.0f, 1, 1, false, true);
    Projectile* plain = p1.SpawnProjectile(850, 580.0f, 110.0f, 1, 1);
    p1.freezeTime = p1.freezeTimePrevious = 40;
    Run(3);
    EXPECT_GT(shot->tick + shot->frameIndex, 0);
    EXPECT_GT(ring->tick + ring->frameIndex, 0);
    EXPECT_EQ(plain->tick + plain->frameIndex, 0) << "the owner's freeze holds the others";
    EXPECT_EQ(shot->keepRunning, 1);
    // The opponent's freeze stops them too.
    p2.freezeTimePrevious = 5;
    const int16_t tick = shot->tick, frame = shot->frameIndex;
    Run();
    EXPECT_EQ(shot->tick, tick);
    EXPECT_EQ(shot->frameIndex, frame);
    p2.freezeTimePrevious = 0;
    // The freeze over, the first update drops the privilege.
    p1.freezeTime = 0;
    Run();
    EXPECT_EQ(shot->keepRunning, 0);
  }
}

// 809 and 843 charge while their card runs and are lost when it is cut short
// before they fly; 809 goes as its card reaches frame 15 at 10, 843 past 28
// at 20 with twenty fresh hits.
TEST_F(LotrinObjectTest, TheChargedShotsFlyWhenTheirCardSaysSo) {
  struct Case {
    int16_t action, card, fireFrame;
    float speed;
  };
  for (const Case& c : {Case{809, 702, 15, 10.0f}, Case{843, 703, 29, 20.0f}}) {
    SCOPED_TRACE(c.action);
    p1.projectiles->Clear();
    Pose(c.card, 5);
    Projectile* shot = Spawn(c.action, 580.0f, 110.0f);
    // 843 fires only from frame 2, which its charge reaches by itself.
    Run(c.action == 809 ? 12 : 50);
    EXPECT_LT(shot->frameIndex, c.action == 809 ? 2 : 3) << "still charging";
    p1.SetFrame(c.fireFrame);
    Run();
    EXPECT_EQ(shot->frameIndex, c.action == 809 ? 2 : 3);
    EXPECT_EQ(shot->speedX, c.speed);
    if (c.action == 843) {
      EXPECT_EQ(shot->hitsLeft, 20);
    }
    // Flying, it no longer cares for its card.
    p1.SetAction(70);
    Run();
    EXPECT_TRUE(Alive(shot));

    p1.projectiles->Clear();
    Pose(c.card, 5);
    Projectile* lost = Spawn(c.action, 580.0f, 110.0f);
    Run();
    p1.SetAction(0);
    Run();
    EXPECT_FALSE(Alive(lost)) << "lost with its card";
  }
}

// The story computer's satellites and orbit only animate, and go once its
// card's time is over.
TEST_F(LotrinObjectTest, TheStoryCardsObjectsGoWithTheCardTime) {
  for (int16_t action : {919, 931}) {
    SCOPED_TRACE(action);
    p1.cardTimer = 9999;
    Projectile* object = Spawn(action);
    Run(40);
    EXPECT_TRUE(Alive(object));
    p1.cardTimer = 0;
    Run();
    EXPECT_FALSE(Alive(object));
  }
}

// The guard flash sits at the guard's height while the guard lasts; once it
// is over, it frees the owner's latch in that same update and fades by 30 an
// update, gone after nine.
TEST_F(LotrinObjectTest, TheGuardFlashFollowsTheGuardThenFades) {
  Pose(150);
  p1.guardEffectActive = 1;
  Projectile* flash = Spawn(998);
  Run();
  EXPECT_EQ(flash->y, p1.y + 94.0f);
  Pose(154);
  Run(20);
  EXPECT_EQ(flash->y, p1.y + 60.0f);
  EXPECT_EQ(p1.guardEffectActive, 1);
  Pose(0);
  Run();
  EXPECT_EQ(p1.guardEffectActive, 0);
  EXPECT_EQ(flash->renderBlock.alpha, 225);
  Run(7);
  EXPECT_TRUE(Alive(flash));
  Run();
  EXPECT_FALSE(Alive(flash));
}

// Hit while one of its objects is still before its shatter frame, it loses
// the object: the shards fly out from there, and a large one once more than
// 25 have reached the opponent, after the shards or (the fan shots and the
// waves) before them.
TEST_F(LotrinObjectTest, ObjectsBreakIntoShardsWhenItIsHit) {
  struct Case {
    int16_t action;
    int shards;
    bool largeFirst;
  };
  const Case cases[] = {{800, 7, false}, {803, 9, false}, {804, 9, false}, {811, 2, true}, {825, 8, true}};
  for (const Case& c : cases) {
    for (int16_t sparks : {25, 26}) {
      SCOPED_TRACE(testing::Message() << c.action << " after " << sparks << " sparks");
      p1.projectiles->Clear();
      Pose(0);
      p1.sparkCount = sparks;
      Projectile* object = Spawn(c.action, 500.0f, 120.0f);
      Run();
      ASSERT_TRUE(Alive(object));
      Pose(52);
      Run();
      EXPECT_FALSE(Alive(object));
      EXPECT_EQ(static_cast<int>(Live(996).size()), c.shards);
      EXPECT_EQ(static_cast<int>(Live(995).size()), sparks > 25 ? 1 : 0);
      std::vector<int16_t> shards;
      for (int16_t action : LayerActions(1))
        if (action == 995 || action == 996) shards.push_back(action);
      if (sparks > 25) {
        EXPECT_EQ(shards.front() == 995, c.largeFirst);
      }
      EXPECT_EQ(shards.back() == 995, sparks > 25 && !c.largeFirst);
    }
  }
}

// The ball puts out its two turning rings half a turn apart and one that
// spins; the burst at the feet throws its three flashes as it reaches frame
// 2.
TEST_F(LotrinObjectTest, TheBallAndTheBurstPutOutTheirChildren) {
  Spawn(803);
  Run(2);
  std::vector<float> turns;
  for (const Projectile* ring : Live(801)) turns.push_back(ring->SpawnF(0));
  EXPECT_EQ(turns, (std::vector<float>{0.0f, 180.0f}));
  EXPECT_EQ(Live(802).size(), 1u);
  Projectile* burst = Spawn(831, 500.0f, 0.0f);
  for (int i = 0; i < 20 && burst->frameIndex < 2; ++i) Run();
  EXPECT_EQ(Live(832).size(), 1u);
  EXPECT_EQ(Live(833).size(), 1u);
  EXPECT_EQ(Live(834).size(), 1u);
}

}  // namespace
