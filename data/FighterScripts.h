#pragma once
#include <vector>

#include "battle/story/ScenarioScript.h"

// A fighter's own blocks of its scenario script (story dialogue and win
// quotes), written into its ".sce" beside the fallback quote every fighter has.
std::vector<ScenarioSourceBlock> TovanScriptBlocks();
std::vector<ScenarioSourceBlock> PelkaScriptBlocks();
