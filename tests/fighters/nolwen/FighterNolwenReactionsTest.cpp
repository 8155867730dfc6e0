// Her hit reactions, knock-downs and guards are the shared ones with her own
// frames and speeds; each test takes one of the places where she differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "NolwenDuel.h"
#include "support/ReactionChecks.h"
#include "support/StockMoveChecks.h"

namespace {

using namespace nolwentest;

// The launches leave their rising frame 1 once they slow below 2, and their
// animation comes round to frame 6 until the landing.
TEST(FighterNolwenReactions, LaunchesShowTheApexFromFrame1AndLoopFrom6) {
  for (int16_t launch : {70, 71, 72, 74, 145}) {
    SCOPED_TRACE(launch);
    Duel duel;
    Nolwen& f = duel.p1;
    f.y = 3000.0f;
    f.hitSpeedX = 2.0f;
    f.hitSpeedY = 12.0f;
    f.SetAction(launch);
    int16_t apexFrame = -1;
    bool wrapped = false;
    for (int update = 0; update < 300 && f.action == launch; ++update) {
      const int16_t before = f.frameIndex;
      const float rising = f.speedY;
      f.UpdateAction();
      if (before == 1 && f.frameIndex == 2) {
        apexFrame = before;
        EXPECT_LT(rising - f.gravity, 2.0f);
      }
      if (before > f.frameIndex && before != 0) {
        wrapped = true;
        EXPECT_EQ(f.frameIndex, 6);
      }
    }
    EXPECT_EQ(apexFrame, 1);
    EXPECT_TRUE(wrapped);
  }
}

// The slam's bounce spins and falls in frame 3 only, takes its speeds as it
// enters frame 3 (a quarter of the impact sideways, all of its fall back up)
// and loops there until it lands.
TEST(FighterNolwenReactions, SlamBounceInFrame3Only) {
  Duel duel;
  Nolwen& f = duel.p1;
  f.y = 40.0f;
  f.SetAction(89);
  f.moveCounter = 800;
  f.moveCounter2 = -1500;
  while (f.frameIndex < 3) {
    duel.Frame();
    ASSERT_EQ(f.action, 89);
    if (f.frameIndex < 3) {
      EXPECT_EQ(f.y, 40.0f);
      EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
    }
  }
  EXPECT_EQ(f.speedX, 2.0f);
  EXPECT_EQ(f.speedY, 15.0f);
  EXPECT_EQ(f.gravity, 0.7f);
  int frames = 0;
  for (; f.action == 89 && frames < 200; ++frames) {
    duel.Frame();
    if (f.action == 89) {
      EXPECT_EQ(f.frameIndex, 3);
    }
  }
  EXPECT_EQ(f.action, 97);
  EXPECT_GT(frames, 30);
  EXPECT_EQ(f.renderBlockOn, 0);
}

// The floor bounces take their speeds entering frame 2, fall through frames
// 2 to 4 and land on 5.
TEST(FighterNolwenReactions, FloorBounces) {
  for (int16_t bounce : {96, 97}) {
    SCOPED_TRACE(bounce);
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(bounce);
    f.moveCounter = 1000;
    f.moveCounter2 = -1600;
    while (f.frameIndex < 2) duel.Frame();
    EXPECT_EQ(f.speedX, 5.0f);
    EXPECT_EQ(f.speedY, 8.0f);
    EXPECT_EQ(f.gravity, 2.0f);
    bool rose = false;
    while (f.action == bounce && f.y >= 0.0f && f.frameIndex < 5) {
      duel.Frame();
      rose = rose || f.y > 0.0f;
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(f.frameIndex, 5);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.speedX, 0.0f);
  }
}

// The rolls leave entering frame 3, repeat frames 5 and 6 while they fly and
// land on 7; then she stands, or crouches with down held.
TEST(FighterNolwenReactions, Rolls) {
  struct Case {
    int16_t roll;
    float speedX;
    float gravity;
    uint8_t held;
    int16_t end;
  };
  const Case cases[] = {{93, 13.5f, 0.6f, N, 0}, {94, -11.5f, 0.5f, N, 0}, {93, 13.5f, 0.6f, D, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roll << " held " << int{c.held});
    Duel duel(400.0f);
    Nolwen& f = duel.p1;
    f.SetAction(c.roll);
    while (f.frameIndex < 3) duel.Frame();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.speedY, 8.0f);
    EXPECT_EQ(f.gravity, c.gravity);
    int16_t highest = 0;
    for (int frame = 0; f.action == c.roll && frame < 200; ++frame) {
      duel.Frame(c.held);
      if (f.y > 0.0f) highest = std::max(highest, f.frameIndex);
    }
    EXPECT_LE(highest, 6);
    EXPECT_EQ(f.action, c.end);
  }
}

