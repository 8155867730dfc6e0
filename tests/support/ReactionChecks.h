#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/GameState.h"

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

// Launched (70) 150 up while rising at `rising`, knocked back at 3 and up at
// `knockback`: the launch adds the blow to the rise, keeps the sum within
// 6..25 (`start`), falls on 0.8 and flies back at 3.
template <class Duel>
void ExpectLaunchSpeedsClamped() {
  struct Case {
    float rising, knockback, start;
  };
  for (const Case& c : {Case{20.0f, 10.0f, 25.0f}, Case{0.0f, 2.0f, 6.0f}, Case{4.0f, 6.0f, 10.0f}}) {
    SCOPED_TRACE(c.knockback);
    Duel duel;
    auto& f = duel.p1;
    f.y = 150.0f;
    f.speedY = c.rising;
    f.hitSpeedX = 3.0f;
    f.hitSpeedY = c.knockback;
    f.SetAction(70);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedY + f.gravity, c.start);
    EXPECT_EQ(f.gravity, 0.8f);
    EXPECT_EQ(f.speedX, -3.0f);
  }
}

// From a launch (70, 120 up, knocked at (4, 8)) with `sparks` counted, the
// input byte held once the fighter is down (96 on): the actions it passes
// through, `path`. The first update of 97 spills ten small sparks (996) and
// then, past 25, the large one (995), the count starting again; an upright
// fighter ends on the ground facing the opponent, one beaten in the round
// stays down in 99.
struct KnockDownChain {
  uint8_t input;
  uint8_t upright;
  int16_t sparks;
  std::vector<int16_t> path;
};

template <class Duel>
void ExpectKnockDownChains(std::span<const KnockDownChain> cases) {
  for (const KnockDownChain& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << int{c.input} << " upright " << int{c.upright});
    Duel duel(300.0f);
    auto& f = duel.p1;
    f.upright = c.upright;
    f.roundsLeft = 0;
    f.sparkCount = c.sparks;
    f.y = 120.0f;
    f.hitSpeedX = 4.0f;
    f.hitSpeedY = 8.0f;
    f.SetAction(70);
    std::vector<int16_t> path = {70};
    bool spilled = false;
    for (int frame = 0; frame < 600 && path.size() < c.path.size(); ++frame) {
      duel.Frame(f.action >= 96 ? c.input : 0);
      if (f.action != path.back()) path.push_back(f.action);
      if (f.action == 97 && !(f.frameIndex == 0 && f.tick == 0) && !spilled) {
        spilled = true;
        std::vector<int16_t> spill(10, 996);
        if (c.sparks > 25) spill.push_back(995);
        std::vector<int16_t> spawned;
        for (int layer = 0; layer < 4; ++layer)
          for (const auto& p : f.projectiles->layers[layer])
            if (p->action == 995 || p->action == 996) spawned.push_back(p->action);
        EXPECT_EQ(spawned, spill);
        EXPECT_EQ(f.sparkCount, c.sparks > 25 ? 0 : c.sparks);
      }
    }
    EXPECT_EQ(path, c.path);
    if (c.upright == 0) {
      duel.Play({}, 300);
      EXPECT_EQ(f.action, 99);
    } else {
      EXPECT_EQ(f.y, 0.0f);
      EXPECT_EQ(f.facing, 1);  // it rose facing the opponent
    }
  }
}

}  // namespace testsupport
