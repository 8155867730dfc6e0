#include <gtest/gtest.h>

#include <vector>

#include "QuillaDuel.h"
#include "battle/fighter/CpuInput.h"
#include "support/CpuFrameCase.h"
#include "support/CpuRun.h"

namespace {

using namespace quillatest;
using Out = testsupport::CpuOut;

using Pair = testsupport::CpuPair<FighterQuilla>;
using Case = testsupport::CpuPairCase<FighterQuilla>;
using testsupport::Apart;
using testsupport::StoryCard;

// She faces left with the opponent on her left.
void FacingLeft(Pair& p, float dx) {
  p.self.facing = -1;
  p.opponent.facing = 1;
  p.opponent.x = p.self.x - dx;
}

void RunCases(const std::vector<Case>& cases) { testsupport::RunCpuPairCases(cases); }

// The versus computer's rows that all miss at 320 apart on the ground: the
// hop up, the forward jump, the ground dash, 236C, and the far 214A and C.
#define VERSUS_MISS ">=50 >=200 >=200 >=30 >=200 >=200 "
// The story computer's rows that all miss at 320 apart on the ground
// without spirit: the three shots from afar, the hop up, the two high
// jumps, the step forward, the back dash, the four dash plans, 421A, 421B
// and 214A.
#define STORY_MISS "* * * >=50 >=1000 >=1000 >=100 >=100 >=600 >=100 >=600 >=250 >=250 >=100 * "

TEST(FighterQuillaCpu, VersusDecisions) {
  RunCases({
      {"nothing fires: the walk", false, [](Pair&) {}, VERSUS_MISS, {.stickX = 1}},
      {"the jump forward", false, [](Pair&) {}, "<50 <200", {.stickX = 1, .stickY = -1}},
      // The taps are the screen's sides whatever her facing: 1 is a dash back
      // while she faces left, 2 a dash back while she faces right.
      {"the ground dash, facing right", false, [](Pair&) {}, ">=50 >=200 <200", {.command = CMD_DASH_RIGHT}},
      {"the ground dash, facing left", false, [](Pair& p) { FacingLeft(p, 320.0f); }, ">=50 >=200 <200",
       {.command = CMD_DASH_RIGHT}},
      {"the air dash, facing left",
       false,
       [](Pair& p) {
         FacingLeft(p, 320.0f);
         p.self.y = 50.0f;
       },
       ">=50 >=200 <500",
       {.command = CMD_DASH_RIGHT}},
      {"close: the other tap, facing right", false, [](Pair& p) { Apart(p, 100.0f); }, ">=50 <200",
       {.command = CMD_DASH_LEFT}},
      {"close: the other tap, facing left", false, [](Pair& p) { FacingLeft(p, 100.0f); }, ">=50 <200",
       {.command = CMD_DASH_LEFT}},
      {"120 apart: no tap at all",
       false,
       [](Pair& p) { Apart(p, 120.0f); },
       ">=50 >=300 >=200 >=400",
       {.stickX = 1}},
      {"low health without a card: 236236D",
       false,
       [](Pair& p) {
         p.self.health = 2000;
         p.self.skillGauge = 150.0f;
       },
       ">=50 >=200 >=200 <200",
       {.command = CMD_236236D}},
      {"gauge to spare: the declaration",
       false,
       [](Pair& p) { p.self.skillGauge = 350.0f; },
       ">=50 >=200 >=200 >=10 >=20 <100",
       {.command = 103}},
      {"a card running: the frame goes to 236236D",
       false,
       [](Pair& p) { p.self.cardTimer = 400; },
       ">=50 >=200 >=200 <200",
       {.command = CMD_236236D}},
      {"the opponent hit after 307: 214B",
       false,
       [](Pair& p) {
         Apart(p, 100.0f);
         p.self.action = 307;
         p.opponent.action = 52;
       },
       ">=50 >=200 <6000",
       {.command = 21}},
      {"the opponent hit after 300: B",
       false,
       [](Pair& p) {
         Apart(p, 100.0f);
         p.self.action = 300;
         p.opponent.action = 52;
       },
       ">=50 >=200 <20000",
       {.b = 1}},
      {"a rising push wave: step back",
       false,
       [](Pair& p) {
         Apart(p, 100.0f);
         p.opponent.action = 500;
         p.opponent.speedY = 5.0f;
       },
       ">=50 >=200",
       {.stickX = -1}},
      {"up close: A, low on a high draw",
       false,
       [](Pair& p) { Apart(p, 50.0f); },
       ">=50 >=200 <6000 >=20001",
       {.stickY = 1, .a = 1}},
      {"far: 214A", false, [](Pair& p) { Apart(p, 600.0f); }, ">=50 >=200 >=200 <1000", {.command = 20}},
      {"far: C after 214A", false, [](Pair& p) { Apart(p, 600.0f); }, ">=50 >=200 >=200 >=1000 <1000", {.c = 1}},
      {"under a jumper: 623A without a draw",
       false,
       [](Pair& p) {
         Apart(p, 100.0f);
         p.opponent.y = 300.0f;
       },
       ">=50 >=200 >=400",
       {.command = 30}},
  });
}

TEST(FighterQuillaCpu, StoryDecisions) {
  RunCases({
      {"nothing fires: the walk", true, [](Pair&) {}, STORY_MISS, {.stickX = -1}},
      {"hit: the plan dropped, the delay refilled, a wiggle",
       true,
       [](Pair& p) {
         p.self.action = 60;
         p.self.cpuPlan = 3;
         p.self.cpuCardDelay = -1;
       },
       "<547 %<50 %>=5",
       {.stickX = 1, .delay = 30}},
      {"move set 2 ready on the ground: 220", true, [](Pair& p) { StoryCard(p, 2, 1); }, "",
       {.command = 220, .delay = 0}},
      {"move set 2 ready in the air: the position move instead",
       true,
       [](Pair& p) {
         StoryCard(p, 2, 1);
         p.self.y = 50.0f;
       },
       "%<10 %>=50",
       {.command = 206, .delay = 0}},
      {"near the left wall facing right: always 205",
       true,
       [](Pair& p) {
         StoryCard(p, 2, 5);
         p.self.x = 200.0f;
       },
       "%<10",
       {.command = 205, .delay = 4}},
      {"near the right wall facing left: always 205",
       true,
       [](Pair& p) {
         StoryCard(p, 1, 5);
         p.self.x = 1100.0f;
         FacingLeft(p, 320.0f);
       },
       "%<10",
       {.command = 205, .delay = 4}},
      {"move set 1 ready: 211 above 50", true, [](Pair& p) { StoryCard(p, 1, 0); }, "%>=51", {.command = 211}},
      {"move set 1 ready: 210 at 50", true, [](Pair& p) { StoryCard(p, 1, 0); }, "%<51", {.command = 210}},
      {"move set 1 ready in the air: nothing of the card",
       true,
       [](Pair& p) {
         StoryCard(p, 1, 0);
         p.self.y = 50.0f;
       },
       "%>=10 * * * >=50 >=1100 >=1100 >=100 >=80 >=100 >=250 >=100 *",
       {.stickX = -1}},
      {"move set 0 ready: 200", true, [](Pair& p) { StoryCard(p, 0, 0); }, "", {.command = 200}},
      // Move set 0's position move lets the frame's other rows follow.
      {"move set 0: the position move, then the hop up",
       true,
       [](Pair& p) { StoryCard(p, 0, 5); },
       "%<10 %<50 * * * <50 >=1000 >=1000 >=100 >=100 >=600 >=100 >=600 >=250 >=250 >=100 *",
       {.command = 205, .stickX = -1, .stickY = -1}},
      {"plan 2 before the dash: the forward tap by her facing",
       true,
       [](Pair& p) {
         FacingLeft(p, 320.0f);
         p.self.cpuPlan = 2;
       },
       "",
       {.command = CMD_DASH_LEFT, .plan = 2}},
      {"plan 2 dashing: B with the stick forward",
       true,
       [](Pair& p) {
         p.self.cpuPlan = 2;
         p.self.action = 200;
       },
       "",
       {.stickX = 1, .b = 1, .plan = 2}},
      {"the opponent hit after 307: C held for a drawn while",
       true,
       [](Pair& p) {
         Apart(p, 100.0f);
         p.self.spirit = 300;
         p.self.action = 307;
         p.opponent.action = 52;
       },
       "<10000 %*",
       {.c = 1, .plan = 6}},
  });
}

// Both generators against a moving dummy, on her real moves, through the
// input step: the commands of her move selection and, for the story
// computer, its card moves instead of the player's cards; 8,000 frames a
// run reach every one of them.
TEST(FighterQuillaCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 12, 20, 21, 30, 31, 100, 101, 102, 103, 113},
       {1, 2, 20, 21, 30, 31, 100, 103, 113}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 205, 206, 210, 211, 220},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 40, 41, 100, 200, 205, 206, 210, 211, 220}},
  };
  testsupport::ExpectCpuLongRuns<Quilla>(runs, 3, 8000);
}

}  // namespace
