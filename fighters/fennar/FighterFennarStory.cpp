// Fennar's story run: seven opponents, the scenes around each battle, and the
// three endings. It has no continue check: its run always ends on the full
// ending after stage 7.
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/fennar/FighterFennar.h"

namespace {

// Every battle stage but the last opens black with fennar already standing
// and the opponent leaping in from the edge. The sixth stage's last two card
// rounds have less life than the common ones.
constexpr StoryPlan kFennarPlan = {
    .opponents = FighterFennar::kStoryOpponents,
    .stages = {{
        {.stageId = 6, .clearBonus = 50000, .ownX = 480.0f},
        {.stageId = 3, .clearBonus = 100000, .ownX = 480.0f},
        {.stageId = 5, .clearBonus = 200000, .ownX = 480.0f},
        {.stageId = 1, .clearBonus = 400000, .ownX = 480.0f},
        {.stageId = 0, .clearBonus = 600000, .ownX = 480.0f},
        {.stageId = 8, .clearBonus = 800000, .ownX = 480.0f},
        // The last battle finds both in place under a high camera, the
        // screen as it was.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    .cards = WithRoundLife(WithRoundLife(kStoryCardLayout, 6, 2, 2500), 6, 1, 3500),
};

// The six first stages run the opening course; its title brings nobody in.
// The fifth sends the opponent's portrait off after the first talk; the
// sixth stays on its closing step, which the last stage's set-up moves on.
constexpr StoryOpeningStage Opening(int16_t before, int8_t face, uint8_t speaks) {
  return {.before = before, .challenge = static_cast<int16_t>(before + 1), .face = face,
          .closing = static_cast<int16_t>(before + 2), .speaks = speaks, .entrance = StoryEntrance::None};
}
constexpr StoryOpeningStage kOpeningStages[] = {
    Opening(0, FACE_HAPPY, STORY_SELF),
    Opening(3, FACE_HAPPY, STORY_OPPONENT),
    [] {
      StoryOpeningStage s = Opening(6, FACE_HAPPY, STORY_SELF);
      s.leap = 7.8f;
      s.extraLife = true;
      return s;
    }(),
    Opening(9, FACE_NORMAL, STORY_SELF),
    [] {
      StoryOpeningStage s = Opening(12, FACE_NORMAL, STORY_SELF | STORY_OPPONENT);
      s.slideOut = STORY_OPPONENT;
      return s;
    }(),
    [] {
      StoryOpeningStage s = Opening(15, FACE_COMPOSED, STORY_SELF);
      s.closeStays = true;
      return s;
    }(),
};

// Stage 7 is the shared one, with its own block before the fight; the last
// ending steps its final block once more as it turns white.
constexpr auto kFinalStage = StoryFinalStageSteps(18);
constexpr auto kFennarSteps = WithFinalBlockSteppedTwice(
    StoryCourseRows<std::size(kOpeningStages), kStoryFinalStageRows>(kOpeningStages, {kFinalStage}));

}  // namespace

void FighterFennar::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kFennarPlan); }

void FighterFennar::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kFennarPlan); }

void FighterFennar::RunStoryScene() { RunStorySteps(*this, storyScene, kFennarSteps, ActiveStoryServices()); }

void FighterFennar::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
