#include <span>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/gaddo/FighterGaddo.h"
#include "fighters/tovan/TovanCpuGroups.h"

using namespace cpu;

namespace {

// His programs play tovan's game, but for the card that follows a connected
// move, which goes by his second choice alone.
constexpr CpuRule kCardFollowUps[] = {
    {.when = {Own(501, 309, 393), Chance(10000), CardReady(), Choice2(1), RoundsLeft(1)}, .then = Command(13)},
    {.when = {Own(500, 501, 309, 308, 307, 390, 392, 393), Chance(10000), CardReady(), Choice2(1), RoundsLeft(2)},
     .then = Command(13)},
    {.when = {Own(500, 501, 309, 310, 390, 393), Chance(10000), CardReady(), Choice2(2), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {Own(393, 392, 506, 301, 308, 307), Chance(10000), CardReady(), Choice2(2), RoundsLeft(2)},
     .then = Command(13)},
    {.when = {Own(393, 392, 506, 301, 303), Chance(10000), CardReady(), Choice2(0), RoundsLeft(1)},
     .then = Command(13)},
    {.when = {Own(393, 392, 506, 301, 303), Chance(10000), CardReady(), Choice2(0), RoundsLeft(2)},
     .then = Command(13)},
};
constexpr CpuGroup kCardFollowUpGroup = GroupOf(kCardFollowUps, {kOpponentHelpless});

const CpuGroup* const kVersusGroups[] = {
    &kDeclarationGroup,           &kJumpOrDashOffGroup,           &kTovanCpuGroups.afterShot,
    &kCardFollowUpGroup,          &kTovanCpuGroups.followUps,     &kTovanCpuGroups.fromAfar,
    &kTovanCpuGroups.moving,      &kTovanCpuGroups.groundAttacks, &kTovanCpuGroups.airAttacks,
    &kTovanCpuGroups.cards,       &kTovanCpuGroups.specials,
};

const CpuProgram kProgram = {
    .hit = kHitDropsPlan, .plans = kHoldAndDashPlans, .rules = kVersusGroups, .walkSlot = CpuWalkSlot(9, false)};

// The story computer plays the card of its running entry, paced by its card
// delay (which the card actions set again as they end): 4 and 1 every frame,
// 3 and 2 once the delay has run out; 0, out of the delay, the whirl or (near
// and on a coin) the grab, and the plans and rules may still change it.
constexpr CpuAct kCountDown = {.delayStep = -1};

constexpr CpuRule kVolleyEveryFrame[] = {{.then = Command(230)}};
constexpr CpuRule kPillarsWhenDue[] = {{.when = {DelayAtMost(0)}, .then = Command(240)}};
constexpr CpuRule kShotWhenDue[] = {{.when = {DelayAtMost(0)}, .then = Command(200)}};
constexpr CpuRule kLeapEveryFrame[] = {{.then = Command(220)}};
bool NearOnACoin(CpuContext& c) { return c.dx < 480.0f && c.Roll(0, 100) < 50; }
constexpr CpuRule kWhirlWhenDue[] = {
    {.when = {DelayAtMost(0)},
     .then = Command(211),
     .follow = {CpuFollow{.when = Test(NearOnACoin), .then = Command(210)}},
     .goOn = true},
};

constexpr CpuGroup CardGroup(int behaviour, std::span<const CpuRule> rules, bool countsDown, bool end) {
  return {.when = {CardRunning(), CardBehaviour(behaviour)},
          .enter = countsDown ? kCountDown : CpuAct{},
          .rules = rules,
          .end = end};
}
constexpr CpuGroup kVolleyCard = CardGroup(4, kVolleyEveryFrame, true, true);
constexpr CpuGroup kPillarsCard = CardGroup(3, kPillarsWhenDue, true, false);
constexpr CpuGroup kShotCard = CardGroup(2, kShotWhenDue, true, false);
constexpr CpuGroup kLeapCard = CardGroup(1, kLeapEveryFrame, false, true);
constexpr CpuGroup kWhirlCard = CardGroup(0, kWhirlWhenDue, true, false);
constexpr const CpuGroup* kStoryCards[] = {&kVolleyCard, &kPillarsCard, &kShotCard, &kLeapCard, &kWhirlCard};

const CpuProgram kStoryProgram = {.hit = kStoryHitWiggle,
                                  .beforePlans = kStoryCards,
                                  .plans = kHoldAndDashPlans,
                                  .rules = kTovanCpuGroups.story,
                                  .walkSlot = CpuWalkSlot(9, true)};

}  // namespace

void FighterGaddo::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterGaddo::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
