// Berrit's story run: seven opponents, the scenes around each battle, and the
// three endings.
#include "battle/objects/Camera.h"
#include "battle/story/StoryCourse.h"
#include "battle/story/StoryScene.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

using K = StoryStepKind;

constexpr uint8_t kFinalTalkStep = 62;

constexpr StoryPlan kBerritPlan = {
    .opponents = FighterBerrit::kStoryOpponents,
    .stages = {{
        {.stageId = 0, .clearBonus = 50000},
        {.stageId = 11, .clearBonus = 100000},
        {.stageId = 4, .clearBonus = 200000},
        {.stageId = 12, .clearBonus = 400000, .ownX = 480.0f},
        {.stageId = 6, .clearBonus = 600000, .ownX = 480.0f},
        // The sixth opponent stands in its pose until the change of ground.
        {.stageId = 20, .clearBonus = 800000, .opponentX = 800.0f, .opponentAction = 137},
        // The last battle finds both in place under a high camera, the screen
        // left as it is.
        {.stageId = 9, .clearBonus = 1000000, .cameraY = 320.0f, .ownX = 480.0f, .opponentX = 800.0f,
         .fade = StoryFade::Keep},
    }},
};

// The first stage runs the opening course; its strips drift slowly.
constexpr StoryOpeningStage kOpeningStages[] = {
    {.before = 0, .challenge = 1, .face = FACE_NORMAL, .closing = 2, .leap = 7.8f},
};

// From the second stage the title strips drift twice as fast, and the
// dialogue before each fight takes the title card down first.
constexpr StoryStep Title(uint8_t step, uint8_t next, int16_t block, StoryEntrance entrance) {
  return {.step = step, .kind = K::Title, .next = next, .block = block, .entrance = entrance, .drift = 0.5f};
}
constexpr StoryStep CardDown(uint8_t step, int16_t block) {
  return {.step = step, .kind = K::Own, .next = static_cast<uint8_t>(step + 1), .block = block};
}
constexpr StoryStep Entry(uint8_t step) {
  return {.step = step, .kind = K::OpponentEntry, .next = static_cast<uint8_t>(step + 1), .speed = 7.8f};
}
constexpr StoryStep Close(uint8_t step) {
  return {.step = step, .kind = K::BattleClose, .next = static_cast<uint8_t>(step + 1)};
}
constexpr StoryStep Opening(uint8_t step, int8_t face, int16_t block) {
  return {.step = step, .kind = K::AfterBattleOpening, .next = static_cast<uint8_t>(step + 1), .block = block,
          .face = face};
}
constexpr StoryStep NextStage(uint8_t step, uint8_t stage, bool extraLife = false) {
  return {.step = step, .kind = K::AfterBattleClose, .next = static_cast<uint8_t>(10 * (stage - 1)),
          .stage = stage, .extraLife = extraLife};
}
constexpr StoryStep Talk(uint8_t step, int16_t block) {
  return {.step = step, .kind = K::TalkStart, .next = static_cast<uint8_t>(step + 1), .block = block};
}

constexpr StoryStep kLaterSteps[] = {
    // Stages 2 and 3: it leaps in, talks, the opponent follows.
    Title(10, 11, 101, StoryEntrance::OwnJump),
    Talk(11, 3),
    {.step = 12, .kind = K::TalkRun, .next = 13},
    Entry(13),
    CardDown(14, 4),
    Close(15),
    Opening(16, FACE_SWEAT, 5),
    NextStage(17, 3),
    Title(20, 21, 102, StoryEntrance::OwnJump),
    Talk(21, 6),
    {.step = 22, .kind = K::TalkRun, .next = 23},
    Entry(23),
    CardDown(24, 7),
    Close(25),
    Opening(26, FACE_NORMAL, 8),
    NextStage(27, 4, true),
    // Stages 4 and 5: it stands from the start; the opponent leaps in after
    // the title. A run that spent a continue ends after the fifth.
    Title(30, 33, 103, StoryEntrance::None),
    Entry(33),
    CardDown(34, 9),
    Close(35),
    Opening(36, FACE_NORMAL, 10),
    NextStage(37, 5),
    Title(40, 43, 104, StoryEntrance::None),
    Entry(43),
    CardDown(44, 11),
    Close(45),
    {.step = 46, .kind = K::ContinueCheck, .next = 47, .block = 12, .face = FACE_NORMAL, .stage = 8,
     .endingStep = 70},
    NextStage(47, 6),
    // Stage 6: the opponent is placed under a white flash; a run that spent a
    // continue ends here too.
    Title(50, 51, 105, StoryEntrance::OwnJump),
    Talk(51, 13),
    {.step = 52, .kind = K::TalkRunSlideOut, .next = 53},
    {.step = 53, .kind = K::StageChange, .next = 54, .background = 8},
    CardDown(54, 14),
    Close(55),
    {.step = 56, .kind = K::ContinueCheck, .next = 57, .block = 15, .face = FACE_ANGRY, .stage = 9,
     .endingStep = 80},
    NextStage(57, 7),
    // Stage 7: both already stand; the camera comes down to them.
    {.step = 60, .kind = K::FinalTitle, .next = 61, .block = 106, .drift = 0.5f},
    {.step = 61, .kind = K::Descent, .next = 62},
    CardDown(kFinalTalkStep, 16),
    {.step = 63, .kind = K::BattleClose, .next = 64, .wait = 120},
    {.step = 64, .kind = K::WhiteOut},
};

constexpr auto kBerritSteps = StoryCourseSteps(kOpeningStages, kLaterSteps);

// A talk that starts with the title card taken down to alpha 1, from where
// the overlay fades it in again only while it has not been held yet; the
// final one brings the camera to the ground first.
void TalkWithCardDown(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  if (row.step == kFinalTalkStep) Camera::SetFixed(true, 0.0f, 0.0f, 320.0f);
  scene.overlayAlpha[3] = 1;
  services.StartTalk(self, row.block);
  self.SetTalkPhase(row.next);
}

}  // namespace

void FighterBerrit::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kBerritPlan); }

void FighterBerrit::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kBerritPlan); }

void FighterBerrit::RunStoryScene() {
  RunStorySteps(*this, storyScene, kBerritSteps, ActiveStoryServices(), TalkWithCardDown);
}

void FighterBerrit::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
