#include <gtest/gtest.h>

#include <vector>

#include "BerritDuel.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace berrittest;

// The grab that took hold throws: the opponent is held in 100 at the
// throw's offsets through frames 1 to 5 (the second throw turns it round at
// frame 4) and let go into its reaction 53 at frame 6.
TEST(FighterBerritSpecials, GrabThenThrowPlacesTheOpponent) {
  struct Case {
    int16_t grab, thrown;
    std::vector<float> offsets;
  };
  const Case cases[] = {{509, 511, {74, 40, 36, 33, 32}}, {510, 512, {46, 23, 13, -6, -26}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grab);
    Duel duel(100.0f);
    Berrit& f = duel.p1;
    f.SetAction(c.grab);
    while (f.frameIndex < 2) duel.Frame();
    EXPECT_EQ(f.hitsLeft, 1) << "the grab takes a standing opponent";
    f.hitResult = HIT_LANDED;
    duel.Frame();
    ASSERT_EQ(f.action, c.thrown);
    EXPECT_EQ(duel.p2.action, 102);
    EXPECT_EQ(duel.p2.x, f.x + 80.0f);
    std::vector<float> offsets;
    while (f.action == c.thrown && duel.p2.action != 53) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.frameIndex != before && f.frameIndex >= 1 && f.frameIndex <= 5) {
        EXPECT_EQ(duel.p2.action, 100);
        offsets.push_back(duel.p2.x - f.x);
      }
    }
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(duel.p2.action, 53);
    EXPECT_EQ(f.frameIndex, 6);
    EXPECT_EQ(duel.p2.facing, c.grab == 509 ? -1 : 1);
  }
}

// An airborne or reeling opponent is never taken: the grab stays harmless.
TEST(FighterBerritSpecials, TheGrabTakesOnlyAStandingOpponent) {
  for (bool airborne : {false, true}) {
    Duel duel(100.0f);
    if (airborne) {
      duel.p2.y = 50.0f;
    } else {
      duel.p2.SetAction(51);
    }
    duel.p1.SetAction(509);
    while (duel.p1.frameIndex < 2) duel.Frame();
    EXPECT_EQ(duel.p1.hitsLeft, 0) << airborne;
  }
}

// 214A during its window carries 502 into 503 (frames 8 to 10) and 503 into
// 504 (4 to 6), stopping and flushing; anything else leaves the step running.
TEST(FighterBerritSpecials, TheChainFollowsItsWindow) {
  struct Case {
    int16_t from, frame;
    uint8_t code;
    int16_t expected;
  };
  const Case cases[] = {{502, 8, 20, 503}, {502, 10, 20, 503}, {502, 7, 20, 502}, {502, 11, 20, 502},
                        {502, 9, 21, 502}, {503, 4, 20, 504}, {503, 6, 20, 504}, {503, 3, 20, 503}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " at frame " << c.frame);
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(c.from);
    f.SetFrame(c.frame);
    f.speedX = 5.0f;
    f.command = c.code;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    if (c.expected != c.from) {
      EXPECT_EQ(f.speedX, 0.0f);
    }
  }
}

// A stance that met an attack (result 3) in frame 2 strikes back and holds
// the opponent 30 frames; any other result, or another frame, lets it play.
TEST(FighterBerritSpecials, CounterStances) {
  struct Case {
    int16_t stance, frame;
    int32_t result;
    int16_t expected;
  };
  const Case cases[] = {{505, 2, HIT_CLASH, 507}, {506, 2, HIT_CLASH, 508}, {505, 2, HIT_LANDED, 505},
                        {505, 1, HIT_CLASH, 505}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stance << " frame " << c.frame << " result " << c.result);
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(c.stance);
    f.UpdateAction();
    f.SetFrame(c.frame);
    f.hitResult = c.result;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    EXPECT_EQ(duel.p2.hitStop, c.expected == c.stance ? 0 : 30);
  }
}

// The rising strikes take off at their own speeds and gravity: 500 at its
// frame 4, 501 (after its rush) at 15, 504 at 3.
TEST(FighterBerritSpecials, RisingStrikesTakeOff) {
  struct Case {
    int16_t action;
    int16_t frame;
    float speedX, speedY, gravity;
  };
  for (const Case& c : {Case{500, 4, 8.0f, 9.5f, 0.65f}, Case{501, 15, 10.0f, 15.0f, 0.65f},
                        Case{504, 3, 8.0f, 12.0f, 0.8f}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Berrit& f = duel.p1;
    f.SetAction(c.action);
    while (f.action == c.action && !(f.frameIndex == c.frame && f.tick == 0)) duel.Frame();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
  }
}

// The second rising strike never slows below 2 on the ground by itself.
TEST(FighterBerritSpecials, TheRushNeverStopsByItself) {
  Duel duel(900.0f);
  Berrit& f = duel.p1;
  f.SetAction(501);
  for (int i = 0; i < 40 && f.frameIndex < 13; ++i) duel.Frame();
  EXPECT_EQ(f.speedX, 2.0f);
}

// The spinner is thrown at frame 2, 80 in front, for 250 spirit (601: 500).
TEST(FighterBerritSpecials, Spinners) {
  for (int16_t action : {600, 601}) {
    SCOPED_TRACE(action);
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(action);
    duel.Frame();
    EXPECT_EQ(f.hitResult, HIT_LANDED);
    duel.PlayWhile(action);
    const int16_t object = action == 600 ? 832 : 845;
    ASSERT_EQ(f.Spawned(object), 1);
    EXPECT_EQ(f.SpawnedOf(object)[0]->x, f.x + 80.0f);
    EXPECT_EQ(1000 - duel.lowestSpirit, action == 600 ? 250 : 500);
  }
}

TEST(FighterBerritSpecials, StockMoveRefill) { testsupport::ExpectStockMoveRefill<Duel>(); }

// The air forms of the stock move hang without falling, spend no stock and
// fall on as 9; 597 and 599 play frames 6 and 7 twice.
TEST(FighterBerritSpecials, AirStockMoves) {
  for (int16_t action : {597, 598, 599}) {
    SCOPED_TRACE(action);
    Duel duel;
    Berrit& f = duel.p1;
    f.y = 200.0f;
    f.speedY = 3.0f;
    f.SetAction(action);
    int passesOfFrame6 = 0;
    for (int i = 0; i < 100 && f.action == action; ++i) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.action == action && f.frameIndex == 6 && before != 6) ++passesOfFrame6;
      if (f.action == action) {
        EXPECT_EQ(f.y, 200.0f);
      }
    }
    EXPECT_EQ(f.action, 9);
    EXPECT_EQ(f.stock, 2);
    EXPECT_EQ(passesOfFrame6, action == 598 ? 1 : 2);
  }
}

}  // namespace
