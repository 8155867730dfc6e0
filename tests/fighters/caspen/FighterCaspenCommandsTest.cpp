#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaspenDuel.h"
#include "battle/objects/PatternData.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace caspentest;

void SecondRoundChoice(int16_t choice, Fighter& f) {
  f.roundsLeft = 1;
  f.selectChoice2 = choice;
}

// Every command of the recogniser and every button of the move rules, from a
// standing start (or a fall), against an opponent that stands still and is
// never hit (the duel resolves no hits). Her objects stand where they were
// put out, so each run counts what her moves spawned.
const std::vector<testsupport::ScriptedRun>& ScriptedRuns() {
  static const std::vector<testsupport::ScriptedRun> runs = {
      {"236A", {}, "2 3 6 6A", 10, {512, 0}, {}, 0, 0},
      {"236B", {}, "2 3 6 6B", 11, {513, 0}, {}, 0, 0},
      {"236C: four fan shots for 100", {}, "2 3 6 6C", 12, {600, 0}, {{802, 4}}, 100, 0},
      {"236D without a card is a forward dash", {}, "2 3 6 6D", 13, {200, 0}, {}, 0, 0},
      {"236236D starts nothing of its own", {.skillGauge = 200.0f}, "2 3 6 2 3 6 6D", 113, {200, 0}, {}, 0, 0},
      {"236D, first choice 0", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 0}, "2 3 6 6D", 13,
       {700, 0}, {{806, 1}, {827, 1}}, 500, 0},
      {"236D, first choice 1", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 1}, "2 3 6 6D", 13,
       {703, 0}, {{820, 1}, {808, 1}, {828, 1}}, 500, 0},
      {"236D, first choice 2", {.skillGauge = 200.0f, .cardTimer = 500, .choice1 = 2}, "2 3 6 6D", 13,
       {704, 0}, {{809, 37}}, 500, 0},
      {"236D, second choice 0",
       {.skillGauge = 200.0f, .cardTimer = 500, .own = [](Fighter& f) { SecondRoundChoice(0, f); }}, "2 3 6 6D",
       13, {705, 0}, {{810, 1}, {832, 1}}, 500, 0},
      {"236D, second choice 1",
       {.skillGauge = 200.0f, .cardTimer = 500, .own = [](Fighter& f) { SecondRoundChoice(1, f); }}, "2 3 6 6D",
       13, {708, 0}, {{820, 1}, {811, 1}, {829, 1}}, 750, 0},
      {"236D, second choice 2",
       {.skillGauge = 200.0f, .cardTimer = 500, .own = [](Fighter& f) { SecondRoundChoice(2, f); }}, "2 3 6 6D",
       13, {709, 0}, {{814, 51}, {836, 1}}, 500, 0},
      {"214A", {}, "2 1 4 4A", 20, {502, 0}, {{822, 1}}, 0, 0},
      {"214B", {}, "2 1 4 4B", 21, {503, 0}, {{823, 1}}, 0, 0},
      {"214C", {}, "2 1 4 4C", 22, {504, 0}, {{824, 1}}, 0, 0},
      {"623A", {}, "6 2 3 3A", 30, {510, 0}, {{826, 1}}, 0, 0},
      {"623B", {}, "6 2 3 3B", 31, {511, 0}, {{826, 1}}, 0, 0},
      {"2N2A", {}, "2 5 2 2A", 100, {310, 0}, {{830, 1}}, 0, 0},
      {"2N2B", {}, "2 5 2 2B", 101, {309, 0}, {{831, 1}}, 0, 0},
      {"2N2C", {}, "2 5 2 2C", 102, {594, 0}, {}, 0, 0},
      {"2N2D", {.skillGauge = 200.0f}, "2 5 2 2D", 103, {795, 0}, {{997, 1}}, 0, 0},
      {"NRNR", {}, "5 6 5 6", 1, {200, 0}, {}, 0, 0},
      {"NLNL", {}, "5 4 5 4", 2, {201, 0}, {}, 0, 0},
      {"N28", {}, "5 2 8", 3, {204, 10, 3, 0}, {}, 0, 0},
      {"N27", {}, "5 2 7", 4, {206, 10, 3, 0}, {}, 0, 0},
      {"N29", {}, "5 2 9", 5, {205, 10, 3, 0}, {}, 0, 0},
      {"A", {}, "A", 0, {300, 0}, {}, 0, 0},
      {"B", {}, "B", 0, {301, 0}, {}, 0, 0},
      {"C", {}, "C", 0, {400, 0}, {{804, 8}}, 200, 0},
      {"6A", {}, "6A", 0, {307, 0}, {{833, 1}, {834, 1}}, 0, 0},
      {"6B", {}, "6B", 0, {308, 0}, {}, 0, 0},
      {"6C", {}, "6C", 0, {401, 0}, {{804, 8}}, 200, 0},
      {"2A within 300", {.apart = 300.0f}, "2A", 0, {302, 2, 3, 0}, {}, 0, 0},
      {"2B", {}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2C", {}, "2C", 0, {402, 2, 3, 0}, {{804, 8}}, 200, 0},
      {"D forward", {}, "6D", 0, {200, 0}, {}, 0, 0},
      {"A from afar", {.apart = 330.0f}, "A", 0, {406, 0}, {{816, 1}}, 100, 0},
      {"6A from afar", {.apart = 330.0f}, "6A", 0, {407, 0}, {{816, 1}}, 100, 0},
      {"2A from afar", {.apart = 310.0f}, "2A", 0, {408, 2, 3, 0}, {{839, 1}}, 250, 0},
      {"B from afar", {.apart = 330.0f}, "B", 0, {412, 0}, {{821, 1}}, 200, 0},
      {"6B from afar", {.apart = 330.0f}, "6B", 0, {412, 0}, {{821, 1}}, 200, 0},
      {"2B between 320 and 480", {.apart = 400.0f}, "2B", 0, {303, 2, 3, 0}, {}, 0, 0},
      {"2B from afar", {.apart = 490.0f}, "2B", 0, {414, 10, 3, 0}, {{821, 1}}, 200, 0},
      {"C with no spirit", {.spirit = 0}, "C", 0, {0}, {}, 0, 0},
      {"A from afar with no spirit", {.apart = 330.0f, .spirit = 0}, "A", 0, {300, 0}, {}, 0, 0},
      {"air A", {.air = true}, "A", 0, {304, 9, 10, 3, 0}, {{825, 1}}, 0, 0},
      {"air B", {.air = true}, "B", 0, {305, 9, 10, 3, 0}, {}, 0, 0},
      {"air C", {.air = true}, "C", 0, {404, 9, 10, 3, 0}, {{804, 8}}, 200, 0},
      {"air 2C", {.air = true}, "2C", 0, {405, 9, 10, 3, 0}, {{804, 8}}, 200, 0},
      {"air A from afar", {.air = true, .apart = 490.0f}, "A", 0, {410, 9, 10, 3, 0}, {{816, 1}}, 100, 0},
      {"air 2A from afar", {.air = true, .apart = 490.0f}, "2A", 0, {411, 9, 10, 3, 0}, {{816, 1}}, 100, 0},
      {"air B from afar", {.air = true, .apart = 490.0f}, "B", 0, {416, 9, 10, 3, 0}, {{821, 1}}, 200, 0},
      {"air 2B from afar", {.air = true, .apart = 490.0f}, "2B", 0, {417, 9, 10, 3, 0}, {{821, 1}}, 200, 0},
      {"air NRNR", {.air = true}, "5 6 5 6", 1, {202, 9, 10, 3, 0}, {}, 0, 0},
      {"air NLNL", {.air = true}, "5 4 5 4", 2, {203, 9, 10, 3, 0}, {}, 0, 0},
      {"air 214A is no dive", {.air = true}, "2 1 4 4A", 20, {304, 9, 10, 3, 0}, {{825, 1}}, 0, 0},
  };
  return runs;
}

