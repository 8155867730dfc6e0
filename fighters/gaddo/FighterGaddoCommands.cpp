#include "battle/fighter/MoveRuleRows.h"
#include "battle/fighter/MoveSelection.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

using namespace moverules;
using MI = MoveInput;
using MP = MovePlace;

// The D motions first, then the 421 and 214 pairs, 236 and 2N2; the high
// jumps and the double taps read three or four inputs in a shorter window.
constexpr CommandNotation kNotations[] = {
    {"236D", 4, 15, 13},  {"421B", 4, 15, 41},  {"421A", 4, 15, 40},  {"214D", 4, 15, 23},
    {"214B", 4, 15, 21},  {"214A", 4, 15, 20},  {"236B", 4, 15, 11},  {"236A", 4, 15, 10},
    {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100},
    {"N29", 3, 10, 5},    {"N39", 3, 10, 5},    {"N19", 3, 10, 5},    {"N27", 3, 10, 4},
    {"N37", 3, 10, 4},    {"N17", 3, 10, 4},    {"N28", 3, 10, 3},    {"N38", 3, 10, 3},
    {"N18", 3, 10, 3},    {"NRNR", 4, 15, 1},   {"NLNL", 4, 15, 2},
};

// The story computer's card codes: no contact needed.
constexpr MoveRule StoryCard(uint8_t code, MovePlace place, int16_t target) {
  MoveRule rule = Code(code, place, target);
  rule.connected = false;
  return rule;
}
constexpr MoveRule kStoryCards[] = {
    StoryCard(230, MP::Ground, 751), StoryCard(240, MP::Ground, 780), StoryCard(220, MP::Any, 740),
    StoryCard(210, MP::Ground, 771), StoryCard(211, MP::Ground, 774), StoryCard(200, MP::Ground, 761),
};

// The stock move goes round a guard (596) as well as out of an attack (595).
constexpr MoveRule StockMoves() {
  MoveRule rule = kStockMove[0];
  rule.guardTarget = 596;
  return rule;
}
constexpr MoveRule kStockMoves[] = {StockMoves(), kStockMove[1]};

// While the card time runs, "236D" gives the card of the round's choice.
constexpr MoveRule kCards[] = {
    CardAttack(MP::Ground, 1, -1, 0, 720), CardAttack(MP::Ground, 1, -1, 1, 722),
    CardAttack(MP::Ground, 1, -1, 2, 724), CardAttack(MP::Ground, 2, 0, -1, 700),
    CardAttack(MP::Ground, 2, 1, -1, 702), CardAttack(MP::Ground, 2, 2, -1, 704),
};

// The specials, then the 2N2 normals; 236 thrown in the air is its air form.
constexpr MoveRule kSpecials[] = {
    Special(21, MP::Ground, 601), Special(20, MP::Ground, 600), Special(41, MP::Ground, 603),
    Special(40, MP::Ground, 602), Special(11, MP::Any, 501, 503), Special(10, MP::Any, 500, 502),
    Code(101, MP::Ground, 309),   Code(100, MP::Ground, 310),
};

// The normal attacks by stance: out of the dash, from afar for spirit, else
// close; a row whose far form fails falls back to its near one.
constexpr MoveRule kNormals[] = {
    // Crouching.
    FromDash(MI::ButtonA, MP::Crouching, 392),
    Far(MI::ButtonA, MP::Crouching, 360, 408),
    Normal(MI::ButtonA, MP::Crouching, 302),
    FromDash(MI::ButtonB, MP::Crouching, 393),
    Far(MI::ButtonB, MP::Crouching, 360, 414),
    Normal(MI::ButtonB, MP::Crouching, 303),
    Far(MI::ButtonC, MP::Crouching, 0, 402),
    // Standing.
    FromDash(MI::ButtonA, MP::Standing, 390),
    Forward(Far(MI::ButtonA, MP::Standing, 360, 407)),
    Forward(Normal(MI::ButtonA, MP::Standing, 308)),
    Far(MI::ButtonA, MP::Standing, 360, 406),
    Normal(MI::ButtonA, MP::Standing, 300),
    FromDash(MI::ButtonB, MP::Standing, 391),
    Forward(Far(MI::ButtonB, MP::Standing, 420, 412)),
    Forward(Normal(MI::ButtonB, MP::Standing, 307)),
    Far(MI::ButtonB, MP::Standing, 420, 412),
    Normal(MI::ButtonB, MP::Standing, 301),
    Forward(Far(MI::ButtonC, MP::Standing, 0, 401)),
    Far(MI::ButtonC, MP::Standing, 0, 400),
    // Airborne.
    Down(Far(MI::ButtonA, MP::Air, 400, 411)),
    Down(Normal(MI::ButtonA, MP::Air, 306)),
    Far(MI::ButtonA, MP::Air, 400, 410),
    Normal(MI::ButtonA, MP::Air, 304),
    Far(MI::ButtonB, MP::Air, 360, 416),
    Normal(MI::ButtonB, MP::Air, 305),
    Forward(Far(MI::ButtonC, MP::Air, 0, 405)),
    Far(MI::ButtonC, MP::Air, 0, 404),
};

constexpr auto kRules =
    Join(kStoryCards, kCardDeclaration, kStockMoves, kCards, kSpecials, kDashesAndHighJumps, kNormals, kAirDashesByD);

}  // namespace

void FighterGaddo::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterGaddo::SelectMove() { SelectMoveByRules(*this, kRules); }
