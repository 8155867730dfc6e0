#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter/FighterValues.h"

// The stock move of any class, run in a duel of that class: it refills
// spirit when its blow lands, unless the gauge is broken; 596 never does.
// Each takes one stock as it starts, and each clears the opponent's sparks.
namespace testsupport {

template <class Duel>
void ExpectStockMoveRefill() {
  struct Case {
    int16_t action;
    int16_t breakTime;
    int16_t spirit;
  };
  for (const Case& c : {Case{594, 0, 1000}, Case{595, 0, 1000}, Case{594, 300, 100}, Case{596, 0, 100}}) {
    SCOPED_TRACE(testing::Message() << c.action << " break " << c.breakTime);
    Duel duel;
    auto& f = duel.p1;
    duel.p2.sparkCount = 20;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.stock, 1);
    f.spirit = 100;
    f.spiritBreakTime = c.breakTime;
    f.hitResult = HIT_LANDED;
    f.UpdateAction();
    EXPECT_EQ(f.spirit, c.spirit);
    for (int i = 0; i < 100 && f.action == c.action; ++i) f.UpdateAction();
    EXPECT_EQ(duel.p2.sparkCount, 0);
  }
}

}  // namespace testsupport
