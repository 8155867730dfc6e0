#include "battle/fighter/MoveRuleRows.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motions and the later buttons come first.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"421C", 4, 15, 42}, {"421B", 4, 15, 41}, {"421A", 4, 15, 40},
    {"623B", 4, 15, 31},     {"623A", 4, 15, 30}, {"214D", 4, 15, 23}, {"214B", 4, 15, 21},
    {"214A", 4, 15, 20},     {"236D", 4, 15, 13}, {"236C", 4, 15, 12}, {"236B", 4, 15, 11},
    {"236A", 4, 15, 10},     {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101},
    {"2N2A", 4, 15, 100},    {"N29", 3, 10, 5},   {"N39", 3, 10, 5},   {"N19", 3, 10, 5},
    {"N27", 3, 10, 4},       {"N37", 3, 10, 4},   {"N17", 3, 10, 4},   {"N28", 3, 10, 3},
    {"N38", 3, 10, 3},       {"N18", 3, 10, 3},   {"NRNR", 4, 15, 1},  {"NLNL", 4, 15, 2},
};

const FighterDranet& Dranet(const Fighter& fighter) { return static_cast<const FighterDranet&>(fighter); }

bool NoHalt(const Fighter& f) { return Dranet(f).haltActive == 0; }
// The time cards wait until neither time effect runs.
bool TimeFree(const Fighter& f) { return Dranet(f).haltLevel <= 0 && Dranet(f).slowDownLevel == 0; }
// The double circling shots wait for the last card object to go.
bool NoCardObject(const Fighter& f) { return Dranet(f).cardObjectActive == 0; }
// The downward air C reads the live stick only.
bool LiveDown(const Fighter& f) { return f.stickY > 0; }

// During the halt every normal attack throws a burst of shots instead.
template <int16_t Plain, int16_t Halt>
int16_t OrHalt(const Fighter& f) {
  return Dranet(f).haltActive != 0 ? Halt : Plain;
}
// The plain air attacks burst downward with the stick down.
template <int16_t Plain>
int16_t OrAirHalt(const Fighter& f) {
  if (Dranet(f).haltActive == 0) return Plain;
  return f.stickY > 0 || f.bufferedStickY > 0 ? 420 : 419;
}

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

constexpr MoveRule WithTest(MoveRule rule, bool (*when)(const Fighter&)) {
  rule.when = when;
  return rule;
}
constexpr MoveRule Halted(MoveRule rule, int16_t (*pick)(const Fighter&)) {
  rule.pick = pick;
  return rule;
}
// The story computer's card codes: no spirit, gauge or connection asked,
// judged by the level of `levelOf`.
constexpr MoveRule StoryCard(uint8_t code, int16_t target, int16_t levelOf = 0) {
  MoveRule rule = Code(code, Ground, target);
  rule.levelOf = levelOf;
  rule.connected = false;
  return rule;
}
// The card of this round's choice while a card runs.
constexpr MoveRule Card(uint8_t code, int8_t roundsLeft, int8_t choice1, int8_t choice2, int16_t target,
                        bool (*when)(const Fighter&) = nullptr) {
  MoveRule rule = Special(code, Ground, target);
  rule.cardRunning = true;
  rule.roundsLeft = roundsLeft;
  rule.choice1 = choice1;
  rule.choice2 = choice2;
  rule.when = when;
  return rule;
}
// A special move, refused while the halt runs.
constexpr MoveRule Timed(MoveRule rule) { return WithTest(rule, NoHalt); }
// 421A and 421C are judged by the level of 421B.
constexpr MoveRule Vanish(uint8_t code, int16_t target) {
  MoveRule rule = Special(code, Ground, target);
  rule.levelOf = 504;
  return rule;
}

