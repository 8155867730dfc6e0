/*
 * Checks the fighter's computer input generator one frame at a time. Each case builds a pair, lets
 * a setup lambda place her and her opponent, fixes the random draws the generator will make, and
 * compares what it writes with an expected output. A draw string lists one token per draw, in the
 * order the generator takes them, so a case also pins how many draws a path makes before it
 * settles. Rows are grouped by what drives the choice: her action and hit result, distance and
 * height, the round's card and options, running plans, and the story computer. A last test plays
 * long runs against a moving dummy and limits the codes each generator may write.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PelkaDuel.h"
#include "battle/fighter/CpuInput.h"
#include "support/CpuFrameCase.h"
#include "support/CpuRun.h"

namespace {

using Pair = testsupport::CpuPair<FighterPelka>;
using testsupport::Apart;
using testsupport::StoryCard;

// The card of the round runs with gauge to spare.
void CardReady(Pair& p) {
  // Card rows start from here and then set only the choices, rounds and actions that pick among
  // the cards.
  p.self.cardTimer = 300;
  p.self.skillGauge = 200.0f;
}

using Out = testsupport::CpuOut;

using Case = testsupport::CpuPairCase<FighterPelka>;

// Draws of the spacing rules that all miss, at 320 apart on the ground (the
// jump draw comes last), then those of the ground plans and of the neutral
// cards.
#define SPACING "* * * >=50 >=500 >=500 "
// The macros join by string literal pasting, so each one ends with a space to keep its last token
// apart from the next. SPACED is the spacing draws plus one more that declines the next ground
// option.
#define SPACED SPACING ">=100 "
// Three draws that decline the ground plans. Rows that go on to the cards put these between SPACED
// and their card draws.
#define PLANS ">=400 >=400 >=100 "
// Ten draws of any value, one for each neutral card check that misses.
#define CARDS "* * * * * * * * * * "

// Takes a braced list so each test can write its rows inline.
void RunCases(const std::vector<Case>& cases) { testsupport::RunCpuPairCases(cases); }

TEST(FighterPelkaCpu, DeclarationsCancelsAndFollowUps) {
  RunCases({
      {"hit: the plan is dropped, and at low health she declares",
       false,
       [](Pair& p) {
         // A running plan 3 with timer 9 is dropped once she is hit. The single draw of 5 or more
         // then reaches the declaration, command 103, at 200 gauge and 2000 health.
         p.self.action = 60;
         p.self.cpuPlan = 3;
         p.self.cpuTimer = 9;
         p.self.skillGauge = 200.0f;
         p.self.health = 2000;
         p.opponent.action = 52;
       },
       ">=5",
       {.command = 103}},
      {"a card ended this round is not declared again; a jump straight up",
       false,
       [](Pair& p) {
         p.self.action = 60;
         p.self.cpuPlan = 3;
         p.self.skillGauge = 200.0f;
         p.self.health = 2000;
         // Same hit as above but with cardEnded set. The declaration is skipped and the draws run
         // through spacing to a jump straight up, stickY -1.
         p.self.cardEnded = 1;
         p.opponent.action = 52;
       },
       SPACING "<100 <18000",
       {.stickY = -1}},
      {"far away, the long shot of a declaration",
       false,
       [](Pair& p) {
         // At 400 gauge and 600 apart, a first draw below 3 declares. Against an opponent in
         // action 98 the row below accepts any draw below 20.
         p.self.skillGauge = 400.0f;
         Apart(p, 600.0f);
       },
       "<3",
       {.command = 103}},
      {"the opponent getting up",
       false,
       [](Pair& p) {
         p.self.skillGauge = 400.0f;
         p.opponent.action = 98;
       },
       "<20",
       {.command = 103}},
      {"out of a shot: the back jump",
       false,
       [](Pair& p) { p.self.action = 400; },
       ">=4000 <4000",
       {.command = CMD_HIGH_JUMP_BACK}},
      {"out of a special in the air: dash away",
       false,
       [](Pair& p) {
         p.self.action = 600;
         p.self.y = 50.0f;
       },
       ">=4000 <4000",
       {.command = CMD_DASH_LEFT}},
      {"out of a shot, close, with spirit",
       false,
       [](Pair& p) {
         // This row and the next differ only in distance. With the same four draws, 200 apart
         // gives 50 and 700 apart gives 51.
         p.self.action = 400;
         p.self.spirit = 600;
         Apart(p, 200.0f);
       },
       ">=4000 >=4000 >=4000 <100",
       {.command = 50}},
      {"out of a shot, far, with spirit",
       false,
       [](Pair& p) {
         p.self.action = 400;
         p.self.spirit = 600;
         Apart(p, 700.0f);
       },
       ">=4000 >=4000 >=4000 <100",
       {.command = 51}},
      {"round 1's row draws before it fails; round 2's plays the card",
       false,
       [](Pair& p) {
         // The leading any-value draw is round 1's row, which fails. Round 2's row then plays card
         // 13 on a draw below 10000.
         CardReady(p);
         p.self.action = 309;
         p.self.selectChoice2 = 1;
         p.opponent.action = 52;
       },
       "* <10000",
       {.command = 13}},
      {"options out: the later draw orders them",
       false,
       [](Pair& p) {
         CardReady(p);
         // This setup and the next are the same. The third draw alone picks the command: below
         // 15000 orders the options (23), 15000 or more plays the card (13).
         p.self.action = 390;
         p.self.selectChoice2 = 2;
         p.self.roundsLeft = 1;
         p.self.optionsAlive = 4;
         p.opponent.action = 52;
       },
       "<10000 <15000 <15000",
       {.command = 23}},
      {"options out: the card on the first draw alone",
       false,
       [](Pair& p) {
         CardReady(p);
         p.self.action = 390;
         p.self.selectChoice2 = 2;
         p.self.roundsLeft = 1;
         p.self.optionsAlive = 4;
         p.opponent.action = 52;
       },
       "<10000 <15000 >=15000",
       {.command = 13}},
      {"options out: both draws miss and the frame is still over",
       false,
       [](Pair& p) {
         // Action 392 with six options out: both option draws miss, and the expected output is
         // empty, so no other rule runs after them.
         CardReady(p);
         p.self.action = 392;
         p.self.selectChoice2 = 2;
         p.self.optionsAlive = 6;
         p.opponent.action = 52;
       },
       "* <10000 >=15000 >=15000",
       {}},
      {"no options: the options card",
       false,
       [](Pair& p) {
         CardReady(p);
         p.self.action = 390;
         p.self.selectChoice2 = 2;
         p.self.roundsLeft = 1;
         p.opponent.action = 52;
       },
       "<10000",
       {.command = 13}},
      {"a connected 301 at mid range: 214A",
       false,
       [](Pair& p) {
         // A connected 301 at 150 apart. Compare the downed opponent row below: with the same
         // action and distance it goes through spacing and cards to 100 instead.
         p.self.action = 301;
         p.opponent.action = 52;
         Apart(p, 150.0f);
       },
       "<20000",
       {.command = 20}},
      {"a hit through armour counts as a hit: 623B",
       false,
       [](Pair& p) {
         // At 90 apart an armoured 308 follows with 623B. A guarded one takes two more draws and
         // starts the C charge, plan 1.
         p.self.action = 308;
         p.self.hitResult = HIT_ARMOURED;
         p.opponent.action = 52;
         Apart(p, 90.0f);
       },
       "* * * >=20000 <5000",
       {.command = 31}},
      {"a guarded 308 charges C instead",
       false,
       [](Pair& p) {
         p.self.action = 308;
         p.self.hitResult = HIT_GUARDED;
         p.self.spirit = 400;
         p.opponent.action = 52;
         Apart(p, 90.0f);
       },
       "* * * >=20000 <5000 <10000 *",
       {.c = 1, .plan = 1}},
      {"the first standing hit: B stepping in",
       false,
       [](Pair& p) {
         // Her first standing hit steps in with B on a draw below 20000.
         p.self.action = 300;
         p.opponent.action = 52;
         Apart(p, 100.0f);
       },
       "* <20000",
       {.stickX = 1, .b = 1}},
      {"a downed opponent: no follow-up, no close attack, a special",
       false,
       [](Pair& p) {
         p.self.action = 301;
         p.opponent.action = 95;
         Apart(p, 150.0f);
       },
       SPACED CARDS "<200",
       {.command = 100}},
  });
}

// Rows without an action start from neutral. The draw strings show which spacing, plan and card
// draws each path consumes before it settles.
TEST(FighterPelkaCpu, SpacingCloseRangeCardsAndSpecials) {
  RunCases({
      {"far with spirit: charge C and step in",
       false,
       [](Pair& p) {
         // At 1000 spirit, a first draw below 800 charges C at 400 apart. At 600 apart the next
         // row takes 800 or more and presses A.
         p.self.spirit = 1000;
         Apart(p, 400.0f);
       },
       "<800 * <16000 >=16000",
       {.stickX = 1, .c = 1, .plan = 1}},
      {"far on level ground: A",
       false,
       [](Pair& p) {
         p.self.spirit = 1000;
         Apart(p, 600.0f);
       },
       ">=800 <500",
       {.a = 1}},
      {"a hop up does not end the frame",
       false,
       [](Pair&) {},
       "* * * <50 >=500 <500",
       {.command = CMD_HIGH_JUMP_BACK, .stickY = -1}},
      {"in the air: the air dash",
       false,
       [](Pair& p) { p.self.y = 100.0f; },
       "* * * >=50 <1000",
       {.command = CMD_DASH_RIGHT}},
      {"right on top: the rare dash away",
       false,
       [](Pair& p) { Apart(p, 90.0f); },
       SPACING "<10",
       {.command = CMD_DASH_LEFT}},
      {"close: A, high",
       false,
       [](Pair& p) { Apart(p, 70.0f); },
       SPACING ">=10 <5000 <20001",
       {.a = 1}},
      {"close: A, low",
       false,
       [](Pair& p) { Apart(p, 70.0f); },
       SPACING ">=10 <5000 >=20001",
       {.stickY = 1, .a = 1}},
      {"close: never low against a jumper",
       false,
       [](Pair& p) {
         // Same draws as "close: A, low". The airborne opponent alone drops stickY, so a low A is
         // never chosen against a jumper.
         Apart(p, 70.0f);
         p.opponent.y = 50.0f;
       },
       SPACING ">=10 <5000 >=20001",
       {.a = 1}},
      {"mid range: the dash-in with A",
       false,
       [](Pair& p) { Apart(p, 300.0f); },
       SPACED "<400",
       {.plan = 3}},
      {"against a jumper no low dash-in; the 214A",
       false,
       [](Pair& p) {
         // A jumping opponent at 300 apart: the dash-in draw is declined with 400 or more, the
         // cards miss, and 214A follows below 1000.
         Apart(p, 300.0f);
         p.opponent.y = 50.0f;
       },
       SPACED ">=400 " CARDS "<1000",
       {.command = 20}},
      {"jumping above the opponent: A",
       false,
       [](Pair& p) {
         // Her height above or below the opponent decides the air button. Below needs one more
         // draw, under 6000, for B.
         p.self.y = 200.0f;
         Apart(p, 100.0f);
       },
       "* * * >=50 >=1000 >=1000 <2000",
       {.a = 1}},
      {"jumping below the opponent: B",
       false,
       [](Pair& p) {
         p.self.y = 50.0f;
         p.opponent.y = 250.0f;
         Apart(p, 100.0f);
       },
       "* * * >=50 >=1000 >=1000 <2000 <6000",
       {.b = 1}},
      {"round 2: the options card looks at choice 1",
       false,
       [](Pair& p) {
         // Only the choice set differs between these two rows. Choice 1 reaches the options card
         // (13) at the fifth card draw; choice 2 passes it and orders at the seventh (23).
         CardReady(p);
         p.self.selectChoice1 = 2;
       },
       SPACED PLANS "* * * * * <2000",
       {.command = 13}},
      {"round 2: the orders look at choice 2",
       false,
       [](Pair& p) {
         CardReady(p);
         p.self.selectChoice2 = 2;
       },
       SPACED PLANS "* * * * * * >=2000 <2000",
       {.command = 23}},
      {"round 1: the slow card against an attacking opponent",
       false,
       [](Pair& p) {
         // With roundsLeft 1, an attacking opponent (action 310) plays the slow card on a draw of
         // 50 to 550. A standing one lets the same draw go and ends at 214A.
         CardReady(p);
         p.self.roundsLeft = 1;
         p.opponent.action = 310;
       },
       SPACED PLANS "* * * * 50-550",
       {.command = 13}},
      {"round 1: hardly ever against a standing one",
       false,
       [](Pair& p) {
         CardReady(p);
         p.self.roundsLeft = 1;
       },
       SPACED PLANS "* * * * 50-550 * * * * * <1000",
       {.command = 20}},
      {"a rolling opponent: no 623A, and she walks",
       false,
       [](Pair& p) {
         // Same draws for both rows. An opponent in action 93 blocks the 623A and she walks, while
         // action 95 still gets command 30.
         Apart(p, 100.0f);
         p.opponent.action = 93;
       },
       SPACING CARDS "<600",
       {.stickX = 1}},
      {"a downed opponent still gets the 623A",
       false,
       [](Pair& p) {
         Apart(p, 100.0f);
         p.opponent.action = 95;
       },
       SPACING CARDS "<600",
       {.command = 30}},
  });
}

// A running plan writes the frame and draws nothing.
TEST(FighterPelkaCpu, Plans) {
  // Each plan ends at its own action: 2 at 391, 3 at 390, 4 at 392, 5 at 393. There the expected
  // output is empty.
  RunCases({
      {"the charge holds C", false, [](Pair& p) { p.self.cpuPlan = 1, p.self.cpuTimer = 3; }, "", {.c = 5, .plan = 1}},
      {"the charge ends without input", false, [](Pair& p) { p.self.cpuPlan = 1, p.self.cpuTimer = 1; }, "", {}},
      {"a dash-in taps toward her facing", false, [](Pair& p) { p.self.cpuPlan = 2, p.self.facing = -1; }, "",
       {.command = CMD_DASH_LEFT, .plan = 2}},
      {"plan 2 out of the dash: B", false, [](Pair& p) { p.self.cpuPlan = 2, p.self.action = 200; }, "",
       {.stickX = 1, .b = 1, .plan = 2}},
      {"plan 3: A", false, [](Pair& p) { p.self.cpuPlan = 3, p.self.action = 200; }, "",
       {.stickX = 1, .a = 1, .plan = 3}},
      {"plan 4: A low", false, [](Pair& p) { p.self.cpuPlan = 4, p.self.action = 200; }, "",
       {.stickX = 1, .stickY = 1, .a = 1, .plan = 4}},
      {"plan 5: B low", false, [](Pair& p) { p.self.cpuPlan = 5, p.self.action = 200; }, "",
       {.stickX = 1, .stickY = 1, .b = 1, .plan = 5}},
      {"plan 2 ends at 391", false, [](Pair& p) { p.self.cpuPlan = 2, p.self.action = 391; }, "", {}},
      {"plan 3 ends at 390", false, [](Pair& p) { p.self.cpuPlan = 3, p.self.action = 390; }, "", {}},
      {"plan 4 ends at 392", false, [](Pair& p) { p.self.cpuPlan = 4, p.self.action = 392; }, "", {}},
      {"plan 5 ends at 393", false, [](Pair& p) { p.self.cpuPlan = 5, p.self.action = 393; }, "", {}},
  });
}

// Rows marked true run the story computer. The delay field counts down by one a frame, for example
// 10 gives 9 and 5 gives 4.
TEST(FighterPelkaCpu, StoryComputer) {
  RunCases({
      {"hit: only the wiggle, no declaration",
       true,
       [](Pair& p) {
         // Even at 400 gauge and 1000 health the story computer does not declare when hit. It only
         // wiggles and presses A.
         p.self.action = 60;
         p.self.skillGauge = 400.0f;
         p.self.health = 1000;
         p.opponent.action = 52;
       },
       "<547 %>=50 %<5",
       {.stickX = -1, .a = 1, .delay = 30}},
      {"hit: the other way, no press",
       true,
       [](Pair& p) {
         p.self.action = 60;
         p.self.cpuCardDelay = 10;
       },
       "%<50 %>=5",
       {.stickX = 1, .delay = 9}},
      {"slot 0 runs its move whatever the delay",
       true,
       [](Pair& p) { StoryCard(p, 0, 20); },
       "",
       {.command = 200, .delay = 19}},
      {"slot 3, free",
       true,
       [](Pair& p) { StoryCard(p, 3, 0); },
       "",
       {.command = 230}},
      {"slot 3 waiting: the charge plan runs on",
       true,
       [](Pair& p) {
         // Slot 3 waiting with delay 5: the charge plan keeps holding C while the delay drops to
         // 4.
         StoryCard(p, 3, 5);
         p.self.cpuPlan = 1;
         p.self.cpuTimer = 5;
       },
       "",
       {.c = 5, .plan = 1, .delay = 4}},
      {"slot 2 on the top difficulty",
       true,
       [](Pair& p) { StoryCard(p, 2, 0); },
       "%>=10",
       {.command = 221},
       DIFFICULTY_EXTREME},
      {"slot 2",
       true,
       [](Pair& p) { StoryCard(p, 2, 0); },
       "%>=10",
       {.command = 220}},
      {"slot 2, the rare move",
       true,
       [](Pair& p) { StoryCard(p, 2, 0); },
       "%<10",
       {.command = 225},
       DIFFICULTY_EXTREME},
      {"slot 1, low roll",
       true,
       [](Pair& p) { StoryCard(p, 1, 0); },
       "%<50",
       {.command = 210}},
      {"slot 1, high roll",
       true,
       [](Pair& p) { StoryCard(p, 1, 0); },
       "%>=50",
       {.command = 211}},
      {"versus: a connected 309 plays the card",
       false,
       [](Pair& p) {
         // This setup and the story row after it are the same. Versus plays card 13 on a draw
         // below 10000, while story answers the same frame with a jab.
         CardReady(p);
         p.self.cardBehaviour[1] = 1;  // the story card waits
         p.self.cpuCardDelay = 10;
         p.self.action = 309;
         p.self.selectChoice2 = 1;
         p.self.roundsLeft = 1;
         p.opponent.action = 52;
         Apart(p, 50.0f);
       },
       "<10000",
       {.command = 13}},
      {"story: the same frame has no card follow-up, a jab instead",
       true,
       [](Pair& p) {
         CardReady(p);
         p.self.cardBehaviour[1] = 1;  // the story card waits
         p.self.cpuCardDelay = 10;
         p.self.action = 309;
         p.self.selectChoice2 = 1;
         p.self.roundsLeft = 1;
         p.opponent.action = 52;
         Apart(p, 50.0f);
       },
       "<10000",
       {.a = 1}},
      {"story: no neutral cards, and its own walk",
       true,
       [](Pair& p) {
         // In story mode the neutral cards are skipped, and after the declined draws she walks
         // backward, stickX -1.
         CardReady(p);
         p.self.cardBehaviour[1] = 1;  // the story card waits
         p.self.cpuCardDelay = 10;
         p.self.selectChoice2 = 2;
         p.self.roundsLeft = 1;
         Apart(p, 150.0f);
       },
       SPACED ">=400 >=200 >=200",
       {.stickX = -1}},
  });
}

// Both generators against a moving dummy, on her real moves; the versus run
// plays the declaration and the cards, the story run the card's own moves of
// slots 0 to 3. The codes each may write: the commands of move selection
// and, for the story computer, its card's moves instead of the player's
// cards.
TEST(FighterPelkaCpu, LongRunsAgainstAMovingDummy) {
  // In each run the second list is a subset of the first. The versus lists carry the cards 13 and
  // 23 and the declaration 103, and the story lists carry the card's moves 200 to 230 instead.
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 13, 20, 21, 23, 30, 31, 50, 51, 100, 101, 103},
       {1, 2, 3, 4, 5, 13, 20, 23, 31, 51, 100, 101, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 20, 21, 30, 31, 50, 51, 100, 101, 200, 210, 211, 220, 221, 225, 230},
       {1, 2, 3, 4, 5, 20, 30, 31, 51, 100, 200, 210, 211, 221, 225, 230}},
  };
  testsupport::ExpectCpuLongRuns<pelkatest::Pelka>(runs, 4);
}

}  // namespace
