// Nolwen's story run: seven opponents, the scenes around each battle, and the
// three endings.
#include <algorithm>
#include <array>

#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/nolwen/FighterNolwen.h"

namespace {

using K = StoryStepKind;

// Stages 1, 2, 4 and 6 find the opponent already standing; in stage 6 it
// waits in its own pose. She leaps in from the edge but in stages 3 and 7.
// Her card lists are the common ones.
constexpr StoryPlan kNolwenPlan = {
    .opponents = FighterNolwen::kStoryOpponents,
    .stages = {{
        {.stageId = 5, .clearBonus = 50000, .ownX = 0.0f, .opponentX = 800.0f},
        {.stageId = 0, .clearBonus = 100000, .ownX = 0.0f, .opponentX = 800.0f},
        {.stageId = 0, .clearBonus = 200000, .ownX = 480.0f, .opponentX = 1280.0f},
        {.stageId = 12, .clearBonus = 400000, .ownX = 0.0f, .opponentX = 800.0f},
        {.stageId = 6, .clearBonus = 600000, .ownX = 0.0f, .opponentX = 1280.0f},
        {.stageId = 20, .clearBonus = 800000, .ownX = 0.0f, .opponentX = 800.0f, .opponentAction = 137},
        // The last battle finds both in place under a high camera, the
        // screen clear.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    .cards = kStoryCardLayout,
};

constexpr StoryStep Title(uint8_t step, uint8_t next, int16_t block, StoryEntrance entrance) {
  return {.step = step, .kind = K::Title, .next = next, .block = block, .entrance = entrance};
}
constexpr StoryStep Talk(uint8_t step, int16_t block) {
  return {.step = step, .kind = K::TalkStart, .next = static_cast<uint8_t>(step + 1), .block = block};
}
constexpr StoryStep Fight(uint8_t step, int16_t wait = 30) {
  return {.step = step, .kind = K::BattleClose, .next = static_cast<uint8_t>(step + 1), .wait = wait};
}
// After the fight she speaks with her face `face`; the opponent listens.
constexpr StoryStep Closing(uint8_t step, int8_t face, int16_t block) {
  return {.step = step, .kind = K::AfterBattleOpening, .next = static_cast<uint8_t>(step + 1), .block = block,
          .face = face};
}
constexpr StoryStep NextStage(uint8_t step, uint8_t stage, bool extraLife = false) {
  return {.step = step, .kind = K::AfterBattleClose, .next = static_cast<uint8_t>(10 * (stage - 1)),
          .stage = stage, .extraLife = extraLife};
}
// As Closing, unless a spent continue ends the run in `ending`'s stage.
constexpr StoryStep ContinueCheck(uint8_t step, int16_t block, uint8_t endingStage) {
  return {.step = step, .kind = K::ContinueCheck, .next = static_cast<uint8_t>(step + 1), .block = block,
          .face = 0, .stage = endingStage, .endingStep = static_cast<uint8_t>(10 * (endingStage - 1))};
}
constexpr StoryStep Entrance(uint8_t step, float speed) {
  return {.step = step, .kind = K::OpponentEntry, .next = static_cast<uint8_t>(step + 1), .speed = speed};
}

constexpr StoryStep kBattleSteps[] = {
    // Stage 1.
    Title(0, 4, 100, StoryEntrance::OwnJump), Talk(4, 0), Fight(5), Closing(6, 2, 1), NextStage(7, 2),
    // Stage 2.
    Title(10, 14, 101, StoryEntrance::OwnJump), Talk(14, 2), Fight(15), Closing(16, 3, 3), NextStage(17, 3),
    // Stage 3: she stands from the start; the opponent leaps in.
    Title(20, 23, 102, StoryEntrance::None), Entrance(23, 7.75f), Talk(24, 4), Fight(25), Closing(26, 0, 5),
    NextStage(27, 4, true),
    // Stage 4.
    Title(30, 34, 103, StoryEntrance::OwnJump), Talk(34, 6), Fight(35), Closing(36, 3, 7), NextStage(37, 5),
    // Stage 5: a run that spent a continue ends here.
    Title(40, 43, 104, StoryEntrance::OwnJump), Entrance(43, 7.8f), Talk(44, 8), Fight(45),
    ContinueCheck(46, 9, 8), NextStage(47, 6),
    // Stage 6: after a first talk the ground changes under a white flash; a
    // run that spent a continue ends here too.
    Title(50, 51, 105, StoryEntrance::OwnJump), Talk(51, 10),
    {.step = 52, .kind = K::TalkRunSlideOut, .next = 53},
    {.step = 53, .kind = K::StageChange, .next = 54, .background = 8}, Talk(54, 11), Fight(55),
    ContinueCheck(56, 12, 9), NextStage(57, 7),
};

// The battle stages' steps, the shared last stage (both already stand; the
// camera comes down to them), then the three endings every run shares; the
// last one steps its final block once more as it turns white.
constexpr auto kNolwenSteps = WithFinalBlockSteppedTwice(StoryStepsWithFinalStage(kBattleSteps, 13));

}  // namespace

void FighterNolwen::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kNolwenPlan); }

void FighterNolwen::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kNolwenPlan); }

void FighterNolwen::RunStoryScene() { RunStorySteps(*this, storyScene, kNolwenSteps, ActiveStoryServices()); }

void FighterNolwen::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
