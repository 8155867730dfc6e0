#include "battle/fighter/MoveRuleRows.h"
#include "fighters/lotrin/FighterLotrin.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// "236236D" and "623C" hide the shorter commands inside them even though no
// move answers them.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"421B", 4, 15, 41}, {"421A", 4, 15, 40},  {"623C", 4, 15, 32},
    {"623B", 4, 15, 31},     {"623A", 4, 15, 30}, {"214B", 4, 15, 21},  {"214A", 4, 15, 20},
    {"236D", 4, 15, 13},     {"236B", 4, 15, 11}, {"236A", 4, 15, 10},  {"2N2D", 4, 15, 103},
    {"2N2C", 4, 15, 102},    {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100}, {"NRNR", 4, 15, 1},
    {"NLNL", 4, 15, 2},      {"N29", 3, 10, 5},   {"N39", 3, 10, 5},    {"N19", 3, 10, 5},
    {"N27", 3, 10, 4},       {"N37", 3, 10, 4},   {"N17", 3, 10, 4},    {"N28", 3, 10, 3},
    {"N38", 3, 10, 3},       {"N18", 3, 10, 3},
};

// The standing and crouching chains: each press during a connected attack
// gives the next link; -1 starts nothing (the press is still used up).
int16_t StandingA(const Fighter& f) {
  switch (f.action) {
    case 322: return 324;
    case 320: return 322;
    case 300: case 303: return 320;
    default: return f.action < 320 ? 300 : -1;
  }
}
int16_t StandingB(const Fighter& f) {
  switch (f.action) {
    case 300: return 321;
    case 303: return -1;
    case 320: return 323;
    case 322: return 325;
    default: return f.action < 320 ? 301 : -1;
  }
}
int16_t CrouchingB(const Fighter& f) {
  switch (f.action) {
    case 300: case 303: return -1;
    case 322: return 326;
    default: return f.action < 320 ? 304 : -1;
  }
}
// The crouching jab repeats from itself whatever the levels; anything else
// needs to stand below the chains.
bool BelowChainsOrJab(const Fighter& f) { return f.action < 320 || f.action == 303; }

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// Not out of a chain link (320 and on).
constexpr MoveRule BelowChains(MoveRule rule) {
  rule.actionBelow = 320;
  return rule;
}
// A chain link judged by the level of `levelOf`, whatever it picks.
constexpr MoveRule Chain(MoveInput button, MovePlace place, int16_t levelOf, int16_t (*pick)(const Fighter&)) {
  return {.input = button, .place = place, .levelOf = levelOf, .pick = pick, .start = MoveStart::ClearFirst};
}

constexpr MoveRule kSpecials[] = {
    Special(41, Ground, 509),  Special(40, Ground, 508), Special(31, Ground, 507), Special(30, Ground, 506),
    Special(11, Ground, 501),  Special(10, Ground, 500), Special(21, Ground, 603), Special(20, Ground, 602),
    BelowChains(Code(101, Ground, 309)),
    BelowChains(Code(100, Ground, 310)),
};

// The card attack of the running round: by the first choice while two
// rounds are left, by the second while one is.
constexpr MoveRule kCards[] = {
    CardAttack(Ground, 1, -1, 0, 701), CardAttack(Ground, 1, -1, 1, 703), CardAttack(Ground, 1, -1, 2, 706),
    CardAttack(Ground, 2, 0, -1, 700), CardAttack(Ground, 2, 1, -1, 702), CardAttack(Ground, 2, 2, -1, 704),
};

// The normal attacks by place: crouching, standing, in the air. Out of the
// dash A and B give their dash attacks first; from afar and with spirit the
// shots; up close the chains.
constexpr MoveRule kNormals[] = {
    FromDash(ButtonA, Crouching, 392),
    Far(ButtonA, Crouching, 360, 408),
    When({.input = ButtonA, .place = Crouching, .levelFrom = {303, -1}, .target = 303, .start = MoveStart::ClearFirst},
         BelowChainsOrJab),
    FromDash(ButtonB, Crouching, 393),
    Far(ButtonB, Crouching, 240, 414),
    Chain(ButtonB, Crouching, 304, CrouchingB),
    Far(ButtonC, Crouching, 0, 402),
    FromDash(ButtonA, Standing, 390),
    Forward(Far(ButtonA, Standing, 320, 407)),
    BelowChains(Forward(Normal(ButtonA, Standing, 308))),
    Far(ButtonA, Standing, 320, 406),
    Chain(ButtonA, Standing, 300, StandingA),
    FromDash(ButtonB, Standing, 391),
    Forward(Far(ButtonB, Standing, 240, 412)),
    BelowChains(Forward(Normal(ButtonB, Standing, 307))),
    Far(ButtonB, Standing, 240, 412),
    Chain(ButtonB, Standing, 301, StandingB),
    Far(ButtonC, Standing, 0, 400),
    Forward(Far(ButtonA, Air, 360, 411)),
    Far(ButtonA, Air, 360, 410),
    Normal(ButtonA, Air, 305),
    Far(ButtonB, Air, 360, 416),
    Normal(ButtonB, Air, 306),
    Far(ButtonC, Air, 0, 404),
};

constexpr auto kRules =
    Join(kCardDeclaration, kCards, kStockMove, kSpecials, kDashesAndHighJumps, kNormals, kAirDashesByD);

}  // namespace

void FighterLotrin::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterLotrin::SelectMove() { SelectMoveByRules(*this, kRules); }
