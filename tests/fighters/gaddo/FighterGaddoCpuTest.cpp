#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "GaddoDuel.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using namespace gaddotest;

// Seeds far apart: the generator's first values after small seeds are small.
void SeedSpread(uint32_t i) { SeedRand(i * 2654435761u); }

// Both generators against a moving dummy, on his real moves, through the
// input step: the player's commands, and for the story computer its card
// codes instead of the player's cards.
TEST(FighterGaddoCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 210, 211, 220, 230, 240},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 40, 41, 100, 200, 211, 220, 230, 240}},
  };
  testsupport::ExpectCpuLongRuns<Gaddo>(runs, 5);
}

// What the generators never choose in a situation, over many frames (the
// story computer's card kept out of the way).
TEST(FighterGaddoCpu, NeverInTheseSituations) {
  const auto quietCard = [](Gaddo& s) { s.cardBehaviour[2] = 3, s.cpuCardDelay = 30000; };
  const testsupport::CpuSituation<Gaddo> cases[] = {
      {"opponent rolling", false, [](Gaddo&, Gaddo& o) { o.SetAction(93); }, {30, 31, 40, 41}, false},
      {"opponent rolling, story", true, [&](Gaddo& s, Gaddo& o) { quietCard(s), o.SetAction(94); },
       {30, 31, 40, 41}, false},
      // N1 to N3, K9 and K10 draw against a share of the spirit.
      {"no spirit", false, [](Gaddo& s, Gaddo&) { s.spirit = 0; }, {10, 11, 20, 21}, true},
      {"no card running", false, [](Gaddo& s, Gaddo&) { s.skillGauge = 900.0f, s.cardTimer = 0; }, {13}, false},
      {"card ended", false, [](Gaddo& s, Gaddo&) { s.skillGauge = 900.0f, s.cardEnded = 1; }, {103, 13}, false},
      {"story, card running", true, [&](Gaddo& s, Gaddo&) { quietCard(s), s.skillGauge = 900.0f, s.cardTimer = 500; },
       {13, 103}, false},
  };
  testsupport::ExpectNeverInSituations<Duel, Gaddo>(cases);
}

// The plans: C or A held while the timer lasts; the dash-in plans tap the
// dash every frame the dash is refused, press out of the dash, and end only
// once their attack has begun.
TEST(FighterGaddoCpu, Plans) {
  struct Case {
    int16_t plan;
    uint8_t buttons;  // pressed out of the dash
    bool down;
    int16_t attack;
  };
  for (const Case& c : {Case{2, 2, false, 391}, Case{3, 1, false, 390}, Case{4, 1, true, 392},
                        Case{5, 2, true, 393}}) {
    SCOPED_TRACE(c.plan);
    Duel duel(300.0f);
    Gaddo& f = duel.p1;
    g_gameMode = MODE_VS_CPU;
    f.cpuPlan = c.plan;
    f.SetAction(9);
    f.y = 100.0f;
    for (int i = 0; i < 50; ++i) {
      testsupport::GenerateCpuFrame(f, false);
      EXPECT_EQ(f.command, CMD_DASH_RIGHT);
      EXPECT_EQ(f.cpuPlan, c.plan);
    }
    f.y = 0.0f;
    f.SetAction(ACTION_DASH_FORWARD);
    testsupport::GenerateCpuFrame(f, false);
    EXPECT_EQ(f.stickX, 1);
    EXPECT_EQ(f.stickY, c.down ? 1 : 0);
    EXPECT_EQ(f.buttonA, (c.buttons & 1) ? 1 : 0);
    EXPECT_EQ(f.buttonB, (c.buttons & 2) ? 1 : 0);
    EXPECT_EQ(f.cpuPlan, c.plan);
    f.SetAction(c.attack);
    testsupport::GenerateCpuFrame(f, false);
    EXPECT_EQ(f.cpuPlan, 0);
  }
  for (int16_t plan : {1, 6}) {
    SCOPED_TRACE(plan);
    Duel duel(300.0f);
    Gaddo& f = duel.p1;
    g_gameMode = MODE_VS_CPU;
    f.cpuPlan = plan;
    f.cpuTimer = 3;
    for (int i = 0; i < 2; ++i) {
      testsupport::GenerateCpuFrame(f, false);
      EXPECT_EQ(plan == 1 ? f.buttonC : f.buttonA, 5);
    }
    testsupport::GenerateCpuFrame(f, false);
    EXPECT_EQ(f.cpuPlan, 0);
    EXPECT_EQ(f.buttonA | f.buttonC, 0);
  }
}

