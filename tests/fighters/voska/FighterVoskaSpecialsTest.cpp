#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "VoskaDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace voskatest;

// The record words of every live object of `action`, in spawn order.
std::vector<std::pair<float, float>> Records(const Voska& f, int16_t action) {
  std::vector<std::pair<float, float>> records;
  for (const Projectile* p : f.SpawnedOf(action)) records.emplace_back(p->SpawnF(0), p->SpawnF(1));
  return records;
}

// The leaps take off entering frame 4 at their own speeds and slow by their
// own brake; they draw one synced number every update they run, and two more
// for each shooter of frames 4 to 7.
TEST(FighterVoskaSpecials, LeapsDrawEveryUpdate) {
  struct Case {
    int16_t action;
    float takeOffX, takeOffY, brake;
  };
  for (const Case& c : {Case{500, 8.0f, 14.0f, 0.3f}, Case{501, 18.0f, 16.0f, 0.6f}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Voska& f = duel.p1;
    f.SetAction(c.action);
    int updates = 0;
    int sinceTakeOff = -1;
    for (; f.action == c.action && updates < 400; ++updates) {
      duel.Frame();
      if (sinceTakeOff >= 0) ++sinceTakeOff;
      if (sinceTakeOff < 0 && f.frameIndex == 4 && f.tick == 0) {
        sinceTakeOff = 0;
        EXPECT_EQ(f.speedX, c.takeOffX);
        EXPECT_EQ(f.speedY, c.takeOffY);
        EXPECT_EQ(f.gravity, 0.8f);
      } else if (sinceTakeOff == 1) {
        EXPECT_EQ(f.speedX, c.takeOffX - c.brake);
      }
    }
    EXPECT_GT(sinceTakeOff, 0);
    EXPECT_EQ(duel.Draws(), updates + 2 * f.Spawned(816));
    EXPECT_GT(f.Spawned(816), 0);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// 606 to 608: one payment of 250 and four divers with the table's records,
// though frames 5 and 6 play twice; two draws for each diver's place.
TEST(FighterVoskaSpecials, VolleysOfDivers) {
  struct Case {
    int16_t action;
    std::vector<std::pair<float, float>> records;
  };
  const Case cases[] = {
      {606, {{85.0f, 2.0f}, {75.0f, 3.0f}, {95.0f, 1.0f}, {105.0f, 0.0f}}},
      {607, {{90.0f, 0.0f}, {100.0f, 1.0f}, {110.0f, 2.0f}, {120.0f, 3.0f}}},
      {608, {{90.0f, 0.0f}, {80.0f, 1.0f}, {70.0f, 2.0f}, {60.0f, 3.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Voska& f = duel.p1;
    f.SetAction(c.action);
    int backToFive = 0;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.action == c.action && before == 6 && f.frameIndex == 5) ++backToFive;
    }
    EXPECT_EQ(backToFive, 1);
    EXPECT_EQ(Records(f, 821), c.records);
    EXPECT_EQ(1000 - duel.lowestSpirit, 250);
    EXPECT_EQ(duel.Draws(), 8);
    // Each from (16 - r) in front and 133 + r up.
    for (const Projectile* diver : f.SpawnedOf(821)) {
      EXPECT_GT(diver->x, f.x + 6.0f);
      EXPECT_LE(diver->x, f.x + 16.0f);
      EXPECT_GE(diver->y, 133.0f);
      EXPECT_LT(diver->y, 143.0f);
    }
  }
}

// 613 throws as each pass of its frame 7 begins: four at most, while its
// spirit lasts (the throw that breaks the gauge is the last), and none once
// it has landed. 612 throws its three as it leaves.
TEST(FighterVoskaSpecials, LeapsBackThrow) {
  struct Case {
    int16_t action;
    int16_t spirit;
    int16_t object;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {613, 1000, 812, {70.0f, 55.0f, 40.0f, 25.0f}},
      {613, 50, 812, {70.0f, 55.0f}},
      {613, 30, 812, {70.0f}},
      {612, 1000, 810, {0.0f, 1.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " on " << c.spirit);
    Duel duel;
    Voska& f = duel.p1;
    f.spirit = c.spirit;
    f.SetAction(c.action);
    const float start = f.x;
    bool flew = false;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      duel.Frame();
      flew = flew || f.y > 0.0f;
    }
    EXPECT_TRUE(flew);
    EXPECT_LT(f.x, start);
    EXPECT_EQ(f.ParametersA(c.object), c.angles);
  }
}

// The stock moves spend their stock as they start, even when cut short;
// the air forms spend none, and 597 and 599 play frames 6 and 7 twice.
TEST(FighterVoskaSpecials, StockMoves) {
  struct Case {
    int16_t action;
    int8_t stockAfter;
    int loops;
    int16_t exit;
  };
  for (const Case& c : {Case{594, 1, 0, 0}, Case{595, 1, 0, 0}, Case{596, 1, 0, 0}, Case{597, 2, 1, 9},
                        Case{598, 2, 0, 9}, Case{599, 2, 1, 9}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Voska& f = duel.p1;
    ASSERT_EQ(f.stock, 2);
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.stock, c.stockAfter);
    int loops = 0;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      const int16_t before = f.frameIndex;
      f.UpdateAction();
      if (f.action == c.action && before == 7 && f.frameIndex == 6) ++loops;
    }
    EXPECT_EQ(loops, c.loops);
    EXPECT_EQ(f.action, c.exit);
  }
}

// A hit of 594 or 595 refills the spirit every frame while the gauge is not
// broken; 596 never does; each clears the opponent's sparks.
TEST(FighterVoskaSpecials, StockRefill) { testsupport::ExpectStockMoveRefill<Duel>(); }

// 603 keeps a quarter of its speeds and does not fall; its ring goes out as
// frame 5 begins.
TEST(FighterVoskaSpecials, TheAirThrowDrifts) {
  Duel duel;
  Voska& f = duel.p1;
  StartFalling(f, 200.0f);
  f.speedX = 4.0f;
  f.speedY = -8.0f;
  f.gravity = 0.6f;
  f.SetAction(603);
  f.UpdateAction();
  EXPECT_EQ(f.speedX, 1.0f);
  EXPECT_EQ(f.speedY, -2.0f);
  EXPECT_EQ(f.hitResult, HIT_LANDED);
  for (int i = 0; i < 100 && f.action == 603; ++i) f.UpdateAction();
  EXPECT_EQ(f.speedY, -2.0f);
  ASSERT_EQ(f.Spawned(813), 1);
  EXPECT_EQ(f.SpawnedOf(813)[0]->x - f.x, 100.0f);
  EXPECT_EQ(f.SpawnedOf(813)[0]->y - f.y, 60.0f);
  EXPECT_EQ(f.action, 9);
}

// 612 and 613 leave as frame 5 begins at their own speeds on a gravity that
// pulls up; 612 also gains 0.3 a frame backwards.
TEST(FighterVoskaSpecials, LeapsBackTakeOff) {
  struct Case {
    int16_t action;
    float speedX, speedY, gravity, gain;
  };
  for (const Case& c : {Case{612, -8.0f, 16.0f, -1.2f, 0.3f}, Case{613, -6.0f, 16.0f, -0.8f, 0.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Voska& f = duel.p1;
    f.SetAction(c.action);
    while (!(f.frameIndex == 5 && f.tick == 0)) duel.Frame();
    duel.Frame();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
    duel.Frame();
    EXPECT_EQ(f.speedX, c.speedX + c.gain);
    EXPECT_EQ(f.speedY, c.speedY + c.gravity);
  }
}

// A leap's shooter comes on a first draw below 40 in frames 4 to 7, placed
// by the next two draws on the stage; a draw of 40 puts out none.
TEST(FighterVoskaSpecials, LeapTrailOnADrawBelow40) {
  struct Case {
    uint16_t draw;  // every number of the stream
    bool shooters;
  };
  // 100 * 13108 / 32768 is 40, 100 * 12780 / 32768 is 39.
  for (const Case& c : {Case{13108, false}, Case{12780, true}}) {
    SCOPED_TRACE(c.draw);
    Duel duel;
    Voska& f = duel.p1;
    std::fill(g_replayRecorder.randoms.begin(), g_replayRecorder.randoms.end(), c.draw);
    f.SetAction(500);
    for (int i = 0; i < 200 && f.action == 500 && f.frameIndex < 8; ++i) f.UpdateAction();
    EXPECT_EQ(f.Spawned(816) > 0, c.shooters);
    for (const Projectile* shooter : f.SpawnedOf(816)) {
      // 30 less 60 * 12780 / 32768 ahead, 40 and 140 * 12780 / 32768 up.
      EXPECT_EQ(shooter->x - f.x, 7.0f);
      EXPECT_EQ(shooter->y, 94.0f);
    }
  }
}

}  // namespace