constexpr MoveRule kRules[] = {
    // The story computer's card moves.
    StoryCard(221, 771, 752),
    StoryCard(220, 770, 751),
    StoryCard(211, 763),
    StoryCard(210, 762),
    StoryCard(201, 742),
    StoryCard(200, 741),
    // The declaration, then the card of the running round and choice.
    {.input = Command, .code = 103, .place = Ground, .cardDeclarable = true, .target = 795},
    Card(13, 1, -1, 0, 701, NoCardObject),
    Card(23, 1, -1, 1, 707, TimeFree),
    Card(13, 1, -1, 1, 706, TimeFree),
    Card(13, 1, -1, 2, 703),
    Card(13, 2, 0, -1, 700),
    Card(23, 2, 1, -1, 705, TimeFree),
    Card(13, 2, 1, -1, 704, TimeFree),
    Card(13, 2, 2, -1, 702),
    // The stock move: 595 out of an attack that connected, 596 where the
    // level keeps 594 out.
    {.input = Command, .code = 102, .place = Ground, .stock = true, .when = NoHalt, .target = 594,
     .attackTarget = 595},
    {.input = Command, .code = 102, .place = Ground, .stock = true, .actionBelow = ACTION_ATTACK_FIRST,
     .when = NoHalt, .connected = false, .target = 596},
    Vanish(42, 506),
    Special(41, Ground, 504),
    Vanish(40, 505),
    Timed(Special(31, Any, 501, 503)),
    Timed(Special(30, Any, 500, 502)),
    Timed(Special(12, Any, 604, 606)),
    Timed(Special(11, Any, 608, 610)),
    Timed(Special(10, Any, 607, 609)),
    Timed(Special(21, Ground, 601)),
    Timed(Special(20, Ground, 600)),
    Timed(Code(101, Ground, 309)),
    Timed(Code(100, Ground, 310)),
    // Dashes and high jumps.
    {.input = DashForward, .place = Ground, .actionNot = 207, .target = ACTION_DASH_FORWARD},
    AirDash(DashForward, 202, true),
    {.input = DashBack, .place = Ground, .target = ACTION_DASH_BACK},
    AirDash(DashBack, 203, false),
    HighJump(HighJumpUp, ACTION_HIGH_JUMP_UP),
    HighJump(HighJumpBack, ACTION_HIGH_JUMP_BACK),
    HighJump(HighJumpForward, ACTION_HIGH_JUMP_FORWARD),
    // Normal attacks, crouching: every one bursts low during the halt.
    Halted(FromDash(ButtonA, Crouching, 392), OrHalt<392, 418>),
    Halted(Far(ButtonA, Crouching, 320, 408), OrHalt<408, 418>),
    Halted(Normal(ButtonA, Crouching, 302), OrHalt<302, 418>),
    Halted(FromDash(ButtonB, Crouching, 393), OrHalt<393, 418>),
    Halted(Far(ButtonB, Crouching, 320, 413), OrHalt<413, 418>),
    Halted(Normal(ButtonB, Crouching, 303), OrHalt<303, 418>),
    Halted(Far(ButtonC, Crouching, 0, 402), OrHalt<402, 418>),
    // Standing: the forward ones burst upward during the halt. Standing A
    // chains into itself whatever the levels.
    Halted(FromDash(ButtonA, Standing, 390), OrHalt<390, 417>),
    Halted(Forward(Far(ButtonA, Standing, 320, 407)), OrHalt<407, 417>),
    Halted(Far(ButtonA, Standing, 320, 406), OrHalt<406, 416>),
    Halted(Forward(Normal(ButtonA, Standing, 307)), OrHalt<307, 417>),
    Halted({.input = ButtonA, .place = Standing, .levelFrom = {300, -1}, .target = 300, .start = MoveStart::Clear},
           OrHalt<300, 416>),
    Halted(FromDash(ButtonB, Standing, 391), OrHalt<391, 417>),
    Halted(Forward(Far(ButtonB, Standing, 320, 412)), OrHalt<412, 417>),
    Halted(Far(ButtonB, Standing, 320, 411), OrHalt<411, 416>),
    Halted(Forward(Normal(ButtonB, Standing, 308)), OrHalt<308, 417>),
    Halted(Normal(ButtonB, Standing, 301), OrHalt<301, 416>),
    Halted(Forward(Far(ButtonC, Standing, 0, 401)), OrHalt<401, 417>),
    Halted(Far(ButtonC, Standing, 0, 400), OrHalt<400, 416>),
    // In the air; down bursts downward during the halt.
    Halted(Down(Far(ButtonA, Air, 400, 410)), OrHalt<410, 420>),
    Halted(Far(ButtonA, Air, 400, 409), OrHalt<409, 419>),
    Halted(Normal(ButtonA, Air, 304), OrAirHalt<304>),
    Halted(Down(Far(ButtonB, Air, 480, 415)), OrHalt<415, 420>),
    Halted(Far(ButtonB, Air, 480, 414), OrHalt<414, 419>),
    Halted(Normal(ButtonB, Air, 305), OrAirHalt<305>),
    Halted(WithTest(Far(ButtonC, Air, 0, 405), LiveDown), OrHalt<405, 420>),
    Halted(Far(ButtonC, Air, 0, 404), OrHalt<404, 419>),
    // Air dashes by D; forward only once high enough or falling.
    AirDash(AirDashForward, 202, true),
    AirDash(AirDashBack, 203, false),
    AirDash(AirDashPressForward, 202, true),
    AirDash(AirDashPressBack, 203, false),
};

}  // namespace

void FighterDranet::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterDranet::SelectMove() { SelectMoveByRules(*this, kRules); }
