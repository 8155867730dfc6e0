#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighterPair;

struct Side {
  float x;
  int8_t facing;
  float speedX;
};

class Separation : public ::testing::Test {
 protected:
  Separation() {
    g_player1 = &pair.p1;
    g_player2 = &pair.p2;
    scene = std::make_unique<BattleScene>();
  }
  ~Separation() override {
    g_player1 = nullptr;
    g_player2 = nullptr;
  }

  // Both fighters stand in action 0, whose body box is 20 to either side and
  // 100 high unless `halfWidth` widens it.
  void Place(const Side& one, const Side& two, float y2 = 0.0f, int32_t halfWidth = 20) {
    for (auto* fighter : {&pair.p1, &pair.p2}) {
      fighter->SetAction(ACTION_STAND);
      fighter->actions[ACTION_STAND]->frames[0].bodyBox = {-halfWidth, -100, halfWidth, 0};
    }
    pair.p1.x = one.x;
    pair.p1.facing = one.facing;
    pair.p1.speedX = one.speedX;
    pair.p2.x = two.x;
    pair.p2.facing = two.facing;
    pair.p2.speedX = two.speedX;
    pair.p2.y = y2;
  }

  FighterTestScope scope;
  TestFighterPair pair;
  std::unique_ptr<BattleScene> scene;
};

TEST_F(Separation, OverlappingFightersArePushedApart) {
  struct Case {
    const char* what;
    Side one, two;
    float y2;
    int32_t halfWidth;
    float x1, x2;
    float extra1, extra2;
    int8_t left, right;  // limit holders
  };
  const Case cases[] = {
      // Boxes 580..620 and 610..650: 9 pixels are shared, 4 each, and both
      // move on at their common speed of 1.
      {"closing in", {600, 1, 4}, {630, -1, 2}, 0, 20, 596, 634, -3, -3, -1, -1},
      {"moving apart", {600, 1, -4}, {630, -1, -2}, 0, 20, 600, 630, 0, 0, -1, -1},
      {"apart", {600, 1, 4}, {640, -1, 2}, 0, 20, 600, 640, 0, 0, -1, -1},
      // Level: the lower one counts as the left one.
      {"one above the other", {600, 1, 0}, {600, -1, 0}, 10, 20, 619, 581, 0, 0, -1, -1},
      // Player 1 pinned at the right wall: player 2 alone gives way, and
      // pressing on stops them both.
      {"right wall", {1240, -1, 0}, {1220, 1, 3}, 0, 20, 1240, 1201, 0, -3, -1, 0},
      {"left wall", {60, -1, 2}, {40, 1, 0}, 0, 20, 79, 40, -2, 0, 1, -1},
      {"left wall, stepping out", {60, -1, -2}, {40, 1, 0}, 0, 20, 79, 40, 0, 0, 1, -1},
      // More than 880 apart each holds its side; player 1 gives way first.
      {"880 apart", {100, 1, 0}, {990, -1, 0}, 0, 460, 71, 990, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ResetBattleStatics();  // nobody holds a limit
    Place(c.one, c.two, c.y2, c.halfWidth);
    scene->SeparateFighters();
    EXPECT_EQ(pair.p1.x, c.x1) << c.what;
    EXPECT_EQ(pair.p2.x, c.x2) << c.what;
    EXPECT_EQ(pair.p1.extraSpeedX, c.extra1) << c.what;
    EXPECT_EQ(pair.p2.extraSpeedX, c.extra2) << c.what;
    EXPECT_EQ(g_leftLimitFighter, c.left) << c.what;
    EXPECT_EQ(g_rightLimitFighter, c.right) << c.what;
  }
}

TEST_F(Separation, ALimitStaysWithTheFighterThatReachedItFirst) {
  Place({40, 1, 0}, {600, -1, 0});
  scene->SeparateFighters();
  EXPECT_EQ(g_leftLimitFighter, 0);
  // Player 2 arrives on top of player 1 and is pushed out of the corner.
  Place({40, 1, 0}, {40, -1, 0});
  scene->SeparateFighters();
  EXPECT_EQ(g_leftLimitFighter, 0);
  EXPECT_EQ(pair.p2.x, 79.0f);
  // Once player 1 leaves, the limit is free.
  Place({300, 1, 0}, {79, -1, 0});
  scene->SeparateFighters();
  EXPECT_EQ(g_leftLimitFighter, -1);
  Place({300, 1, 0}, {40, -1, 0});
  scene->SeparateFighters();
  EXPECT_EQ(g_leftLimitFighter, 1);
}

TEST_F(Separation, AFighterWithoutAFrameIsNotPushed) {
  Place({600, 1, 4}, {630, -1, 2});
  pair.p2.UsePattern({});
  pair.p2.x = 630.0f;
  pair.p1.extraSpeedX = 5.0f;
  scene->SeparateFighters();
  EXPECT_EQ(pair.p1.x, 600.0f);
  EXPECT_EQ(pair.p2.x, 630.0f);
  EXPECT_EQ(pair.p1.extraSpeedX, 0.0f);
}

}  // namespace
