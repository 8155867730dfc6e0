// Quilla's story run: seven opponents, the scenes around each battle, and
// the three endings.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/quilla/FighterQuilla.h"

namespace {

using K = StoryStepKind;

constexpr StoryPlan kQuillaPlan = {
    .opponents = FighterQuilla::kStoryOpponents,
    .stages = {{
        {.stageId = 4, .clearBonus = 50000},
        // Stages 2 to 5 find her standing at 480; the opponent of stage 4
        // already stands too.
        {.stageId = 14, .clearBonus = 100000, .ownX = 480.0f},
        {.stageId = 4, .clearBonus = 200000, .ownX = 480.0f},
        {.stageId = 15, .clearBonus = 400000, .ownX = 480.0f, .opponentX = 800.0f},
        {.stageId = 7, .clearBonus = 600000, .ownX = 480.0f},
        // The opponent of stage 6 lies in wait until she knocks it in.
        {.stageId = 20, .clearBonus = 800000, .opponentAction = 137},
        // The last battle finds both in place under a high camera, the
        // screen as the match set-up left it.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    // Her fifth opponent's last card round is a short one.
    .cards = WithRoundLife(kStoryCardLayout, 5, 1, 2500),
};

// Only the first stage runs the opening course.
constexpr StoryOpeningStage kOpeningStages[] = {
    {.before = 0, .challenge = 1, .face = FACE_NORMAL, .closing = 2},
};

constexpr StoryStep kLaterSteps[] = {
    // Stage 2: she stands from the start; the opponent leaps in after the
    // title, then the only talk before the fight.
    {.step = 10, .kind = K::Title, .next = 13, .block = 101},
    {.step = 13, .kind = K::OpponentEntry, .next = 14},
    {.step = 14, .kind = K::TalkStart, .next = 15, .block = 3},
    {.step = 15, .kind = K::BattleClose, .next = 16},
    {.step = 16, .kind = K::AfterBattleOpening, .next = 17, .block = 4, .face = FACE_NORMAL},
    {.step = 17, .kind = K::AfterBattleClose, .next = 20, .stage = 3},
    // Stage 3: she is held at 480 through the title; its closing talk gives
    // a story life.
    {.step = 20, .kind = K::Title, .next = 21, .block = 102, .entrance = StoryEntrance::OwnPin},
    {.step = 21, .kind = K::TalkStart, .next = 22, .block = 5},
    {.step = 22, .kind = K::TalkRun, .next = 23},
    {.step = 23, .kind = K::OpponentEntry, .next = 24},
    {.step = 24, .kind = K::TalkStart, .next = 25, .block = 6},
    {.step = 25, .kind = K::BattleClose, .next = 26},
    {.step = 26, .kind = K::AfterBattleOpening, .next = 27, .block = 7, .face = FACE_NORMAL},
    {.step = 27, .kind = K::AfterBattleClose, .next = 30, .stage = 4, .extraLife = true},
    // Stage 4: both stand from the start.
    {.step = 30, .kind = K::Title, .next = 34, .block = 103},
    {.step = 34, .kind = K::TalkStart, .next = 35, .block = 8},
    {.step = 35, .kind = K::BattleClose, .next = 36},
    {.step = 36, .kind = K::AfterBattleOpening, .next = 37, .block = 9, .face = FACE_NORMAL},
    {.step = 37, .kind = K::AfterBattleClose, .next = 40, .stage = 5},
    // Stage 5: the opponent leaps in a little faster; a run that spent a
    // continue ends here.
    {.step = 40, .kind = K::Title, .next = 43, .block = 104},
    {.step = 43, .kind = K::OpponentEntry, .next = 44, .speed = 8.0f},
    {.step = 44, .kind = K::TalkStart, .next = 45, .block = 10},
    {.step = 45, .kind = K::BattleClose, .next = 46},
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 11, .face = FACE_HAPPY, .stage = 8,
     .endingStep = 70},
    {.step = 47, .kind = K::AfterBattleClose, .next = 50, .stage = 6},
    // Stage 6: she leaps in and talks; she knocks the waiting opponent in,
    // the talk goes on as it lands, and the place changes under a white
    // flash; a run that spent a continue ends here too.
    {.step = 50, .kind = K::Title, .next = 51, .block = 105, .entrance = StoryEntrance::OwnJump},
    {.step = 51, .kind = K::TalkStart, .next = 52, .block = 12},
    {.step = 52, .kind = K::TalkRun, .next = 53},
    {.step = 53, .kind = K::OpponentEntry, .next = 54, .block = 13, .speed = 8.0f, .action = 138,
     .talkOnLanding = true},
    {.step = 54, .kind = K::TalkRunSlideOut, .next = 55},
    {.step = 55, .kind = K::StageChange, .next = 56, .background = 8},
    {.step = 56, .kind = K::TalkStart, .next = 57, .block = 14},
    {.step = 57, .kind = K::BattleClose, .next = 58},
    {.step = 58, .kind = K::ContinueCheck, .next = 59, .block = 15, .face = FACE_COMPOSED, .stage = 9,
     .endingStep = 80},
    {.step = 59, .kind = K::AfterBattleClose, .next = 60, .stage = 7},
};

// Stage 7 is the shared one: both already stand; the camera comes down to
// them.
constexpr auto kQuillaSteps = StoryCourseStepsWithFinalStage(kOpeningStages, kLaterSteps, 16);

}  // namespace

void FighterQuilla::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kQuillaPlan); }

void FighterQuilla::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kQuillaPlan); }

void FighterQuilla::RunStoryScene() { RunStorySteps(*this, storyScene, kQuillaSteps, ActiveStoryServices()); }

void FighterQuilla::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
