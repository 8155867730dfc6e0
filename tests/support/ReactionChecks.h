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

// From a launch (70) to the feet, in a duel with the opponent at 300: with
// `input` held once the fighter is down (from 96 on), `upright` as the round
// left it and `sparks` counted, the actions it passes through are `path`.
// The landing spills ten sparks, and a large one when the count is past 25,
// which starts it again from 0; a fighter that gets up faces the opponent,
// one that may not stays in 99.
struct KnockDownPath {
  uint8_t input;
  uint8_t upright;
  int16_t sparks;
  std::vector<int16_t> path;
};

template <class Duel>
void ExpectKnockDownPaths(std::span<const KnockDownPath> cases) {
  for (const KnockDownPath& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << int{c.input} << " upright " << int{c.upright} << " sparks "
                                    << c.sparks);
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
      duel.Frame(f.action >= 96 ? c.input : uint8_t{0});
      if (f.action != path.back()) path.push_back(f.action);
      // The sparks come out in the first update of 97.
      if (f.action == 97 && !(f.frameIndex == 0 && f.tick == 0) && !spilled) {
        spilled = true;
        EXPECT_EQ(f.Spawned(996), 10);
        EXPECT_EQ(f.Spawned(995), c.sparks > 25 ? 1 : 0);
        EXPECT_EQ(f.sparkCount, c.sparks > 25 ? 0 : c.sparks);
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

}  // namespace testsupport
