#include <gtest/gtest.h>

#include <vector>

#include "BerritObjects.h"

namespace {

using namespace berrittest;
using BerritObjectsTest = BerritObjects;

// The actions of player 1's objects on layer 1, in the order they came.
std::vector<int16_t> LayerOne(const Fighter& f) {
  std::vector<int16_t> actions;
  for (const auto& p : f.projectiles->layers[1]) actions.push_back(p->action);
  return actions;
}

// While the opponent's freeze runs nothing moves, not even an object made
// to keep running; while the owner's own freeze runs only such an object
// does; an object in its own hit-stop waits it out.
TEST_F(BerritObjectsTest, FreezesAndHitStop) {
  struct Case {
    int16_t opponentFreeze, ownFreeze, hitStop;
    uint8_t keepRunning;
    bool moves;
  };
  const Case cases[] = {{1, 0, 0, 1, false}, {0, 1, 0, 0, false}, {0, 1, 0, 1, true},
                        {0, 0, 2, 0, false}, {0, 0, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponentFreeze << c.ownFreeze << c.hitStop << int{c.keepRunning});
    p1.projectiles->Clear();
    Projectile* shot = Spawn(835, 480.0f, 100.0f, 1000.0f, 0.0f);
    Run();
    shot->keepRunning = c.keepRunning;
    shot->hitStop = c.hitStop;
    p2.freezeTimePrevious = c.opponentFreeze;
    p1.freezeTimePrevious = c.ownFreeze;
    const float x = shot->x;
    const int16_t tick = shot->tick;
    Run();
    EXPECT_EQ(shot->x != x, c.moves);
    EXPECT_EQ(shot->tick != tick, c.moves);
    if (c.hitStop > 0) {
      EXPECT_EQ(shot->hitStop, c.hitStop - 1);
    }
    p2.freezeTimePrevious = p1.freezeTimePrevious = 0;
  }
}

// An object that breaks while its owner is hit ends, releases the bundle
// first when more than 25 fragments have reached the opponent (the count
// starts again), then its fragments; it breaks only before its limit frame.
TEST_F(BerritObjectsTest, ObjectsBreakWhenTheOwnerIsHit) {
  struct Case {
    int16_t action;
    int16_t frame;
    int16_t sparks;
    int fragments;  // 0: it does not break
    float fragmentDy;
  };
  const Case cases[] = {
      {800, 1, 26, 2, 0.0f},   {803, 1, 0, 3, 0.0f},  {804, 1, 25, 3, 0.0f}, {808, 2, 0, 0, 0.0f},
      {835, 1, 30, 2, 0.0f},   {832, 6, 0, 10, 100.0f}, {845, 7, 0, 0, 0.0f}, {849, 0, 40, 7, 0.0f},
      {851, 2, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " in frame " << c.frame);
    p1.projectiles->Clear();
    Pose(0);
    p1.sparkCount = c.sparks;
    Projectile* object = Spawn(c.action, 500.0f, 120.0f, 1.0f);
    Run();
    object->SetFrame(c.frame);
    const float atY = object->y;
    p1.SetAction(51);
    Run();
    if (c.fragments == 0) {
      EXPECT_TRUE(Alive(object));
      continue;
    }
    EXPECT_FALSE(Alive(object));
    std::vector<int16_t> expected;
    if (c.sparks > 25) expected.push_back(995);
    expected.insert(expected.end(), static_cast<size_t>(c.fragments), 996);
    EXPECT_EQ(LayerOne(p1), expected);
    EXPECT_EQ(p1.sparkCount, c.sparks > 25 ? 0 : c.sparks);
    EXPECT_EQ(Live(996)[0]->y, atY + c.fragmentDy);
    if (c.sparks > 25) {
      EXPECT_EQ(Live(995)[0]->y, atY);
    }
  }
}

// A fragment flies out, turns and homes in on the opponent, who collects it:
// its spirit rises by 10, or fills with half a point of gauge on top; a
// broken gauge mends 5 frames sooner. The bundle gives a stock, or 20000
// points once two are held.
TEST_F(BerritObjectsTest, FragmentsAndTheBundleFeedTheOpponent) {
  struct Case {
    int16_t action;
    int16_t spirit, breakTime;
    int8_t stock;
    uint8_t cardEnded;
    int16_t spiritAfter, breakAfter;
    float gaugeAfter;
    int8_t stockAfter;
    int32_t scoreAfter;
  };
  const Case cases[] = {
      {996, 985, 0, 2, 0, 995, 0, 0.0f, 2, 0},   {996, 990, 0, 2, 0, 1000, 0, 0.5f, 2, 0},
      {996, 995, 0, 2, 1, 1000, 0, 0.0f, 2, 0},  {996, 0, 30, 2, 0, 0, 25, 0.0f, 2, 0},
      {996, 0, 3, 2, 0, 1000, 0, 0.0f, 2, 0},    {995, 500, 0, 1, 0, 500, 0, 0.0f, 2, 0},
      {995, 500, 0, 2, 0, 500, 0, 0.0f, 2, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " spirit " << c.spirit << " break " << c.breakTime);
    p1.projectiles->Clear();
    p1.sparkCount = 0;
    p2.spirit = c.spirit;
    p2.spiritBreakTime = c.breakTime;
    p2.stock = c.stock;
    p2.cardEnded = c.cardEnded;
    p2.skillGauge = 0.0f;
    p2.score = 0;
    Projectile* item = Spawn(c.action, 600.0f, 150.0f);
    for (int i = 0; i < 300 && Alive(item); ++i) Run();
    EXPECT_FALSE(Alive(item));
    EXPECT_EQ(p2.spirit, c.spiritAfter);
    EXPECT_EQ(p2.spiritBreakTime, c.breakAfter);
    EXPECT_EQ(p2.skillGauge, c.gaugeAfter);
    EXPECT_EQ(p2.stock, c.stockAfter);
    EXPECT_EQ(p2.score, c.scoreAfter);
    EXPECT_EQ(p1.sparkCount, c.action == 996 ? 1 : 0);
  }
}

// A spark of the trail rises at 4, slowing by 0.1, fades by 13 and shrinks;
// it runs through the owner's freeze while the owner plays a double's card.
TEST_F(BerritObjectsTest, TrailSparks) {
  Pose(704);
  Projectile* spark = Spawn(811, 500.0f, 200.0f);
  Run();
  EXPECT_FLOAT_EQ(spark->y, 200.0f + 3.9f);
  EXPECT_EQ(spark->renderBlock.alpha, 255 - 13);
  EXPECT_FLOAT_EQ(spark->renderBlock.scaleX, 0.8f * 0.94f);
  EXPECT_EQ(spark->keepRunning, 1);
  Pose(0);
  Run();
  EXPECT_FLOAT_EQ(spark->y, 200.0f + 3.9f + 3.8f);
  EXPECT_EQ(spark->keepRunning, 0);
}

}  // namespace
