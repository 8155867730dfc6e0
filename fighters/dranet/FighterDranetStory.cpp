// Dranet's story run: seven opponents, the scenes around each battle, and
// the three endings.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/dranet/FighterDranet.h"

namespace {

using K = StoryStepKind;

constexpr StoryPlan kDranetPlan = {
    .opponents = FighterDranet::kStoryOpponents,
    .stages = {{
        {.stageId = 0, .clearBonus = 50000},
        {.stageId = 13, .clearBonus = 100000},
        {.stageId = 1, .clearBonus = 200000},
        {.stageId = 15, .clearBonus = 400000},
        // She already stands on the stage when the fifth battle opens.
        {.stageId = 7, .clearBonus = 600000, .ownX = 480.0f},
        // The sixth opponent lies on the ground from the start.
        {.stageId = 20, .clearBonus = 800000, .opponentX = 800.0f, .opponentAction = 137},
        // The last battle finds both in place under a high camera, the screen
        // left as it is.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    // The fourth stage ends on a card with more life than the others, the
    // fifth on one with half as much.
    .cards = WithRoundLife(WithRoundLife(kStoryCardLayout, 4, 1, 7500), 5, 1, 2500),
};

// The first four stages run the opening course; each opponent leaps in a
// little faster.
constexpr StoryOpeningStage kOpeningStages[] = {
    {.before = 0, .challenge = 1, .face = FACE_NORMAL, .closing = 2, .leap = 7.8f},
    {.before = 3, .challenge = 4, .face = FACE_NORMAL, .closing = 5, .leap = 7.8f},
    {.before = 6, .challenge = 7, .face = FACE_NORMAL, .closing = 8, .leap = 7.8f, .extraLife = true},
    {.before = 9, .challenge = 10, .face = FACE_SURPRISED, .closing = 11, .leap = 7.8f},
};

constexpr StoryStep kLaterSteps[] = {
    // Stage 5: she stands at her place through the title; the opponent
    // comes straight after it; a run that spent a continue ends here.
    {.step = 40, .kind = K::Title, .next = 43, .block = 104, .entrance = StoryEntrance::OwnPin},
    {.step = 43, .kind = K::OpponentEntry, .next = 44, .speed = 7.8f},
    {.step = 44, .kind = K::TalkStart, .next = 45, .block = 12},
    {.step = 45, .kind = K::BattleClose, .next = 46},
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 13, .face = FACE_SWEAT, .speaks = STORY_OPPONENT,
     .stage = 8, .endingStep = 70},
    {.step = 47, .kind = K::AfterBattleClose, .next = 50, .stage = 6},
    // Stage 6: both leave the talk; the opponent gets up under a white fade;
    // a run that spent a continue ends here too.
    {.step = 50, .kind = K::Title, .next = 51, .block = 105, .entrance = StoryEntrance::OwnJump},
    {.step = 51, .kind = K::TalkStart, .next = 52, .block = 14},
    {.step = 52, .kind = K::TalkRunSlideOut, .next = 53},
    {.step = 53, .kind = K::StageChange, .next = 54, .background = 8, .opponentStands = true},
    {.step = 54, .kind = K::TalkStart, .next = 55, .block = 15},
    {.step = 55, .kind = K::BattleClose, .next = 56},
    {.step = 56, .kind = K::ContinueCheck, .next = 57, .block = 16, .face = FACE_SWEAT, .stage = 9, .endingStep = 80},
    {.step = 57, .kind = K::AfterBattleClose, .next = 60, .stage = 7},
};

// Stage 7 is the shared one: both already stand, and the camera comes down
// to them.
constexpr auto kDranetSteps = StoryCourseStepsWithFinalStage(kOpeningStages, kLaterSteps);

}  // namespace

void FighterDranet::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kDranetPlan); }

void FighterDranet::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kDranetPlan); }

void FighterDranet::RunStoryScene() { RunStorySteps(*this, storyScene, kDranetSteps, ActiveStoryServices()); }

void FighterDranet::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
