// Voska's story run: seven opponents, the scenes around each battle, and the
// three endings.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/voska/FighterVoska.h"

namespace {

using K = StoryStepKind;

constexpr StoryPlan kVoskaPlan = {
    .opponents = FighterVoska::kStoryOpponents,
    .stages = {{
        {.stageId = 1, .clearBonus = 50000},
        {.stageId = 10, .clearBonus = 100000},
        {.stageId = 2, .clearBonus = 200000, .ownX = 480.0f, .opponentX = 800.0f},
        {.stageId = 14, .clearBonus = 400000, .ownX = 480.0f, .opponentX = 800.0f},
        {.stageId = 5, .clearBonus = 600000, .ownX = 480.0f, .opponentX = 800.0f},
        // The sixth opponent waits in a pose of its own until the change of
        // place.
        {.stageId = 20, .clearBonus = 800000, .opponentX = 800.0f, .opponentAction = 137},
        // The last battle finds both in place under a high camera, the screen
        // left as it is.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    // The fourth stage's last card holds out longer.
    .cards = WithRoundLife(kStoryCardLayout, 4, 1, 7500),
};

// The first two stages run the opening course.
constexpr StoryOpeningStage kOpeningStages[] = {
    {.before = 0, .challenge = 1, .face = FACE_NORMAL, .closing = 2},
    {.before = 3, .challenge = 4, .face = FACE_NORMAL, .closing = 5},
};

// From stage 3 on the opponent already stands there when the title ends.
constexpr StoryStep kLaterSteps[] = {
    // Stage 3: winning it gives a story life.
    {.step = 20, .kind = K::Title, .next = 24, .block = 102},
    {.step = 24, .kind = K::TalkStart, .next = 25, .block = 6},
    {.step = 25, .kind = K::BattleClose, .next = 26},
    {.step = 26, .kind = K::AfterBattleOpening, .next = 27, .block = 7, .face = FACE_DETERMINED},
    {.step = 27, .kind = K::AfterBattleClose, .next = 30, .stage = 4, .extraLife = true},
    // Stage 4.
    {.step = 30, .kind = K::Title, .next = 34, .block = 103},
    {.step = 34, .kind = K::TalkStart, .next = 35, .block = 8},
    {.step = 35, .kind = K::BattleClose, .next = 36},
    {.step = 36, .kind = K::AfterBattleOpening, .next = 37, .block = 9, .face = FACE_HAPPY},
    {.step = 37, .kind = K::AfterBattleClose, .next = 40, .stage = 5},
    // Stage 5: a run that spent a continue ends here.
    {.step = 40, .kind = K::Title, .next = 44, .block = 104},
    {.step = 44, .kind = K::TalkStart, .next = 45, .block = 10},
    {.step = 45, .kind = K::BattleClose, .next = 46},
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 11, .face = FACE_HAPPY, .stage = 8,
     .endingStep = 70},
    {.step = 47, .kind = K::AfterBattleClose, .next = 50, .stage = 6},
    // Stage 6: both leave the talk; the opponent is placed under a white
    // flash and stands; a run that spent a continue ends here too.
    {.step = 50, .kind = K::Title, .next = 51, .block = 105, .entrance = StoryEntrance::OwnJump},
    {.step = 51, .kind = K::TalkStart, .next = 52, .block = 12},
    {.step = 52, .kind = K::TalkRunSlideOut, .next = 53},
    {.step = 53, .kind = K::StageChange, .next = 54, .background = 8},
    {.step = 54, .kind = K::TalkStart, .next = 55, .block = 13},
    {.step = 55, .kind = K::BattleClose, .next = 56},
    {.step = 56, .kind = K::ContinueCheck, .next = 57, .block = 14, .face = FACE_ANGRY, .stage = 9,
     .endingStep = 80},
    {.step = 57, .kind = K::AfterBattleClose, .next = 60, .stage = 7},
};

// Stage 7 is the shared one: both already stand; the camera comes down to
// them.
constexpr auto kVoskaSteps = StoryCourseStepsWithFinalStage(kOpeningStages, kLaterSteps, 15);

}  // namespace

void FighterVoska::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kVoskaPlan); }

void FighterVoska::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kVoskaPlan); }

void FighterVoska::RunStoryScene() { RunStorySteps(*this, storyScene, kVoskaSteps, ActiveStoryServices()); }

void FighterVoska::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
