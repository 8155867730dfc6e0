// Pelka's story run: seven opponents, the scenes around each battle, and the
// three endings.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

using K = StoryStepKind;

constexpr StoryPlan kPelkaPlan = {
    .opponents = FighterPelka::kStoryOpponents,
    .stages = {{
        {.stageId = 3, .clearBonus = 50000},
        {.stageId = 10, .clearBonus = 100000},
        {.stageId = 4, .clearBonus = 200000},
        {.stageId = 6, .clearBonus = 400000},
        {.stageId = 0, .clearBonus = 600000},
        {.stageId = 20, .clearBonus = 800000},
        // The last battle finds both in place under a high camera, the
        // screen clear.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Clear},
    }},
    // The fourth stage ends on a card with more life than the others.
    .cards = WithRoundLife(kStoryCardLayout, 4, 1, 7500),
};

// The first four stages run the opening course.
constexpr StoryOpeningStage kOpeningStages[] = {
    {.before = 0, .challenge = 1, .face = FACE_SWEAT, .closing = 2},
    {.before = 3, .challenge = 4, .face = FACE_COMPOSED, .closing = 5},
    {.before = 6, .challenge = 7, .face = FACE_NORMAL, .closing = 8, .speaks = STORY_OPPONENT, .extraLife = true,
     .lifeSound = 50},
    {.before = 9, .challenge = 10, .face = FACE_NORMAL, .closing = 11},
};

constexpr StoryStep kLaterSteps[] = {
    // Stage 5: the opponent comes straight after the title; a run that spent
    // a continue ends here.
    {.step = 40, .kind = K::Title, .next = 43, .block = 104, .entrance = StoryEntrance::OwnJump},
    {.step = 43, .kind = K::OpponentEntry, .next = 44},
    {.step = 44, .kind = K::TalkStart, .next = 45, .block = 12},
    {.step = 45, .kind = K::BattleClose, .next = 46},
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 13, .face = FACE_PUZZLED, .speaks = STORY_OPPONENT,
     .stage = 8, .endingStep = 70},
    {.step = 47, .kind = K::AfterBattleClose, .next = 50, .stage = 6},
    // Stage 6: she alone leaves the talk; the opponent is placed under a
    // white fade; a run that spent a continue ends here too.
    {.step = 50, .kind = K::Title, .next = 51, .block = 105, .entrance = StoryEntrance::OwnJump},
    {.step = 51, .kind = K::TalkStart, .next = 52, .block = 14},
    {.step = 52, .kind = K::TalkRunSlideOut, .next = 53, .portraits = STORY_SELF},
    {.step = 53, .kind = K::StageChange, .next = 54, .background = 8, .opponentStands = false},
    {.step = 54, .kind = K::TalkStart, .next = 55, .block = 15},
    {.step = 55, .kind = K::BattleClose, .next = 56},
    {.step = 56, .kind = K::ContinueCheck, .next = 57, .block = 16, .face = FACE_DETERMINED,
     .speaks = STORY_OPPONENT, .stage = 9, .endingStep = 80},
    {.step = 57, .kind = K::AfterBattleClose, .next = 60, .stage = 7},
};

// Stage 7 is the shared one: both already stand, and the camera comes down
// to them.
constexpr auto kPelkaSteps = StoryCourseStepsWithFinalStage(kOpeningStages, kLaterSteps);

}  // namespace

void FighterPelka::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kPelkaPlan); }

void FighterPelka::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kPelkaPlan); }

void FighterPelka::RunStoryScene() { RunStorySteps(*this, storyScene, kPelkaSteps, ActiveStoryServices()); }

void FighterPelka::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
