#include "battle/fighter/MoveRuleRows.h"
#include "fighters/nolwen/FighterNolwen.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motion and the strongest buttons come first. "236236D" matches
// but starts nothing: while it stays in its window no command move starts.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"623C", 4, 15, 32},  {"623B", 4, 15, 31},  {"623A", 4, 15, 30},
    {"214B", 4, 15, 21},     {"214A", 4, 15, 20},  {"236D", 4, 15, 13},  {"236C", 4, 15, 12},
    {"236B", 4, 15, 11},     {"236A", 4, 15, 10},  {"412B", 4, 15, 71},  {"412A", 4, 15, 70},
    {"2N2D", 4, 15, 103},    {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100},
    {"N29", 3, 10, 5},       {"N39", 3, 10, 5},    {"N19", 3, 10, 5},    {"N27", 3, 10, 4},
    {"N37", 3, 10, 4},       {"N17", 3, 10, 4},    {"N28", 3, 10, 3},    {"N38", 3, 10, 3},
    {"N18", 3, 10, 3},       {"NRNR", 4, 15, 1},   {"NLNL", 4, 15, 2},
};

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// The level of a move started in the air is tested on its ground form.
constexpr MoveRule LevelOf(MoveRule rule, int16_t action) {
  rule.levelOf = action;
  return rule;
}
// The crouching jab follows itself once it has touched, whatever its levels.
constexpr MoveRule Repeating(MoveRule rule) {
  rule.levelFrom[0] = rule.target;
  return rule;
}

// The story computer's card codes: no gauge or spirit is asked.
constexpr MoveRule kStoryCards[] = {
    Code(240, Ground, 760),
    Code(231, Any, 751),
    Code(230, Ground, 750),
    Code(220, Ground, 740),
    LevelOf(Code(200, Any, 731), 730),
};

// The card of the running round ("236D") by the select screen's choices,
// then the specials and the command normals.
constexpr MoveRule kCardsAndSpecials[] = {
    CardAttack(Ground, 1, -1, 0, 704),
    CardAttack(Ground, 2, 0, -1, 700),
    CardAttack(Ground, 1, -1, 1, 706),
    CardAttack(Ground, 2, 1, -1, 702),
    CardAttack(Ground, 1, -1, 2, 707),
    CardAttack(Ground, 2, 2, -1, 703),
    Special(30, Ground, 611),
    Special(31, Ground, 612),
    Special(32, Ground, 613),
    Special(71, Ground, 501),
    Special(70, Ground, 500),
    Special(21, Any, 608, 610),
    Special(20, Any, 607, 609),
    Special(12, Ground, 602),
    Special(11, Ground, 601),
    Special(10, Ground, 600),
    Code(101, Ground, 309),
    Code(100, Ground, 310),
};

// The other normal attacks, a line for each button in each place: crouching,
// standing, in the air. The far ones and every C fire shots paid in spirit.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 420, 407), Repeating(Normal(ButtonA, Crouching, 302)),
    Far(ButtonB, Crouching, 360, 414), Normal(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 402),
    Forward(Far(ButtonA, Standing, 480, 406)), Forward(Normal(ButtonA, Standing, 307)),
    Far(ButtonA, Standing, 420, 406), Normal(ButtonA, Standing, 300),
    Forward(Far(ButtonB, Standing, 480, 412)), Forward(Normal(ButtonB, Standing, 308)),
    Far(ButtonB, Standing, 480, 412), Normal(ButtonB, Standing, 301),
    Forward(Far(ButtonC, Standing, 0, 401)), Far(ButtonC, Standing, 0, 400),
    Far(ButtonA, Air, 480, 410), Normal(ButtonA, Air, 304),
    Far(ButtonB, Air, 480, 416), Normal(ButtonB, Air, 305),
    Far(ButtonC, Air, 0, 404, 100),
};

constexpr auto kRules = Join(kStoryCards, kCardDeclaration, kStockMove, kCardsAndSpecials, kDashesAndHighJumps,
                             kDashAttacks, kNormals, kAirDashesByD);

// The block of her normals is chosen once, by height and stick.
constexpr MoveLimits kLimits{.oneNormalBlock = true};

}  // namespace

void FighterNolwen::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterNolwen::SelectMove() { SelectMoveByRules(*this, kRules, kLimits); }
