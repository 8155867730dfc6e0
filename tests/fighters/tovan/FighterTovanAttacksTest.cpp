#include <gtest/gtest.h>

#include <algorithm>

#include "TovanDuel.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace tovantest;

// Where each airborne move may land, from one update in the state given.
TEST(FighterTovanAttacks, Landings) {
  struct Case {
    const char* name;
    int16_t action;
    int16_t frame;
    float y, speedY, speedX;
    int16_t expected;
  };
  const Case cases[] = {
      // The air attacks land at once, even in their first frame.
      {"305 at the ground", 305, 0, 0.5f, 0.0f, 3.0f, 10},
      {"306 at the ground", 306, 0, 0.5f, 0.0f, 3.0f, 10},
      // The air shots have no landing of their own: they play out.
      {"404 low", 404, 0, 1.0f, -5.0f, 0.0f, 404},
      {"405 low", 405, 0, 1.0f, -5.0f, 0.0f, 405},
      // 304 counts its landing only from frame 6 to 11.
      {"304 before its jump", 304, 3, 0.0f, 0.0f, 0.0f, 304},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Tovan& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(c.frame);
    f.y = c.y;
    f.speedY = c.speedY;
    f.speedX = c.speedX;
    f.gravity = 0.55f;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    if (c.expected == 10) {
      EXPECT_EQ(f.speedX, c.speedX);
    }
  }
  // 304 lands in frames 6 to 11 and holds 11 until then.
  Duel duel;
  Tovan& f = duel.p1;
  f.SetAction(304);
  for (int i = 0; i < 300 && f.frameIndex < 12 && f.action == 304; ++i) {
    duel.Frame();
    if (f.action == 304 && f.y > 0.0f) {
      EXPECT_LE(f.frameIndex, 11);
    }
  }
  EXPECT_EQ(f.frameIndex, 12);
  EXPECT_EQ(f.y, 0.0f);
}

// The dive reappears above and short of the opponent, wherever it was; the
// hop a little ahead of itself. Both fade out and back to the neutral look.
TEST(FighterTovanAttacks, Teleports) {
  struct Case {
    int16_t action;
    bool air;
    float x;
    float appearX;
    float appearY;
  };
  const Case cases[] = {{500, false, 300.0f, 800.0f - 180.0f, 150.0f},
                        {503, true, 300.0f, 800.0f - 180.0f, 150.0f},
                        {501, false, 300.0f, 300.0f + 100.0f, 50.0f},
                        {504, true, 300.0f, 300.0f + 100.0f, 50.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Tovan& f = duel.p1;
    f.x = c.x;
    duel.p2.x = 800.0f;
    if (c.air) f.y = 120.0f;
    f.SetAction(c.action);
    const int16_t appear = c.air ? 4 : 3;
    uint8_t faintest = 255;
    for (int i = 0; i < 200 && f.frameIndex < appear; ++i) {
      duel.Frame();
      if (f.renderBlockOn) faintest = std::min(faintest, f.renderBlock.alpha);
    }
    // The appearance is placed in the update, before the motion step.
    EXPECT_NEAR(f.x, c.appearX, 20.0f);
    EXPECT_LT(faintest, 255);
    for (int i = 0; i < 500 && f.action == c.action; ++i) duel.Frame();
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_TRUE(f.renderBlockOn);
    EXPECT_EQ(f.renderBlock.alpha, 255);
    EXPECT_EQ(f.renderBlock.scaleX, 1.0f);
    EXPECT_EQ(f.renderBlock.scaleY, 1.0f);
  }
}

// The air shot specials apply no gravity: a fighter that starts one while
// rising keeps rising at a quarter of its speed, then falls.
TEST(FighterTovanAttacks, AirShotSpecialsDrift) {
  for (int16_t action : {602, 603, 606, 607, 610, 611}) {
    SCOPED_TRACE(action);
    Duel duel;
    Tovan& f = duel.p1;
    f.y = 100.0f;
    f.speedY = 8.0f;
    f.speedX = 4.0f;
    f.gravity = 0.55f;
    f.SetAction(action);
    for (int i = 0; i < 300 && f.action == action; ++i) {
      duel.Frame();
      if (f.action == action) {
        EXPECT_EQ(f.speedY, 2.0f);
        EXPECT_EQ(f.speedX, 1.0f);
      }
    }
    EXPECT_EQ(f.action, 9);
  }
}

// The stock move refills spirit when its blow lands, unless the gauge is
// broken; 596 never does. Each takes one stock as it starts.
TEST(FighterTovanAttacks, StockMoveRefill) { testsupport::ExpectStockMoveRefill<Duel>(); }

}  // namespace
