#include <array>
#include <cstddef>

#include "battle/fighter/MoveRuleRows.h"
#include "fighters/voska/FighterVoska.h"

namespace {

// Tried in this order; the first that matches names the frame's command, so
// the long motion and the later buttons come first.
constexpr CommandNotation kNotations[] = {
    {"236236D", 7, 30, 113}, {"623B", 4, 15, 31},  {"623A", 4, 15, 30},  {"214C", 4, 15, 22},  {"214B", 4, 15, 21},
    {"214A", 4, 15, 20},     {"236D", 4, 15, 13},  {"236C", 4, 15, 12},  {"236B", 4, 15, 11},  {"236A", 4, 15, 10},
    {"2N2D", 4, 15, 103},    {"2N2C", 4, 15, 102}, {"2N2B", 4, 15, 101}, {"2N2A", 4, 15, 100}, {"N29", 3, 10, 5},
    {"N39", 3, 10, 5},       {"N19", 3, 10, 5},    {"N27", 3, 10, 4},    {"N37", 3, 10, 4},    {"N17", 3, 10, 4},
    {"N28", 3, 10, 3},       {"N38", 3, 10, 3},    {"N18", 3, 10, 3},    {"NRNR", 4, 15, 1},   {"NLNL", 4, 15, 2},
};

// The orbiting cards wait until the last ring has flown off.
bool NoOrbitRunning(const Fighter& fighter) { return static_cast<const FighterVoska&>(fighter).cardObjectState == 0; }

using enum MoveInput;
using enum MovePlace;
using namespace moverules;

// The kick may follow itself, whatever the levels.
constexpr MoveRule Kick() {
  MoveRule rule = Normal(ButtonB, Standing, 301);
  rule.levelFrom[0] = 301;
  return rule;
}

// The story computer's card moves cut in wherever the frame and the levels
// allow, connected or not.
constexpr MoveRule StoryCard(uint8_t code, int16_t target) {
  MoveRule rule = Code(code, Ground, target);
  rule.connected = false;
  return rule;
}
constexpr MoveRule kStoryCards[] = {
    StoryCard(205, 720), StoryCard(220, 751), StoryCard(210, 741),
    StoryCard(200, 731), StoryCard(201, 732), StoryCard(202, 733),
};

// The cards of the running card, the specials and the moves of 2N2A and
// 2N2B.
constexpr MoveRule kCardsAndSpecials[] = {
    CardAttack(Ground, 1, -1, 0, 703),
    When(CardAttack(Ground, 1, -1, 1, 704), NoOrbitRunning),
    CardAttack(Ground, 1, -1, 2, 705),
    CardAttack(Ground, 2, 0, -1, 700),
    When(CardAttack(Ground, 2, 1, -1, 701), NoOrbitRunning),
    CardAttack(Ground, 2, 2, -1, 702),
    Special(22, Ground, 608),
    Special(21, Ground, 607),
    Special(20, Ground, 606),
    Special(31, Ground, 613),
    Special(30, Ground, 612),
    Special(12, Ground, 602),
    Special(11, Ground, 601),
    Special(10, Ground, 600),
    Code(101, Ground, 309),
    Code(100, Ground, 310),
};

// The double taps and high jumps also cut into a cancel level of 39.
template <std::size_t N>
constexpr std::array<MoveRule, N> Or39(const MoveRule (&rules)[N]) {
  std::array<MoveRule, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = rules[i];
    if (out[i].level == MoveLevel::Air) out[i].level = MoveLevel::Air39;
  }
  return out;
}

// The other normal attacks, a line for each button in each place: crouching,
// standing, in the air.
constexpr MoveRule kNormals[] = {
    Far(ButtonA, Crouching, 460, 410), Normal(ButtonA, Crouching, 302),
    Far(ButtonB, Crouching, 320, 416), Normal(ButtonB, Crouching, 303),
    Far(ButtonC, Crouching, 0, 402),
    Forward(Far(ButtonA, Standing, 480, 408)), Forward(Normal(ButtonA, Standing, 307)),
    Far(ButtonA, Standing, 480, 408), Normal(ButtonA, Standing, 300),
    Forward(Far(ButtonB, Standing, 320, 415)), Forward(Normal(ButtonB, Standing, 308)),
    Far(ButtonB, Standing, 320, 414), Kick(),
    Forward(Far(ButtonC, Standing, 0, 401)), Far(ButtonC, Standing, 0, 400),
    Down(Far(ButtonA, Air, 520, 413)), Far(ButtonA, Air, 520, 412), Normal(ButtonA, Air, 304),
    Far(ButtonB, Air, 400, 418), Normal(ButtonB, Air, 305),
    Down(Far(ButtonC, Air, 0, 404)), Far(ButtonC, Air, 0, 407),
};

constexpr auto kRules = Join(kStoryCards, kCardDeclaration, kStockMove, kCardsAndSpecials,
                             Or39(kDashesAndHighJumps), kDashAttacks, kNormals, kAirDashesByD);

}  // namespace

void FighterVoska::RecogniseCommands() { RecogniseCommandsFrom(*this, kNotations); }

void FighterVoska::SelectMove() { SelectMoveByRules(*this, kRules); }
