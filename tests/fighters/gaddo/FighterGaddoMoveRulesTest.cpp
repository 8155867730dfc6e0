/*
 * Tests how Gaddo's move selection turns commands, buttons, stick states and resources into
 * actions. A table of gates gives each case a starting action, a setup lambda and the action
 * expected afterwards. Where a command is refused, the expected action is the starting one, or 0
 * from standing. One test checks that normal attacks clear the buffered press while specials clear
 * the command history instead. A last table maps the story computer's card codes to actions.
 * Several rows come in pairs one step either side of a threshold (gauge 99 and 100, height 59 and
 * 60, cancel level 49 and 50, distance 360 and 361), so each pair pins where a rule switches.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GaddoDuel.h"
#include "battle/objects/PatternData.h"
#include "support/MoveRuleGates.h"
#include "support/ScriptedRuns.h"

namespace {

using namespace gaddotest;
using testsupport::InAir;
using testsupport::Record;
using testsupport::SetCancellable;

// "236D" with a card running and gauge to spare, in this round and choice.
void CardCommand(Gaddo& f, int8_t roundsLeft, int16_t choice) {
  // Code 13 stands for "236D". A card command also needs the spirit the fixture starts with: the
  // "card, no spirit" row zeroes it and expects no card.
  f.command = 13;
  // 100 is exactly the gauge a card costs in these rows. The "card, gauge short" row drops it to
  // 99 and gets action 0, so a change to either number moves the boundary under test.
  f.skillGauge = 100.0f;
  // A nonzero cardTimer marks a card as running. The "card, none running" row sets it to 0 and
  // expects the card to be refused.
  f.cardTimer = 500;
  // The round picks which choice field is written: 2 rounds left writes selectChoice1, anything
  // else writes selectChoice2. For example, CardCommand(f, 2, 2) yields 704, while CardCommand(f,
  // 1, 2) yields 724. The "choice 2 does not count in the first round" row relies on this: it sets
  // selectChoice2 = 2 in round 2 and still gets 700.
  f.roundsLeft = roundsLeft;
  (roundsLeft == 2 ? f.selectChoice1 : f.selectChoice2) = choice;
}

// Places the opponent a signed distance along x from Gaddo. The far-form rows react to the size of
// the gap on either side. With 2B, Far(f, -361) still gives the far 414, while without Far it
// gives 303. The switch points sit between listed pairs: 360 and 361 for 2A (302 and 408), 420 and
// 421 for B (301 and 412).
void Far(Gaddo& f, float apart) { f.opponent->x = f.x + apart; }

TEST(FighterGaddoMoveRules, Gates) {
  // Rows are grouped by the kind of move. Inside a group, a base row is followed by variants that
  // remove one requirement: spirit, gauge, height, cancel level or the hit result. For example,
  // 236A from 301 needs a hit result of landed, guarded or grazed. It stays 301 on a miss or
  // clash, and also when Record(f, 500).moveLevel is raised to 9.
  const testsupport::MoveGate<Gaddo> gates[] = {
      // The story computer's cards need no contact.
      {"card command out of a missed attack", 301, [](Gaddo& f) { f.command = 200; }, 761},
      {"card command, frame not cancellable", 0, [](Gaddo& f) { f.command = 200, SetCancellable(f, false); }, 0},
      // The declaration.
      {"declare", 0, [](Gaddo& f) { f.command = 103, f.skillGauge = 100.0f; }, 795},
      {"declare, gauge short", 0, [](Gaddo& f) { f.command = 103, f.skillGauge = 99.0f; }, 0},
      {"declare, card running", 0, [](Gaddo& f) { f.command = 103, f.skillGauge = 200.0f, f.cardTimer = 1; }, 0},
      {"declare, card ended", 0, [](Gaddo& f) { f.command = 103, f.skillGauge = 200.0f, f.cardEnded = 1; }, 0},
      {"declare in the air", 9, [](Gaddo& f) { f.command = 103, f.skillGauge = 200.0f, InAir(f, 80, 0); }, 9},
      // The stock move: 596 round a guard, 594 from any other free or hit
      // action, 595 out of a connected attack.
      {"stock from standing", 0, [](Gaddo& f) { f.command = 102; }, 594},
      {"stock from a stagger", 50, [](Gaddo& f) { f.command = 102; }, 594},
      {"stock from a guard", 150, [](Gaddo& f) { f.command = 102; }, 596},
      {"stock from the last ground guard", 156, [](Gaddo& f) { f.command = 102; }, 596},
      {"stock from a connected attack", 301, [](Gaddo& f) { f.command = 102, f.hitResult = HIT_LANDED; }, 595},
      {"stock from a missed attack", 301, [](Gaddo& f) { f.command = 102; }, 301},
      {"no stock", 0, [](Gaddo& f) { f.command = 102, f.stock = 0; }, 0},
      {"stock where 594 is short", 0, [](Gaddo& f) { f.command = 102, Record(f, 594).moveLevel = 9; }, 596},
      {"stock where 594 is short, from an attack", 301,
       [](Gaddo& f) { f.command = 102, f.hitResult = HIT_LANDED, Record(f, 594).moveLevel = 9; }, 301},
      // "236D" gives the card of the round and its choice.
      {"card 700", 0, [](Gaddo& f) { CardCommand(f, 2, 0); }, 700},
      {"card 702", 0, [](Gaddo& f) { CardCommand(f, 2, 1); }, 702},
      {"card 704", 0, [](Gaddo& f) { CardCommand(f, 2, 2); }, 704},
      {"card 720", 0, [](Gaddo& f) { CardCommand(f, 1, 0); }, 720},
      {"card 722", 0, [](Gaddo& f) { CardCommand(f, 1, 1); }, 722},
      {"card 724", 0, [](Gaddo& f) { CardCommand(f, 1, 2); }, 724},
      {"card, choice 2 does not count in the first round", 0,
       [](Gaddo& f) { CardCommand(f, 2, 0), f.selectChoice2 = 2; }, 700},
      {"card, no spirit", 0, [](Gaddo& f) { CardCommand(f, 2, 0), f.spirit = 0; }, 0},
      {"card, gauge short", 0, [](Gaddo& f) { CardCommand(f, 2, 0), f.skillGauge = 99.0f; }, 0},
      {"card, none running", 0, [](Gaddo& f) { CardCommand(f, 2, 0), f.cardTimer = 0; }, 0},
      {"card in the air", 9, [](Gaddo& f) { CardCommand(f, 2, 0), InAir(f, 100, 0); }, 9},
      // The specials, paid in spirit; the 236s have their air forms.
      {"214B", 0, [](Gaddo& f) { f.command = 21; }, 601},
      {"214A", 0, [](Gaddo& f) { f.command = 20; }, 600},
      {"421B", 0, [](Gaddo& f) { f.command = 41; }, 603},
      {"421A", 0, [](Gaddo& f) { f.command = 40; }, 602},
      {"421A in the air", 9, [](Gaddo& f) { f.command = 40, InAir(f, 100, 0); }, 9},
      {"214A without spirit", 0, [](Gaddo& f) { f.command = 20, f.spirit = 0; }, 0},
      {"236B", 0, [](Gaddo& f) { f.command = 11; }, 501},
      {"236B in the air", 9, [](Gaddo& f) { f.command = 11, InAir(f, 100, 0); }, 503},
      {"236A", 0, [](Gaddo& f) { f.command = 10; }, 500},
      {"236A in the air", 9, [](Gaddo& f) { f.command = 10, InAir(f, 100, 0); }, 502},
      {"236A without spirit", 0, [](Gaddo& f) { f.command = 10, f.spirit = 0; }, 0},
      {"236A out of a kick that connected", 301, [](Gaddo& f) { f.command = 10, f.hitResult = HIT_GUARDED; }, 500},
      {"236A out of a kick, grazed", 301, [](Gaddo& f) { f.command = 10, f.hitResult = HIT_GRAZED; }, 500},
      {"236A out of a kick that missed", 301, [](Gaddo& f) { f.command = 10; }, 301},
      {"236A out of a kick that clashed", 301, [](Gaddo& f) { f.command = 10, f.hitResult = HIT_CLASH; }, 301},
      {"236A, level short", 301,
       [](Gaddo& f) { f.command = 10, f.hitResult = HIT_LANDED, Record(f, 500).moveLevel = 9; }, 301},
      {"236A out of a declaration", 795, [](Gaddo& f) { f.command = 10, f.hitResult = HIT_LANDED; }, 500},
      // The 2N2 normals need no spirit.
      {"2N2B", 0, [](Gaddo& f) { f.command = 101, f.spirit = 0; }, 309},
      {"2N2A", 0, [](Gaddo& f) { f.command = 100, f.spirit = 0; }, 310},
      {"2N2A in the air", 9, [](Gaddo& f) { f.command = 100, InAir(f, 100, 0); }, 9},
      // Runs and air dashes by the double taps and D.
      {"forward run", 0, [](Gaddo& f) { f.command = 1; }, 200},
      {"forward run in the run's stop", 207, [](Gaddo& f) { f.command = 1; }, 207},
      {"forward run by D held, forward just pushed", 0, [](Gaddo& f) { f.buttonD = 3, f.stickX = 1; }, 200},
      {"forward run by D pressed, forward held", 0, [](Gaddo& f) { f.buttonD = 1, f.stickX = 4; }, 200},
      {"back run", 0, [](Gaddo& f) { f.command = 2; }, 201},
      {"back run by D held, back just pushed", 0, [](Gaddo& f) { f.buttonD = 3, f.stickX = -1; }, 201},
      {"air dash", 9, [](Gaddo& f) { InAir(f, 200, 3), f.command = 1; }, 202},
      {"third air dash", 9, [](Gaddo& f) { InAir(f, 200, 3), f.command = 1, f.airDashCount = 2; }, 9},
      {"low and rising", 9, [](Gaddo& f) { InAir(f, 59, 3), f.command = 1; }, 9},
      {"at 60 and rising", 9, [](Gaddo& f) { InAir(f, 60, 3), f.command = 1; }, 202},
      {"low and falling", 9, [](Gaddo& f) { InAir(f, 59, 0), f.command = 1; }, 202},
      {"low and rising, back", 9, [](Gaddo& f) { InAir(f, 59, 3), f.command = 2; }, 203},
      {"third back air dash", 9, [](Gaddo& f) { InAir(f, 200, 3), f.command = 2, f.airDashCount = 2; }, 9},
      {"air dash out of a level 49", 305,
       [](Gaddo& f) { InAir(f, 100, 0), f.command = 1, f.hitResult = HIT_LANDED, Record(f, 305).cancelLevel = 49; },
       202},
      {"air dash out of a level 50", 305,
       [](Gaddo& f) { InAir(f, 100, 0), f.command = 1, f.hitResult = HIT_LANDED, Record(f, 305).cancelLevel = 50; },
       305},
      // High jumps by their codes and by D with the stick up.
      {"high jump up", 0, [](Gaddo& f) { f.command = 3; }, 204},
      {"high jump back", 0, [](Gaddo& f) { f.command = 4; }, 206},
      {"high jump forward", 0, [](Gaddo& f) { f.command = 5; }, 205},
      {"high jump up by D held", 0, [](Gaddo& f) { f.buttonD = 2, f.stickY = -1; }, 204},
      {"high jump up by D pressed", 0, [](Gaddo& f) { f.buttonD = 1, f.stickY = -3; }, 204},
      {"up held, D held", 0, [](Gaddo& f) { f.buttonD = 2, f.stickY = -3; }, 0},
      {"high jump back by D", 0, [](Gaddo& f) { f.buttonD = 2, f.stickY = -1, f.stickX = -5; }, 206},
      {"high jump forward by D", 0, [](Gaddo& f) { f.buttonD = 2, f.stickY = -1, f.stickX = 5; }, 205},
      // D pressed with the stick forward is the run, which comes first.
      {"D pressed, up and forward", 0, [](Gaddo& f) { f.buttonD = 1, f.stickY = -2, f.stickX = 5; }, 200},
      {"high jump out of level 99", 0, [](Gaddo& f) { f.command = 3, Record(f, 0).cancelLevel = 99; }, 204},
      // The dash attacks need only a cancellable frame of the run.
      {"run into 3A", 200,
       [](Gaddo& f) { f.buttonA = 1, f.stickX = 1, f.stickY = 1, Record(f, 200).cancelLevel = 90; }, 392},
      {"run into 3B", 200,
       [](Gaddo& f) { f.buttonB = 1, f.stickX = 1, f.stickY = 1, Record(f, 200).cancelLevel = 90; }, 393},
      {"run into 6A", 200, [](Gaddo& f) { f.buttonA = 1, f.stickX = 1, Record(f, 200).cancelLevel = 90; }, 390},
      {"run into 6B", 200, [](Gaddo& f) { f.buttonB = 1, f.stickX = 1, Record(f, 200).cancelLevel = 90; }, 391},
      {"run into 6A, frame not cancellable", 200,
       [](Gaddo& f) { f.buttonA = 1, f.stickX = 1, SetCancellable(f, false); }, 200},
      // Crouching.
      {"2A from afar", 0, [](Gaddo& f) { f.buttonA = 1, f.stickY = 1, Far(f, 361); }, 408},
      {"2A", 0, [](Gaddo& f) { f.buttonA = 1, f.stickY = 1, Far(f, 360); }, 302},
      {"2A from afar without spirit", 0, [](Gaddo& f) { f.buttonA = 1, f.stickY = 1, f.spirit = 0, Far(f, 500); }, 302},
      {"2A from afar, 408 short", 0,
       [](Gaddo& f) { f.buttonA = 1, f.stickY = 1, Far(f, 500), Record(f, 408).moveLevel = 9; }, 302},
      {"2B from afar", 0, [](Gaddo& f) { f.buttonB = 1, f.stickY = 1, Far(f, -361); }, 414},
      {"2B", 0, [](Gaddo& f) { f.buttonB = 1, f.stickY = 1; }, 303},
      {"2C", 0, [](Gaddo& f) { f.buttonC = 1, f.stickY = 1; }, 402},
      {"2C without spirit", 0, [](Gaddo& f) { f.buttonC = 1, f.stickY = 1, f.spirit = 0; }, 0},
      // Standing.
      {"6A from afar", 0, [](Gaddo& f) { f.buttonA = 1, f.stickX = 1, Far(f, 361); }, 407},
      {"6A", 0, [](Gaddo& f) { f.buttonA = 1, f.stickX = 1; }, 308},
      {"6A, 308 short, is tried as A", 0,
       [](Gaddo& f) { f.buttonA = 1, f.stickX = 1, Record(f, 308).moveLevel = 9; }, 300},
      {"A from afar", 0, [](Gaddo& f) { f.buttonA = 1, Far(f, 361); }, 406},
      {"A", 0, [](Gaddo& f) { f.buttonA = 1; }, 300},
      {"6B from afar", 0, [](Gaddo& f) { f.buttonB = 1, f.stickX = 1, Far(f, 421); }, 412},
      {"6B", 0, [](Gaddo& f) { f.buttonB = 1, f.stickX = 1, Far(f, 420); }, 307},
      {"B from afar", 0, [](Gaddo& f) { f.buttonB = 1, Far(f, 421); }, 412},
      {"B", 0, [](Gaddo& f) { f.buttonB = 1, Far(f, 420); }, 301},
      {"6C", 0, [](Gaddo& f) { f.buttonC = 1, f.stickX = 1; }, 401},
      {"C", 0, [](Gaddo& f) { f.buttonC = 1; }, 400},
      {"C without spirit", 0, [](Gaddo& f) { f.buttonC = 1, f.spirit = 0; }, 0},
      {"A with up held", 0, [](Gaddo& f) { f.buttonA = 1, f.stickY = -1; }, 0},
      // A press buffered during an attack counts, and a buffered down
      // crouches; when the crouching row fails the standing one is tried.
      {"buffered A into A", 300,
       [](Gaddo& f) { f.bufferedButtons[0] = 1, f.hitResult = HIT_LANDED; }, 300},
      {"buffered down A", 0, [](Gaddo& f) { f.bufferedButtons[0] = 1, f.bufferedStickY = 1; }, 302},
      {"buffered down A, 302 short", 0,
       [](Gaddo& f) { f.bufferedButtons[0] = 1, f.bufferedStickY = 1, Record(f, 302).moveLevel = 9; }, 300},
      {"buffered 6B", 0, [](Gaddo& f) { f.bufferedButtons[1] = 1, f.bufferedStickX = 1; }, 307},
      {"A held", 0, [](Gaddo& f) { f.buttonA = 2; }, 0},
      {"A out of a kick that missed", 301, [](Gaddo& f) { f.buttonA = 1; }, 301},
      // Airborne.
      {"air 2A from afar", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonA = 1, f.stickY = 1, Far(f, 401); }, 411},
      {"air 2A", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonA = 1, f.stickY = 1, Far(f, 400); }, 306},
      {"air A from afar", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonA = 1, Far(f, 401); }, 410},
      {"air A", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonA = 1; }, 304},
      {"air B from afar", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonB = 1, Far(f, 361); }, 416},
      {"air B", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonB = 1; }, 305},
      {"air 6C", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonC = 1, f.stickX = 1; }, 405},
      {"air C", 9, [](Gaddo& f) { InAir(f, 100, 0), f.buttonC = 1; }, 404},
      {"air D held, forward just pushed", 9, [](Gaddo& f) { InAir(f, 100, 3), f.buttonD = 4, f.stickX = 1; }, 202},
      {"air D held, forward held", 9, [](Gaddo& f) { InAir(f, 100, 3), f.buttonD = 4, f.stickX = 2; }, 9},
      {"air D held, forward just pushed, low and rising", 9,
       [](Gaddo& f) { InAir(f, 30, 3), f.buttonD = 4, f.stickX = 1; }, 9},
      {"air D held, back just pushed", 9, [](Gaddo& f) { InAir(f, 30, 3), f.buttonD = 4, f.stickX = -1; }, 203},
      {"air buffered D, back just pushed", 9,
       [](Gaddo& f) { InAir(f, 30, 3), f.bufferedButtons[3] = 1, f.stickX = -1; }, 203},
      {"air D pressed, forward held", 9, [](Gaddo& f) { InAir(f, 100, 3), f.buttonD = 1, f.stickX = 5; }, 202},
      {"air D pressed, back held", 9, [](Gaddo& f) { InAir(f, 30, 3), f.buttonD = 1, f.stickX = -5; }, 203},
  };
  // Each row is handed to the shared gate runner together with the Duel type, which builds the
  // two-fighter setting that the setups change.
  testsupport::ExpectMoveGates<Duel, Gaddo>(gates);
}

// A normal attack clears the buffered press as it starts; a special
// flushes the history and leaves the buffer.
TEST(FighterGaddoMoveRules, NormalsConsumeTheBufferSpecialsTheHistory) {
  // A fresh duel with no live command, only a buffered A and a buffered forward. Per the gate
  // rows, this should become 6A (308).
  Duel duel;
  Gaddo& f = duel.p1;
  f.bufferedButtons[0] = 1;
  f.bufferedStickX = 1;
  f.SelectMove();
  EXPECT_EQ(f.action, 308);
  // A normal attack starting must clear both the buffered button and the buffered stick direction.
  // Otherwise the same press could start a second attack on a later frame.
  EXPECT_EQ(f.bufferedButtons[0], 0);
  EXPECT_EQ(f.bufferedStickX, 0);

  // A second, separate duel, so the buffer state left by the first half cannot affect the
  // special's check.
  Duel second;
  Gaddo& g = second.p1;
  // Feeding 2, 3, 6 through whole frames builds the quarter-circle history that MatchCommand
  // searches. The last check relies on this history having existed before SelectMove ran.
  for (uint8_t input : testsupport::DuelInputs("2 3 6")) second.Frame(input);
  // A buffered B left in place, to show the special does not touch the button buffer.
  g.bufferedButtons[1] = 1;
  // Command 10 is 236A, set directly so that SelectMove takes the special route (action 500) from
  // standing.
  g.command = 10;
  g.SelectMove();
  EXPECT_EQ(g.action, 500);
  EXPECT_EQ(g.bufferedButtons[1], 1);
  // A zero result means "236" is no longer found in the history. Starting the special has flushed
  // the inputs fed above, so they cannot match a second special.
  EXPECT_EQ(g.MatchCommand("236", 3, 15), 0);
}

// The story computer's card codes, which only its generator writes.
TEST(FighterGaddoMoveRules, StoryCardCodes) {
  // Each row gives a story card code, a flag and the expected action. With the flag set, 230 and
  // 210 stay on 9, while 220 gives 740 either way. Codes that are not story card codes (201, 30,
  // 31) select nothing, so the result is 0. Code 200 gives 761, matching the first gate row, where
  // the same code starts 761 out of a missed 301.
  const testsupport::StoryCardCode cases[] = {
      {230, false, 751}, {240, false, 780}, {220, false, 740}, {220, true, 740}, {210, false, 771},
      {211, false, 774}, {200, false, 761}, {230, true, 9},    {210, true, 9},   {201, false, 0},
      {30, false, 0},    {31, false, 0},
  };
  // Runs every card-code row through the shared helper in the Duel setting.
  testsupport::ExpectStoryCardCodes<Duel>(cases);
}

}  // namespace
