#include <gtest/gtest.h>

#include <vector>

#include "GaddoDuel.h"
#include "support/ReactionChecks.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace gaddotest;

// The staggers slide back and play part of their animation again: 53 twice
// through frames 1 to 6, 140 six times through 1 and 2, the crushes eight;
// the lighter ones play once and end standing or crouching.
TEST(FighterGaddoReactions, StaggersRepeat) {
  struct Case {
    int16_t action;
    float speed;
    int16_t repeatFrom;
    int passes;
    int16_t end;
  };
  const Case cases[] = {{53, -15.0f, 6, 2, 0},  {59, -15.0f, 6, 2, 0},  {65, -15.0f, 6, 2, 0},
                        {140, -11.0f, 2, 6, 0}, {143, -12.0f, 2, 8, 0}, {144, -12.0f, 2, 8, 0},
                        {52, -12.0f, -1, 0, 0}, {64, -12.0f, -1, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.actionCounter0 = 5;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speed + 0.6f);
    int passes = 0;
    int16_t last = f.frameIndex;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      if (f.frameIndex == c.repeatFrom && last != c.repeatFrom) ++passes;
      last = f.frameIndex;
      f.UpdateAction();
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(f.action, c.end);
  }
}

TEST(FighterGaddoReactions, LaunchSpeedIsClamped) { testsupport::ExpectLaunchSpeedsClamped<Duel>(); }

