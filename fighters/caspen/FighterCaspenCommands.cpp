#include "battle/fighter/MoveRuleRows.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motion and the stronger buttons come first. "236236D" starts
// nothing, and while it stays in its window no other command does either.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"623B", 4, 15, 31},  {"623A", 4, 15, 30},  {"214C", 4, 15, 22},
    {"214B", 4, 15, 21},     {"214A", 4, 15, 20},  {"236D", 4, 15, 13},  {"236C", 4, 15, 12},
    {"236B", 4, 15, 11},     {"236A", 4, 15, 10},  {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102},
    {"2N2B", 4, 15, 101},    {"2N2A", 4, 15, 100}, {"N29", 3, 10, 5},    {"N39", 3, 10, 5},
    {"N19", 3, 10, 5},       {"N27", 3, 10, 4},    {"N37", 3, 10, 4},    {"N17", 3, 10, 4},
    {"N28", 3, 10, 3},       {"N38", 3, 10, 3},    {"N18", 3, 10, 3},    {"NRNR", 4, 15, 1},
    {"NLNL", 4, 15, 2},
};

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// The dives start with their repeat counter clear.
void ClearCounter(Fighter& f) { static_cast<FighterCaspen&>(f).moveCounter = 0; }
constexpr MoveRule Dive(uint8_t code, int16_t target) {
  MoveRule rule = Special(code, Ground, target);
  rule.then = ClearCounter;
  return rule;
}

// The story computer's card moves, on the ground but 200 and 201.
constexpr MoveRule kStoryCards[] = {
    Code(240, Ground, 770), Code(232, Ground, 762), Code(231, Ground, 760), Code(230, Ground, 761),
    Code(222, Ground, 753), Code(221, Ground, 752), Code(220, Ground, 751), Code(210, Ground, 741),
    Code(201, Any, 734),    Code(200, Any, 731),    Code(205, Ground, 720), Code(206, Ground, 721),
};

// The stock move: 596 out of a guard as well.
constexpr MoveRule kStock[] = {
    [] {
      MoveRule rule = kStockMove[0];
      rule.guardTarget = 596;
      return rule;
    }(),
    kStockMove[1],
};

// "236D" plays the card of the round's choice while one is declared.
constexpr MoveRule kCards[] = {
    CardAttack(Ground, 1, -1, 0, 705), CardAttack(Ground, 1, -1, 1, 708), CardAttack(Ground, 1, -1, 2, 709),
    CardAttack(Ground, 2, 0, -1, 700), CardAttack(Ground, 2, 1, -1, 703), CardAttack(Ground, 2, 2, -1, 704),
};

constexpr MoveRule kSpecials[] = {
    Special(31, Ground, 511), Special(30, Ground, 510), Special(12, Ground, 600), Special(11, Ground, 513),
    Special(10, Ground, 512), Dive(22, 504),            Dive(21, 503),            Dive(20, 502),
    Code(101, Ground, 309),   Code(100, Ground, 310),
};

// The jab may follow itself once it has touched the opponent.
constexpr MoveRule Jab() {
  MoveRule rule = Normal(ButtonA, Standing, 300);
  rule.levelFrom[0] = 300;
  return rule;
}

// The normal attacks, a line for each button in each place: crouching,
// standing, in the air. From afar and with spirit they shoot.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 300, 408), Normal(ButtonA, Crouching, 302),
    Far(ButtonB, Crouching, 480, 414), Normal(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 402),
    Forward(Far(ButtonA, Standing, 320, 407)), Forward(Normal(ButtonA, Standing, 307)),
    Far(ButtonA, Standing, 320, 406), Jab(),
    Forward(Far(ButtonB, Standing, 320, 412)), Forward(Normal(ButtonB, Standing, 308)),
    Far(ButtonB, Standing, 320, 412), Normal(ButtonB, Standing, 301),
    Forward(Far(ButtonC, Standing, 0, 401)), Far(ButtonC, Standing, 0, 400),
    Down(Far(ButtonA, Air, 480, 411)), Far(ButtonA, Air, 480, 410), Normal(ButtonA, Air, 304),
    Down(Far(ButtonB, Air, 480, 417)), Far(ButtonB, Air, 480, 416), Normal(ButtonB, Air, 305),
    Down(Far(ButtonC, Air, 0, 405)), Far(ButtonC, Air, 0, 404),
};

constexpr auto kRules = Join(kStoryCards, kCardDeclaration, kStock, kCards, kSpecials, kDashesAndHighJumps,
                             kNormals, kAirDashesByD);

// Three air dashes in a jump; one block of normals.
constexpr MoveLimits kLimits{.airDashes = 3, .oneNormalBlock = true};

}  // namespace

void FighterCaspen::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterCaspen::SelectMove() { SelectMoveByRules(*this, kRules, kLimits); }
