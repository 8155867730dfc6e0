#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuillaDuel.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace quillatest;

// The second round's cards, by the select screen's second choice.
template <int16_t Choice>
void SecondRound(Fighter& f) {
  f.roundsLeft = 1;
  f.selectChoice2 = Choice;
}

constexpr testsupport::RunStart kCard{.skillGauge = 200.0f, .cardTimer = 500};

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits).
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  static const std::vector<testsupport::ScriptedRun> runs = {
      {"236A", {}, "2 3 6 6A", 10, {600, 0}, {{810, 1}, {818, 1}}, 100, 0},
      {"236B", {}, "2 3 6 6B", 11, {601, 0}, {{809, 1}, {818, 1}}, 100, 0},
      {"236C", {}, "2 3 6 6C", 12, {604, 0}, {{824, 1}}, 100, 0},
      // Without a card 236D is only D with the stick forward: the dash.
      {"236D without a card", {}, "2 3 6 6D", 13, {200, 207, 0}, {}, 0, 0},
      // 236236D starts nothing of its own.
      {"236236D", {.skillGauge = 200.0f}, "2 3 6 2 3 6 6D", 113, {200, 207, 0}, {}, 0, 0},
      {"214A", {}, "2 1 4 4A", 20, {611, 0}, {{838, 6}}, 100, 0},
      {"214B", {}, "2 1 4 4B", 21, {612, 0}, {{838, 8}}, 150, 0},
      // The push wave: 45 and 60 frames, a streak on two draws each.
      {"623A", {}, "6 2 3 3A", 30, {500, 0}, {{908, 45}}, 200, 90},
      {"623B", {}, "6 2 3 3B", 31, {501, 0}, {{908, 60}}, 250, 120},
      // The distance strikes end in the air state, which stands at once on
      // the ground.
      {"421A", {}, "4 2 1 1A", 40, {608, 9, 0}, {{861, 1}}, 0, 0},
      {"421B", {}, "4 2 1 1B", 41, {609, 9, 0}, {{861, 1}}, 0, 0},
      {"421C", {}, "4 2 1 1C", 42, {610, 9, 0}, {{861, 1}}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 207, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {{813, 1}}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{827, 4}}, 100, 0},
      {"6A", {}, "6A", 0, {307, 0}, {{815, 1}, {819, 1}}, 0, 0},
      {"6B", {}, "6B", 0, {308, 0}, {{820, 1}}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{829, 4}}, 100, 0},
      {"2A", {}, "2A", 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {.apart = 240.0f}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{835, 4}}, 100, 0},
      {"A from afar", {.apart = 330.0f}, "A", 0, {406, 0}, {{862, 8}}, 100, 0},
      // The forward A has no far form.
      {"6A from afar", {.apart = 600.0f}, "6A", 0, {307, 0}, {{815, 1}, {819, 1}}, 0, 0},
      {"2A from afar", {.apart = 330.0f}, "2A", 0, {408, 2, 3, 0}, {{856, 1}}, 100, 0},
      // The distances are strict: B 400 apart is the plain kick.
      {"B at 400", {.apart = 400.0f}, "B", 0, {301, 0}, {{813, 1}}, 0, 0},
      {"B at 400.5", {.apart = 400.5f}, "B", 0, {412, 0}, {{804, 10}}, 100, 10},
      {"6B from afar", {.apart = 490.0f}, "6B", 0, {407, 0}, {{815, 1}, {852, 1}}, 100, 0},
      {"2B from afar", {.apart = 250.0f}, "2B", 0, {414, 2, 3, 0}, {{853, 1}}, 150, 0},
      {"B from afar without spirit", {.apart = 500.0f, .spirit = 0}, "B", 0, {301, 0}, {{813, 1}}, 0, 0},
      {"C without spirit", {.spirit = 0}, "C", 0, {0}, {}, 0, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 0}, {{821, 1}}, 0, 0},
      {"air 2A", {.air = true}, "2A", 0, {312, 9, 10, 0}, {{822, 1}}, 0, 0},
      {"air 6A", {.air = true}, "6A", 0, {311, 9, 10, 0}, {{815, 1}, {820, 1}}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 0}, {{814, 1}}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 0}, {{833, 4}}, 100, 0},
      {"air 6C", {.air = true}, "6C", 0, {405, 9, 10, 0}, {{831, 4}}, 100, 0},
      {"air A from afar", {.air = true, .apart = 550.0f}, "A", 0, {410, 9, 10, 0}, {{862, 8}}, 100, 0},
      {"air B from afar", {.air = true, .apart = 470.0f}, "B", 0, {417, 9, 10, 0}, {{804, 10}}, 100, 10},
      {"air 2B from afar", {.air = true, .apart = 470.0f}, "2B", 0, {416, 9, 10, 0}, {{853, 1}}, 150, 0},
      {"air 236A", {.air = true}, "2 3 6 6A", 10, {602, 9, 10, 0}, {{808, 1}}, 100, 0},
      {"air 236B", {.air = true}, "2 3 6 6B", 11, {602, 9, 10, 0}, {{808, 1}}, 100, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 0}, {}, 0, 0},
      // The cards of the running card, first round by the first choice,
      // second by the second.
      {"236D card 1", kCard, "2 3 6 6D", 13, {700, 0}, {{800, 1}, {801, 1}}, 250, 0},
      {"236D card 2", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 1}, "2 3 6 6D", 13, {701, 0},
       {{803, 25}}, 250, 25},
      {"236D card 3", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2}, "2 3 6 6D", 13, {702, 0},
       {{840, 3}, {841, 1}}, 250, 0},
      // The tremor drains her spirit by 5 and lasts while more than 5 is left.
      {"236D second round card 1", {.spirit = 100, .skillGauge = 200.0f, .cardTimer = 500, .own = SecondRound<0>},
       "2 3 6 6D", 13, {703, 0}, {{849, 1}}, 95, 0},
      {"236D second round card 3", {.skillGauge = 200.0f, .cardTimer = 500, .own = SecondRound<2>}, "2 3 6 6D",
       13, {705, 0}, {{844, 1}, {845, 1}, {846, 1}, {847, 1}, {848, 1}}, 250, 0},
      {"air 236D card 2", {.air = true, .skillGauge = 200.0f, .cardTimer = 500, .choice1 = 1}, "2 3 6 6D", 13,
       {701, 9, 10, 0}, {{803, 25}}, 250, 25},
      {"air 236D card 1", {.air = true, .skillGauge = 200.0f, .cardTimer = 500}, "2 3 6 6D", 13, {202, 9, 10, 0},
       {}, 0, 0},
  };
  return runs;
}