TEST(FighterCaspenCommands, ScriptedRunsFromAStandingStart) { testsupport::ExpectScriptedRuns<Duel>(ScriptedRuns()); }

// The recogniser tries the long motion first, then the stronger buttons.
TEST(FighterCaspenCommands, RecogniserOrder) {
  const testsupport::RecognisedCommand cases[] = {
      {"236236D over 236D", "2 3 6 2 3 6 6D", 113},
      {"623B over 236B", "6 2 3 6B", 31},
      {"214C over 214B", "2 1 4 4B 4C", 22},
      {"236D over 236C", "2 3 6 6C 6D", 13},
      {"2N2D over 2N2C", "2 5 2 2C 2D", 103},
      {"no 623C", "6 2 3 3C", 0},
      {"no 421A", "4 2 1 1A", 0},
      {"high jump forward", "5 2 9", 5},
      {"high jump back", "5 1 7", 4},
      {"high jump up", "5 3 8", 3},
      {"dash right", "5 6 5 6", 1},
      {"dash left", "5 4 5 4", 2},
  };
  testsupport::ExpectRecognisedCommands<Duel>(cases);
}

// The story computer's card codes start their cards with an empty gauge and
// no spirit; 200 and 201 in the air too, the others on the ground only.
TEST(FighterCaspenCommands, StoryCardCodes) {
  const testsupport::StoryCardCode cases[] = {
      {240, false, 770}, {232, false, 762}, {231, false, 760}, {230, false, 761}, {222, false, 753},
      {221, false, 752}, {220, false, 751}, {210, false, 741}, {201, false, 734}, {200, false, 731},
      {205, false, 720}, {206, false, 721}, {201, true, 734},  {200, true, 731},  {240, true, 9},
      {210, true, 9},    {205, true, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.code});
    Duel duel;
    duel.p1.spirit = 0;
    duel.p1.skillGauge = 0.0f;
    g_difficulty = c.difficulty;
    if (c.air) StartFalling(duel.p1);
    duel.p1.command = c.code;
    duel.p1.SelectMove();
    EXPECT_EQ(duel.p1.action, c.action);
  }
}

