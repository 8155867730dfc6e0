/*
 * Checks pelka's shot objects: the beams 800 and 802, shots 811 and 812 and their bursts, the
 * lobbed 818, the hand glows, the glitter, the guard effect, the charge and card rings, the
 * pushing ring and the rush. Each case poses player 1 with Pose, spawns the object for her with
 * Spawn and advances it with Run. It then reads back the object and the fields the object writes
 * into her: the ring fields, pushOpponent, speedX, sparkCount, guardEffectShown and work2. Hit
 * outcomes are written straight into hitResult and hitsLeft between updates, as the hit step would
 * leave them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/fighter/CommonObjects.h"
#include "engine/Random.h"
#include "PelkaObjects.h"

namespace {

using ProjectilePelkaShotsTest = pelkatest::PelkaObjects;

TEST_F(ProjectilePelkaShotsTest, ObjectsHoldDuringTheOpponentsFreezeTheirOwnersUnlessKeptRunningAndHitStop) {
  struct Case {
    int16_t opponentFreeze;
    int16_t ownFreeze;
    int16_t keepRunning;
    int16_t hitStop;
    bool runs;
  };
  // The opponent's freeze holds the object even with keepRunning set; her own freeze holds it
  // unless keepRunning is set; any hitStop holds it and drops by 1.
  const Case cases[] = {{1, 0, 1, 0, false}, {0, 1, 0, 0, false}, {0, 1, 1, 0, true}, {0, 0, 0, 2, false},
                        {0, 0, 0, 0, true}};
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    p2.freezeTimePrevious = c.opponentFreeze;
    p1.freezeTimePrevious = c.ownFreeze;
    Projectile* ring = Spawn(805);
    ring->keepRunning = c.keepRunning;
    ring->hitStop = c.hitStop;
    Run();
    EXPECT_EQ(ring->frameIndex, c.runs ? 1 : 0) << c.opponentFreeze << c.ownFreeze << c.keepRunning << c.hitStop;
    EXPECT_EQ(ring->hitStop, c.hitStop > 0 ? c.hitStop - 1 : 0);
  }
}

TEST_F(ProjectilePelkaShotsTest, BeamFollowsHerHandUntilSheLeavesTheAttackThenStaysWhereItWas) {
  Pose(400);
  Projectile* beam = Spawn(800);
  Run();
  // In pose 400 the beam sits 100 ahead of her at height 100 with 5 hits, and it moves with her:
  // at 500 it is at 600.
  EXPECT_FLOAT_EQ(beam->x, 580.0f);
  EXPECT_FLOAT_EQ(beam->y, 100.0f);
  EXPECT_EQ(beam->hitsLeft, 5);
  EXPECT_FLOAT_EQ(beam->renderBlock.scaleX, 2.0f);
  EXPECT_FLOAT_EQ(beam->pivotX, -20.0f);
  p1.x = 500.0f;
  Run();
  EXPECT_FLOAT_EQ(beam->x, 600.0f);
  // Leaving the pose cuts it loose: it stays at 600 even after she returns to pose 400 at 520.
  Pose(0);
  p1.x = 520.0f;
  Run();
  Pose(400);
  Run();
  EXPECT_FLOAT_EQ(beam->x, 600.0f);

  // 802 sits lower in front of her, at its own attack.
  Pose(404);
  // With her at 480 it sits at 590, 110 ahead of her.
  Projectile* low = Spawn(802);
  Run();
  EXPECT_FLOAT_EQ(low->x, 590.0f);
  EXPECT_FLOAT_EQ(low->y, 116.0f);
}

TEST_F(ProjectilePelkaShotsTest, BeamKeepsItsHitsThroughGrazesLosesOnePerTwoLostClashesAndHoldsAnOutcomeThreeUpdates) {
  Pose(400);
  Projectile* beam = Spawn(800);
  Run();
  // A graze gives back the hit it cost: 4 returns to 5.
  beam->hitsLeft = 4;
  beam->hitResult = HIT_GRAZED;
  Run();
  EXPECT_EQ(beam->hitsLeft, 5);
  EXPECT_EQ(beam->hitResult, HIT_NONE);

  // Counting down one each time from 5: 4 stays 4, 3 is given back to 4, 3 stays 3, 2 is given
  // back to 3, so every second lost clash is returned.
  const int16_t afterClash[] = {4, 4, 3, 3};
  for (int16_t expected : afterClash) {
    --beam->hitsLeft;  // as the hit step counts the contact
    beam->hitResult = HIT_CLASH_LOST;
    Run();
    EXPECT_EQ(beam->hitsLeft, expected);
    EXPECT_EQ(beam->hitResult, HIT_NONE);
  }

  // A landed hit is still there after two updates and cleared on the third.
  beam->hitResult = HIT_LANDED;
  Run(2);
  EXPECT_EQ(beam->hitResult, HIT_LANDED);
  Run();
  EXPECT_EQ(beam->hitResult, HIT_NONE);
}

TEST_F(ProjectilePelkaShotsTest, BeamRepeatsFromFrame12WhileSheHoldsThePoseThenFades) {
  // Held at frame 7 of pose 400, the beam reaches frame 12 and loops there at full alpha.
  Pose(400, 7);
  Projectile* beam = Spawn(800);
  Run(20);
  EXPECT_EQ(beam->frameIndex, 12);
  Run(8);
  EXPECT_EQ(beam->frameIndex, 12);
  EXPECT_EQ(beam->renderBlock.alpha, 255);
  // At her frame 10 it runs on to frame 20, then fades by 20 per update from 255, with scaleY at
  // 0.85 after the first step: 235 - 11 × 20 = 15, and the next update removes it.
  Pose(400, 10);
  Run(8);
  EXPECT_EQ(beam->frameIndex, 20);
  Run();
  EXPECT_EQ(beam->renderBlock.alpha, 235);
  EXPECT_FLOAT_EQ(beam->renderBlock.scaleY, 0.85f);
  Run(11);
  EXPECT_EQ(beam->renderBlock.alpha, 15);
  Run();
  EXPECT_FALSE(Alive(beam));
}

TEST_F(ProjectilePelkaShotsTest, BeamBrokenByAHitOnHerLeavesALineOfItemsAndALargeOnePast25) {
  // 26 is past the 25 mark, 10 is not.
  for (int16_t count : {26, 10}) {
    SCOPED_TRACE(count);
    p1.projectiles->Clear();
    Pose(400);
    Projectile* beam = Spawn(800);
    Run();
    p1.sparkCount = count;
    // Pose 50 breaks the beam, sending it to frame 20 while it stays alive.
    Pose(50);
    Run();
    ASSERT_TRUE(Alive(beam));
    EXPECT_EQ(beam->frameIndex, 20);
    // Layer 1 holds the beam, then a large spark only past 25 sparks, which also resets sparkCount
    // to 0, then 23 items 994 spaced 40 apart from 580 at height 100: the last is at 580 + 22 × 40
    // = 1460.
    std::vector<int16_t> expected = {800};
    if (count > 25) expected.push_back(ACTION_LARGE_SPARK);
    expected.insert(expected.end(), 23, 994);
    EXPECT_EQ(LayerActions(1), expected);
    EXPECT_EQ(p1.sparkCount, count > 25 ? 0 : count);
    const std::vector<const Projectile*> items = Live(994);
    for (size_t k = 0; k < items.size(); ++k) {
      EXPECT_FLOAT_EQ(items[k]->x, 580.0f + 40.0f * static_cast<float>(k));
      EXPECT_FLOAT_EQ(items[k]->y, 100.0f);
    }
  }
}

TEST_F(ProjectilePelkaShotsTest, ShotBurstsWhenItConnectsIsGuardedOrLosesAClashAndFliesOnOtherwise) {
  struct Case {
    int16_t action;
    int32_t result;
    int16_t becomes;  // -1: gone
    int16_t child;
    size_t children;
  };
  // 811 bursts into 813 with one 815 on a guard, a landing, armour or a lost clash; it flies on
  // through a graze or a clash, and vanishes on an even clash. 812 bursts into 814 with three 845.
  const Case cases[] = {
      {811, HIT_GUARDED, 813, 815, 1},  {811, HIT_LANDED, 813, 815, 1}, {811, HIT_ARMOURED, 813, 815, 1},
      {811, HIT_CLASH_LOST, 813, 815, 1}, {811, HIT_GRAZED, 811, 815, 0}, {811, HIT_CLASH, 811, 815, 0},
      {811, HIT_CLASH_EVEN, -1, 815, 0}, {812, HIT_GUARDED, 814, 845, 3}, {812, HIT_GRAZED, 812, 845, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.action << " " << c.result);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(c.action, 480.0f, 300.0f);
    Run();
    const float x = shot->x;
    EXPECT_FLOAT_EQ(x, c.action == 811 ? 482.5f : 481.1f);  // speed 2.5 or 1.1 after the first gain
    shot->hitResult = c.result;
    Run();
    if (c.becomes < 0) {
      EXPECT_FALSE(Alive(shot));
    } else {
      ASSERT_TRUE(Alive(shot));
      EXPECT_EQ(shot->action, c.becomes);
    }
    const std::vector<const Projectile*> children = Live(c.child);
    ASSERT_EQ(children.size(), c.children);
    // Children appear where the shot was when it burst, and the burst itself does not move.
    for (const Projectile* child : children) EXPECT_FLOAT_EQ(child->x, x);
    if (c.becomes == 813 || c.becomes == 814) {
      EXPECT_FLOAT_EQ(shot->x, x);
      Run();
      EXPECT_EQ(shot->hitsLeft, 1);  // the burst may hit once more
    }
  }
}

TEST_F(ProjectilePelkaShotsTest, ShotBurstsOnlyOnceItsSpeedWouldNotKeepItAboveTheFloorAndIsGoneOffTheStage) {
  // Falling straight down from 10: after 5 updates it is below the floor but still an 811, and the
  // sixth update bursts it into 813 with one 815.
  Projectile* falling = Spawn(811, 480.0f, 10.0f, -90.0f);
  Run(5);
  EXPECT_EQ(falling->action, 811);
  EXPECT_NEAR(falling->y, -7.5f, 1e-3f);  // already below, but 4.5 of speed still counts
  Run();
  EXPECT_EQ(falling->action, 813);
  EXPECT_EQ(Live(815).size(), 1u);

  struct Case {
    float x, y, heading;
  };
  // Past the right edge, past the left edge and past the top, each heading outward: one update
  // removes the shot without a burst.
  const Case gone[] = {{1379.0f, 300.0f, 0.0f}, {-99.0f, 300.0f, 180.0f}, {480.0f, 999.0f, 90.0f}};
  for (const Case& c : gone) {
    p1.projectiles->Clear();
    Projectile* shot = Spawn(811, c.x, c.y, c.heading);
    Run();
    EXPECT_FALSE(Alive(shot)) << c.x << " " << c.y;
    EXPECT_TRUE(Live(813).empty());
  }
}

TEST_F(ProjectilePelkaShotsTest, HitOnHerBreaksShotsIntoItemsTheLargeOneFirst) {
  struct Case {
    int16_t action;
    int16_t ownerAction;
    int items;  // 0: not broken
  };
  // With sparkCount at 26, shot 811 broken by pose 50 gives 4 items; 812 is not broken in pose 69
  // but gives 13 items in pose 70; 818 gives 5 in both pose 50 and pose 149.
  const Case cases[] = {{811, 50, 4}, {812, 69, 0}, {812, 70, 13}, {818, 50, 5}, {818, 149, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.action << " in " << c.ownerAction);
    p1.projectiles->Clear();
    Pose(c.ownerAction);
    p1.sparkCount = 26;
    const Projectile* shot = Spawn(c.action, 600.0f, 150.0f, 0.0f, 10.0f);
    Run();
    if (c.items == 0) {
      EXPECT_TRUE(Alive(shot));
      EXPECT_TRUE(Live(ACTION_SPARK).empty());
      continue;
    }
    EXPECT_FALSE(Alive(shot));
    // Layer 1 holds the large spark first and then the items as sparks: 4 items make 5 entries.
    std::vector<int16_t> expected(static_cast<size_t>(c.items) + 1, ACTION_SPARK);
    expected[0] = ACTION_LARGE_SPARK;
    EXPECT_EQ(LayerActions(1), expected);
  }
  Pose(0);
}

TEST_F(ProjectilePelkaShotsTest, LobbedShotBecomesItsBlastWhereItLandsOrLosesAClashAndVanishesInAnEvenOne) {
  // Lobbed from 10 with spawn values 50 and 60, it is updated until it changes action, at most 200
  // times.
  Projectile* lob = Spawn(818, 480.0f, 10.0f, 50.0f, 60.0f);
  int updates = 0;
  while (lob->action == 818 && updates < 200) {
    Run();
    ++updates;
  }
  // Landing turns it into the blast 854 just below the floor, at half scale, with one 815 and one
  // 821 out.
  ASSERT_EQ(lob->action, 854);
  EXPECT_LT(lob->y, 0.0f);
  EXPECT_EQ(Live(815).size(), 1u);
  EXPECT_EQ(Live(821).size(), 1u);
  EXPECT_FLOAT_EQ(lob->renderBlock.scaleX, 0.5f);

  // A lost clash also turns it into the blast with its 821; an even clash removes it and puts
  // nothing out.
  for (int32_t result : {HIT_CLASH_LOST, HIT_CLASH_EVEN}) {
    p1.projectiles->Clear();
    Projectile* shot = Spawn(818, 480.0f, 200.0f, 50.0f, 60.0f);
    Run();
    shot->hitResult = result;
    Run();
    EXPECT_EQ(Alive(shot), result == HIT_CLASH_LOST);
    EXPECT_EQ(Live(854).size(), result == HIT_CLASH_LOST ? 1u : 0u);
    EXPECT_EQ(Live(821).size(), result == HIT_CLASH_LOST ? 1u : 0u);
  }
}

TEST_F(ProjectilePelkaShotsTest, HandGlowRepeatsItsFirstFrameAtHerHandWhileSheHoldsTheCardThenShrinksWhereItIs) {
  struct Case {
    int16_t action;
    int16_t hold, holdFrame;
    int16_t release, releaseFrame;
    bool follows;  // still in the charge, it rides her hand through its frame 5
  };
  // Each row gives the object, the pose and frame it is held in, the pose and frame it is let go
  // at, and whether it still follows her: 809 held in 700 and 838 held in 712, let go at frame 6,
  // keep riding her hand, while 809 in 752 let go at frame 12 does not.
  const Case cases[] = {{809, 701, 0, 0, 0, false},   {809, 700, 5, 700, 6, true}, {809, 752, 11, 752, 12, false},
                        {838, 713, 0, 0, 0, false},   {838, 712, 5, 712, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.action << " held in " << c.hold);
    p1.projectiles->Clear();
    p1.x = 480.0f;
    Pose(c.hold, c.holdFrame);
    Projectile* glow = Spawn(c.action, 0.0f, 0.0f);
    // Each update she moves 4, and the glow stays on frame 0, 64 ahead of her at height 90; 480
    // ends at 500.
    for (int i = 0; i < 5; ++i) {
      p1.x += 4.0f;
      Run();
      EXPECT_EQ(glow->frameIndex, 0);
      EXPECT_FLOAT_EQ(glow->x, p1.x + 64.0f);
      EXPECT_FLOAT_EQ(glow->y, 90.0f);
    }
    // Let go, it moves on from frame 0 and fades to 245. After she moves 50, a following glow is
    // at 550 + 64; any other stays at 500 + 64.
    Pose(c.release, c.releaseFrame);
    Run();
    EXPECT_GE(glow->frameIndex, 1);
    EXPECT_EQ(glow->renderBlock.alpha, 245);
    p1.x += 50.0f;
    Run();
    EXPECT_FLOAT_EQ(glow->x, (c.follows ? 550.0f : 500.0f) + 64.0f);
  }
  p1.x = 480.0f;
}

TEST_F(ProjectilePelkaShotsTest, GlitterDrawsScaleRedGreenAndBlueInThatOrder) {
  // Reseeding replays the glitter's four draws: the scale from 25 to 75, then red, green and blue.
  SeedRand(1234);
  const int32_t scale = Fighter::RandomSynced(25, 75);
  const int32_t red = Fighter::RandomSynced(0, 255);
  const int32_t green = Fighter::RandomSynced(0, 255);
  const int32_t blue = Fighter::RandomSynced(0, 255);
  SeedRand(1234);
  Projectile* glitter = Spawn(816);
  Run();
  // The scale draw is read as hundredths, less one hundredth for its first update; alpha is
  // already 248 and x is 479.9.
  EXPECT_FLOAT_EQ(glitter->renderBlock.scaleX, static_cast<float>(scale) * 0.01f - 0.01f);
  EXPECT_EQ(glitter->renderBlock.red, red);
  EXPECT_EQ(glitter->renderBlock.green, green);
  EXPECT_EQ(glitter->renderBlock.blue, blue);
  EXPECT_EQ(glitter->renderBlock.alpha, 248);
  EXPECT_FLOAT_EQ(glitter->x, 479.9f);
}

TEST_F(ProjectilePelkaShotsTest, GuardEffectStaysInFrontWhileSheGuardsThenFreesHerLatchAndFades) {
  struct Case {
    int16_t guard;
    int8_t facing;
    float height;
  };
  // Guards 150 and 153 put it at height 94, 154 and 157 at 60, and 158 at 100, each 57 in front of
  // her on her facing side.
  const Case cases[] = {{150, 1, 94.0f}, {153, -1, 94.0f}, {154, 1, 60.0f}, {157, 1, 60.0f}, {158, -1, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guard);
    p1.projectiles->Clear();
    Pose(c.guard);
    p1.facing = c.facing;
    // The latch that the effect holds while she guards.
    p1.guardEffectShown = 1;
    Projectile* effect = Spawn(817, 0.0f, 0.0f);
    Run(5);
    EXPECT_EQ(effect->frameIndex, 0);
    EXPECT_EQ(effect->facing, c.facing);
    EXPECT_FLOAT_EQ(effect->x, 480.0f + 57.0f * c.facing);
    EXPECT_FLOAT_EQ(effect->y, c.height);
    EXPECT_EQ(p1.guardEffectShown, 1);
    // Out of guard the latch drops to 0, and the effect fades from frame 1 on at 225 alpha.
    Pose(0);
    Run();
    EXPECT_EQ(p1.guardEffectShown, 0);
    EXPECT_GE(effect->frameIndex, 1);
    EXPECT_EQ(effect->renderBlock.alpha, 225);
  }
  p1.facing = 1;
}

TEST_F(ProjectilePelkaShotsTest, ChargeRingRepeatsItsFirstTenFramesWhileSheChargesThenSpreadsAndFades) {
  Pose(700);
  Projectile* ring = Spawn(820, 0.0f, 0.0f);
  Run();
  // Pose 700 puts it 32 ahead of her at height 90, with scaleX 4.005, scaleY 1.999 + 0.98 = 2.979
  // and one hit.
  EXPECT_FLOAT_EQ(ring->x, 512.0f);
  EXPECT_FLOAT_EQ(ring->y, 90.0f);
  EXPECT_FLOAT_EQ(ring->renderBlock.scaleX, 4.005f);
  EXPECT_FLOAT_EQ(ring->renderBlock.scaleY, 1999 * 0.001f + 98 * 0.01f);
  EXPECT_EQ(ring->hitsLeft, 1);
  Pose(701);
  // In pose 701 it loops within frames 0 to 9 for 30 updates, and shows one hit only when its
  // frame index reads 1 or 6.
  for (int i = 0; i < 30; ++i) {
    ring->hitsLeft = 0;  // spent: frames 0 and 5 arm it again
    Run();
    ASSERT_LT(ring->frameIndex, 10);
    EXPECT_EQ(ring->hitsLeft, ring->frameIndex == 1 || ring->frameIndex == 6 ? 1 : 0) << i;
  }
  const int16_t held = ring->frameIndex;
  p1.x = 300.0f;
  // Let go, it jumps 25 frames on from where it was and stays at 512, though she has moved to 300.
  Pose(0);
  Run();
  EXPECT_EQ(ring->frameIndex, held + 25);
  EXPECT_FLOAT_EQ(ring->x, 512.0f);  // no longer at her hand
  // 48 updates take its alpha down to 15.
  Run(48);
  EXPECT_EQ(ring->renderBlock.alpha, 15);
  Run();
  EXPECT_TRUE(Alive(ring));  // 10 is still seen
  Run();
  EXPECT_FALSE(Alive(ring));
  p1.x = 480.0f;
}

// The rings of cards 712 and 752 place her ring overlay and size it as they
// shrink, in fractions.
TEST_F(ProjectilePelkaShotsTest, CardRingsPlaceTheOverlayAndSizeItAsAFloatUntilTheyWrap) {
  // 837 comes from pose 712 and 922 from pose 752.
  for (int16_t action : {837, 922}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    p1.ringOn = 0;
    Pose(action == 837 ? 712 : 752);
    Projectile* ring = Spawn(action, 0.0f, 0.0f);
    // The first update turns the overlay on at 512, 90, facing 1, with scale 3.499 + 0.49 = 3.989,
    // equal to the ring's scaleY.
    Run();
    EXPECT_EQ(p1.ringOn, 1);
    EXPECT_FLOAT_EQ(p1.ringX, 512.0f);
    EXPECT_FLOAT_EQ(p1.ringY, 90.0f);
    EXPECT_EQ(p1.ringFacing, 1);
    EXPECT_FLOAT_EQ(p1.ringScale, 3499 * 0.001f + 98 * 0.005f);
    EXPECT_FLOAT_EQ(p1.ringScale, ring->renderBlock.scaleY);
    Pose(0);
    Run();  // frame 1 let go: frame 26
    const float released = p1.ringScale;
    // Thirteen updates shrink the overlay in fractions, keeping it equal to scaleY; the fourteenth
    // wraps the ring to frame 25 and turns the overlay off.
    Run(13);
    EXPECT_EQ(p1.ringOn, 1);
    EXPECT_LT(p1.ringScale, released);
    EXPECT_FLOAT_EQ(p1.ringScale, ring->renderBlock.scaleY);
    Run();
    EXPECT_EQ(p1.ringOn, 0);
    EXPECT_EQ(ring->frameIndex, 25);
  }
}

TEST_F(ProjectilePelkaShotsTest, PushingRingsDriveTheOpponentAwayOnWhicheverSideSheStands) {
  // The opponent stands on her right at 800, then on her left at 300, facing her each time.
  for (float opponentX : {800.0f, 300.0f}) {
    p1.projectiles->Clear();
    p2.x = opponentX;
    p2.facing = opponentX > p1.x ? -1 : 1;
    Pose(751);
    Spawn(921, 0.0f, 0.0f);
    Run();
    // The opponent's motion adds its own facing times the push.
    const float worldPush = static_cast<float>(p2.facing) * p1.pushOpponent;
    EXPECT_FLOAT_EQ(std::abs(worldPush), 6.0f);
    EXPECT_EQ(worldPush > 0.0f, opponentX > p1.x) << opponentX;
  }
  p2.x = 800.0f;
  p2.facing = -1;
}

TEST_F(ProjectilePelkaShotsTest, RushDragsHerAlongFromBehindAndHandsTheEndBack) {
  // At frame 4 of pose 704, the rush spawned at 600 gives her speedX 80 and moves itself to 680,
  // putting out two 844 dust clouds, the first at 525, 220 facing -1.
  Pose(704, 4);
  p1.speedX = 0.0f;
  Projectile* rush = Spawn(825, 600.0f, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(p1.speedX, 80.0f);
  EXPECT_FLOAT_EQ(rush->x, 680.0f);
  const std::vector<const Projectile*> dust = Live(844);
  ASSERT_EQ(dust.size(), 2u);
  EXPECT_FLOAT_EQ(dust[0]->x, 525.0f);
  EXPECT_FLOAT_EQ(dust[0]->y, 220.0f);
  EXPECT_EQ(dust[0]->facing, -1);
  // Ahead of it she is not pulled.
  p1.speedX = 0.0f;
  // At 700 she is ahead of the rush at 680.
  p1.x = 700.0f;
  Run();
  EXPECT_FLOAT_EQ(p1.speedX, 0.0f);
  // Frame 5 of pose 704 removes the rush and sets her work2 to 1.
  Pose(704, 5);
  Run();
  EXPECT_FALSE(Alive(rush));
  EXPECT_EQ(p1.work2, 1);
  p1.x = 480.0f;
}

}  // namespace