// Getting up ends in the standing-up frames, or crouching with down held;
// the landing ends standing.
TEST(FighterNolwenReactions, GetUpEndsStandingUpOrCrouching) {
  for (uint8_t held : {N, D}) {
    Duel duel;
    Nolwen& f = duel.p1;
    f.SetAction(95);
    duel.PlayWhile(95, held);
    EXPECT_EQ(f.action, held == D ? 2 : 3);
  }
}

// Knocked down, she spills ten spirit orbs and then, past 25 of them that
// reached the opponent, the stock orb, and starts counting again.
TEST(FighterNolwenReactions, KnockDownSpillsTheStockOrbLast) {
  for (int16_t count : {25, 26}) {
    SCOPED_TRACE(count);
    Duel duel;
    Nolwen& f = duel.p1;
    f.sparkCount = count;
    f.y = 60.0f;
    f.hitSpeedY = 4.0f;
    f.SetAction(71);
    duel.PlayWhile(71);
    ASSERT_EQ(f.action, 97);
    duel.Frame();
    std::vector<int16_t> order;
    for (const auto& object : f.projectiles->layers[1]) order.push_back(object->action);
    std::vector<int16_t> expected(10, 996);
    if (count > 25) expected.push_back(995);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(f.sparkCount, count > 25 ? 0 : count);
  }
}

// Her ground guards clear the first counter but not the guard-effect latch,
// which the effect itself frees; nor does the air guard.
TEST(FighterNolwenReactions, GuardsLeaveTheLatchToTheEffect) {
  for (int16_t guard : {150, 151, 152, 154, 155, 156, 158}) {
    SCOPED_TRACE(guard);
    Duel duel;
    Nolwen& f = duel.p1;
    f.y = guard == 158 ? 300.0f : 0.0f;
    f.guardEffectShown = 1;
    f.moveCounter = 4;
    f.SetAction(guard);
    f.UpdateAction();
    EXPECT_EQ(f.guardEffectShown, 1);
    EXPECT_EQ(f.moveCounter, guard == 158 ? 4 : 0);
  }
}

// Recovering in the air, her animation comes round to frame 7 until she
// lands.
TEST(FighterNolwenReactions, AirRecoveryLoopsFrom7) {
  for (int16_t recovery : {180, 181}) {
    SCOPED_TRACE(recovery);
    Duel duel;
    Nolwen& f = duel.p1;
    f.y = 5000.0f;
    f.SetAction(recovery);
    for (int i = 0; i < 60; ++i) f.UpdateAction();
    EXPECT_GE(f.frameIndex, 7);
    EXPECT_EQ(f.action, recovery);
  }
}

// Down after the round: the story computer rises into its next card's
// declaration, or, when that card is her last (pattern 4), fades out into
// it; a plain round gets up.
TEST(FighterNolwenReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 0, 796}, {MODE_STORY, 1, 1, 2, 4, 770},    {MODE_STORY, 1, 1, 1, 4, 796},
      {MODE_STORY, 1, 1, 0, 4, 95},  {MODE_VS_PLAYER, 0, 1, 2, 4, 95}, {MODE_VS_PLAYER, 0, 0, 0, 0, 99}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

TEST(FighterNolwenReactions, StockMoveRefill) { testsupport::ExpectStockMoveRefill<Duel>(); }

// The stock move clears the opponent's orbs entering frame 4 (596: 5),
// whether or not it hits.
TEST(FighterNolwenReactions, StockMoveEventFrame) {
  for (int16_t move : {594, 595, 596}) {
    SCOPED_TRACE(move);
    Duel duel;
    duel.p2.sparkCount = 12;
    duel.p1.SetAction(move);
    while (duel.p2.sparkCount != 0 && duel.p1.action == move) duel.Frame();
    EXPECT_EQ(duel.p1.frameIndex, move == 596 ? 5 : 4);
  }
}

}  // namespace
