#pragma once
#include <array>

#include "battle/story/StoryCards.h"
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"

// Tovan's story course (FighterTovanStory.cpp): the set-up of its battle
// stages, its opponents' cards and the scenes around every battle. Another
// class whose story runs the same course, stage for stage, takes it from
// here with its own opponents.
namespace tovanstory {

using K = StoryStepKind;

inline constexpr std::array<StoryStageSetUp, 7> kStages = {{
    {.stageId = 1, .clearBonus = 50000},
    {.stageId = 13, .clearBonus = 100000},
    {.stageId = 0, .clearBonus = 200000},
    {.stageId = 6, .clearBonus = 400000},
    {.stageId = 6, .clearBonus = 600000},
    {.stageId = 20, .clearBonus = 800000},
    // The last battle finds both in place under a high camera, the screen
    // left as it is.
    {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
     .fade = StoryFade::Keep},
}};

// The third stage's middle plain round is as long as its others.
inline constexpr StoryCardLayout kCards = WithRoundLife(kStoryCardLayout, 3, 3, 5000);

// The first three stages run the opening course.
inline constexpr StoryOpeningStage kOpeningStages[] = {
    {.before = 0, .challenge = 1, .face = 2, .closing = 2},
    {.before = 3, .challenge = 4, .face = 4, .closing = 5, .leap = 7.8f},
    {.before = 6, .challenge = 7, .face = 2, .closing = 8, .leap = 7.8f, .extraLife = true},
};

inline constexpr StoryStep kLaterSteps[] = {
    // Stage 4: the opponent comes, then the fight moves to another ground.
    {.step = 30, .kind = K::Title, .next = 31, .block = 103, .entrance = StoryEntrance::OwnJump},
    {.step = 31, .kind = K::TalkStart, .next = 32, .block = 9},
    {.step = 32, .kind = K::TalkRun, .next = 33},
    {.step = 33, .kind = K::OpponentEntry, .next = 34, .speed = 7.75f},
    {.step = 34, .kind = K::TalkStart, .next = 35, .block = 10, .zeroTimer = true},
    {.step = 35, .kind = K::BlackStageChange, .next = 36, .background = 12, .opponentStands = false},
    {.step = 36, .kind = K::TalkStart, .next = 37, .block = 11},
    {.step = 37, .kind = K::BattleClose, .next = 38},
    {.step = 38, .kind = K::AfterBattleOpening, .next = 39, .block = 12, .face = 2},
    {.step = 39, .kind = K::AfterBattleClose, .next = 40, .stage = 5},
    // Stage 5: a run that spent a continue ends here.
    {.step = 40, .kind = K::Title, .next = 41, .block = 104, .entrance = StoryEntrance::OwnJump},
    {.step = 41, .kind = K::TalkStart, .next = 42, .block = 13},
    {.step = 42, .kind = K::TalkRunSlideOut, .next = 43, .portraits = STORY_OPPONENT},
    {.step = 43, .kind = K::OpponentEntry, .next = 44, .speed = 7.8f},
    {.step = 44, .kind = K::TalkStart, .next = 45, .block = 14},
    {.step = 45, .kind = K::BattleClose, .next = 46},
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 15, .face = 1, .speaks = STORY_OPPONENT, .stage = 8,
     .endingStep = 70},
    {.step = 47, .kind = K::AfterBattleClose, .next = 50, .stage = 6},
    // Stage 6: the opponent is placed under a white fade; a run that spent a
    // continue ends here too.
    {.step = 50, .kind = K::Title, .next = 51, .block = 105, .entrance = StoryEntrance::OwnJump},
    {.step = 51, .kind = K::TalkStart, .next = 52, .block = 16},
    {.step = 52, .kind = K::TalkRunSlideOut, .next = 53, .portraits = STORY_SELF},
    {.step = 53, .kind = K::StageChange, .next = 54, .background = 8, .opponentStands = false},
    {.step = 54, .kind = K::TalkStart, .next = 55, .block = 17},
    {.step = 55, .kind = K::BattleClose, .next = 56},
    {.step = 56, .kind = K::ContinueCheck, .next = 57, .block = 18, .face = 4, .speaks = STORY_OPPONENT, .stage = 9,
     .endingStep = 80},
    {.step = 57, .kind = K::AfterBattleClose, .next = 60, .stage = 7},
    // Stage 7: both already stand; the camera comes down to them.
    {.step = 60, .kind = K::FinalTitle, .next = 61, .block = 106, .opponentPose = 2},
    {.step = 61, .kind = K::Descent, .next = 62},
    {.step = 62, .kind = K::FinalTalkStart, .next = 63, .block = 19, .opponentStickY = 1},
    {.step = 63, .kind = K::BattleClose, .next = 64, .wait = 120},
    {.step = 64, .kind = K::WhiteOut},
};

}  // namespace tovanstory

inline constexpr auto kTovanStorySteps = StoryCourseSteps(tovanstory::kOpeningStages, tovanstory::kLaterSteps);
