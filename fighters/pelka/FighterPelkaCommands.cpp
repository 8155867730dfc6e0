#include "battle/fighter/MoveRuleRows.h"
#include "engine/GameState.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motions and the B forms come first.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"4136B", 5, 15, 51}, {"4136A", 5, 15, 50}, {"623B", 4, 15, 31},
    {"623A", 4, 15, 30},     {"214D", 4, 15, 23},  {"214C", 4, 15, 22},  {"214B", 4, 15, 21},
    {"214A", 4, 15, 20},     {"236D", 4, 15, 13},  {"236C", 4, 15, 12},  {"236B", 4, 15, 11},
    {"236A", 4, 15, 10},     {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101},
    {"2N2A", 4, 15, 100},    {"N29", 3, 10, 5},    {"N39", 3, 10, 5},    {"N19", 3, 10, 5},
    {"N27", 3, 10, 4},       {"N37", 3, 10, 4},    {"N17", 3, 10, 4},    {"N28", 3, 10, 3},
    {"N38", 3, 10, 3},       {"N18", 3, 10, 3},    {"NRNR", 4, 15, 1},   {"NLNL", 4, 15, 2},
};

const FighterPelka& Pelka(const Fighter& fighter) { return static_cast<const FighterPelka&>(fighter); }

// The option cards put out a fresh set only when none is left.
bool NoOptions(const Fighter& fighter) { return Pelka(fighter).optionsAlive == 0; }
// Orders go to a full set that orbits the fighter.
bool FourOrbiting(const Fighter& fighter) {
  return Pelka(fighter).optionsAlive == 4 && Pelka(fighter).optionMode == 1;
}
bool SixOrbiting(const Fighter& fighter) {
  return Pelka(fighter).optionsAlive == 6 && Pelka(fighter).optionMode == 1;
}

// The story computer's 211 is the gentler 743 on the easiest difficulty.
int16_t StoryCard211(const Fighter&) { return Difficulty() == DIFFICULTY_EASY ? 743 : 742; }

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// An order to the options of this round's entry and choices, when `when`
// holds: it needs no running card.
constexpr MoveRule Order(uint8_t code, int8_t roundsLeft, int8_t choice1, int8_t choice2, int16_t target,
                         bool (*when)(const Fighter&)) {
  return When(ForEntry(Special(code, Ground, target), roundsLeft, choice1, choice2), when);
}
// The light attacks follow each other once they touched, whatever the levels.
constexpr MoveRule Light(MovePlace place, int16_t target) {
  MoveRule rule = Normal(ButtonA, place, target);
  rule.levelFrom[0] = 300;
  rule.levelFrom[1] = 302;
  return rule;
}
// 214A and 214B wait for the rush's finisher to end.
constexpr MoveRule Rush(uint8_t code, int16_t target, int16_t airTarget) {
  MoveRule rule = Special(code, Any, target, airTarget);
  rule.actionNot = 526;
  return rule;
}

// The story computer's card moves.
constexpr MoveRule kStoryCards[] = {
    Code(230, Ground, 760), Code(221, Ground, 752), Code(220, Ground, 751),
    Code(225, Ground, 754), Code(200, Ground, 731), Code(210, Ground, 741),
    {.input = Command, .code = 211, .place = Ground, .target = 742, .pick = StoryCard211},
};

// The card of the running round, and the orders to its options.
constexpr MoveRule kCardsAndSpecials[] = {
    CardAttack(Ground, 1, -1, 0, 712),
    CardAttack(Any, 1, -1, 1, 704),
    When(CardAttack(Ground, 1, -1, 2, 706), NoOptions),
    Order(13, 1, -1, 2, 715, SixOrbiting),
    Order(23, 1, -1, 2, 714, SixOrbiting),
    CardAttack(Ground, 2, 0, -1, 700),
    CardAttack(Any, 2, 1, -1, 703),
    When(CardAttack(Ground, 2, 2, -1, 705), NoOptions),
    Order(13, 2, 2, -1, 708, FourOrbiting),
    Order(23, 2, 2, -1, 707, FourOrbiting),
    Special(51, Ground, 625),
    Special(50, Ground, 624),
    Special(31, Ground, 501),
    Special(30, Ground, 500),
    Rush(21, 525, 523),
    Rush(20, 524, 522),
    Code(101, Ground, 309),
    Code(100, Ground, 310),
};

// The other normal attacks, a line for each button in each place: crouching,
// standing, in the air.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 320, 402), Light(Crouching, 302),
    Far(ButtonB, Crouching, 320, 415), Normal(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 409),
    Forward(Far(ButtonA, Standing, 360, 400)), Forward(Normal(ButtonA, Standing, 307)),
    Far(ButtonA, Standing, 320, 400), Light(Standing, 300),
    Forward(Far(ButtonB, Standing, 320, 413)), Forward(Normal(ButtonB, Standing, 308)),
    Far(ButtonB, Standing, 320, 412), Normal(ButtonB, Standing, 301),
    Forward(Far(ButtonC, Standing, 0, 407)), Far(ButtonC, Standing, 0, 406),
    Far(ButtonA, Air, 400, 404), Normal(ButtonA, Air, 304),
    Down(Far(ButtonB, Air, 360, 417)), Far(ButtonB, Air, 360, 416), Normal(ButtonB, Air, 305),
    Down(Far(ButtonC, Air, 0, 411, 100)), Far(ButtonC, Air, 0, 410, 100),
};

constexpr auto kRules = Join(kCardDeclaration, kStoryCards, kStockMove, kCardsAndSpecials, kDashesAndHighJumps,
                             kDashAttacks, kNormals, kAirDashesByD);

}  // namespace

void FighterPelka::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterPelka::SelectMove() { SelectMoveByRules(*this, kRules); }
