// Gaddo's story run: seven opponents on one ground, the scenes around each
// battle, the white-out after the last, and the three endings.
#include <algorithm>
#include <array>

#include "battle/scene/BattleScene.h"
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "engine/GameState.h"
#include "fighters/gaddo/FighterGaddo.h"

namespace {

using K = StoryStepKind;

constexpr StoryStageSetUp BattleStage(int32_t clearBonus) {
  return {.stageId = 9, .clearBonus = clearBonus, .ownX = 480.0f};
}

// Every card lasts 2400 frames, and the last stage's cards all have 5000
// life.
constexpr StoryCardLayout GaddoCards() {
  StoryCardLayout layout = WithRoundLife(WithRoundLife(kStoryCardLayout, 7, 6, 5000), 7, 1, 5000);
  layout.lastCardTime = layout.cardTime;
  return layout;
}

constexpr StoryPlan kGaddoPlan = {
    .opponents = FighterGaddo::kStoryOpponents,
    .stages = {{
        BattleStage(50000),
        BattleStage(100000),
        BattleStage(200000),
        BattleStage(400000),
        BattleStage(600000),
        BattleStage(800000),
        // The last battle finds the opponent in place under a high camera,
        // the screen left as it is.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
    .cards = GaddoCards(),
};

// Stages 1 to 4: the title brings the opponent in; one block before the
// fight, one after.
struct OpeningStage {
  int16_t before;
  int16_t closing;
  int8_t face;
  bool extraLife = false;
};
constexpr OpeningStage kOpenings[] = {{0, 1, 2}, {2, 3, 2}, {4, 5, 2, true}, {6, 7, 0}};

// Stages 5 and 6: a block, the opponent's entrance, a block, the fight.
struct LaterStage {
  int16_t first;
  int16_t before;
  int16_t closing;
  int8_t face;
};
constexpr LaterStage kLaterStages[] = {{8, 9, 10, 0}, {11, 12, 13, 3}};

// The fight's close and the steps after it, the same for the first six
// stages.
constexpr void AddFightAndClosing(StoryStep*& out, int first, int16_t before, int16_t closing, int8_t face,
                                  bool extraLife) {
  *out++ = {.step = static_cast<uint8_t>(first + 4), .kind = K::TalkStart, .next = static_cast<uint8_t>(first + 5),
            .block = before};
  *out++ = {.step = static_cast<uint8_t>(first + 5), .kind = K::BattleClose, .next = static_cast<uint8_t>(first + 6)};
  *out++ = {.step = static_cast<uint8_t>(first + 6), .kind = K::AfterBattleOpening,
            .next = static_cast<uint8_t>(first + 7), .block = closing, .face = face};
  *out++ = {.step = static_cast<uint8_t>(first + 7), .kind = K::AfterBattleClose,
            .next = static_cast<uint8_t>(first + 10), .stage = static_cast<uint8_t>(first / 10 + 2),
            .extraLife = extraLife};
}

constexpr size_t kStepCount = 4 * 5 + 2 * 8 + 5 + std::size(kStoryEndingSteps);

constexpr std::array<StoryStep, kStepCount> GaddoSteps() {
  std::array<StoryStep, kStepCount> rows{};
  StoryStep* out = rows.data();
  for (int k = 0; k < 4; ++k) {
    const OpeningStage& stage = kOpenings[k];
    const int first = 10 * k;
    *out++ = {.step = static_cast<uint8_t>(first), .kind = K::Title, .next = static_cast<uint8_t>(first + 4),
              .block = static_cast<int16_t>(100 + k), .entrance = StoryEntrance::OpponentJump};
    AddFightAndClosing(out, first, stage.before, stage.closing, stage.face, stage.extraLife);
  }
  for (int k = 0; k < 2; ++k) {
    const LaterStage& stage = kLaterStages[k];
    const int first = 40 + 10 * k;
    const auto step = [first](int n) { return static_cast<uint8_t>(first + n); };
    *out++ = {.step = step(0), .kind = K::Title, .next = step(1), .block = static_cast<int16_t>(104 + k)};
    *out++ = {.step = step(1), .kind = K::TalkStart, .next = step(2), .block = stage.first};
    *out++ = {.step = step(2), .kind = K::TalkRunSlideOut, .next = step(3), .portraits = STORY_OPPONENT};
    *out++ = {.step = step(3), .kind = K::OpponentEntry, .next = step(4)};
    AddFightAndClosing(out, first, stage.before, stage.closing, stage.face, false);
  }
  // Stage 7: the camera comes down to the two of them; after the fight the
  // screen and the HUD fade to white.
  *out++ = {.step = 60, .kind = K::FinalTitle, .next = 61, .block = 106};
  *out++ = {.step = 61, .kind = K::Descent, .next = 62};
  *out++ = {.step = 62, .kind = K::FinalTalkStart, .next = 63, .block = 14};
  *out++ = {.step = 63, .kind = K::BattleClose, .next = 64, .wait = 120};
  *out++ = {.step = 64, .kind = K::Own};
  for (const StoryStep& ending : kStoryEndingSteps) *out++ = ending;
  return rows;
}

// The endings; the last one's final block is stepped once more under the
// white.
constexpr auto kGaddoSteps = WithFinalBlockSteppedTwice(GaddoSteps());

// 64: the white-out also takes the HUD away.
void WhiteOutWithHud(Fighter& self, StoryScene&, StorySceneServices&, const StoryStep&) {
  g_screenFadeColour = 0xFFFFFF;
  if (g_upperHudAlpha > 0) --g_upperHudAlpha;
  if (g_lowerHudAlpha > 0) --g_lowerHudAlpha;
  if (g_screenFadeAlpha < 255) ++g_screenFadeAlpha;
  if (g_screenFadeAlpha != 255) return;
  self.storyStage = 10;
  self.storySceneDone = 1;
}

}  // namespace

void FighterGaddo::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kGaddoPlan); }

void FighterGaddo::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kGaddoPlan); }

void FighterGaddo::RunStoryScene() {
  RunStorySteps(*this, storyScene, kGaddoSteps, ActiveStoryServices(), WhiteOutWithHud);
}

void FighterGaddo::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
