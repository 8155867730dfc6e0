/*
 * Checks pelka's card objects: the collectible items, the card sparks, the pillars, the colour
 * shots and shards, the card circle and the aura. Each case sets player 1's or player 2's fields
 * by hand, spawns one object for player 1 with Spawn, advances it with Run, then reads back both
 * the object and the fighters. Counters kept on the owner, such as sparkCount and work2, show what
 * an object did to her. Live and Alive show which objects exist afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/fighter/CommonObjects.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "PelkaObjects.h"

namespace {

using ProjectilePelkaCardsTest = pelkatest::PelkaObjects;

// Items are collected in a 40 by 40 window 100 above the collector's feet.
TEST_F(ProjectilePelkaCardsTest, CollectedItemsShortenTheSpiritBreakOrRefillSpiritThenFeedTheGaugeOrStock) {
  // One collection: the item's action and player 2's state before it, then her expected state
  // after it, the score she gains and how far player 1's sparkCount rises.
  struct Case {
    int16_t item;
    int16_t breakTime;
    int16_t spirit;
    int8_t stock;
    uint8_t cardEnded;
    int16_t breakAfter;
    int16_t spiritAfter;
    float gaugeAfter;
    int8_t stockAfter;
    int32_t scoreGain;
    int16_t counted;
  };
  // Read across the rows: 994 and 996 take 5 off a running break (10 to 5, 6 to 1, 3 to 0), and
  // 996 also refills spirit to 1000 when it ends the break. With no break, each adds 10 spirit up
  // to 1000, and reaching the cap from 990 or 995 also adds 0.5 to the gauge, but not once her
  // card has ended. 995 raises a stock of 1 to 2, and at 2 gives 20000 score instead; only 995
  // leaves sparkCount alone.
  const Case cases[] = {
      {994, 3, 500, 2, 0, 0, 500, 100.0f, 2, 0, 1},      {996, 3, 500, 2, 0, 0, 1000, 100.0f, 2, 0, 1},
      {994, 10, 500, 2, 0, 5, 500, 100.0f, 2, 0, 1},     {996, 6, 500, 2, 0, 1, 500, 100.0f, 2, 0, 1},
      {994, 0, 500, 2, 0, 0, 510, 100.0f, 2, 0, 1},      {996, 0, 989, 2, 0, 0, 999, 100.0f, 2, 0, 1},
      {994, 0, 990, 2, 0, 0, 1000, 100.5f, 2, 0, 1},     {996, 0, 995, 2, 0, 0, 1000, 100.5f, 2, 0, 1},
      {994, 0, 1000, 2, 1, 0, 1000, 100.0f, 2, 0, 1},    {995, 0, 500, 1, 0, 0, 500, 100.0f, 2, 0, 0},
      {995, 0, 500, 2, 0, 0, 500, 100.0f, 2, 20000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.item << " break " << c.breakTime << " spirit " << c.spirit);
    p1.projectiles->Clear();
    // A base of 3 lets the rise be read as 3 plus the counted column.
    p1.sparkCount = 3;
    p2.spiritBreakTime = c.breakTime;
    p2.spirit = c.spirit;
    p2.skillGauge = 100.0f;
    p2.cardEnded = c.cardEnded;
    p2.stock = c.stock;
    p2.score = 0;
    // Five across and five above the window's height, so she collects it on the first update.
    Projectile* item = Spawn(c.item, p2.x + 5.0f, 105.0f);
    item->SetFrame(1);  // homing, right in front of her middle
    Run();
    // A collected item removes itself.
    EXPECT_FALSE(Alive(item));
    EXPECT_EQ(p2.spiritBreakTime, c.breakAfter);
    EXPECT_EQ(p2.spirit, c.spiritAfter);
    EXPECT_FLOAT_EQ(p2.skillGauge, c.gaugeAfter);
    EXPECT_EQ(p2.stock, c.stockAfter);
    EXPECT_EQ(p2.score, c.scoreGain);
    EXPECT_EQ(p1.sparkCount, 3 + c.counted);
  }
}

TEST_F(ProjectilePelkaCardsTest, LineItemsRiseInASprayThenHomeOnTheOpponent) {
  // Uses her own pattern table instead of the plain one, so the item plays its real frames.
  pelkatest::UseActions(p1, PelkaPatternActions());
  // Drawing with seed 5 and then reseeding replays the same two draws inside the item's first
  // update: heading 110 minus a draw up to 40, and speed 15 minus its own draw; the bounds below
  // allow headings from 71 to 110.
  SeedRand(5);
  const int16_t heading = static_cast<int16_t>(110 - Fighter::RandomSynced(0, 40));
  const int16_t speed = static_cast<int16_t>(15 - Fighter::RandomSynced(0, 7));
  SeedRand(5);
  Projectile* item = Spawn(994, 480.0f, 100.0f);
  Run();
  EXPECT_EQ(item->work[0], heading);
  EXPECT_GE(item->work[0], 71);
  EXPECT_LE(item->work[0], 110);
  // The first update has already taken 1 off the speed.
  EXPECT_EQ(item->work[1], speed - 1);
  EXPECT_GT(item->y, 100.0f);
  // Up to 200 more updates for it to home in on player 2 and be collected; collecting raises its
  // owner's sparkCount from 0 to 1.
  for (int i = 0; i < 200 && Alive(item); ++i) Run();
  EXPECT_FALSE(Alive(item));
  EXPECT_EQ(p1.sparkCount, 1);
}

TEST_F(ProjectilePelkaCardsTest, CardSparksHitOnEveryDifficultyButTheEasiest) {
  for (uint8_t d = 0; d <= 3; ++d) {
    p1.projectiles->Clear();
    g_difficulty = d;
    // Spawned once per difficulty: only difficulty 0 leaves the spark with no hit.
    Projectile* spark = Spawn(901);
    Run();
    EXPECT_EQ(spark->hitsLeft, d == 0 ? 0 : 1) << int(d);
  }
}

TEST_F(ProjectilePelkaCardsTest, PillarCreepsGrowsRagesAndCollapsesByDifficulty) {
  struct Case {
    uint8_t difficulty;
    float creep;
    int16_t end;
  };
  // Per difficulty, how far the pillar has crept after two updates and the age at which it
  // collapses: for example, difficulty 1 creeps 1.5 and ends at 321, and difficulty 3 creeps 2.5
  // and ends at 341.
  const Case cases[] = {{0, 1.0f, 241}, {1, 1.5f, 321}, {2, 2.0f, 321}, {3, 2.5f, 341}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.difficulty));
    p1.projectiles->Clear();
    // work2 is the owner's flag that the pillar raises one update before it collapses.
    p1.work2 = 0;
    g_difficulty = c.difficulty;
    p2.x = 1200.0f;
    Projectile* pillar = Spawn(static_cast<int16_t>(927 + c.difficulty), 480.0f, 0.0f);
    Run(2);
    EXPECT_FLOAT_EQ(pillar->x, 480.0f + c.creep);
    EXPECT_EQ(pillar->hitsLeft, 0);
    // Ages 3 to 120 are its growth with no hits; at 120 it holds 256 hits but has put out no shard
    // yet.
    Run(118);
    EXPECT_EQ(pillar->hitsLeft, 256);
    EXPECT_TRUE(Live(923).empty());
    Run();  // age 121: shards, armed again every fifth update
    const std::vector<const Projectile*> shards = Live(923);
    ASSERT_EQ(shards.size(), 1u);
    EXPECT_FLOAT_EQ(shards[0]->SpawnF(0), -90.0f);
    EXPECT_FLOAT_EQ(shards[0]->y, 0.0f);
    // A landed hit is held for four updates and cleared on the fifth.
    pillar->hitResult = HIT_LANDED;
    Run(4);
    EXPECT_EQ(pillar->hitResult, HIT_LANDED);
    Run();
    EXPECT_EQ(pillar->hitResult, HIT_NONE);
    // The age so far is 2 + 118 + 1 + 4 + 1 = 126, so end - 128 more updates reach end - 2; on the
    // easiest, 241 - 128 = 113 updates reach age 239.
    Run(c.end - 128);  // age end - 2
    EXPECT_EQ(p1.work2, 0);
    Run();
    EXPECT_EQ(p1.work2, 1);
    EXPECT_EQ(pillar->hitsLeft, 256);
    // At its end age it has no hits, has stopped moving and has begun fading at 245 alpha.
    Run();
    EXPECT_EQ(pillar->hitsLeft, 0);
    EXPECT_EQ(pillar->renderBlock.alpha, 245);
    EXPECT_FLOAT_EQ(pillar->speedX, 0.0f);
  }
  p2.x = 800.0f;
}

TEST_F(ProjectilePelkaCardsTest, ShardsRiseUntilSpentOrBackAtTheFloorAndColourShotsFallWithAPositiveAngle) {
  p1.SetSpawnF(2, 5.0f);
  // After one update the shot is 2.5 lower and on frame 1; once spent, it moves to frame 2.
  Projectile* shot = Spawn(910, 480.0f, 300.0f, 10.0f, 20.0f);
  Run();
  EXPECT_FLOAT_EQ(shot->y, 297.5f);
  EXPECT_EQ(shot->frameIndex, 1);
  shot->hitsLeft = 0;
  Run();
  EXPECT_EQ(shot->frameIndex, 2);
  // Spawned 1 above the floor, 912 is gone after one update.
  Projectile* low = Spawn(912, 480.0f, 1.0f, 10.0f, 20.0f);
  Run();
  EXPECT_FALSE(Alive(low));  // below the floor

  // Heading -90 from the floor: one update lifts the shard above 10, and once spent it goes to
  // frame 2 and stops rising.
  Projectile* shard = Spawn(923, 480.0f, 0.0f, -90.0f);
  Run();
  EXPECT_GT(shard->y, 10.0f);
  shard->hitsLeft = 0;
  Run();
  EXPECT_EQ(shard->frameIndex, 2);
  EXPECT_FLOAT_EQ(shard->speedY, 0.0f);
}

TEST_F(ProjectilePelkaCardsTest, CardCircleShrinksWithTheCardTimeInFractionsAndGoesWhenItEnds) {
  p1.cardTimer = 1000;
  // Spawned away from her at (0, 50), it snaps to her x and to the floor.
  Projectile* circle = Spawn(997, 0.0f, 50.0f);
  Run();
  EXPECT_FLOAT_EQ(circle->x, p1.x);
  EXPECT_FLOAT_EQ(circle->y, 0.0f);
  EXPECT_EQ(circle->keepRunning, 1);
  EXPECT_EQ(circle->renderBlock.projectionFocal, 1250);
  EXPECT_FLOAT_EQ(circle->renderBlock.rotationX, -80.0f);
  EXPECT_FLOAT_EQ(circle->renderBlock.scaleX, 2.0f);
  // The scale follows cardTimer against its 1000 start without rounding: 333 gives 2 × 0.333 =
  // 0.666.
  p1.cardTimer = 333;
  p1.freezeTimePrevious = 10;  // it turns on through her own freeze
  Run();
  EXPECT_FLOAT_EQ(circle->renderBlock.scaleX, 2.0f * 333.0f / 1000.0f);
  EXPECT_FLOAT_EQ(circle->renderBlock.rotationZ, 2.0f);
  p1.freezeTimePrevious = 0;
  // With the card time at 0 the circle removes itself.
  p1.cardTimer = 0;
  Run();
  EXPECT_FALSE(Alive(circle));

  // The story computer's card time stands still: the circle keeps its size.
  p1.cardTimer = 9999;
  Projectile* story = Spawn(997);
  Run(30);
  EXPECT_FLOAT_EQ(story->renderBlock.scaleX, 2.0f);
}

TEST_F(ProjectilePelkaCardsTest, AuraHoldsWhileSheStaysInHerPoseThenFades) {
  // Poses 209 and 210 both keep it on frame 1 at height 100, shrinking its scaleX by 0.0025 each
  // update: 5 updates give 0.9875.
  Pose(209);
  Projectile* aura = Spawn(998);
  Run(5);
  EXPECT_EQ(aura->frameIndex, 1);
  EXPECT_FLOAT_EQ(aura->y, 100.0f);
  EXPECT_FLOAT_EQ(aura->renderBlock.scaleX, 1.0f - 5 * 0.0025f);
  Pose(210);
  Run(5);
  EXPECT_EQ(aura->frameIndex, 1);
  // Leaving the pose sends it to frame 2; it fades from the next update and is gone 39 updates
  // later.
  Pose(0);
  Run();
  EXPECT_EQ(aura->frameIndex, 2);
  Run();
  EXPECT_EQ(aura->renderBlock.alpha, 243);
  Run(38);
  EXPECT_FALSE(Alive(aura));
}

}  // namespace
