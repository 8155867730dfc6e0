/*
 * These tests check Tovan's projectile scripts. Each one spawns an object on the TovanObjects
 * fixture as Spawn(action, heading, speed, x, y), steps the world with Run and reads back
 * position, frame, hit state, render block and the owner's latches. Within a test, p1's projectile
 * list is cleared before each case so that Live and LayerActions count only that case's objects.
 * The tests set hitResult and hitsLeft by hand in place of a real collision, and they set the
 * owner's action and frame to drive the objects that follow a move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/fighter/CommonObjects.h"
#include "data/fighters/tovan/TovanPattern.h"
#include "engine/Trig.h"
#include "fighters/tovan/ProjectileTovan.h"
#include "support/TestFighter.h"
#include "TovanObjects.h"

namespace {

using ProjectileTovanTest = tovantest::TovanObjects;

TEST_F(ProjectileTovanTest, HomingShotSpeedsUpAndTurnsOnlyBeyondItsDeadBandWithinStraightUpAndDown) {
  Projectile* shot = Spawn(800, 0.0f, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(shot->x, 487.0f);  // 7.0 in the first frame
  Run();
  // 487 is 480 plus 7.0, and 494.2 is 487 plus 7.2, so the shot gains 0.2 of speed each update.
  EXPECT_FLOAT_EQ(shot->x, 494.2f);

  struct Case {
    float heading;
    int frames;
    int16_t after;
  };
  // The opponent's middle lies straight ahead; steering starts in frame 2
  // (the seventh update) at 2 degrees a frame.
  const Case cases[] = {{5.0f, 20, 5}, {60.0f, 6, 60}, {60.0f, 8, 56}, {170.0f, 7, 90}, {-170.0f, 7, -90}};
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    Projectile* p = Spawn(800, c.heading, 0.0f);
    Run(c.frames);
    // work[2] holds the shot's current heading in whole degrees.
    EXPECT_EQ(p->work[2], c.after) << c.heading << " after " << c.frames;
  }
}

TEST_F(ProjectileTovanTest, FastHomingShotStartsFasterTurnsSoonerAndPointsAlongItsFlight) {
  Projectile* shot = Spawn(834, 40.0f, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(shot->x, 480.0f + CosDegrees(40.0f) * 11.0f);
  // The sprite's rotation is the angle of its own velocity, so it points along its flight.
  EXPECT_FLOAT_EQ(shot->renderBlock.rotationZ, RadiansToDegrees(Atan2Radians(shot->speedY, shot->speedX)));
  Run(4);  // frame 1 from the fifth update: one degree a frame
  // Four more updates bring it into frame 1, and one steering step turns 40 into 39.
  EXPECT_EQ(shot->work[2], 39);
}

TEST_F(ProjectileTovanTest, AHomingShotThatConnectsBurstsAndFadesAGrazeDoesNotAClashEndsIt) {
  struct Case {
    int16_t action;
    int32_t result;
    int16_t frame;  // -1: gone
    uint8_t alpha;
  };
  // A landed, guarded or armoured hit sends 800 to frame 3 and 834 to frame 2, with the first fade
  // step taking alpha from 255 to 230. A graze leaves 800 in frame 0 at full alpha, and an even
  // clash removes it.
  const Case cases[] = {
      {800, HIT_LANDED, 3, 230}, {800, HIT_GUARDED, 3, 230}, {800, HIT_ARMOURED, 3, 230},
      {800, HIT_GRAZED, 0, 255}, {800, HIT_CLASH_EVEN, -1, 0}, {834, HIT_LANDED, 2, 230},
  };
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    Projectile* shot = Spawn(c.action, 0.0f, 0.0f);
    Run();
    shot->hitResult = c.result;
    Run();
    if (c.frame < 0) {
      EXPECT_FALSE(Alive(shot)) << c.action << " " << c.result;
      continue;
    }
    ASSERT_TRUE(Alive(shot));
    EXPECT_EQ(shot->frameIndex, c.frame) << c.action << " " << c.result;
    EXPECT_EQ(shot->renderBlock.alpha, c.alpha) << c.action << " " << c.result;
  }
}

// The owner hit while a shot is starting turns the shot into sparks; past
// 25 collected sparks one large spark follows them, or comes first for the
// bouncing needle and the discs.
TEST_F(ProjectileTovanTest, TheOwnerHitEarlyBreaksShotsIntoSparks) {
  struct Case {
    int16_t action;
    int16_t frames;  // the burst holds below this frame
    int sparks;
    bool largeFirst;
  };
  const Case cases[] = {{800, 4, 4, false}, {834, 2, 4, false}, {811, 4, 2, false},
                        {827, 4, 2, true},  {812, 4, 8, false}, {824, 4, 8, true},
                        {826, 4, 8, true},  {831, 4, 6, false}, {832, 4, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    p1.projectiles->Clear();
    // Action 50 puts the owner in the hit state the shots react to.
    p1.SetAction(50);
    // 26 is past the 25-spark threshold, so the large spark is added and the count is reset to 0.
    p1.sparkCount = 26;
    const Projectile* shot = Spawn(c.action, 0.0f, 10.0f, 600.0f, 150.0f);
    Run();
    EXPECT_FALSE(Alive(shot));
    std::vector<int16_t> expected(static_cast<size_t>(c.sparks), ACTION_SPARK);
    // The large spark goes at the front for 827, 824 and 826, and at the back for the others.
    expected.insert(c.largeFirst ? expected.begin() : expected.end(), ACTION_LARGE_SPARK);
    EXPECT_EQ(LayerActions(1), expected);
    EXPECT_EQ(p1.sparkCount, 0);
    for (const Projectile* spark : Live(ACTION_SPARK)) {
      EXPECT_FLOAT_EQ(spark->x, 600.0f);
      EXPECT_FLOAT_EQ(spark->y, 150.0f);
    }

    // From the first frame past the window the shot goes on.
    p1.projectiles->Clear();
    Projectile* late = Spawn(c.action, 0.0f, 10.0f, 600.0f, 150.0f);
    // A shot with no frame at or beyond the window cannot be tested past it.
    if (c.frames >= late->frameCount) continue;
    late->SetFrame(c.frames);
    Run();
    EXPECT_TRUE(Alive(late));
    EXPECT_TRUE(Live(ACTION_SPARK).empty());
  }
  p1.SetAction(0);
}

TEST_F(ProjectileTovanTest, StreakFanStopsAndOnlyTheFirstLeavesTheRingWhichLeavesTheGroundRing) {
  for (int16_t action : {801, 802}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    std::vector<Projectile*> fan;
    for (int variant = 0; variant < 4; ++variant) fan.push_back(Spawn(action, float(variant), 96.0f, 594.0f, 96.0f));
    const float speed = action == 801 ? 11.0f : 25.0f;
    Run(13);
    EXPECT_TRUE(Live(805).empty());
    Run();  // the fourteenth frame enters frame 1: the streaks stop
    // After 14 updates streak 0 is at 594 + 14 × 11 = 748 for 801, or 594 + 14 × 25 = 944 for 802.
    EXPECT_FLOAT_EQ(fan[0]->x, 594.0f + 14.0f * speed);
    EXPECT_FLOAT_EQ(fan[0]->y, 96.0f + 14.0f * 5.0f);
    // Variant 0 climbs 5 per update while variant 3 drops 6, so the fan's variants spread in y.
    EXPECT_FLOAT_EQ(fan[3]->y, 96.0f - 14.0f * 6.0f);
    for (Projectile* streak : fan) EXPECT_EQ(streak->speedX, 0.0f);
    const std::vector<const Projectile*> bursts = Live(805);
    ASSERT_EQ(bursts.size(), 1u);
    // Only streak 0 leaves the burst: 30 behind it, and at the starting height of 96 rather than
    // the streak's.
    EXPECT_FLOAT_EQ(bursts[0]->x, fan[0]->x - 30.0f);
    EXPECT_FLOAT_EQ(bursts[0]->y, 96.0f);

    Run(6);  // the burst's sixth frame enters its frame 1
    const std::vector<const Projectile*> rings = Live(804);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->x, bursts[0]->x);
    EXPECT_FLOAT_EQ(bursts[0]->renderBlock.scaleX, 8.0f);
    EXPECT_FLOAT_EQ(bursts[0]->renderBlock.rotationY, 60.0f);
    // The streaks entered frame 1 on update 14, then 6 + 4 = 10 more updates end it.
    Run(4);  // the streaks' frame 1 lasts ten frames
    for (Projectile* streak : fan) EXPECT_FALSE(Alive(streak));
  }
}

TEST_F(ProjectileTovanTest, GroundRingComesBackArmedAfterGrazesAndSixLostClashes) {
  Projectile* ring = Spawn(804, 0.0f, 0.0f);
  Run();
  ring->hitResult = HIT_GRAZED;
  ring->hitsLeft = 0;
  Run();
  EXPECT_EQ(ring->hitsLeft, 1);
  EXPECT_EQ(ring->hitResult, HIT_NONE);
  for (int clash = 1; clash <= 7; ++clash) {
    ring->hitResult = HIT_CLASH_LOST;
    ring->hitsLeft = 0;
    ring->SetFrame(0);
    // With tick 1 the frame-0 set-up is skipped, so only the clash re-arming runs.
    ring->tick = 1;  // not a new set-up
    Run();
    // The first six lost clashes each restore one hit; the seventh leaves it spent.
    EXPECT_EQ(ring->hitsLeft, clash <= 6 ? 1 : 0) << clash;
  }
  // Spent in its active frame, it fades out at once.
  ring->SetFrame(1);
  ring->tick = 1;
  // With no hits left in frame 1, the ring moves on to its fading frame 2.
  Run();
  EXPECT_EQ(ring->frameIndex, 2);
  ring->hitResult = HIT_CLASH_EVEN;
  Run();
  EXPECT_FALSE(Alive(ring));
}

TEST_F(ProjectileTovanTest, HandFlashHoldsAtTheHandDuringTheAirJabThenFadesOut) {
  p1.SetAction(305);
  p1.y = 200.0f;
  // The flash starts at the hand, 145 ahead of and 66 above the owner's feet.
  Projectile* flash = Spawn(808, 0.0f, 0.0f, p1.x + 145.0f, p1.y + 66.0f);
  for (int i = 0; i < 8; ++i) {
    p1.x += 3.0f;
    // While in frame 0 it keeps its x at the owner's x + 145 as the owner moves.
    Run();
    EXPECT_EQ(flash->frameIndex, 0);
    EXPECT_FLOAT_EQ(flash->x, p1.x + 145.0f);
  }
  p1.SetFrame(4);
  const float left = flash->x;
  // Owner frame 4 ends the hold: the flash drops to alpha 225, 30 below full, and stops following.
  Run();
  EXPECT_EQ(flash->frameIndex, 1);
  EXPECT_EQ(flash->renderBlock.alpha, 225);
  Run(8);
  EXPECT_EQ(flash->renderBlock.alpha, 0);
  EXPECT_FLOAT_EQ(flash->x, left);
  // 1 + 8 + 3 = 12 updates in frame 1 before it is gone.
  Run(3);  // frame 1 lasts twelve frames
  EXPECT_FALSE(Alive(flash));
}

TEST_F(ProjectileTovanTest, NeedleGainsSpeedStopsWhereItHitsAndFades) {
  Projectile* needle = Spawn(811, 0.0f, 10.0f);
  Run(3);
  // Speed rises by 0.1 before each step, so the first three steps are 10.1, 10.2 and 10.3.
  EXPECT_FLOAT_EQ(needle->x, 480.0f + 10.1f + 10.2f + 10.3f);
  Run();  // frame 1
  needle->hitResult = HIT_LANDED;
  const float at = needle->x;
  Run();
  EXPECT_EQ(needle->frameIndex, 2);
  EXPECT_FLOAT_EQ(needle->x, at);
  Run(8);  // frame 2 lasts eight frames
  EXPECT_FALSE(Alive(needle));
}

TEST_F(ProjectileTovanTest, BouncingNeedleFadesWhereItHitsAndBouncesBackOffAGuard) {
  Projectile* needle = Spawn(827, 0.0f, 25.0f);
  Run(4);
  ASSERT_EQ(needle->frameIndex, 1);
  needle->hitResult = HIT_GUARDED;
  Run();
  EXPECT_EQ(needle->frameIndex, 3);
  const float x = needle->x, y = needle->y;
  Run();
  // On the first bounce step it moves 8 back and 10 in y, and speedY ends at -9.5.
  EXPECT_FLOAT_EQ(needle->x, x - 8.0f);
  EXPECT_FLOAT_EQ(needle->y, y + 10.0f);
  EXPECT_FLOAT_EQ(needle->speedY, -9.5f);

  Projectile* struck = Spawn(827, 0.0f, 25.0f);
  Run(4);
  struck->hitResult = HIT_LANDED;
  // One update enters frame 2, then ten fades of 25 take alpha from 255 to 5; the next update
  // removes it.
  Run(11);  // into frame 2, then ten fades of 25
  ASSERT_TRUE(Alive(struck));
  EXPECT_EQ(struck->renderBlock.alpha, 5);
  Run();
  EXPECT_FALSE(Alive(struck));
}

TEST_F(ProjectileTovanTest, SeekerBendsTowardTheOpponentsMiddleAndRepeatsItsHittingFrameWhileHitsRemain) {
  Projectile* seeker = Spawn(812, 30.0f, 0.0f, 480.0f, 300.0f);
  Run();
  // Speed 10 split along 30 degrees.
  EXPECT_FLOAT_EQ(seeker->speedX, CosDegrees(30.0f) * 10.0f);
  EXPECT_LT(seeker->y, 300.0f);  // a positive heading descends
  Run(9);  // three frames of frame 0, then a degree a frame toward the middle below
  // 10 updates in all: 3 in frame 0 without steering, then 7 one-degree steps take 30 to 37.
  EXPECT_FLOAT_EQ(seeker->SpawnF(0), 37.0f);

  // Hits taken in the repeating frame: each pass comes back armed, the fourth
  // hit sends it to fade.
  p1.projectiles->Clear();
  Projectile* hitter = Spawn(812, 0.0f, 0.0f, 200.0f, 100.0f);
  int hits = 0;
  for (int frame = 0; frame < 200 && hits < 4 && Alive(hitter); ++frame) {
    Run();
    // The loop stands in for the collision: a hit lands and one of hitsLeft is spent only while
    // frame 2 is armed.
    if (hitter->frameIndex == 2 && hitter->hitResult == HIT_NONE) {
      hitter->hitResult = HIT_LANDED;
      --hitter->hitsLeft;
      ++hits;
    }
  }
  EXPECT_EQ(hits, 4);
  Run();
  // After the fourth hit the seeker goes to its fading frame 3.
  EXPECT_EQ(hitter->frameIndex, 3);
}

TEST_F(ProjectileTovanTest, DiscsSlideBrakeToACrawlAndLoopTheirHittingFrameAtMostSixTimesMore) {
  struct Case {
    int16_t action;
    float firstStep;
  };
  for (const Case& c : {Case{824, 19.0f}, Case{825, 38.0f}, Case{826, 57.0f}}) {
    SCOPED_TRACE(c.action);
    p1.projectiles->Clear();
    Projectile* disc = Spawn(c.action, 40.0f, 10.0f, 100.0f, 0.0f, 0);
    Run();
    // The first step is 19 for 824, 38 for 825 and 57 for 826.
    EXPECT_FLOAT_EQ(disc->x, 100.0f + c.firstStep);
    EXPECT_FLOAT_EQ(disc->renderBlock.rotationX, 75.0f);
    Run(30);
    // After 30 more updates each disc has braked to a crawl of 0.5.
    EXPECT_FLOAT_EQ(disc->speedX, 0.5f);
  }
  // Unhurt it passes frame 2 seven times, then fades for good.
  p1.projectiles->Clear();
  Projectile* disc = Spawn(824, 0.0f, 0.0f, 100.0f, 0.0f, 0);
  int passes = 0;
  for (int frame = 0; frame < 200 && Alive(disc); ++frame) {
    Run();
    // Counting entries to frame 2 at tick 0 gives the first pass plus six loops: 7.
    if (Alive(disc) && disc->frameIndex == 2 && disc->tick == 0) ++passes;
  }
  EXPECT_EQ(passes, 7);
  // Out of hits in frame 2 it goes to its fading frame at once.
  Projectile* spent = Spawn(824, 0.0f, 0.0f, 100.0f, 0.0f, 0);
  Run();
  spent->SetFrame(2);
  spent->hitsLeft = 0;
  Run();
  EXPECT_EQ(spent->frameIndex, 3);
}

TEST_F(ProjectileTovanTest, AuraFollowsTheRisingAttackAndFreezesWithItsHitStop) {
  p1.SetAction(506);
  Projectile* aura = Spawn(813, 0.0f, 0.0f, p1.x, p1.y);
  p1.y = 40.0f;
  // While the owner's hitStop is nonzero the aura's tick does not advance, but its y still tracks
  // the owner's.
  p1.hitStop = 3;
  Run(5);
  EXPECT_FLOAT_EQ(aura->y, 40.0f);
  EXPECT_EQ(aura->tick, 0);
  p1.hitStop = 0;
  Run();
  EXPECT_EQ(aura->tick, 1);
}

// Shots leave the stage by their boxes: strictly beyond a bound is gone.
TEST_F(ProjectileTovanTest, ShotsAreGoneBeyondTheirStageBoxes) {
  struct Case {
    int16_t action;
    float x, y, heading;
    bool gone;
  };
  // For 800 and 801 the box runs from x -100 to 1380 and y -240 to 1000, bounds included, so 1380
  // stays and 1380.5 is gone. 827 is already gone at x 1375, so its box is narrower.
  const Case cases[] = {
      {800, 1380.0f, 100.0f, 0.0f, false}, {800, 1380.5f, 100.0f, 0.0f, true}, {800, -100.5f, 100.0f, 0.0f, true},
      {800, 480.0f, 1000.5f, 0.0f, true},  {800, 480.0f, -240.5f, 0.0f, true}, {812, 480.0f, 1000.5f, 0.0f, true},
      {811, 480.0f, 635.0f, 90.0f, true},  {811, 480.0f, 630.0f, 0.0f, false}, {811, 480.0f, -115.0f, -90.0f, true},
      {827, 1375.0f, 100.0f, 0.0f, true},  {801, 1380.5f, 100.0f, 0.0f, true}, {801, 1380.0f, 100.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    p1.projectiles->Clear();
    const Projectile* shot = Spawn(c.action, c.heading, 10.0f, c.x, c.y);
    Run();
    EXPECT_EQ(!Alive(shot), c.gone) << c.action << " at " << c.x << ", " << c.y;
  }
}

TEST_F(ProjectileTovanTest, CardTimeRingsLieOnTheGroundAndShrinkWithTheCardTime) {
  struct Case {
    int16_t action;
    float y;
    float startScale;
    float spin;
    int16_t loopFrame;
  };
  for (const Case& c : {Case{997, 0.0f, 2.0f, 1.0f, 10}, Case{994, 1.0f, 3.0f, -1.0f, 1}}) {
    SCOPED_TRACE(c.action);
    p1.projectiles->Clear();
    p1.cardTimer = 100;
    Projectile* ring = Spawn(c.action, 0.0f, 0.0f, 300.0f, 50.0f);
    Run();
    // The spawn x of 300 is ignored: the ring sits under the owner.
    EXPECT_FLOAT_EQ(ring->x, p1.x);
    EXPECT_FLOAT_EQ(ring->y, c.y);
    EXPECT_FLOAT_EQ(ring->renderBlock.scaleX, c.startScale);
    EXPECT_EQ(ring->renderBlock.projectionFocal, 1250);
    EXPECT_FLOAT_EQ(ring->renderBlock.rotationX, -80.0f);
    p1.cardTimer = 50;
    Run();
    // When the card time drops from 100 to 50, both rings lose 1.0 of scale.
    EXPECT_FLOAT_EQ(ring->renderBlock.scaleX, c.startScale - 1.0f);
    // Two updates at a spin of ±1 give a rotation of ±2.
    EXPECT_FLOAT_EQ(ring->renderBlock.rotationZ, 2.0f * c.spin);
    Run(60);
    EXPECT_GE(ring->frameIndex, c.loopFrame);
    p1.cardTimer = 0;
    // A card time of 0 removes the ring on the next update.
    Run();
    EXPECT_FALSE(Alive(ring));
  }
}

TEST_F(ProjectileTovanTest, GuardFlashStandsInFrontOfTheGuardThenFadesAndFreesTheLatch) {
  struct Case {
    int16_t guard;
    float height;
  };
  // The flash height depends on the guard action: 94 for 150, 60 for 156 and 100 for 158. The x
  // offset is 57 for all three.
  for (const Case& c : {Case{150, 94.0f}, Case{156, 60.0f}, Case{158, 100.0f}}) {
    SCOPED_TRACE(c.guard);
    p1.projectiles->Clear();
    p1.SetAction(c.guard);
    p1.guardFlashShown = 1;
    Projectile* flash = Spawn(998, 0.0f, 0.0f);
    Run(10);
    EXPECT_EQ(flash->frameIndex, 0);
    EXPECT_FLOAT_EQ(flash->x, p1.x + 57.0f);
    EXPECT_FLOAT_EQ(flash->y, p1.y + c.height);
    EXPECT_FLOAT_EQ(flash->renderBlock.scaleX, 0.75f);
    EXPECT_EQ(p1.guardFlashShown, 1);
    // Leaving the guard sends the flash to frame 1 and clears guardFlashShown at once.
    p1.SetAction(0);
    Run();
    EXPECT_EQ(flash->frameIndex, 1);
    EXPECT_EQ(p1.guardFlashShown, 0);
    // 1 + 11 = 12 updates in frame 1 before it is gone.
    Run(11);
    EXPECT_FALSE(Alive(flash));
  }
}

TEST_F(ProjectileTovanTest, HitEffectFollowsTheKnockDownAndClearsTheLatchWheneverItEnds) {
  p1.SetAction(71);
  p1.SetFrame(1);
  Projectile* effect = Spawn(951, 0.0f, 0.0f, p1.x, p1.y);
  Run(3);
  EXPECT_EQ(p1.hitEffectShown, 1);
  // During the knock-down, action 71, the effect is turned to -105 degrees.
  EXPECT_FLOAT_EQ(effect->renderBlock.rotationZ, -105.0f);
  // Down and bounced: it plays on to its waiting frame.
  p1.SetAction(97);
  p1.SetFrame(5);
  Run();
  EXPECT_EQ(effect->frameIndex, 1);
  Run(16);
  EXPECT_EQ(effect->frameIndex, 5);
  // Rising: it leaves, flying up, and frees the latch at its end.
  p1.SetAction(95);
  p1.SetFrame(3);
  Run();
  EXPECT_EQ(effect->frameIndex, 6);
  p1.SetAction(0);
  Run(4);
  ASSERT_EQ(effect->frameIndex, 7);
  const float y = effect->y;
  Run();
  EXPECT_FLOAT_EQ(effect->y, y + 14.0f);
  Run(30);
  EXPECT_FALSE(Alive(effect));
  EXPECT_EQ(p1.hitEffectShown, 0);

  // Launched again while it shows: it goes at once.
  p1.SetAction(71);
  p1.SetFrame(1);
  Projectile* again = Spawn(951, 0.0f, 0.0f, p1.x, p1.y);
  Run(2);
  // Action 70 while the effect shows removes it on the next update and frees the latch.
  p1.SetAction(70);
  Run();
  EXPECT_FALSE(Alive(again));
  EXPECT_EQ(p1.hitEffectShown, 0);
}

}  // namespace
