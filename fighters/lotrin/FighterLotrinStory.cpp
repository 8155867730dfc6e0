// Its story run: the course tovan's runs, stage for stage and scene for
// scene, against the same opponents, ending in the same three endings.
#include "battle/story/StoryScene.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "fighters/tovan/TovanStoryCourse.h"

namespace {

constexpr StoryPlan kLotrinPlan = {
    .opponents = FighterLotrin::kStoryOpponents, .stages = tovanstory::kStages, .cards = tovanstory::kCards};

}  // namespace

void FighterLotrin::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kLotrinPlan); }

void FighterLotrin::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kLotrinPlan); }

void FighterLotrin::RunStoryScene() { RunStorySteps(*this, storyScene, kTovanStorySteps, ActiveStoryServices()); }

void FighterLotrin::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
