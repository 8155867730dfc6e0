#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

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

}  // namespace testsupport
