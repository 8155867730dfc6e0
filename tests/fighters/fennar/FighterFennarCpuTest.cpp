#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "FennarDuel.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using namespace fennartest;

// Seeds far apart: the generator's first values after small seeds are small.
void SeedSpread(uint32_t i) { SeedRand(i * 2654435761u); }

// The versus and the story programs, each over a long run through the input
// step against a dummy that moves: which commands reach move selection, the
// story one writing its five patterns' card codes where the versus one
// writes the player's cards, and never drawing a synced number.
TEST(FighterFennarCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 40, 100, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 210, 211, 212, 221, 222, 230, 250},
       {1, 2, 3, 4, 5, 10, 20, 21, 30, 100, 200, 210, 211, 212, 221, 222, 250}},
  };
  testsupport::ExpectCpuLongRuns<Fennar>(runs, 5);
}

// Its versus computer plays its cards after a connected move and in neutral
// on the same rules as the shared ones but for four, which read the other
// select-screen choice than there before it lost a round: whether a card
// ("236D") ever comes, 400 apart (250 for the one in neutral) with a card
// running and the opponent hit.
TEST(FighterFennarCpu, CardRulesReadItsOwnChoices) {
  struct Case {
    const char* name;
    int16_t own;
    bool opponentHit;
    float apart;
    int16_t choice1, choice2;
    bool cards;
  };
  const Case cases[] = {
      {"after 500, the second choice 1", 500, true, 400.0f, 2, 1, true},
      {"after 500, the first choice 1", 500, true, 400.0f, 1, 0, false},
      {"after 301, the second choice 2", 301, true, 400.0f, 1, 2, true},
      {"after 301, the first choice 2", 301, true, 400.0f, 2, 1, false},
      {"after 303, the second choice 0", 303, true, 400.0f, 1, 0, true},
      {"after 303, the second choice 1", 303, true, 400.0f, 2, 1, false},
      {"in neutral, the first choice 2", 0, false, 250.0f, 2, 0, true},
      {"in neutral, the second choice 2", 0, false, 250.0f, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel(c.apart);
    g_gameMode = MODE_VS_CPU;
    Fennar& f = duel.p1;
    bool card = false;
    for (uint32_t seed = 1; seed <= 3000 && !card; ++seed) {
      SeedSpread(seed);
      f.SetAction(c.own);
      f.hitResult = HIT_LANDED;
      f.cpuPlan = 0;
      f.roundsLeft = 2;
      f.selectChoice1 = c.choice1;
      f.selectChoice2 = c.choice2;
      f.skillGauge = 400.0f;
      f.cardTimer = 500;
      f.spirit = 0;
      duel.p2.SetAction(c.opponentHit ? 50 : 0);
      testsupport::GenerateCpuFrame(f, false);
      card = f.command == 13;
    }
    EXPECT_EQ(card, c.cards);
  }
}

// The story computer plays the running entry's pattern: what codes it may
// write in a frame and which some seed gives, with the wait before and
// after the frame.
TEST(FighterFennarCpu, StoryPatterns) {
  struct Case {
    const char* name;
    uint8_t pattern;
    bool running;
    int16_t delay;
    bool air;
    int16_t health;
    int16_t action;  // its own
    std::set<int> allowed;  // every code it may write (0 and the moves about are always allowed)
    std::set<int> needed;
    int16_t delayAfter;
  };
  const Case cases[] = {
      // The orbit card asks every frame, hit or not, whatever the wait.
      {"orbit", 4, true, 50, false, 9000, 0, {222, 250}, {222, 250}, 50},
      {"orbit, hit", 4, true, 50, false, 9000, 60, {222, 250}, {222, 250}, 50},
      {"orbit, not yet declared: moving about", 4, false, 50, false, 9000, 0, {}, {}, 50},
      // The row card waits for the ground, the wait and life enough.
      {"rows, due", 3, true, 1, false, 3500, 0, {230}, {230}, 0},
      {"rows, due, life short", 3, true, 1, false, 3499, 0, {}, {}, 0},
      {"rows, due in the air", 3, true, 1, true, 9000, 0, {}, {}, 0},
      {"rows, waiting", 3, true, 5, false, 9000, 0, {}, {}, 4},
      // The others leave the general rules to play while they wait.
      {"leap, due", 2, true, 1, false, 9000, 0, {221, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101}, {221}, 0},
      {"spins, due", 1, true, 1, false, 9000, 0, {210, 211, 212, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101},
       {210, 211, 212}, 0},
      {"hover, due", 0, true, 0, false, 9000, 0, {200}, {200}, -1},
      {"hover, waiting", 0, true, 9, false, 9000, 0, {10, 11, 20, 21, 30, 31, 40, 41, 100, 101}, {}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    Duel duel(300.0f);
    g_gameMode = MODE_STORY;
    Fennar& f = duel.p1;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
      SeedSpread(seed);
      f.SetAction(c.action);
      f.cpuPlan = 0;
      f.roundsLeft = 1;
      f.health = c.health;
      f.cardTimer = c.running ? 9999 : 0;
      f.cardBehaviour[1] = c.pattern;
      f.cpuCardDelay = c.delay;
      f.y = c.air ? 90.0f : 0.0f;
      testsupport::GenerateCpuFrame(f, true);
      EXPECT_EQ(f.cpuCardDelay, c.delayAfter);
      const int code = f.command;
      if (code > 5) {
        EXPECT_TRUE(c.allowed.contains(code)) << code;
        seen.insert(code);
      }
    }
    for (int code : c.needed) EXPECT_TRUE(seen.contains(code)) << code;
  }
}

// The orbit card's frame asks for the card move on a draw below 75 (of 100),
// else for the move about: seen on both sides of the line.
TEST(FighterFennarCpu, TheOrbitCardAsksThreeTimesInFour) {
  Duel duel(300.0f);
  g_gameMode = MODE_STORY;
  Fennar& f = duel.p1;
  std::set<int> edgeDraws;
  for (uint32_t seed = 1; seed <= 4000 && edgeDraws.size() < 2; ++seed) {
    SeedSpread(seed);
    const int draw = Fighter::RandomUnsynced(0, 100);
    SeedSpread(seed);
    f.roundsLeft = 1;
    f.cardTimer = 9999;
    f.cardBehaviour[1] = 4;
    testsupport::GenerateCpuFrame(f, true);
    EXPECT_EQ(f.command, draw < 75 ? 222 : 250) << draw;
    if (draw == 74 || draw == 75) edgeDraws.insert(draw);
  }
  EXPECT_EQ(edgeDraws, (std::set<int>{74, 75}));
}

// On the easiest difficulty the leap card's code is the hop's instead.
TEST(FighterFennarCpu, TheLeapCardHopsOnTheEasiestDifficulty) {
  for (uint8_t d : {0, 1}) {
    SCOPED_TRACE(int{d});
    Duel duel;
    g_gameMode = MODE_STORY;
    g_difficulty = d;
    Fennar& f = duel.p1;
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedSpread(seed);
      f.roundsLeft = 1;
      f.cardTimer = 9999;
      f.cardBehaviour[1] = 2;
      f.cpuCardDelay = 0;
      testsupport::GenerateCpuFrame(f, true);
      if (f.command >= 200) seen.insert(f.command);
    }
    EXPECT_EQ(seen, (std::set<int>{d == 0 ? 222 : 221}));
  }
}

// Being hit outside the orbit card, the story computer wiggles the stick,
// now and then presses A, refills a spent wait to 30..89 and drops its
// plan.
TEST(FighterFennarCpu, StoryHitWiggle) {
  std::set<int> sticks;
  Duel duel;
  g_gameMode = MODE_STORY;
  Fennar& f = duel.p1;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SeedSpread(seed);
    f.SetAction(60);
    f.cpuCardDelay = -3;
    f.cpuPlan = 4;
    f.cardTimer = 9999;
    f.cardBehaviour[f.roundsLeft] = 3;
    testsupport::GenerateCpuFrame(f, true);
    EXPECT_GE(f.cpuCardDelay, 30);
    EXPECT_LT(f.cpuCardDelay, 90);
    EXPECT_EQ(f.cpuPlan, 0);
    EXPECT_EQ(f.command, CMD_NONE);
    sticks.insert(f.stickX);
  }
  EXPECT_EQ(sticks, (std::set<int>{-1, 1}));
}

}  // namespace
