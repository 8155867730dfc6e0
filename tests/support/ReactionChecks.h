#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter/FighterValues.h"
#include "engine/GameState.h"
#include "support/FighterDuel.h"

// The common reactions of any class, run in a duel of that class
// (FighterDuel) on the rows the class gives.
namespace testsupport {

// Lying in 99 after a round: in this mode, as a computer or not, with these
// rounds left and the story card of entry 1 of this kind and behaviour, the
// fighter rises into `expected` (95 to get up, 99 to stay down, or a card's
// declaration), upright only when it gets up.
struct DownAfterTheRound {
  uint8_t mode;
  int8_t isCpu;
  int8_t roundsLeft;
  uint8_t kind;
  uint8_t behaviour;
  int16_t expected;
};

template <class Duel>
void ExpectDownAfterTheRound(std::span<const DownAfterTheRound> cases) {
  for (const DownAfterTheRound& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " rounds " << int{c.roundsLeft} << " card "
                                    << int{c.kind} << "/" << int{c.behaviour});
    Duel duel;
    g_gameMode = c.mode;
    auto& f = duel.p1;
    f.isCpu = c.isCpu;
    f.roundsLeft = c.roundsLeft;
    f.cardKind[1] = c.kind;
    f.cardBehaviour[1] = c.behaviour;
    f.upright = 0;
    f.SetAction(99);
    for (int i = 0; i < 200 && f.action == 99; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, c.expected);
    EXPECT_EQ(f.upright, c.expected == 95 ? 1 : 0);
  }
}

// From a launch to the feet: the landing spills ten small items (and a
// large one past 25 sparks) in the first update of 97, bounces, lies and
// rises as asked: forward or back with a button rolls, nothing gets up in
// place, facing the opponent; once the round is lost the fighter stays down.
template <class Duel>
void ExpectKnockDownChain() {
  using namespace duelinput;
  struct Case {
    uint8_t input;
    uint8_t upright;
    std::vector<int16_t> path;
  };
  const Case cases[] = {
      {N, 1, {70, 97, 98, 95, 0}},
      {static_cast<uint8_t>(F | A), 1, {70, 97, 98, 93, 0}},
      {static_cast<uint8_t>(B | Bt), 1, {70, 97, 98, 94, 0}},
      {N, 0, {70, 97, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << int{c.input} << " upright " << int{c.upright});
    Duel duel(300.0f);
    auto& f = duel.p1;
    f.upright = c.upright;
    f.roundsLeft = 0;
    f.sparkCount = 30;
    f.y = 120.0f;
    f.hitSpeedX = 4.0f;
    f.hitSpeedY = 8.0f;
    f.SetAction(70);
    std::vector<int16_t> path = {70};
    bool spilled = false;
    for (int frame = 0; frame < 600 && path.size() < c.path.size(); ++frame) {
      // The roll is asked for once down.
      duel.Frame(f.action >= 96 ? c.input : N);
      if (f.action != path.back()) path.push_back(f.action);
      if (f.action == 97 && !(f.frameIndex == 0 && f.tick == 0) && !spilled) {
        spilled = true;
        EXPECT_EQ(f.Spawned(996), 10);
        EXPECT_EQ(f.Spawned(995), 1);
        EXPECT_EQ(f.sparkCount, 0);
      }
    }
    EXPECT_EQ(path, c.path);
    if (c.upright == 0) {
      duel.Play({}, 300);
      EXPECT_EQ(f.action, 99);
    } else {
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.facing, 1);
    }
  }
}

// A ground guard slides back by its level, feeds the card gauge a point a
// frame (never past 1000), clears the class's first counter or keeps it, and
// ends standing or crouching.
struct GroundGuard {
  int16_t action;
  float speed;
  int16_t end;
  bool keepsCounter;
};

template <class Duel>
void ExpectGroundGuards(std::span<const GroundGuard> cases) {
  for (const GroundGuard& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    auto& f = duel.p1;
    f.Counter() = 5;
    f.pendingGauge = 999.5f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speed + 0.6f);
    EXPECT_EQ(f.Counter(), c.keepsCounter ? 5 : 0);
    EXPECT_EQ(f.pendingGauge, 1000.0f);
    duel.PlayWhile(c.action);
    EXPECT_EQ(f.action, c.end);
  }
}

// Recovering in the air stops the tumble and any spin and leaps forward or
// back; high up the animation's end loops on the falling frame `loop` until
// the landing on 10.
struct AirRecovery {
  int16_t action;
  float speedX;
  int16_t loop;
};

template <class Duel>
void ExpectAirRecoveries(std::span<const AirRecovery> cases) {
  for (const AirRecovery& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    auto& f = duel.p1;
    f.y = 2000.0f;
    f.EnableRenderBlock(0.0f, 95.0f, 0.0f);
    f.renderBlock.rotationZ = 120.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_FLOAT_EQ(f.speedY, 12.5f - 0.75f);
    EXPECT_EQ(f.renderBlockOn, 0);
    EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
    for (int i = 0; i < 100; ++i) f.UpdateAction();
    EXPECT_EQ(f.action, c.action);
    EXPECT_EQ(f.frameIndex, c.loop);
    f.y = 1.0f;
    f.speedY = -2.0f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
  }
}

}  // namespace testsupport