PatternAction& Record(Caspen& f, int16_t action) { return *f.actions[static_cast<size_t>(action)]; }

void SetCancellable(Caspen& f, bool on) {
  for (PatternFrame& frame : Record(f, f.action).frames) {
    if (on) frame.stateFlags |= STATE_CANCELLABLE;
    else frame.stateFlags &= ~static_cast<uint32_t>(STATE_CANCELLABLE);
  }
}

// The fighter in `action` (its frames cancellable), then one move
// selection after `set`.
struct Gate {
  const char* name;
  int16_t action;
  std::function<void(Caspen&)> set;
  int16_t expected;
};

TEST(FighterCaspenCommands, Gates) {
  const Gate gates[] = {
      // An attack is cancelled only once it touched the opponent without a
      // clash, on a cancellable frame.
      {"kick into 623A", 301, [](Caspen& f) { f.command = 30, f.hitResult = HIT_LANDED; }, 510},
      {"kick into 623A, guarded", 301, [](Caspen& f) { f.command = 30, f.hitResult = HIT_GUARDED; }, 510},
      {"kick into 623A, missed", 301, [](Caspen& f) { f.command = 30; }, 301},
      {"kick into 623A, clashed", 301, [](Caspen& f) { f.command = 30, f.hitResult = HIT_CLASH; }, 301},
      {"kick into 623A, not cancellable", 301,
       [](Caspen& f) { f.command = 30, f.hitResult = HIT_LANDED, SetCancellable(f, false); }, 301},
      // A shot counts as connected from its start.
      {"spread into 214A", 400, [](Caspen& f) { f.UpdateAction(), f.command = 20; }, 502},
      // The jab follows itself whatever the levels.
      {"A into A", 300, [](Caspen& f) { f.buttonA = 1, f.hitResult = HIT_LANDED, Record(f, 300).cancelLevel = 90; },
       300},
      // The system move: 596 out of a guard, 595 out of an attack, 594 else;
      // none with both stocks spent, none in the air.
      {"2N2C from a guard", 150, [](Caspen& f) { f.command = 102; }, 596},
      {"2N2C from the air guard's action", 158,
       [](Caspen& f) { f.command = 102, Record(f, 158).cancelLevel = 0; }, 596},
      {"2N2C from an attack", 301, [](Caspen& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"2N2C standing", 0, [](Caspen& f) { f.command = 102; }, 594},
      {"2N2C with no stock", 0, [](Caspen& f) { f.command = 102, f.stock = 0; }, 0},
      {"2N2C where 594's level is short", 2,
       [](Caspen& f) { f.command = 102, Record(f, 2).cancelLevel = 30; }, 596},
      // The declaration needs gauge, no card running and none ended.
      {"2N2D", 0, [](Caspen& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"2N2D short of gauge", 0, [](Caspen& f) { f.command = 103, f.skillGauge = 99.0f; }, 0},
      {"2N2D with a card running", 0, [](Caspen& f) { f.command = 103, f.skillGauge = 300.0f, f.cardTimer = 5; },
       0},
      {"2N2D with the card ended", 0, [](Caspen& f) { f.command = 103, f.skillGauge = 300.0f, f.cardEnded = 1; },
       0},
      {"236D without a card", 0, [](Caspen& f) { f.command = 13, f.skillGauge = 300.0f; }, 0},
      // While 236236D stands in its window no command move starts.
      {"236236D", 0, [](Caspen& f) { f.command = 113; }, 0},
      // Up held on the ground blocks every normal; D with up tapped jumps.
      {"A with up held", 0, [](Caspen& f) { f.buttonA = 1, f.stickY = -3; }, 0},
      {"D and up tapped", 0, [](Caspen& f) { f.buttonD = 2, f.stickY = -1; }, 204},
      // No forward dash out of the dash stop.
      {"forward dash from 207", 207, [](Caspen& f) { f.command = 1; }, 207},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    Duel duel;
    Caspen& f = duel.p1;
    f.SetAction(g.action);
    SetCancellable(f, true);
    f.stock = 2;
    g.set(f);
    f.SelectMove();
    EXPECT_EQ(f.action, g.expected);
  }
}

// A jump allows three air dashes: a fourth is refused. The forward one waits
// until the jump is at 60 or falling; the back one does not.
TEST(FighterCaspenCommands, AirDashes) {
  struct Case {
    const char* name;
    int8_t used;
    float height, rising;
    uint8_t command;
    int16_t expected;
  };
  const Case cases[] = {
      {"third forward", 2, 200.0f, -1.0f, 1, 202}, {"fourth forward", 3, 200.0f, -1.0f, 1, 9},
      {"fourth back", 3, 200.0f, -1.0f, 2, 9},    {"forward low and rising", 0, 40.0f, 5.0f, 1, 9},
      {"back low and rising", 0, 40.0f, 5.0f, 2, 203},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Caspen& f = duel.p1;
    StartFalling(f, c.height);
    f.speedY = c.rising;
    f.airDashCount = c.used;
    f.command = c.command;
    f.SelectMove();
    EXPECT_EQ(f.action, c.expected);
    EXPECT_EQ(f.airDashCount, c.expected == 9 ? c.used : c.used + 1);
  }
  // Three in one jump by D and the stick, then no more until she lands.
  Duel duel;
  Caspen& f = duel.p1;
  StartFalling(f, 600.0f);
  int dashes = 0;
  for (int i = 0; i < 4; ++i) {
    f.SetAction(9);
    f.y = 600.0f;
    f.stickX = 1;
    f.buttonD = 1;
    f.SelectMove();
    if (f.action == 202) ++dashes;
  }
  EXPECT_EQ(dashes, 3);
}

}  // namespace
