#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "engine/GameState.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/nolwen/NolwenCpuGroups.h"

using namespace cpu;

namespace {

// Its game is nolwen's but for which select-screen choice four card rules
// test: the same rule reading the other choice.
CpuRule OtherChoice(CpuRule rule) {
  for (CpuTerm& term : rule.when) {
    if (term.test == CpuTest::Choice1) {
      term.test = CpuTest::Choice2;
    } else if (term.test == CpuTest::Choice2) {
      term.test = CpuTest::Choice1;
    }
  }
  return rule;
}
// `group` with the rules at `changed` reading the other choice. The groups
// read are constant-initialised, so they are whole before any of this runs.
std::vector<CpuRule> WithOtherChoice(const CpuGroup& group, std::initializer_list<size_t> changed) {
  std::vector<CpuRule> rules(group.rules.begin(), group.rules.end());
  for (size_t i : changed)
    if (i < rules.size()) rules[i] = OtherChoice(rules[i]);
  return rules;
}
CpuGroup WithRules(CpuGroup group, std::span<const CpuRule> rules) {
  group.rules = rules;
  return group;
}

// The card after a connected move: before it lost a round it looks at its
// second choice where nolwen looks at her first.
const std::vector<CpuRule> kCardFollowUpRules = WithOtherChoice(kNolwenCardFollowUps, {1, 3, 5});
const CpuGroup kCardFollowUps = WithRules(kNolwenCardFollowUps, kCardFollowUpRules);

// The card in neutral: up close before it lost a round it looks at its first
// choice.
const std::vector<CpuRule> kCardRules = WithOtherChoice(kTovanCpuGroups.cards, {3});
const CpuGroup kCards = WithRules(kTovanCpuGroups.cards, kCardRules);

constexpr std::array<const CpuGroup*, 11> kVersusGroups = NolwenVersusGroups(&kCardFollowUps, &kCards);

constexpr CpuProgram kProgram = {.hit = kHitDropsPlan, .plans = kHoldAndDashPlans, .rules = kVersusGroups,
                                 .walkSlot = CpuWalkSlot(FighterFennar::kCharacterId, false)};

// The story computer plays its running card's pattern before anything else.
// The orbit card (4) asks for a card move every frame while its time runs
// and is not shaken out of it when hit; the row card (3) plays only when the
// wait has run out on the ground with life enough; the others, paced by the
// wait, leave the general rules to play meanwhile. With the orbit or the row
// card it only moves about.
int RunningPattern(const CpuContext& c) {
  const Fighter& f = c.self;
  return f.roundsLeft >= 0 && f.roundsLeft < Fighter::kStoryCardEntries ? f.cardBehaviour[f.roundsLeft] : -1;
}
bool OnlyMovesAbout(CpuContext& c) {
  const int pattern = RunningPattern(c);
  return pattern == 3 || pattern == 4;
}
constexpr const CpuGroup* kMovingOnly[] = {&kTovanCpuGroups.moving};
void MoveAboutOrWalk(CpuContext& c) {
  if (!c.Run(kMovingOnly)) c.Walk();
}
void AnyOfThreeSpins(CpuContext& c) { c.self.command = static_cast<uint8_t>(210 + c.Roll(0, 3)); }

constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuRule kOrbit[] = {{.when = {Roll(75)}, .then = Command(222)}, {.then = Command(250)}};
constexpr CpuRule kRows[] = {{.when = {DelayAtMost(0), Grounded(), Not(HealthBelow(3500))}, .then = Command(230)}};
constexpr CpuRule kLeaps[] = {{.when = {Roll(50), DelayAtMost(0), Grounded()},
                               .then = Command(221),
                               .follow = {CpuFollow{.when = DifficultyIs(DIFFICULTY_EASY), .then = Command(222)}}}};
constexpr CpuRule kSpins[] = {{.when = {Roll(100), DelayAtMost(0), Grounded()}, .then = {.custom = AnyOfThreeSpins}}};
constexpr CpuRule kHover[] = {{.when = {Roll(100), DelayAtMost(0), Grounded()}, .then = Command(200)}};
constexpr CpuRule kMoveAbout[] = {{.then = {.custom = MoveAboutOrWalk}}};

constexpr CpuGroup PatternGroup(int pattern, std::span<const CpuRule> rules) {
  return {.when = {CardBehaviour(pattern), CardRunning()}, .enter = kCountDown, .rules = rules};
}
constexpr CpuGroup kOrbitCard = {.when = {CardBehaviour(4), CardRunning()}, .rules = kOrbit, .end = true};
constexpr CpuGroup kRowCard = PatternGroup(3, kRows);
constexpr CpuGroup kLeapCard = PatternGroup(2, kLeaps);
constexpr CpuGroup kSpinCard = PatternGroup(1, kSpins);
constexpr CpuGroup kHoverCard = PatternGroup(0, kHover);
constexpr CpuGroup kMovingCards = {.when = {Test(OnlyMovesAbout)}, .rules = kMoveAbout};
constexpr const CpuGroup* kStoryCardMoves[] = {&kOrbitCard, &kRowCard,   &kLeapCard,
                                               &kSpinCard,  &kHoverCard, &kMovingCards};

constexpr CpuHitReaction kStoryHit = [] {
  CpuHitReaction hit = kStoryHitWiggle;
  hit.exceptCard = 4;
  return hit;
}();

constexpr CpuProgram kStoryProgram = {.hit = kStoryHit, .beforePlans = kStoryCardMoves,
                                      .plans = kHoldAndDashPlans, .rules = kNolwenStoryGroups,
                                      .walkSlot = CpuWalkSlot(FighterFennar::kCharacterId, true)};

}  // namespace

void FighterFennar::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterFennar::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
