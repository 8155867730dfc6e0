#pragma once
#include "battle/fighter/CpuRuleRows.h"

// Tovan's computer rules by group (FighterTovanCpu.cpp). Other classes play
// the same game with their own walk and story cards, so their programs take
// in these groups, or the versus and story lists of them, as they stand,
// with the plans of cpu::kHoldAndDashPlans.
extern const CpuGroups kTovanCpuGroups;

// Its story computer's card moves, one group for each behaviour of the
// running card (4 down to 0), tried before the plans; a class whose story
// computer plays its cards the same way takes them in too.
extern const CpuGroup* const kTovanStoryCardMoves[5];