TEST(FighterQuillaCommands, ScriptedRunsFromAStandingStart) {
  testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns());
}

// 236A and 236B in the air leave the air shot its angle, 30 and 45, and
// start nothing else; on the ground the angle stays.
TEST(FighterQuillaCommands, AirShotAngles) {
  struct Case {
    bool air;
    uint8_t button;
    int16_t action;
    int16_t angle;
  };
  for (const Case& c : {Case{true, A, 602, 30}, Case{true, Bt, 602, 45}, Case{false, A, 600, 7},
                        Case{false, Bt, 601, 7}}) {
    SCOPED_TRACE(testing::Message() << c.air << " " << int{c.button});
    Duel duel;
    if (c.air) StartFalling(duel.p1);
    duel.p1.actionCounter3 = 7;
    for (uint8_t input : {D, static_cast<uint8_t>(D | F), F, static_cast<uint8_t>(F | c.button)}) duel.Frame(input);
    EXPECT_EQ(duel.p1.action, c.action);
    EXPECT_EQ(duel.p1.actionCounter3, c.angle);
    if (!c.air) continue;
    // The shot kicks her back and up: -8 and 8, less the first 0.6 of her fall.
    while (duel.p1.action == 602 && duel.p1.Spawned(808) == 0) duel.Frame();
    EXPECT_EQ(duel.p1.speedX, -8.0f);
    EXPECT_EQ(duel.p1.speedY, 8.0f - 0.6f);
    duel.PlayWhile(602);
    ASSERT_EQ(duel.p1.ParametersA(808).size(), 1u);
    EXPECT_EQ(duel.p1.ParametersA(808)[0], static_cast<float>(c.angle));
  }
}

// Crouching A follows standing and crouching A whatever the levels; the air
// A's down and forward forms read the stick alone, not the attack buffer.
TEST(FighterQuillaCommands, TheLowJabAndTheAirJabsForms) {
  {
    Duel duel;
    duel.Frame(A);
    while (duel.p1.action == 300 && (duel.p1.patternFrame->stateFlags & STATE_CANCELLABLE) == 0) duel.Frame(N);
    duel.p1.hitResult = HIT_LANDED;
    duel.Frame(D | A);
    EXPECT_EQ(duel.p1.action, 302);
  }
  struct Case {
    const char* name;
    int32_t stickX, stickY, bufferedX, bufferedY;
    int16_t expected;
  };
  const Case cases[] = {{"down", 0, 1, 0, 0, 312},          {"forward", 1, 0, 0, 0, 311},
                        {"down forward", 1, 1, 0, 0, 312},   {"down in the buffer", 0, 0, 0, 1, 304},
                        {"forward in the buffer", 0, 0, 1, 0, 304}, {"neither", 0, 0, 0, 0, 304}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    StartFalling(duel.p1);
    duel.p1.stickX = c.stickX;
    duel.p1.stickY = c.stickY;
    duel.p1.bufferedStickX = c.bufferedX;
    duel.p1.bufferedStickY = c.bufferedY;
    duel.p1.buttonA = 1;
    duel.p1.SelectMove();
    EXPECT_EQ(duel.p1.action, c.expected);
  }
}

// The story computer's codes start its card moves on the ground only.
TEST(FighterQuillaCommands, StoryCardCodes) {
  const testsupport::StoryCardCode cases[] = {
      {205, false, 720}, {206, false, 721}, {220, false, 751}, {211, false, 742}, {210, false, 741},
      {200, false, 731}, {220, true, 9},    {211, true, 9},    {210, true, 9},    {200, true, 9},
      {205, true, 9},    {201, false, 0},
  };
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

// The recogniser takes the first row that matches in its own order.
TEST(FighterQuillaCommands, RecogniserOrder) {
  const testsupport::RecognisedCommand cases[] = {
      {"236236D before 236D", "2 3 6 2 3 6 D", 113},
      {"623B before 421C", "4 2 1 6 2 3 C B", 31},
      {"421C before 421A", "4 2 1 A C", 42},
      {"623A before 214A", "2 1 4 6 2 3 A", 30},
      {"2N2C", "2 5 2 C", 102},
      {"high jump forward before up", "5 2 8 9", 5},
      {"a dash tap left", "5 4 5 4", 2},
      {"nothing", "6 6 A", 0},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

}  // namespace
