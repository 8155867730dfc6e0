// Tovan's story dialogue and win quotes: the dialogues around its seven
// fights (for stages 4 and 6 also after the change of place), the stage
// intros, the three endings and a quote against each opponent.
#include "data/FighterScripts.h"
#include "data/StoryScriptBlocks.h"

namespace {

constexpr StoryScriptPlan kTovanStory = {
    "Tovan",
    {1, 3, 5, 2, 6, 8, 9},
    {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, 11, 12}, {13, 14, -1, 15}, {16, 17, -1, 18},
      {19, -1, -1, -1}}},
};

}  // namespace

std::vector<ScenarioSourceBlock> TovanScriptBlocks() { return StoryScriptBlocks(kTovanStory); }
