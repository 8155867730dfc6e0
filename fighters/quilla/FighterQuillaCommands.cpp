#include "battle/fighter/MoveRuleRows.h"
#include "fighters/quilla/FighterQuilla.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motion and the stronger buttons come first.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"623B", 4, 15, 31},  {"421C", 4, 15, 42},  {"421B", 4, 15, 41},
    {"421A", 4, 15, 40},     {"623A", 4, 15, 30},  {"214B", 4, 15, 21},  {"214A", 4, 15, 20},
    {"236D", 4, 15, 13},     {"236C", 4, 15, 12},  {"236B", 4, 15, 11},  {"236A", 4, 15, 10},
    {"2N2D", 4, 15, 103},    {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100},
    {"N29", 3, 10, 5},       {"N39", 3, 10, 5},    {"N19", 3, 10, 5},    {"N27", 3, 10, 4},
    {"N37", 3, 10, 4},       {"N17", 3, 10, 4},    {"N28", 3, 10, 3},    {"N38", 3, 10, 3},
    {"N18", 3, 10, 3},       {"NRNR", 4, 15, 1},   {"NLNL", 4, 15, 2},
};

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// The story computer's card moves need no connected attack to cut in.
constexpr MoveRule StoryCard(uint8_t code, int16_t target) {
  MoveRule rule = Code(code, Ground, target);
  rule.connected = false;
  return rule;
}
constexpr MoveRule kStoryCards[] = {
    StoryCard(205, 720), StoryCard(206, 721), StoryCard(220, 751),
    StoryCard(211, 742), StoryCard(210, 741), StoryCard(200, 731),
};

// The card attack of the running round: the second round's by the second
// choice, the first round's by the first; the stream (701) also in the air.
constexpr MoveRule kCards[] = {
    CardAttack(Ground, 1, -1, 0, 703), CardAttack(Ground, 1, -1, 1, 704), CardAttack(Ground, 1, -1, 2, 705),
    CardAttack(Ground, 2, 0, -1, 700), CardAttack(Any, 2, 1, -1, 701),    CardAttack(Ground, 2, 2, -1, 702),
};

// 236A and 236B in the air become the air shot, leaving its launch angle
// for it; the level test stays the ground move's.
template <int16_t Angle>
void SetAirShotAngle(Fighter& fighter) {
  if (fighter.y > 0.0f) static_cast<FighterQuilla&>(fighter).actionCounter3 = Angle;
}
constexpr MoveRule AirShot(uint8_t code, int16_t groundTarget, void (*then)(Fighter&)) {
  MoveRule rule = Special(code, Any, groundTarget, 602);
  rule.then = then;
  return rule;
}

constexpr MoveRule kSpecials[] = {
    Special(42, Ground, 610),
    Special(41, Ground, 609),
    Special(40, Ground, 608),
    Special(31, Ground, 501),
    Special(30, Ground, 500),
    Special(21, Ground, 612),
    Special(20, Ground, 611),
    Special(12, Ground, 604),
    AirShot(11, 601, SetAirShotAngle<45>),
    AirShot(10, 600, SetAirShotAngle<30>),
    Code(101, Ground, 309),
    Code(100, Ground, 310),
};

// The dashes and high jumps every class has, the air ones also from a
// current cancel level of 39.
constexpr auto kDashes = [] {
  auto rules = Join(kDashesAndHighJumps);
  for (MoveRule& rule : rules)
    if (rule.level == MoveLevel::Air) rule.level = MoveLevel::Air39;
  return rules;
}();

// The crouching A follows the standing or crouching A whatever the levels.
constexpr MoveRule LowJab() {
  MoveRule rule = Normal(ButtonA, Crouching, 302);
  rule.levelFrom[0] = 300;
  rule.levelFrom[1] = 302;
  return rule;
}

// The air A's variants read the stick alone, not the attack buffer, and
// the level of the plain air A.
bool StickDown(const Fighter& f) { return f.stickY > 0; }
bool StickLevelForward(const Fighter& f) { return f.stickY == 0 && f.facing * f.stickX > 0; }
constexpr MoveRule AirJab(int16_t target, bool (*stick)(const Fighter&)) {
  MoveRule rule = When(Normal(ButtonA, Air, target), stick);
  rule.levelOf = 304;
  return rule;
}

// The normal attacks, crouching, standing and in the air, each group from
// the attacks out of the dash to the plain ones.
constexpr MoveRule kNormals[] = {
    FromDash(ButtonA, Crouching, 392),
    Far(ButtonA, Crouching, 320, 408),
    LowJab(),
    FromDash(ButtonB, Crouching, 393),
    Far(ButtonB, Crouching, 240, 414),
    Normal(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 402),
    FromDash(ButtonA, Standing, 390),
    Forward(Normal(ButtonA, Standing, 307)),
    Far(ButtonA, Standing, 320, 406),
    Normal(ButtonA, Standing, 300),
    FromDash(ButtonB, Standing, 391),
    Forward(Far(ButtonB, Standing, 480, 407)),
    Forward(Normal(ButtonB, Standing, 308)),
    Far(ButtonB, Standing, 400, 412),
    Normal(ButtonB, Standing, 301),
    Forward(Far(ButtonC, Standing, 0, 401)),
    Far(ButtonC, Standing, 0, 400),
    Far(ButtonA, Air, 540, 410),
    AirJab(312, StickDown),
    AirJab(311, StickLevelForward),
    Normal(ButtonA, Air, 304),
    Down(Far(ButtonB, Air, 460, 416)),
    Far(ButtonB, Air, 460, 417),
    Normal(ButtonB, Air, 305),
    Forward(Far(ButtonC, Air, 0, 405)),
    Far(ButtonC, Air, 0, 404),
};

constexpr auto kRules =
    Join(kStoryCards, kCardDeclaration, kCards, kStockMove, kSpecials, kDashes, kNormals, kAirDashesByD);

}  // namespace

void FighterQuilla::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterQuilla::SelectMove() { SelectMoveByRules(*this, kRules); }
