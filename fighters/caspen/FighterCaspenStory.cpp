// Caspen's story run: seven opponents, the scenes around each battle, and
// the three endings.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

using K = StoryStepKind;

constexpr StoryPlan kCaspenPlan = {
    .opponents = FighterCaspen::kStoryOpponents,
    .stages = {{
        {.stageId = 22, .clearBonus = 50000, .ownX = 480.0f},
        {.stageId = 11, .clearBonus = 100000},
        {.stageId = 10, .clearBonus = 200000, .ownX = 480.0f, .opponentX = 800.0f},
        {.stageId = 15, .clearBonus = 400000},
        {.stageId = 7, .clearBonus = 600000, .ownX = 480.0f},
        // The sixth opponent lies on the ground from the start.
        {.stageId = 20, .clearBonus = 800000, .opponentAction = 137},
        // The last battle finds both in place under a high camera, the
        // screen left as it is.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    // The fifth stage ends on a card with half the life of the others.
    .cards = WithRoundLife(kStoryCardLayout, 5, 1, 2500),
};

constexpr StoryStep kSteps[] = {
    // Stage 1: she stands at her place under the title; the opponent leaps
    // in after it.
    {.step = 0, .kind = K::Title, .next = 3, .block = 100, .entrance = StoryEntrance::OwnPin},
    {.step = 3, .kind = K::OpponentEntry, .next = 4, .speed = 7.8f},
    {.step = 4, .kind = K::TalkStart, .next = 5, .block = 0},
    {.step = 5, .kind = K::BattleClose, .next = 6},
    {.step = 6, .kind = K::AfterBattleOpening, .next = 7, .block = 1, .face = 0},
    {.step = 7, .kind = K::AfterBattleClose, .next = 10, .stage = 2},
    // Stage 2: she leaps in, talks, then the opponent leaps in.
    {.step = 10, .kind = K::Title, .next = 11, .block = 101, .entrance = StoryEntrance::OwnJump},
    {.step = 11, .kind = K::TalkStart, .next = 12, .block = 2},
    {.step = 12, .kind = K::TalkRun, .next = 13},
    {.step = 13, .kind = K::OpponentEntry, .next = 14},
    {.step = 14, .kind = K::TalkStart, .next = 15, .block = 3},
    {.step = 15, .kind = K::BattleClose, .next = 16},
    {.step = 16, .kind = K::AfterBattleOpening, .next = 17, .block = 4, .face = 2, .speaks = STORY_OPPONENT},
    {.step = 17, .kind = K::AfterBattleClose, .next = 20, .stage = 3},
    // Stage 3: both already stand; its win gives a story life.
    {.step = 20, .kind = K::Title, .next = 24, .block = 102},
    {.step = 24, .kind = K::TalkStart, .next = 25, .block = 5},
    {.step = 25, .kind = K::BattleClose, .next = 26},
    {.step = 26, .kind = K::AfterBattleOpening, .next = 27, .block = 6, .face = 0},
    {.step = 27, .kind = K::AfterBattleClose, .next = 30, .stage = 4, .extraLife = true},
    // Stage 4: as stage 2.
    {.step = 30, .kind = K::Title, .next = 31, .block = 103, .entrance = StoryEntrance::OwnJump},
    {.step = 31, .kind = K::TalkStart, .next = 32, .block = 7},
    {.step = 32, .kind = K::TalkRun, .next = 33},
    {.step = 33, .kind = K::OpponentEntry, .next = 34},
    {.step = 34, .kind = K::TalkStart, .next = 35, .block = 8},
    {.step = 35, .kind = K::BattleClose, .next = 36},
    {.step = 36, .kind = K::AfterBattleOpening, .next = 37, .block = 9, .face = 0},
    {.step = 37, .kind = K::AfterBattleClose, .next = 40, .stage = 5},
    // Stage 5: the opponent leaps in under her; a run that spent a continue
    // ends here.
    {.step = 40, .kind = K::Title, .next = 43, .block = 104},
    {.step = 43, .kind = K::OpponentEntry, .next = 44},
    {.step = 44, .kind = K::TalkStart, .next = 45, .block = 10},
    {.step = 45, .kind = K::BattleClose, .next = 46},
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 11, .face = 0, .stage = 8, .endingStep = 70},
    {.step = 47, .kind = K::AfterBattleClose, .next = 50, .stage = 6},
    // Stage 6: the opponent falls in from above, both leave the talk, and
    // the ground changes under a white flash; a run that spent a continue
    // ends here too.
    {.step = 50, .kind = K::Title, .next = 51, .block = 105, .entrance = StoryEntrance::OwnJump},
    {.step = 51, .kind = K::OpponentEntry, .next = 52, .action = 138},
    {.step = 52, .kind = K::TalkStart, .next = 53, .block = 12},
    {.step = 53, .kind = K::TalkRunSlideOut, .next = 54},
    {.step = 54, .kind = K::StageChange, .next = 55, .background = 8},
    {.step = 55, .kind = K::TalkStart, .next = 56, .block = 13},
    {.step = 56, .kind = K::BattleClose, .next = 57},
    {.step = 57, .kind = K::ContinueCheck, .next = 58, .block = 14, .face = 3, .stage = 9, .endingStep = 80},
    {.step = 58, .kind = K::AfterBattleClose, .next = 60, .stage = 7},
};

// Her steps, the shared last stage (both already stand; the camera comes
// down to them), then the three endings every run shares; the last one
// steps its final block once more as it turns white.
constexpr auto kCaspenSteps = WithFinalBlockSteppedTwice(StoryStepsWithFinalStage(kSteps, 15));

}  // namespace

void FighterCaspen::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kCaspenPlan); }

void FighterCaspen::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kCaspenPlan); }

void FighterCaspen::RunStoryScene() { RunStorySteps(*this, storyScene, kCaspenSteps, ActiveStoryServices()); }

void FighterCaspen::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