// The card that follows a connected move goes by his second choice and the
// round alone (250 apart, where no card of the neutral rules comes for these
// choices): out of 393 it comes for second choice 1 in the last round, out
// of 309 for second choice 1 in the first, never for first choice 1.
TEST(FighterGaddoCpu, CardAfterAConnectedMove) {
  struct Case {
    int16_t own;
    int16_t choice1, choice2;
    int8_t roundsLeft;
    bool cards;
  };
  for (const Case& c : {Case{393, 0, 1, 1, true}, Case{309, 1, 0, 2, false}, Case{309, 2, 1, 2, true},
                        Case{301, 2, 0, 2, true}, Case{303, 1, 1, 2, false}}) {
    SCOPED_TRACE(testing::Message() << c.own << " choices " << c.choice1 << "/" << c.choice2 << " rounds "
                                    << int{c.roundsLeft});
    int cards = 0;
    Duel duel(250.0f);
    g_gameMode = MODE_VS_CPU;
    Gaddo& f = duel.p1;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedSpread(seed);
      f.SetAction(c.own);
      f.selectChoice1 = c.choice1;
      f.selectChoice2 = c.choice2;
      f.roundsLeft = c.roundsLeft;
      f.cardTimer = 500;
      f.skillGauge = 200.0f;
      duel.p2.SetAction(60);
      testsupport::GenerateCpuFrame(f, false);
      if (f.command == 13) ++cards;
    }
    if (c.cards) {
      EXPECT_GT(cards, 0);
    } else {
      EXPECT_EQ(cards, 0);
    }
  }
}

// The story computer issues the card of its running entry: the volley and
// the leap every frame (the leap without counting down), the pillars and the
// single shot once the wait has run out; the whirl, once due, the far one or
// (near, on a coin) the close one, and the plans and rules still run after
// it. Without card time nothing of it.
TEST(FighterGaddoCpu, StoryCardPacing) {
  struct Case {
    const char* name;
    uint8_t behaviour;
    int16_t delay;
    float apart;
    int16_t cardTimer;
    std::set<int> commands;
    int16_t delayAfter;
    bool planRuns;
  };
  const Case cases[] = {
      {"volley", 4, 9, 300, 9999, {230}, 8, false},
      {"pillars, due", 3, 1, 300, 9999, {240}, 0, false},
      {"pillars, waiting", 3, 9, 300, 9999, {0}, 8, true},
      {"single shot, due", 2, 1, 300, 9999, {200}, 0, false},
      {"leap", 1, 9, 300, 9999, {220}, 9, false},
      {"whirl, due, far", 0, 1, 600, 9999, {211}, 0, true},
      {"whirl, due, near", 0, 1, 300, 9999, {210, 211}, 0, true},
      {"whirl, waiting", 0, 9, 300, 9999, {0}, 8, true},
      {"no card time", 4, 9, 300, 0, {0}, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    Duel duel(c.apart);
    g_gameMode = MODE_STORY;
    Gaddo& f = duel.p1;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedSpread(seed);
      f.roundsLeft = 1;
      f.cardTimer = c.cardTimer;
      f.cardBehaviour[1] = c.behaviour;
      f.cpuCardDelay = c.delay;
      // A running plan: it writes the frame and ends it.
      f.cpuPlan = 1;
      f.cpuTimer = 20;
      testsupport::GenerateCpuFrame(f, true);
      seen.insert(f.command);
      EXPECT_EQ(f.cpuCardDelay, c.delayAfter);
      EXPECT_EQ(f.buttonC == 5, c.planRuns);
    }
    EXPECT_EQ(seen, c.commands);
  }
}

TEST(FighterGaddoCpu, StoryHitWiggle) { testsupport::ExpectStoryHitWiggle<Duel>(); }

}  // namespace
