#include "battle/fighter/MoveRuleRows.h"
#include "fighters/fennar/FighterFennar.h"

namespace {

// Tried in this order; the first that matches names the frame's command:
// each family from its strongest button down.
constexpr CommandNotation kNotations[] = {
    {"421C", 4, 15, 42}, {"421B", 4, 15, 41}, {"421A", 4, 15, 40}, {"412C", 4, 15, 72}, {"412B", 4, 15, 71},
    {"412A", 4, 15, 70}, {"623B", 4, 15, 31}, {"623A", 4, 15, 30}, {"214D", 4, 15, 23}, {"214B", 4, 15, 21},
    {"214A", 4, 15, 20}, {"236D", 4, 15, 13}, {"236C", 4, 15, 12}, {"236B", 4, 15, 11}, {"236A", 4, 15, 10},
    {"2N2D", 4, 15, 103}, {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100}, {"N29", 3, 10, 5},
    {"N39", 3, 10, 5},   {"N19", 3, 10, 5},   {"N27", 3, 10, 4},   {"N37", 3, 10, 4},   {"N17", 3, 10, 4},
    {"N28", 3, 10, 3},   {"N38", 3, 10, 3},   {"N18", 3, 10, 3},   {"NRNR", 4, 15, 1},  {"NLNL", 4, 15, 2},
};

const FighterFennar& Fennar(const Fighter& fighter) { return static_cast<const FighterFennar&>(fighter); }

// A card's object that is still out keeps the card from being played again.
bool NoChaser(const Fighter& fighter) { return Fennar(fighter).chaserActive == 0; }
bool NoBouncer(const Fighter& fighter) { return Fennar(fighter).bouncerActive == 0; }
// The dive is asked for by the live stick alone.
bool StickDown(const Fighter& fighter) { return fighter.stickY > 0; }
// The air B turns into its low form with the stick down, live or buffered.
int16_t AirB(const Fighter& fighter) { return fighter.stickY > 0 || fighter.bufferedStickY > 0 ? 321 : 305; }

// The cards and the stock move out of an attack start on a neutral render
// block; one card can be played turned round.
void RenderOn(Fighter& fighter) { fighter.EnableRenderBlock(0.0f, 0.0f, 0.0f); }
void TurnedRound(Fighter& fighter) {
  fighter.facing = static_cast<int8_t>(-fighter.facing);
  RenderOn(fighter);
}
void RenderOnOutOfAttack(Fighter& fighter) {
  if (fighter.action == 595) RenderOn(fighter);
}

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

constexpr MoveRule Then(MoveRule rule, void (*then)(Fighter&)) {
  rule.then = then;
  return rule;
}
// The card of this round's entry and choice, on "236D" (code 13) or "214D"
// (23).
constexpr MoveRule Card(uint8_t code, int8_t roundsLeft, int8_t choice1, int8_t choice2, int16_t target,
                        void (*then)(Fighter&) = RenderOn) {
  MoveRule rule = CardAttack(Ground, roundsLeft, choice1, choice2, target);
  rule.code = code;
  return Then(rule, then);
}
// A special whose level is tested on another action.
constexpr MoveRule LevelOf(MoveRule rule, int16_t action) {
  rule.levelOf = action;
  return rule;
}
// The light attacks follow each other once they touched, whatever the levels.
constexpr MoveRule Light(MovePlace place, int16_t target) {
  MoveRule rule = Normal(ButtonA, place, target);
  rule.levelFrom[0] = 300;
  rule.levelFrom[1] = 302;
  return rule;
}

// The story computer's card moves.
constexpr MoveRule kStoryCards[] = {
    Code(250, Ground, 772), Code(230, Ground, 760), Code(222, Ground, 753), Code(221, Ground, 752),
    Code(210, Ground, 734), Code(211, Ground, 733), Code(212, Ground, 731), Code(200, Ground, 741),
};

constexpr MoveRule kFennarStockMove[] = {Then(kStockMove[0], RenderOnOutOfAttack), kStockMove[1]};

// The card of the running round by the select screen's choices.
constexpr MoveRule kCards[] = {
    Card(13, 1, -1, 0, 703),
    When(Card(13, 1, -1, 1, 704), NoChaser),
    When(Card(23, 1, -1, 1, 705), NoBouncer),
    Card(13, 1, -1, 2, 706),
    Card(13, 2, 0, -1, 700),
    When(Card(13, 2, 1, -1, 701), NoChaser),
    Card(13, 2, 2, -1, 702),
    Card(23, 2, 2, -1, 702, TurnedRound),
};

constexpr MoveRule kSpecials[] = {
    Special(42, Ground, 505),
    Special(41, Ground, 504),
    Special(40, Ground, 503),
    Special(31, Ground, 501),
    Special(30, Ground, 500),
    Special(12, Ground, 604),
    Special(11, Ground, 603),
    Special(10, Ground, 602),
    Special(72, Ground, 611),
    Special(71, Ground, 610),
    Special(70, Ground, 609),
    LevelOf(Special(21, Any, 606, 608), 601),
    LevelOf(Special(20, Any, 605, 607), 600),
    Code(101, Ground, 309),
    Code(100, Ground, 310),
};

// The other normal attacks, a line for each button in each place: crouching,
// standing, in the air; those from afar are paid in spirit.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 320, 408), Light(Crouching, 302),
    Far(ButtonB, Crouching, 480, 413), Normal(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 402),
    Forward(Far(ButtonA, Standing, 420, 406)), Forward(Normal(ButtonA, Standing, 307)),
    Far(ButtonA, Standing, 320, 406), Light(Standing, 300),
    Forward(Far(ButtonB, Standing, 480, 411)), Forward(Normal(ButtonB, Standing, 308)),
    Far(ButtonB, Standing, 480, 411), Normal(ButtonB, Standing, 301),
    Forward(Far(ButtonC, Standing, 0, 401)), Far(ButtonC, Standing, 0, 400),
    When(Normal(ButtonA, Air, 320), StickDown), Far(ButtonA, Air, 320, 410), Normal(ButtonA, Air, 304),
    Far(ButtonB, Air, 480, 415), {.input = ButtonB, .place = Air, .target = 305, .pick = AirB, .start = MoveStart::Clear},
    Down(Far(ButtonC, Air, 0, 405, 100)), Far(ButtonC, Air, 0, 404, 100),
};

constexpr auto kRules = Join(kStoryCards, kCardDeclaration, kFennarStockMove, kCards, kSpecials,
                             kDashesAndHighJumps, kDashAttacks, kNormals, kAirDashesByD);

// The block of its normals is chosen once, by height and stick.
constexpr MoveLimits kLimits{.oneNormalBlock = true};

}  // namespace

void FighterFennar::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterFennar::SelectMove() { SelectMoveByRules(*this, kRules, kLimits); }
