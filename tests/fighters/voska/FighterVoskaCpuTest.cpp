#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "VoskaDuel.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using namespace voskatest;

// Both generators against a moving dummy, on her real moves, through the
// input step: tovan's game with her own cards, and for the story computer
// its card moves by the running card's behaviour.
TEST(FighterVoskaCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 100, 13, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 201, 202, 205, 210, 220},
       {1, 2, 3, 4, 5, 10, 20, 30, 100, 200, 201, 202, 205, 210, 220}},
  };
  testsupport::ExpectCpuLongRuns<Voska>(runs, 3);
}

// A charge (plan 1 holds C, plan 6 holds A) whose timer was drawn 0 or 1
// pressed its button on the frame that started it and ends on the next.
TEST(FighterVoskaCpu, ShortCharges) {
  struct Case {
    int16_t plan;
    int16_t timer;  // as the starting frame left it
    int32_t held;   // the button held on the next frame
  };
  for (const Case& c : {Case{1, 0, 0}, Case{1, 1, 0}, Case{1, 2, 5}, Case{6, 1, 0}, Case{6, 2, 5}}) {
    SCOPED_TRACE(testing::Message() << "plan " << c.plan << " timer " << c.timer);
    Duel duel;
    g_gameMode = MODE_VS_CPU;
    Voska& f = duel.p1;
    f.cpuPlan = c.plan;
    f.cpuTimer = c.timer;
    testsupport::GenerateCpuFrame(f, false);
    EXPECT_EQ(c.plan == 1 ? f.buttonC : f.buttonA, c.held);
    EXPECT_EQ(f.cpuPlan, c.held != 0 ? c.plan : 0);
  }
}

