#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/nolwen/NolwenCpuGroups.h"

using namespace cpu;

namespace {

// The card ("236D") after one of `own` connected, for this round's entry and
// the select screen's choice.
constexpr CpuRule CardAfter(CpuTerm own, CpuTerm choice, int roundsLeft) {
  return {.when = {own, Chance(10000), CardReady(), choice, RoundsLeft(roundsLeft)}, .then = Command(13)};
}

constexpr CpuRule kCardFollowUpRules[] = {
    CardAfter(Own(501, 309, 393), Choice2(1), 1),
    CardAfter(Own(500, 501, 309, 308, 307, 390, 392, 393), Choice1(1), 2),
    CardAfter(Own(500, 501, 309, 310, 390, 393), Choice2(2), 1),
    CardAfter(Own(393, 392, 506, 301, 308, 307), Choice1(2), 2),
    CardAfter(Own(393, 392, 506, 301, 303), Choice2(0), 1),
    CardAfter(Own(393, 392, 506, 301, 303), Choice1(0), 2),
};

}  // namespace

constexpr CpuGroup kNolwenCardFollowUps = GroupOf(kCardFollowUpRules, {kOpponentHelpless});

namespace {

constexpr CpuProgram kProgram = {
    .hit = kHitDropsPlan, .plans = kHoldAndDashPlans, .rules = kNolwenVersusGroups,
    .walkSlot = CpuWalkSlot(FighterNolwen::kCharacterId, false)};

// The story computer plays its running card's pattern before anything else,
// paced by cpuCardDelay, which the cards set as they end: the float (3) only
// waits for it; the fountains (2) and the leap (0) leave the general rules to
// play while it runs.
constexpr CpuAct kCountDown = {.delayStep = -1};
constexpr CpuRule kFloat[] = {{.when = {DelayAtMost(0)}, .then = Command(240)}};
constexpr CpuRule kFountains[] = {
    {.when = {DelayAtMost(0)}, .then = Command(230), .follow = {CpuFollow{.when = Roll(50), .then = Command(231)}}}};
constexpr CpuRule kLeap[] = {{.when = {DelayAtMost(0)}, .then = Command(200)}};

constexpr CpuGroup PatternGroup(int pattern, std::span<const CpuRule> rules, bool end) {
  return {.when = {CardBehaviour(pattern), CardRunning()}, .enter = kCountDown, .rules = rules, .end = end};
}
constexpr CpuGroup kFloatCard = PatternGroup(3, kFloat, true);
constexpr CpuGroup kFountainCard = PatternGroup(2, kFountains, false);
constexpr CpuGroup kLeapCard = PatternGroup(0, kLeap, false);
constexpr const CpuGroup* kStoryCardMoves[] = {&kFloatCard, &kFountainCard, &kLeapCard};

constexpr CpuProgram kStoryProgram = {
    .hit = kStoryHitWiggle, .beforePlans = kStoryCardMoves, .plans = kHoldAndDashPlans,
    .rules = kNolwenStoryGroups, .walkSlot = CpuWalkSlot(FighterNolwen::kCharacterId, true)};

}  // namespace

void FighterNolwen::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterNolwen::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
