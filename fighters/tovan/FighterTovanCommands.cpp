#include "battle/fighter/MoveRuleRows.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the B forms and the longer motions come first.
constexpr CommandNotation kNotations[] = {
    {"421B", 4, 15, 41},  {"421A", 4, 15, 40},  {"623C", 4, 15, 32},  {"623B", 4, 15, 31},  {"623A", 4, 15, 30},
    {"214B", 4, 15, 21},  {"214A", 4, 15, 20},  {"236D", 4, 15, 13},  {"236B", 4, 15, 11},  {"236A", 4, 15, 10},
    {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100}, {"NRNR", 4, 15, 1},
    {"NLNL", 4, 15, 2},   {"N29", 3, 10, 5},    {"N39", 3, 10, 5},    {"N19", 3, 10, 5},    {"N27", 3, 10, 4},
    {"N37", 3, 10, 4},    {"N17", 3, 10, 4},    {"N28", 3, 10, 3},    {"N38", 3, 10, 3},    {"N18", 3, 10, 3},
};

// Card 705 waits for the large orb of the last one to leave the stage.
bool NoLargeOrb(const Fighter& fighter) { return static_cast<const FighterTovan&>(fighter).largeOrbActive == 0; }

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// The story computer's card moves.
constexpr MoveRule kStoryCards[] = {
    Code(230, Ground, 761), Code(220, Ground, 751), Code(210, Ground, 741),   Code(200, Any, 731),
    Code(205, Ground, 735), Code(206, Ground, 736), Code(207, Any, 720, 722), Code(208, Air, 723),
};

// The card attacks of the running card.
constexpr MoveRule kCards[] = {
    CardAttack(Any, 1, -1, 0, 701, 707),
    CardAttack(Ground, 1, -1, 1, 703),
    When(CardAttack(Ground, 1, -1, 2, 705), NoLargeOrb),
    CardAttack(Any, 2, 0, -1, 700, 706),
    CardAttack(Ground, 2, 1, -1, 702),
    CardAttack(Ground, 2, 2, -1, 704),
};

constexpr MoveRule kSpecials[] = {
    Special(41, Any, 501, 504),
    Special(40, Any, 500, 503),
    Special(31, Ground, 507),
    Special(30, Ground, 506),
    [] {
      MoveRule rule = Special(11, Any, 605, 607);
      rule.levelOf = 600;
      return rule;
    }(),
    [] {
      MoveRule rule = Special(10, Any, 604, 606);
      rule.levelOf = 600;
      return rule;
    }(),
    Special(21, Any, 601, 603),
    Special(20, Any, 600, 602),
    Code(101, Ground, 309),
    Code(100, Ground, 310),
};

// The other normal attacks, a line for each button in each place: crouching,
// standing, in the air.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 480, 408), Normal(ButtonA, Crouching, 303),
    Far(ButtonB, Crouching, 360, 414), Normal(ButtonB, Crouching, 304),
    Far(ButtonC, Crouching, 0, 402),
    Forward(Far(ButtonA, Standing, 320, 407)), Forward(Normal(ButtonA, Standing, 308)),
    Far(ButtonA, Standing, 320, 406),
    // The jab may follow itself once it has touched the opponent.
    [] {
      MoveRule rule = Normal(ButtonA, Standing, 300);
      rule.levelFrom[0] = 300;
      return rule;
    }(),
    Forward(Far(ButtonB, Standing, 320, 412)), Forward(Normal(ButtonB, Standing, 307)),
    Far(ButtonB, Standing, 320, 412), Normal(ButtonB, Standing, 301),
    Forward(Far(ButtonC, Standing, 0, 401)), Far(ButtonC, Standing, 0, 400),
    Down(Far(ButtonA, Air, 360, 411)), Far(ButtonA, Air, 480, 410), Normal(ButtonA, Air, 305),
    Far(ButtonB, Air, 360, 416), Normal(ButtonB, Air, 306),
    Down(Far(ButtonC, Air, 0, 405)), Far(ButtonC, Air, 0, 404),
};

constexpr auto kRules = Join(kStoryCards, kCardDeclaration, kCards, kStockMove, kSpecials, kDashesAndHighJumps,
                             kDashAttacks, kNormals, kAirDashesByD);

}  // namespace

void FighterTovan::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterTovan::SelectMove() { SelectMoveByRules(*this, kRules); }
