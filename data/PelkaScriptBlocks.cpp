// Pelka's story dialogue and win quotes: the dialogues around her seven
// fights (stage 5 only after the opponent's entrance, stage 6 before the
// flash and after the change of place, stage 7 once before the fight), the
// stage intros, the three endings and a quote against each opponent.
#include "data/FighterScripts.h"
#include "data/StoryScriptBlocks.h"

namespace {

constexpr StoryScriptPlan kPelkaStory = {
    "Pelka",
    {3, 2, 4, 6, 0, 8, 9},
    {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, -1, 11}, {-1, 12, -1, 13}, {14, -1, 15, 16},
      {17, -1, -1, -1}}},
};

}  // namespace

std::vector<ScenarioSourceBlock> PelkaScriptBlocks() { return StoryScriptBlocks(kPelkaStory); }
