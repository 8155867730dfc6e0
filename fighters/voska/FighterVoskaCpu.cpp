// Voska's computer plays tovan's game: his groups as they stand, with her
// own card after a connected move, her own walk and her story cards.
#include <cstdint>

#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/tovan/TovanCpuGroups.h"
#include "fighters/voska/FighterVoska.h"

using namespace cpu;

namespace {

constexpr int kVoska = 3;

// The card after a connected move: by the second choice on either entry.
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

constexpr const CpuGroup* kVersusGroups[] = {
    &kDeclarationGroup,         &kJumpOrDashOffGroup,         &kTovanCpuGroups.afterShot,
    &kCardFollowUpGroup,        &kTovanCpuGroups.followUps,   &kTovanCpuGroups.fromAfar,
    &kTovanCpuGroups.moving,    &kTovanCpuGroups.groundAttacks, &kTovanCpuGroups.airAttacks,
    &kTovanCpuGroups.cards,     &kTovanCpuGroups.specials,
};

constexpr CpuProgram kProgram = {
    .hit = kHitDropsPlan, .plans = kHoldAndDashPlans, .rules = kVersusGroups,
    .walkSlot = CpuWalkSlot(kVoska, false)};

// The story computer plays its running card's behaviour before anything
// else, paced by cpuCardDelay: the burst on the ground (and the jump now
// and then), the homing shot between its plain moves, the fans and throws.
constexpr CpuAct kCountDown = {.delayStep = -1};

// 200, 201 or 202: the fan from the air, the fan on the ground, the throws.
void ThrowingCard(CpuContext& c) { c.self.command = static_cast<uint8_t>(CMD_CARD + c.Roll(0, 3)); }

constexpr CpuRule kBurster[] = {
    {.when = {Roll(25), DelayAtMost(0), Grounded()}, .then = Command(220)},
    {.when = {Roll(3)}, .then = Command(205)},
};
constexpr CpuRule kShooter[] = {
    {.when = {Roll(25), DelayAtMost(0)}, .then = Command(210), .goOn = true},
    {.when = {Roll(3)}, .then = Command(205)},
};
constexpr CpuRule kThrower[] = {
    {.when = {Roll(75), DelayAtMost(0), Grounded()}, .then = {.custom = ThrowingCard}},
};

constexpr CpuGroup CardBehaviourGroup(int behaviour, std::span<const CpuRule> rules, bool end) {
  return {.when = {CardRunning(), CardBehaviour(behaviour)}, .enter = kCountDown, .rules = rules, .end = end};
}
constexpr CpuGroup kBursterCard = CardBehaviourGroup(2, kBurster, true);
constexpr CpuGroup kShooterCard = CardBehaviourGroup(1, kShooter, false);
constexpr CpuGroup kThrowerCard = CardBehaviourGroup(0, kThrower, true);
constexpr const CpuGroup* kStoryCardMoves[] = {&kBursterCard, &kShooterCard, &kThrowerCard};

constexpr CpuProgram kStoryProgram = {
    .hit = kStoryHitWiggle, .beforePlans = kStoryCardMoves, .plans = kHoldAndDashPlans,
    .rules = kTovanCpuGroups.story, .walkSlot = CpuWalkSlot(kVoska, true)};

}  // namespace

void FighterVoska::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterVoska::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
