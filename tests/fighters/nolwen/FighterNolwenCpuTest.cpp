#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <set>

#include "NolwenDuel.h"
#include "engine/Random.h"
#include "fighters/nolwen/NolwenCpuGroups.h"
#include "support/CpuRun.h"

namespace {

using namespace nolwentest;

// Both generators against a moving dummy, on her real moves, through the
// input step: the commands of her move selection (the 421 codes, which no
// rule of hers takes, among them) and, for the story computer, the codes of
// its four card patterns instead of the player's cards.
TEST(FighterNolwenCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 13, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 230, 231, 240},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 200, 230, 231, 240}},
  };
  testsupport::ExpectCpuLongRuns<Nolwen>(runs, 4);
}

// The commands written over many frames in one situation: the opponent
// reeling from a hit, she in `action` with a card running, in this round
// with these choices.
std::set<int> CommandsAfterAHit(int16_t action, int8_t roundsLeft, int16_t choice1, int16_t choice2) {
  Duel duel(90.0f);
  SeedRand(5);
  g_gameMode = MODE_VS_CPU;
  Nolwen& f = duel.p1;
  std::set<int> commands;
  for (uint32_t frame = 0; frame < 3000; ++frame) {
    f.SetAction(action);
    f.cpuPlan = 0;
    f.roundsLeft = roundsLeft;
    f.selectChoice1 = choice1;
    f.selectChoice2 = choice2;
    f.cardTimer = 500;
    f.skillGauge = 200.0f;
    duel.p2.SetAction(52);
    testsupport::GenerateCpuFrame(f, false);
    commands.insert(f.command);
  }
  return commands;
}

// Her card after a connected move tests her own choices: the second
// choice in the second round and the first in the first, for the rushes,
// dash attacks and command normals.
TEST(FighterNolwenCpu, TheCardAfterAConnectedMoveFollowsHerChoices) {
  EXPECT_TRUE(CommandsAfterAHit(501, 1, 0, 1).contains(13));
  EXPECT_TRUE(CommandsAfterAHit(501, 2, 1, 0).contains(13));
  EXPECT_TRUE(CommandsAfterAHit(307, 2, 1, 0).contains(13));
  // The second choice in the first round is not hers to test here.
  EXPECT_FALSE(CommandsAfterAHit(501, 2, 2, 1).contains(13));
  EXPECT_FALSE(CommandsAfterAHit(309, 2, 2, 1).contains(13));
}

// Her programs are tovan's groups but for the card after a connected move.
TEST(FighterNolwenCpu, HerGroupsAreTovansButHerCardFollowUps) {
  const CpuGroups& tovan = kTovanCpuGroups;
  const std::array<const CpuGroup*, 11> expected = {
      &cpu::kDeclarationGroup, &cpu::kJumpOrDashOffGroup, &tovan.afterShot, &kNolwenCardFollowUps,
      &tovan.followUps,        &tovan.fromAfar,           &tovan.moving,    &tovan.groundAttacks,
      &tovan.airAttacks,       &tovan.cards,              &tovan.specials};
  EXPECT_EQ(kNolwenVersusGroups, expected);
  EXPECT_EQ(kNolwenStoryGroups.data(), tovan.story);
  EXPECT_EQ(kNolwenStoryGroups.size(), std::size(tovan.story));
  EXPECT_EQ(kNolwenCardFollowUps.rules.size(), 6u);
}

// Rule C7 presses C in its own frame, then holds A while its timer runs.
TEST(FighterNolwenCpu, LungeFollowUpChargesThenHoldsA) {
  for (uint32_t seed = 1; seed < 40; ++seed) {
    Duel duel(90.0f);
    SeedRand(seed * 2654435761u);
    g_gameMode = MODE_VS_CPU;
    Nolwen& f = duel.p1;
    f.spirit = 1000;
    f.SetAction(307);
    duel.p2.SetAction(52);
    testsupport::GenerateCpuFrame(f, false);
    if (f.cpuPlan != 6) continue;
    EXPECT_EQ(f.buttonC, 1);
    EXPECT_EQ(f.buttonA, 0);
    const int16_t timer = f.cpuTimer;
    for (int16_t left = timer; left > 1; --left) {
      testsupport::GenerateCpuFrame(f, false);
      EXPECT_EQ(f.buttonA, 5);
    }
    testsupport::GenerateCpuFrame(f, false);
    EXPECT_EQ(f.cpuPlan, 0);
    return;
  }
  ADD_FAILURE() << "C7 never came";
}

// The story computer plays its card's pattern paced by its wait: the float
// (3) stands still until the wait runs out, then asks for 240 every frame;
// the fountains (2) ask for 230 or 231, the leap (0) for 200, each once due;
// the other patterns play the general rules only.
TEST(FighterNolwenCpu, StoryPatterns) {
  struct Case {
    const char* name;
    uint8_t pattern;
    int16_t delay;
    std::set<int> commands;  // over many seeds; -1: the general rules
    int16_t delayAfter;
  };
  const Case cases[] = {
      {"float, waiting", 3, 5, {0}, 4},   {"float, due", 3, 1, {240}, 0},  {"fountains, due", 2, 0, {230, 231}, -1},
      {"leap, due", 0, 1, {200}, 0},      {"leap, waiting", 0, 9, {-1}, 8}, {"stones", 1, 0, {-1}, 0},
      {"last card", 4, 0, {-1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Duel duel(200.0f);
      SeedRand(seed * 2654435761u);
      g_gameMode = MODE_STORY;
      Nolwen& f = duel.p1;
      f.roundsLeft = 2;
      f.cardTimer = 9999;
      f.cardBehaviour[2] = c.pattern;
      f.cpuCardDelay = c.delay;
      testsupport::GenerateCpuFrame(f, true);
      const bool cardCode = f.command >= CMD_CARD;
      seen.insert(cardCode || c.commands.contains(f.command) ? f.command : -1);
      if (c.pattern == 3 && c.delay > 1) {
        EXPECT_EQ(f.stickX | f.stickY | f.buttonA | f.buttonB | f.buttonC, 0);
      }
      if (c.delayAfter >= 0) {
        EXPECT_EQ(f.cpuCardDelay, c.delayAfter);
      }
    }
    EXPECT_EQ(seen, c.commands);
  }
}

// Hit, the story computer refills a spent wait, drops its plan, wiggles its
// stick and does nothing else.
TEST(FighterNolwenCpu, StoryComputerWigglesWhenHit) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Duel duel;
    SeedRand(seed * 2654435761u);
    g_gameMode = MODE_STORY;
    Nolwen& f = duel.p1;
    f.SetAction(51);
    f.cpuCardDelay = -1;
    f.cpuPlan = 4;
    f.roundsLeft = 1;
    f.cardTimer = 9999;
    f.cardBehaviour[1] = 3;
    testsupport::GenerateCpuFrame(f, true);
    EXPECT_GE(f.cpuCardDelay, 30);
    EXPECT_LT(f.cpuCardDelay, 90);
    EXPECT_EQ(f.cpuPlan, 0);
    EXPECT_NE(f.stickX, 0);
    EXPECT_EQ(f.command, CMD_NONE);
  }
}

}  // namespace
