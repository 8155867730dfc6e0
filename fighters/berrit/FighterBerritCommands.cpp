#include "battle/fighter/MoveRuleRows.h"
#include "engine/GameState.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motions and the B forms come first. 236A, 236B, 6314A and 6314B
// are read but start nothing.
constexpr CommandNotation kNotations[] = {
    {"6314B", 5, 15, 61}, {"6314A", 5, 15, 60}, {"4136B", 5, 15, 51}, {"4136A", 5, 15, 50},
    {"623B", 4, 15, 31},  {"623A", 4, 15, 30},  {"214B", 4, 15, 21},  {"214A", 4, 15, 20},
    {"236D", 4, 15, 13},  {"236C", 4, 15, 12},  {"236B", 4, 15, 11},  {"236A", 4, 15, 10},
    {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100},
    {"N29", 3, 10, 5},    {"N39", 3, 10, 5},    {"N19", 3, 10, 5},    {"N27", 3, 10, 4},
    {"N37", 3, 10, 4},    {"N17", 3, 10, 4},    {"N28", 3, 10, 3},    {"N38", 3, 10, 3},
    {"N18", 3, 10, 3},    {"NRNR", 4, 15, 1},   {"NLNL", 4, 15, 2},
};

const FighterBerrit& Berrit(const Fighter& fighter) { return static_cast<const FighterBerrit&>(fighter); }

// The double comes only once the last one is gone; the far B normals, which
// send the companion's volleys, wait while it acts as the double.
bool NoDouble(const Fighter& fighter) { return Berrit(fighter).doubleActive == 0 && Berrit(fighter).doubleTimer == 0; }
bool CompanionFree(const Fighter& fighter) { return Berrit(fighter).doubleActive == 0; }

// The story computer's blast by difficulty, Extreme to Easy.
int16_t StoryBlast(const Fighter&) {
  static constexpr int16_t kByDifficulty[] = {746, 745, 744, 743};
  const int difficulty = Difficulty();
  return difficulty >= 0 && difficulty <= 3 ? kByDifficulty[difficulty] : -1;
}

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// The story computer's card codes: on the ground, even out of an attack
// that has not connected.
constexpr MoveRule StoryCard(uint8_t code, int16_t target) {
  MoveRule rule = Code(code, Ground, target);
  rule.connected = false;
  return rule;
}
// The light normals follow each other whatever their levels.
constexpr MoveRule Light(MoveInput button, MovePlace place, int16_t target) {
  MoveRule rule = Normal(button, place, target);
  rule.levelFrom[0] = 300;
  rule.levelFrom[1] = 303;
  return rule;
}
// The double's cards cost more spirit and wait for the last double.
constexpr MoveRule DoubleCard(int8_t roundsLeft, int8_t choice1, int8_t choice2, int16_t target) {
  MoveRule rule = When(CardAttack(Ground, roundsLeft, choice1, choice2, target), NoDouble);
  rule.spiritAbove = 250;
  return rule;
}

constexpr MoveRule kStoryCards[] = {
    StoryCard(230, 760),
    StoryCard(220, 752),
    [] {
      MoveRule rule = StoryCard(210, 745);
      rule.levelOf = 745;
      rule.pick = StoryBlast;
      return rule;
    }(),
    StoryCard(202, 733),
    StoryCard(201, 732),
    StoryCard(200, 731),
};

// The card of the running round: 701, 703 or 705 in the second, 700, 702 or
// 704 in the first.
constexpr MoveRule kCards[] = {
    CardAttack(Ground, 1, -1, 0, 701), CardAttack(Ground, 1, -1, 1, 703), DoubleCard(1, -1, 2, 705),
    CardAttack(Ground, 2, 0, -1, 700), CardAttack(Ground, 2, 1, -1, 702), DoubleCard(2, 2, -1, 704),
};

constexpr MoveRule kSpecials[] = {
    Special(50, Ground, 509), Special(51, Ground, 510), Special(31, Ground, 501),
    Special(30, Ground, 500), Special(12, Ground, 600), Special(21, Ground, 513),
    Special(20, Ground, 502), Code(101, Ground, 309),   Code(100, Ground, 310),
};

// The other normal attacks, a line for each button in each place: crouching,
// standing, in the air.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 320, 408), Normal(ButtonA, Crouching, 302),
    When(Far(ButtonB, Crouching, 320, 414), CompanionFree), Light(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 402),
    Far(ButtonA, Standing, 320, 406), Forward(Normal(ButtonA, Standing, 308)), Light(ButtonA, Standing, 300),
    When(Far(ButtonB, Standing, 320, 412), CompanionFree), Forward(Normal(ButtonB, Standing, 307)),
    Normal(ButtonB, Standing, 301), Far(ButtonC, Standing, 0, 400),
    Far(ButtonA, Air, 320, 410), Normal(ButtonA, Air, 304),
    When(Far(ButtonB, Air, 320, 416), CompanionFree), Normal(ButtonB, Air, 305),
    Far(ButtonC, Air, 0, 404),
};

constexpr auto kRules = Join(kStoryCards, kCardDeclaration, kCards, kStockMove, kSpecials, kDashesAndHighJumps,
                             kDashAttacks, kNormals, kAirDashesByD);

}  // namespace

void FighterBerrit::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterBerrit::SelectMove() { SelectMoveByRules(*this, kRules); }
