/*
 * Tests the stock moves, the card declaration and the card opening. Effects are loaded into
 * g_effectManager from a scratch archive so FindEffect can find the bursts and flashes a move
 * spawns. Each case builds a StyledPair, starts an action and steps it to its event frame with Run
 * and UpdateAction. It checks gauges, timers and spawns on either side of that frame, then runs
 * the action to its end with RunWhile.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"
#include "support/BattleFixture.h"
#include "support/TestFighter.h"
#include "tests/battle/fighter/StyledFighter.h"

namespace {

using styled::kFirstClass;
using styled::kSecondClass;
using styled::StyledFighter;
using styled::StyledPair;
using testsupport::FighterTestScope;

// Long-lived shared effects the moves spawn, from an "effect.pat" in a
// scratch archive.
void LoadEffects(std::initializer_list<uint32_t> ids) {
  std::vector<EffectFilePattern> patterns = {testsupport::EffectFrames(0, 1, 1)};
  for (uint32_t id : ids) patterns.push_back(testsupport::EffectFrames(id, 1, 500));
  // The mount ends with this function, so the patterns have to be read while it is still in scope.
  testsupport::DataMount mount({testsupport::EffectPatternEntry(patterns)});
  g_effectManager.LoadPatterns();
}

// Searches only layer 1 of the effect manager and returns the first effect with a matching action,
// or null.
const Effect* FindEffect(int16_t id) {
  for (const auto& effect : g_effectManager.layers[1])
    if (effect->action == id) return effect.get();
  return nullptr;
}

TEST(FighterStockMove, SpendsAStockAtOnceRefillsSpiritOnACleanHitAndClearsTheOpponentsSparks) {
  FighterTestScope scope;
  LoadEffects({55});
  struct Case {
    const FighterStyle* style;
    int16_t action;
    int16_t eventFrame;
    int16_t counterAfterStart;
  };
  // Both classes spend the stock on the first update. The second class clears the action counter
  // there, while the first keeps 9. For the second class, action 594 fires its event on frame 4
  // instead of 5.
  const Case cases[] = {
      {&kFirstClass, 594, 5, 9},  // keeps its counter
      {&kFirstClass, 596, 5, 9},
      {&kSecondClass, 594, 4, 0},
      {&kSecondClass, 596, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    g_effectManager.Clear();
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.actionCounter = 9;
    f.dashMomentum = 1;
    f.speedX = 3.0f;
    f.hitResult = HIT_LANDED;
    pair.p2.sparkCount = 12;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.stock, 1);
    EXPECT_EQ(f.hitsLeft, 1);
    EXPECT_EQ(f.hitResult, HIT_NONE);
    EXPECT_EQ(f.dashMomentum, 0);
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.actionCounter, c.counterAfterStart);
    // After the first update, Run(eventFrame - 2) makes the next UpdateAction land on the event
    // frame: for frame 5, that is updates 2 to 4. Sparks and the burst must still be absent here.
    f.Run(c.eventFrame - 2);
    EXPECT_EQ(pair.p2.sparkCount, 12);
    EXPECT_EQ(FindEffect(55), nullptr);
    f.UpdateAction();
    EXPECT_EQ(pair.p2.sparkCount, 0);
    const Effect* burst = FindEffect(55);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->x, 480.0f);
    EXPECT_EQ(burst->y, 100.0f);
    EXPECT_EQ(f.RunWhile(c.action), 30 - c.eventFrame);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(f.stock, 1);  // once per move
  }
  struct Refill {
    int16_t action;
    int16_t breakTime;
    int32_t result;
    int16_t spirit;
  };
  // Spirit refills to 1000 only for actions 594 and 595 when the second update sees a landed hit
  // and no break time. A guard, a break time of 40 or action 596 leaves it at 300.
  const Refill refills[] = {{594, 0, HIT_LANDED, 1000},
                            {595, 0, HIT_LANDED, 1000},
                            {594, 0, HIT_GUARDED, 300},
                            {594, 40, HIT_LANDED, 300},  // the broken gauge stays broken
                            {596, 0, HIT_LANDED, 300}};
  for (const Refill& r : refills) {
    StyledPair pair(kFirstClass);
    StyledFighter& f = pair.p1;
    f.SetAction(r.action);
    f.UpdateAction();
    f.spirit = 300;
    f.spiritBreakTime = r.breakTime;
    f.hitResult = r.result;
    f.UpdateAction();
    EXPECT_EQ(f.spirit, r.spirit) << r.action << " " << r.breakTime;
  }
}

TEST(FighterCardDeclaration, StartsTheCardOnItsFrameAndRepeatsItsPoseEightTimes) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    int16_t action;
    int16_t eventFrame;
    bool ring;
    uint8_t uprightAfter;
  };
  // Only action 796 has a different event frame per class (20 against 16). The 795 rows spawn ring
  // 997, and the 796 rows end with upright set to 1.
  const Case cases[] = {
      {&kFirstClass, 795, 5, true, 0},
      {&kSecondClass, 795, 5, true, 0},
      {&kFirstClass, 796, 20, false, 1},  // rising from a knock-out: upright again
      {&kSecondClass, 796, 16, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.skillGauge = 450.0f;
    f.upright = 0;
    f.actionCounter = 5;
    f.speedX = 2.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.actionCounter, 0);
    EXPECT_EQ(f.hitResult, HIT_LANDED);
    EXPECT_EQ(f.speedX, 0.0f);
    f.Run(c.eventFrame - 2);
    EXPECT_EQ(f.cutInTime, 0);
    f.UpdateAction();
    EXPECT_EQ(f.cutInTime, 240);
    EXPECT_EQ(f.cutInImage, 0);
    // The timer comes from the gauge of 450: 450 * 8800 / 900 = 4400 in integer arithmetic, plus
    // 1201, gives 5601.
    EXPECT_EQ(f.cardTimer, 450 * 8800 / 900 + 1201);
    ASSERT_EQ(f.Spawned(997), c.ring ? 1 : 0);
    if (c.ring) {
      EXPECT_EQ(f.projectiles->layers[1].front()->y, 100.0f);
      EXPECT_EQ(f.projectiles->layers[1].front()->facing, 1);
    }
    // Two frames jump back eight times before the rest of the 30 play out.
    EXPECT_EQ(f.RunWhile(c.action), 46 - c.eventFrame);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(f.actionCounter, 8);
    EXPECT_EQ(f.upright, c.uprightAfter);
    EXPECT_EQ(f.Spawned(997), c.ring ? 1 : 0);  // once
  }
}

TEST(FighterCardOpening, FreezesTheOpponentFlashesAndPaysTheGauge) {
  FighterTestScope scope;
  LoadEffects({115, 116});
  struct Case {
    int16_t effect;
    int8_t facing;
    bool pays;
    float gauge;
    float effectX;
  };
  // The effect's x offset of -18 follows the facing from x 480: facing right gives 462, and facing
  // left mirrors it to 498. Only the paying row lowers the gauge, from 300 to 200.
  for (const Case c : {Case{115, 1, true, 200.0f, 462.0f}, Case{116, -1, false, 300.0f, 498.0f}}) {
    g_effectManager.Clear();
    StyledPair pair(kSecondClass);
    StyledFighter& f = pair.p1;
    f.facing = c.facing;
    f.skillGauge = 300.0f;
    f.OpenCard(c.effect, -18.0f, 92.0f, c.pays);
    EXPECT_EQ(f.freezeTime, 40);
    EXPECT_EQ(f.skillGauge, c.gauge);
    const Effect* flash = FindEffect(c.effect);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->x, c.effectX);
    EXPECT_EQ(flash->y, 92.0f);
    EXPECT_EQ(flash->facing, c.facing);
  }
}

}  // namespace
