/*
 * Tests for command recognition and for picking a move from a class's rule table, both run on a
 * test fighter. The first test fills an input history and shows that `RecogniseCommandsFrom` names
 * the command of the first notation row that matches, and names none once the history is flushed.
 * The second runs a table of cases. Each case builds a pattern with `SelectionPattern`, sets the
 * fighter up, calls `SelectMoveByRules`, and then checks four things: whether a rule fired, the
 * action that follows, whether the history was flushed or the attack buffer emptied, and whether
 * the air dash count rose. Every case gets a fresh `FighterTestScope` and fighter pair, so no
 * state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/fighter/MoveSelection.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// History bytes: directions relative to facing, buttons pressed.
constexpr uint8_t kBack = INPUT_BACK, kForward = INPUT_FORWARD, kDown = INPUT_DOWN;

// Both commands lie in the same history, so the order of the rows in the table decides which one
// is named, not where they sit in the history.
TEST(CommandRecognition, TheFirstRowThatMatchesNamesTheCommand) {
  FighterTestScope scope;
  TestFighterPair pair;
  TestFighter& fighter = pair.p1;
  // "421B" and "236B" both lie in the history.
  for (uint8_t entry : {kBack, kDown, uint8_t(kDown | kBack), kDown, uint8_t(kDown | kForward), kForward,
                        uint8_t(INPUT_B)})
    fighter.inputHistory.Push(entry);
  // The rows are the same in both tables except for their order. The result changes from 41 to 11
  // only because "236B" comes first in the second table.
  const CommandNotation fourTwoOneFirst[] = {{"421B", 4, 15, 41}, {"236B", 4, 15, 11}, {"236A", 4, 15, 10}};
  const CommandNotation twoThreeSixFirst[] = {{"236B", 4, 15, 11}, {"421B", 4, 15, 41}};
  RecogniseCommandsFrom(fighter, fourTwoOneFirst);
  EXPECT_EQ(fighter.command, 41);
  RecogniseCommandsFrom(fighter, twoThreeSixFirst);
  EXPECT_EQ(fighter.command, 11);

  // Once the history is flushed no row matches, and the command goes back to `CMD_NONE` instead of
  // keeping the 11 from the call before.
  fighter.FlushInputHistory();
  RecogniseCommandsFrom(fighter, fourTwoOneFirst);
  EXPECT_EQ(fighter.command, CMD_NONE);
}

// The test pattern with the actions these rules start, levels where a case
// sets them, and a guard and the dash that may be cancelled.
std::vector<PatternFileAction> SelectionPattern(const std::vector<std::pair<uint32_t, uint16_t>>& moveLevels,
                                                uint16_t attackCancelLevel) {
  // `TestAction(n, 2, 4)` gives each target two frames of four ticks. These are the actions that
  // `kDashAttack`, `kStockMove`, `kStockMoveFromGuard` and `kDeclare` start. Action 400 is not
  // added, which the undefined-target case depends on.
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  for (uint32_t n : {390u, 594u, 595u, 596u, 795u}) actions.push_back(testsupport::TestAction(n, 2, 4));
  for (PatternFileAction& action : actions) {
    // Only the actions named in `moveLevels` get a level; every other action keeps the one from
    // the base pattern.
    for (const auto& [number, level] : moveLevels)
      if (action.number == number) action.moveLevel = level;
    // Action 300 is the attack that `Attacking` puts the fighter in, so its cancel level is the
    // level that any move cancelling it is measured against.
    if (action.number == 300) action.cancelLevel = attackCancelLevel;
    // A guard and the dash may be cancelled here.
    if (action.number == 152 || action.number == 200)
      for (PatternFileFrame& frame : action.frames) frame.stateFlags |= STATE_CANCELLABLE;
  }
  // Frame flags are set on copies in the vector, so each case gets its own pattern.
  return actions;
}

// The rules the cases try; each written as a class's table writes it.
constexpr MoveRule kDeclare = {.input = MoveInput::Command, .code = 103, .place = MovePlace::Ground,
                               .cardDeclarable = true, .target = 795};
// The stock move as most classes start it, and as a class that also starts
// it from a guard does.
constexpr MoveRule kStockMove = {.input = MoveInput::Command, .code = 102, .place = MovePlace::Ground,
                                 .stock = true, .target = 594, .attackTarget = 595};
// This rule is the same as `kStockMove` apart from `guardTarget`. With the fighter in guard 152,
// it starts 596 where `kStockMove` starts 594.
constexpr MoveRule kStockMoveFromGuard = {.input = MoveInput::Command, .code = 102, .place = MovePlace::Ground,
                                          .stock = true, .target = 594, .attackTarget = 595, .guardTarget = 596};
// The cases show what this rule does. It is refused at y 59 while rising, allowed at y 59 when not
// rising, refused when the count already equals the limit, and it raises `airDashCount` by one
// when it fires.
constexpr MoveRule kAirDash = {.input = MoveInput::DashForward, .place = MovePlace::Air, .heightRule = true,
                               .level = MoveLevel::Air, .target = 202, .start = MoveStart::AirDash};
// With the attack at cancel level 49 this rule cancels it, but at cancel level 39 it does not.
constexpr MoveRule kHighJump = {.input = MoveInput::HighJumpUp, .place = MovePlace::Ground,
                                .level = MoveLevel::Air, .target = 204};
// This differs from `kHighJump` only in its level, and that is enough to cancel an attack whose
// cancel level is 39.
constexpr MoveRule kHighJumpOr39 = {.input = MoveInput::HighJumpUp, .place = MovePlace::Ground,
                                    .level = MoveLevel::Air39, .target = 204};
// With the attack's own level at 0 and its cancel level at 9, this rule still restarts action 300
// from itself.
constexpr MoveRule kJab = {.input = MoveInput::ButtonA, .place = MovePlace::Standing, .levelFrom = {300, -1},
                           .target = 300, .start = MoveStart::Clear};
// It fires from a cancellable dash 200 with the stick held forward, and no hit is needed.
constexpr MoveRule kDashAttack = {.input = MoveInput::ButtonA, .place = MovePlace::Standing, .forward = true,
                                  .actionIs = 200, .level = MoveLevel::None, .connected = false, .target = 390,
                                  .start = MoveStart::Clear};
// The cases show that a distance of exactly 320 is refused while 321 on either side is allowed,
// and that spirit 0 is refused.
constexpr MoveRule kFarShot = {.input = MoveInput::ButtonB, .place = MovePlace::Standing, .spiritAbove = 0,
                               .far = 320, .target = 301, .start = MoveStart::Clear};
// Target 400 has no action in the pattern, so this rule never fires. In the ordering case a later
// rule wins instead.
constexpr MoveRule kUndefinedTarget = {.input = MoveInput::ButtonB, .place = MovePlace::Standing, .target = 400,
                                       .start = MoveStart::Clear};
// A follow-up chosen from the running attack, none from anything else.
constexpr MoveRule kChain = {.input = MoveInput::ButtonA, .place = MovePlace::Standing, .levelOf = 300,
                             .pick = [](const Fighter& f) -> int16_t { return f.action == 300 ? 301 : -1; },
                             .start = MoveStart::ClearFirst};

// Bit flags combined in `SelectionCase::consumed`. A case that expects neither flag leaves it at
// 0.
enum : uint8_t { FLUSHED = 1, CLEARED = 2 };

// One case: the rules to try in order, a setup, and what to expect afterwards. The last three
// fields feed `MoveLimits` and `SelectionPattern`.
struct SelectionCase {
  std::string name;
  std::vector<MoveRule> rules;
  std::function<void(TestFighter&)> set;
  // The expected return value of `SelectMoveByRules`.
  bool fires;
  int16_t action;          // the action afterwards
  uint8_t consumed = 0;    // FLUSHED: history flushed; CLEARED: attack buffer emptied
  // The air dash limit passed in `MoveLimits`. The default of 2 refuses a third dash.
  int8_t airDashes = 2;
  // Pairs of action number and move level, written into the pattern.
  std::vector<std::pair<uint32_t, uint16_t>> levels = {};
  uint16_t attackCancelLevel = 0;
};

// Puts the fighter into attack 300 with the given hit result. This is the state the cancel cases
// start from.
void Attacking(TestFighter& f, int32_t hitResult) {
  f.SetAction(300);
  f.SetFrame(2);  // its recovery frame may be cancelled
  f.hitResult = hitResult;
}

// Each case runs alone; `SCOPED_TRACE` names it in any failure.
TEST(MoveSelection, RulesFireByTheirInputsStateAndGates) {
  const std::vector<SelectionCase> cases = {
      {"declaration flushes", {kDeclare}, [](TestFighter& f) { f.command = 103; f.skillGauge = 100.0f; }, true, 795,
       FLUSHED},
      {"no declaration while a card runs", {kDeclare},
       [](TestFighter& f) { f.command = 103; f.skillGauge = 900.0f; f.cardTimer = 5; }, false, 0},
      {"a normal clears the buffer", {kJab}, [](TestFighter& f) { f.bufferedButtons[0] = 1; }, true, 300, CLEARED},
      {"an uncancellable frame starts nothing", {kJab}, [](TestFighter& f) { f.SetAction(300); f.buttonA = 1; },
       false, 300},
      {"a whiffed attack is not cancelled", {kStockMove},
       [](TestFighter& f) { f.command = 102; f.stock = 1; Attacking(f, HIT_NONE); }, false, 300},
      {"nor one that clashed", {kStockMove},
       [](TestFighter& f) { f.command = 102; f.stock = 1; Attacking(f, HIT_CLASH); }, false, 300},
      {"armour counts as a connection", {kStockMove},
       [](TestFighter& f) { f.command = 102; f.stock = 1; Attacking(f, HIT_ARMOURED); }, true, 595, FLUSHED},
      {"stock move from a free action", {kStockMove}, [](TestFighter& f) { f.command = 102; f.stock = 1; }, true,
       594, FLUSHED},
      {"no stock, no stock move", {kStockMove}, [](TestFighter& f) { f.command = 102; f.stock = 0; }, false, 0},
      {"from a guard, most classes start the plain one", {kStockMove},
       [](TestFighter& f) { f.command = 102; f.stock = 1; f.SetAction(152); },
       true, 594, FLUSHED},
      {"from a guard, the class that allows it starts its guard form", {kStockMoveFromGuard},
       [](TestFighter& f) { f.command = 102; f.stock = 1; f.SetAction(152); },
       true, 596, FLUSHED},
      {"a level below the cancel level is refused", {kStockMove},
       [](TestFighter& f) { f.command = 102; f.stock = 1; Attacking(f, HIT_LANDED); }, false, 300, 0, 2,
       {{594, 4}}, 5},
      {"an equal level is enough", {kStockMove},
       [](TestFighter& f) { f.command = 102; f.stock = 1; Attacking(f, HIT_LANDED); }, true, 595, FLUSHED, 2,
       {{594, 5}}, 5},
      {"the jab restarts itself whatever the levels", {kJab},
       [](TestFighter& f) { Attacking(f, HIT_LANDED); f.buttonA = 1; }, true, 300, CLEARED, 2, {{300, 0}}, 9},
      {"cancel level 49 lets an air move through", {kHighJump},
       [](TestFighter& f) { f.command = CMD_HIGH_JUMP_UP; Attacking(f, HIT_LANDED); }, true, 204, FLUSHED, 2, {}, 49},
      {"cancel level 39 only where the class allows it", {kHighJump},
       [](TestFighter& f) { f.command = CMD_HIGH_JUMP_UP; Attacking(f, HIT_LANDED); }, false, 300, 0, 2, {}, 39},
      {"cancel level 39 where the class allows it", {kHighJumpOr39},
       [](TestFighter& f) { f.command = CMD_HIGH_JUMP_UP; Attacking(f, HIT_LANDED); }, true, 204, FLUSHED, 2, {},
       39},
      {"a third air dash is refused at two", {kAirDash},
       [](TestFighter& f) { f.y = 100.0f; f.command = CMD_DASH_RIGHT; f.airDashCount = 2; }, false, 0, 0, 2},
      {"a third air dash is allowed at three", {kAirDash},
       [](TestFighter& f) { f.y = 100.0f; f.command = CMD_DASH_RIGHT; f.airDashCount = 2; }, true, 202, FLUSHED, 3},
      {"no forward air dash low and rising", {kAirDash},
       [](TestFighter& f) { f.y = 59.0f; f.speedY = 1.0f; f.command = CMD_DASH_RIGHT; }, false, 0},
      {"the double tap is a screen direction", {kAirDash},
       [](TestFighter& f) { f.y = 59.0f; f.facing = -1; f.command = CMD_DASH_LEFT; }, true, 202, FLUSHED},
      {"the dash attack needs only a cancellable dash", {kDashAttack},
       [](TestFighter& f) { f.SetAction(200); f.buttonA = 1; f.stickX = 1; },
       true, 390, CLEARED},
      {"the far normal needs the distance", {kFarShot},
       [](TestFighter& f) { f.buttonB = 1; f.opponent->x = f.x + 320.0f; }, false, 0},
      {"and the spirit", {kFarShot},
       [](TestFighter& f) { f.buttonB = 1; f.opponent->x = f.x + 321.0f; f.spirit = 0; }, false, 0},
      {"the far normal", {kFarShot}, [](TestFighter& f) { f.buttonB = 1; f.opponent->x = f.x - 321.0f; }, true, 301,
       CLEARED},
      {"an action the pattern lacks is never started", {kUndefinedTarget}, [](TestFighter& f) { f.buttonB = 1; },
       false, 0},
      {"the stick up keeps the standing normals away", {kJab},
       [](TestFighter& f) { f.buttonA = 1; f.stickY = -1; }, false, 0},
      {"without a current action nothing fires", {kJab},
       [](TestFighter& f) { f.buttonA = 1; f.patternAction = nullptr; }, false, 0},
      {"a chosen follow-up", {kChain}, [](TestFighter& f) { Attacking(f, HIT_LANDED); f.buttonA = 1; }, true, 301,
       CLEARED},
      {"a chain that names nothing still takes the press", {kChain},
       [](TestFighter& f) { f.buttonA = 1; f.bufferedButtons[0] = 1; }, true, 0, CLEARED},
      {"the first rule that holds wins", {kUndefinedTarget, kFarShot, kJab},
       [](TestFighter& f) { f.buttonA = 1; f.buttonB = 1; }, true, 300, CLEARED},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope;
    TestFighterPair pair;
    TestFighter& fighter = pair.p1;
    // The case's pattern is installed before the setup runs, so the setup's `SetAction` calls act
    // on that pattern.
    fighter.UsePattern(SelectionPattern(c.levels, c.attackCancelLevel));
    c.set(fighter);
    // A history entry and a buffered stick value are added after the setup. This lets the checks
    // below see whether selection flushed the history or emptied the attack buffer, since
    // `bufferedStickX` returns to 0 only when the buffer is emptied.
    fighter.inputHistory.Push(0x55);
    fighter.bufferedStickX = 1;
    // Taken after the setup, so only a change made by selection is counted.
    const int8_t airDashesBefore = fighter.airDashCount;

    EXPECT_EQ(SelectMoveByRules(fighter, c.rules, MoveLimits{c.airDashes}), c.fires);
    EXPECT_EQ(fighter.action, c.action);
    const uint8_t raw = fighter.RawInputByte();
    bool flushed = true;
    // The history counts as flushed when every entry equals the current raw input byte. An empty
    // history also counts as flushed.
    for (size_t i = 0; i < fighter.inputHistory.size(); ++i) flushed = flushed && fighter.inputHistory[i] == raw;
    EXPECT_EQ(flushed, (c.consumed & FLUSHED) != 0);
    EXPECT_EQ(fighter.bufferedStickX == 0, (c.consumed & CLEARED) != 0);
    // Only the first rule's start is looked at. This is enough because every air dash case lists
    // that one rule.
    const bool airDash = c.fires && c.rules.front().start == MoveStart::AirDash;
    EXPECT_EQ(fighter.airDashCount, airDashesBefore + (airDash ? 1 : 0));
  }
}

}  // namespace
