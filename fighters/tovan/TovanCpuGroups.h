#pragma once
#include "battle/fighter/CpuRuleRows.h"

// Tovan's computer rules by group (FighterTovanCpu.cpp). Other classes play
// the same game with their own walk and story cards, so their programs take
// in these groups, or the versus and story lists of them, as they stand,
// with the plans of cpu::kHoldAndDashPlans.
extern const CpuGroups kTovanCpuGroups;
