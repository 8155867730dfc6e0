// Its story run: the course tovan's runs, stage for stage and scene for
// scene, against the same opponents, ending in the same three endings; only
// the last ending steps its dialogue once more as the music stops.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "fighters/tovan/TovanStoryCourse.h"

namespace {

constexpr StoryPlan kLotrinPlan = {
    .opponents = FighterLotrin::kStoryOpponents, .stages = tovanstory::kStages, .cards = tovanstory::kCards};

constexpr auto kLotrinSteps = WithFinalBlockSteppedTwice(kTovanStorySteps);

}  // namespace

void FighterLotrin::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kLotrinPlan); }

void FighterLotrin::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kLotrinPlan); }

void FighterLotrin::RunStoryScene() { RunStorySteps(*this, storyScene, kLotrinSteps, ActiveStoryServices()); }

void FighterLotrin::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