// The launches take the blow's speeds (145 its own, 70 added to the rise)
// whatever the rise; each holds its apex frame until it rises slower than 2,
// and its animation comes round to its loop frame until the landing.
TEST(FighterGaddoReactions, LaunchSpeeds) {
  struct Case {
    int16_t action;
    float speedX, speedY, gravity;
    int16_t apex, loop;
  };
  const Case cases[] = {{70, -3.0f, 12.0f, 0.8f, 3, 7},
                        {71, -3.0f, 8.0f, 0.8f, 2, 5},
                        {72, -3.0f, 8.0f, 1.3f, 2, 5},
                        {74, -3.0f, 8.0f, 0.8f, 2, 5},
                        {145, -10.0f, 14.0f, 0.5f, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.y = 150.0f;
    f.speedY = 4.0f;
    f.hitSpeedX = 3.0f;
    f.hitSpeedY = 8.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_FLOAT_EQ(f.speedY + f.gravity, c.speedY);
    EXPECT_EQ(f.gravity, c.gravity);
    f.y = 3000.0f;
    bool leftApex = false;
    int16_t loopedTo = -1;
    for (int update = 0; update < 600 && loopedTo < 0; ++update) {
      const int16_t before = f.frameIndex;
      const float rising = f.speedY;
      f.UpdateAction();
      ASSERT_EQ(f.action, c.action);
      if (before == c.apex && f.frameIndex != c.apex) {
        leftApex = true;
        EXPECT_EQ(f.frameIndex, c.apex + 1);
        EXPECT_LT(rising, 2.0f);
      }
      if (before == c.apex && f.frameIndex == c.apex) EXPECT_GE(rising, 2.0f);
      if (f.frameIndex < before) loopedTo = f.frameIndex;
    }
    EXPECT_TRUE(leftApex);
    EXPECT_EQ(loopedTo, c.loop);
  }
}

// Landing from 70 at (-6.5, -12.25) stores -650 and -1225; the bounce of 97
// at its frame 3 gives back half, upward: (-3.25, 6.125). A roll asked for
// while down overwrites the stored x speed with 1 (forward) or 2 (back).
TEST(FighterGaddoReactions, KnockDownBounce) {
  struct Case {
    uint8_t input;
    int16_t stored;
    float bounceX;
  };
  for (const Case& c : {Case{N, -650, -3.25f}, Case{static_cast<uint8_t>(F | A), 1, 0.005f},
                        Case{static_cast<uint8_t>(B | Bt), 2, 0.01f}}) {
    SCOPED_TRACE(int{c.input});
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(70);
    f.UpdateAction();
    f.y = 5.0f;
    f.speedX = -6.5f;
    f.speedY = -12.25f + f.gravity;
    f.UpdateAction();
    ASSERT_EQ(f.action, 97);
    EXPECT_EQ(f.actionCounter0, -650);
    EXPECT_EQ(f.actionCounter1, -1225);
    for (int frame = 0; frame < 100 && !(f.frameIndex == 3 && f.tick == 0); ++frame) {
      duel.Frame(c.input);
      ASSERT_EQ(f.action, 97);
    }
    EXPECT_EQ(f.actionCounter0, c.stored);
    EXPECT_FLOAT_EQ(f.speedX, c.bounceX);
    EXPECT_FLOAT_EQ(f.speedY, 6.125f);
    EXPECT_EQ(f.gravity, 2.0f);
  }
}

// From a launch to his feet: the knock-down spills ten small items, then the
// large one past 25 sparks; he rises as asked, and stays down for good once
// the round is lost.
TEST(FighterGaddoReactions, KnockDownChain) {
  const testsupport::KnockDownChain cases[] = {
      {N, 1, 30, {70, 97, 98, 95, 0}},
      {static_cast<uint8_t>(F | A), 1, 25, {70, 97, 98, 93, 0}},
      {static_cast<uint8_t>(B | Bt), 1, 26, {70, 97, 98, 94, 0}},
      {N, 0, 0, {70, 97, 99}},
  };
  testsupport::ExpectKnockDownChains<Duel>(cases);
}

// 88 drives him down in a straight line; the slam spills the items and
// bounces in 89 with a quarter of the sideways speed and all of the fall,
// spinning 40 a frame, into 97.
TEST(FighterGaddoReactions, SlamBounce) {
  Duel duel;
  Gaddo& f = duel.p1;
  f.y = 100.0f;
  f.hitSpeedX = 8.0f;
  f.hitSpeedY = -20.0f;
  f.SetAction(88);
  std::vector<int16_t> path = {88};
  float bounceX = 0.0f, bounceY = 0.0f;
  for (int frame = 0; frame < 300 && f.action != 0; ++frame) {
    duel.Frame();
    if (f.action != path.back()) path.push_back(f.action);
    if (f.action == 89 && bounceY == 0.0f && f.speedY > 0.0f) {
      bounceX = f.speedX;
      bounceY = f.speedY;
    }
  }
  EXPECT_EQ(path, (std::vector<int16_t>{88, 89, 97, 98, 95, 0}));
  EXPECT_FLOAT_EQ(bounceX, -8.0f * 0.25f);
  EXPECT_FLOAT_EQ(bounceY, 20.0f);
}

// Ground guards slide back by level, feed the card gauge and end standing
// or crouching; all but 163 to 165 clear the first counter.
TEST(FighterGaddoReactions, GroundGuards) {
  const testsupport::GroundGuard cases[] = {{150, -9.0f, 0, false},  {152, -13.0f, 0, false}, {154, -9.0f, 2, false},
                                            {156, -13.0f, 2, false}, {160, -10.0f, 0, false}, {163, -9.0f, 2, true},
                                            {165, -13.0f, 2, true}};
  testsupport::ExpectGroundGuards<Duel>(cases);
}

// The guard push pays 250 spirit untested and drives the attacker off at
// 18, 17 .. 1, then not at all (on frames long enough to show it).
TEST(FighterGaddoReactions, GuardPush) {
  std::vector<PatternFileAction> actions = GaddoPatternActions();
  for (PatternFileAction& a : actions) {
    if (a.number != 167 && a.number != 168) continue;
    a.frames.resize(1);
    a.frames[0].head.duration = 30;
  }
  for (int16_t action : {167, 168}) {
    SCOPED_TRACE(action);
    Duel duel;
    Gaddo& f = duel.p1;
    ReplacePattern(f, actions);
    f.spirit = 100;
    f.SetAction(action);
    std::vector<float> pushes;
    for (int i = 0; i < 20; ++i) {
      f.UpdateAction();
      pushes.push_back(f.pushOpponent);
    }
    std::vector<float> expected;
    for (int p = 18; p >= 1; --p) expected.push_back(static_cast<float>(-p));
    expected.push_back(0.0f);
    expected.push_back(0.0f);
    EXPECT_EQ(pushes, expected);
    EXPECT_EQ(f.spirit, 0);
    EXPECT_GT(f.spiritBreakTime, 0);
    duel.PlayWhile(action);
    EXPECT_EQ(f.action, action == 167 ? 0 : 2);
  }
}

// Recovering in the air: the falling frames loop from 8 forward, 10 back.
TEST(FighterGaddoReactions, AirRecovery) {
  const testsupport::AirRecovery cases[] = {{180, 8.0f, 8}, {181, -8.0f, 10}};
  testsupport::ExpectAirRecoveries<Duel>(cases);
}

// Down after the round: the story computer declares its next card (the last
// one through 797) or gets up for a round without one; anyone else gets up
// with rounds left.
TEST(FighterGaddoReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 0, 796},    {MODE_STORY, 1, 1, 2, 5, 797},    {MODE_STORY, 1, 1, 1, 5, 796},
      {MODE_STORY, 1, 1, 0, 0, 95},     {MODE_VS_PLAYER, 0, 1, 2, 5, 95}, {MODE_STORY, 0, 1, 2, 5, 95},
      {MODE_VS_PLAYER, 0, 0, 0, 0, 99}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

TEST(FighterGaddoReactions, StockMoveRefill) { testsupport::ExpectStockMoveRefill<Duel>(); }

}  // namespace
