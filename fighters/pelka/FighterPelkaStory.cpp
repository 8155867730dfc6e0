// Pelka's story run: seven opponents, the scenes around each battle, and the
// three endings.
#include <array>
#include <cstddef>

#include "battle/story/StoryScene.h"
#include "fighters/pelka/FighterPelka.h"

namespace {

using K = StoryStepKind;

constexpr StoryPlan kPelkaPlan = {
    .opponents = {3, 2, 4, 6, 0, 8, 9, 9, 9, 9},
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
};

// The first four stages run one course: the title, a block, the opponent
// leaps in, a block, the fight; then both portraits, a closing block and the
// next stage.
struct OpeningStage {
  int16_t before;     // the block before the opponent comes
  int16_t challenge;  // the block before the fight
  int8_t face;        // own face after the fight
  uint8_t speaks;     // who speaks in the closing block
  int16_t closing;    // the block after it
  bool extraLife;     // the closing block gives a story life, with its sound
};

constexpr int16_t kExtraLifeSound = 50;

constexpr OpeningStage kOpeningStages[] = {
    {0, 1, FACE_SWEAT, STORY_SELF, 2, false},
    {3, 4, FACE_COMPOSED, STORY_SELF, 5, false},
    {6, 7, FACE_NORMAL, STORY_OPPONENT, 8, true},
    {9, 10, FACE_NORMAL, STORY_SELF, 11, false},
};
constexpr size_t kOpeningStageCount = std::size(kOpeningStages);

constexpr StoryStep Row(int step, StoryStepKind kind, int next = 0, int block = 0) {
  StoryStep row;
  row.step = static_cast<uint8_t>(step);
  row.kind = kind;
  row.next = static_cast<uint8_t>(next);
  row.block = static_cast<int16_t>(block);
  return row;
}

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
    // Stage 7: both already stand; the camera comes down to them.
    {.step = 60, .kind = K::FinalTitle, .next = 61, .block = 106},
    {.step = 61, .kind = K::Descent, .next = 62},
    {.step = 62, .kind = K::FinalTalkStart, .next = 63, .block = 17},
    {.step = 63, .kind = K::BattleClose, .next = 64, .wait = 120},
    {.step = 64, .kind = K::WhiteOut},
    // The two short endings: one picture, one block.
    {.step = 70, .kind = K::EndingStart, .next = 71, .block = 107},
    {.step = 71, .kind = K::PictureIn, .next = 72},
    {.step = 72, .kind = K::TalkStart, .next = 73, .block = 20},
    {.step = 73, .kind = K::EndingClose},
    {.step = 80, .kind = K::EndingStart, .next = 81, .block = 108},
    {.step = 81, .kind = K::PictureIn, .next = 82},
    {.step = 82, .kind = K::TalkStart, .next = 83, .block = 21},
    {.step = 83, .kind = K::EndingClose},
    // The full ending: three pictures, a block each.
    {.step = 90, .kind = K::EndingStart, .next = 91, .block = 109},
    {.step = 91, .kind = K::PassOn, .next = 92},
    {.step = 92, .kind = K::TalkStart, .next = 93, .block = 22, .zeroTimer = true},
    {.step = 93, .kind = K::PageTurn, .next = 94, .from = 0, .to = 1},
    {.step = 94, .kind = K::TalkStart, .next = 95, .block = 23, .zeroTimer = true},
    {.step = 95, .kind = K::PageTurn, .next = 96, .from = 1, .to = 2},
    {.step = 96, .kind = K::TalkStart, .next = 97, .block = 24},
    {.step = 97, .kind = K::FinalEndingClose},
};

constexpr size_t kOpeningRows = 8;
constexpr size_t kStepCount = kOpeningStageCount * kOpeningRows + std::size(kLaterSteps);

constexpr std::array<StoryStep, kStepCount> BuildSteps() {
  std::array<StoryStep, kStepCount> rows{};
  size_t n = 0;
  for (size_t k = 0; k < kOpeningStageCount; ++k) {
    const OpeningStage& stage = kOpeningStages[k];
    const int first = 10 * static_cast<int>(k);
    StoryStep title = Row(first, K::Title, first + 1, 100 + static_cast<int>(k));
    title.entrance = StoryEntrance::OwnJump;
    StoryStep opening = Row(first + 6, K::AfterBattleOpening, first + 7, stage.closing);
    opening.face = stage.face;
    opening.speaks = stage.speaks;
    StoryStep close = Row(first + 7, K::AfterBattleClose, first + 10);
    close.stage = static_cast<uint8_t>(k + 2);
    close.extraLife = stage.extraLife;
    close.lifeSound = stage.extraLife ? kExtraLifeSound : int16_t{0};
    rows[n++] = title;
    rows[n++] = Row(first + 1, K::TalkStart, first + 2, stage.before);
    rows[n++] = Row(first + 2, K::TalkRun, first + 3);
    rows[n++] = Row(first + 3, K::OpponentEntry, first + 4);
    rows[n++] = Row(first + 4, K::TalkStart, first + 5, stage.challenge);
    rows[n++] = Row(first + 5, K::BattleClose, first + 6);
    rows[n++] = opening;
    rows[n++] = close;
  }
  for (const StoryStep& row : kLaterSteps) rows[n++] = row;
  return rows;
}

constexpr std::array<StoryStep, kStepCount> kPelkaSteps = BuildSteps();

}  // namespace

void FighterPelka::ChooseStoryOpponent() { ChooseStoryOpponentFrom(*this, kPelkaPlan); }

void FighterPelka::SetUpStoryStage() { SetUpStoryStageFrom(*this, storyScene, kPelkaPlan); }

void FighterPelka::RunStoryScene() { RunStorySteps(*this, storyScene, kPelkaSteps, ActiveStoryServices()); }

void FighterPelka::DrawStoryOverlay(uint8_t stage) { DrawStoryOverlayLayers(*this, storyScene, stage); }
