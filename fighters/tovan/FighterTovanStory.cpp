/*
 * Hooks this fighter's story mode into the shared story helpers. One plan bundles the opponents,
 * stages and cards; each hook hands the fighter, its story scene and that plan or step list to a
 * helper.
 */
#include "battle/story/StoryScene.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/tovan/TovanStoryCourse.h"

namespace {

constexpr StoryPlan kTovanPlan = {
    .opponents = FighterTovan::kStoryOpponents, .stages = tovanstory::kStages, .cards = tovanstory::kCards};

}  // namespace

void FighterTovan::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kTovanPlan); }

void FighterTovan::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kTovanPlan); }

void FighterTovan::RunStoryScene() { RunStorySteps(*this, storyScene, kTovanStorySteps, ActiveStoryServices()); }

void FighterTovan::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
