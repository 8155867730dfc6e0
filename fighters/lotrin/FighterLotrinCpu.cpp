// Its computer opponents play tovan's game rule for rule: the declaration,
// the leaves after a shot, the follow-ups, moving about, the attacks and
// specials, the story computer's card moves, with the hold and dash plans.
// Only the walks are its own: each generator keeps its own counter.
#include "battle/fighter/CpuInput.h"
#include "battle/fighter/CpuRuleRows.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "fighters/tovan/TovanCpuGroups.h"

using namespace cpu;

namespace {

constexpr CpuProgram kProgram = {.hit = kHitDropsPlan,
                                 .plans = kHoldAndDashPlans,
                                 .rules = kTovanCpuGroups.versus,
                                 .walkSlot = CpuWalkSlot(FighterLotrin::kCharacterId, false)};

// Hit, the story computer refills its card delay, wiggles and does nothing
// else; a running card's moves come before the plans.
constexpr CpuProgram kStoryProgram = {.hit = kStoryHitWiggle,
                                      .beforePlans = kTovanStoryCardMoves,
                                      .plans = kHoldAndDashPlans,
                                      .rules = kTovanCpuGroups.story,
                                      .walkSlot = CpuWalkSlot(FighterLotrin::kCharacterId, true)};

}  // namespace

void FighterLotrin::GenerateCpuInput() { RunCpuProgram(*this, kProgram); }

void FighterLotrin::GenerateStoryCpuInput() { RunCpuProgram(*this, kStoryProgram); }