// What the generators never choose in a situation, over many frames.
TEST(FighterVoskaCpu, NeverInTheseSituations) {
  struct Case {
    const char* name;
    bool story;
    std::function<void(Voska& self, Voska& opponent)> hold;
    std::set<int> never;
  };
  const Case cases[] = {
      {"a card running", false, [](Voska& s, Voska&) { s.skillGauge = 900.0f, s.cardTimer = 300; }, {103}},
      {"the card spent", false, [](Voska& s, Voska&) { s.skillGauge = 900.0f, s.cardEnded = 1; }, {103}},
      {"no card running", false, [](Voska& s, Voska&) { s.skillGauge = 900.0f, s.cardTimer = 0; }, {13}},
      {"story, no card", true, [](Voska& s, Voska&) { s.skillGauge = 900.0f, s.cardTimer = 300; }, {13, 103}},
      {"opponent rolling", false, [](Voska&, Voska& o) { o.SetAction(93); }, {30, 31, 40, 41}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    g_gameMode = c.story ? MODE_STORY : MODE_VS_CPU;
    Voska& self = duel.p1;
    for (int frame = 0; frame < 5000; ++frame) {
      self.x = 300.0f + static_cast<float>(frame % 600);
      self.y = frame % 7 == 0 ? 80.0f : 0.0f;
      self.health = frame % 3 == 0 ? 2000 : 10000;
      c.hold(self, duel.p2);
      testsupport::GenerateCpuFrame(self, c.story);
      EXPECT_FALSE(c.never.contains(self.command)) << int{self.command};
    }
  }
}

// Her card after a connected move reads the second choice on either entry:
// out of 501 against a helpless opponent, the card on entry 1 with choice 1,
// none on entry 2 with the first choice 1 (tovan's row) alone.
TEST(FighterVoskaCpu, TheCardAfterAConnectedMove) {
  struct Case {
    int8_t roundsLeft;
    int16_t choice1, choice2;
    bool cards;
  };
  for (const Case& c : {Case{1, 0, 1, true}, Case{2, 1, 0, false}, Case{2, 0, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "entry " << int{c.roundsLeft} << " choices " << c.choice1 << c.choice2);
    Duel duel(300.0f);
    g_gameMode = MODE_VS_CPU;
    Voska& self = duel.p1;
    int cards = 0;
    for (int frame = 0; frame < 400; ++frame) {
      self.SetAction(501);
      duel.p2.SetAction(52);
      self.roundsLeft = c.roundsLeft;
      self.selectChoice1 = c.choice1;
      self.selectChoice2 = c.choice2;
      self.skillGauge = 200.0f;
      self.cardTimer = 300;
      self.cardEnded = 0;
      testsupport::GenerateCpuFrame(self, false);
      if (self.command == 13) ++cards;
    }
    EXPECT_EQ(cards > 0, c.cards);
  }
}

// The story computer plays its running card by behaviour, its wait
// counting down: 0 throws (200 to 202) on the ground on about three frames
// in four once the wait is out; 1 shoots (210) once it is out, and hops
// (205) now and then, in the air too; 2 bursts (220) on the ground only.
TEST(FighterVoskaCpu, StoryCardPacing) {
  struct Case {
    uint8_t behaviour;
    bool air;
    int16_t wait;  // put back every frame
    std::set<int> codes;  // every code written
    std::set<int> seen;   // among them, those that must come
  };
  const Case cases[] = {
      {0, false, 0, {0, 200, 201, 202}, {200, 201, 202}},
      {0, false, 5, {0}, {0}},
      {0, true, 0, {0}, {0}},
      {1, false, 0, {0, 205, 210}, {205, 210}},
      {1, true, 0, {0, 205, 210}, {205, 210}},
      {2, false, 0, {0, 205, 220}, {205, 220}},
      {2, true, 0, {0, 205}, {205}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "behaviour " << int{c.behaviour} << (c.air ? " in the air" : "")
                                    << " wait " << c.wait);
    Duel duel;
    g_gameMode = MODE_STORY;
    Voska& self = duel.p1;
    self.roundsLeft = 1;
    self.cardBehaviour[1] = c.behaviour;
    self.cardTimer = 9999;
    std::map<int, int> written;
    for (int frame = 0; frame < 2000; ++frame) {
      self.cpuCardDelay = c.wait;
      self.y = c.air ? 100.0f : 0.0f;
      testsupport::GenerateCpuFrame(self, true);
      // The behaviours that end the frame leave no other input.
      if (c.behaviour != 1) ++written[self.command];
      else if (self.command >= 200) ++written[self.command];
      EXPECT_EQ(self.cpuCardDelay, c.wait - 1);
    }
    std::set<int> codes;
    for (const auto& [code, count] : written) codes.insert(code);
    if (c.behaviour != 1) {
      EXPECT_EQ(codes, c.codes);
    }
    for (int code : c.seen) EXPECT_TRUE(written.contains(code)) << code;
    if (c.behaviour == 0 && c.wait == 0 && !c.air) {
      const int thrown = written[200] + written[201] + written[202];
      EXPECT_GT(thrown, 1350);
      EXPECT_LT(thrown, 1650);
    }
  }
}

// Being hit, the story computer wiggles the stick, presses A now and then,
// and refills its wait only once it has gone below 0.
TEST(FighterVoskaCpu, TheStoryHitWiggle) {
  struct Case {
    int16_t wait;
    bool refilled;
  };
  for (const Case& c : {Case{-1, true}, Case{0, false}, Case{40, false}}) {
    SCOPED_TRACE(c.wait);
    Duel duel;
    g_gameMode = MODE_STORY;
    Voska& self = duel.p1;
    std::set<int32_t> sticks;
    int presses = 0;
    for (int frame = 0; frame < 1000; ++frame) {
      self.SetAction(60);
      self.cpuCardDelay = c.wait;
      self.cpuPlan = 3;
      testsupport::GenerateCpuFrame(self, true);
      if (c.refilled) {
        EXPECT_GE(self.cpuCardDelay, 30);
        EXPECT_LT(self.cpuCardDelay, 90);
      } else {
        EXPECT_EQ(self.cpuCardDelay, c.wait);
      }
      EXPECT_EQ(self.cpuPlan, 0);
      EXPECT_EQ(self.command, CMD_NONE);
      sticks.insert(self.stickX);
      presses += self.buttonA;
    }
    EXPECT_EQ(sticks, (std::set<int32_t>{-1, 1}));
    EXPECT_GT(presses, 20);
    EXPECT_LT(presses, 90);
  }
}

}  // namespace
