#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>

#include "battle/story/StoryScene.h"

// What most story runs share: the course of their first battle stages, their
// last battle stage and their three endings.

// The course of a first battle stage: the title (block 100 + stage - 1) with
// the fighter leaping in, a block, the opponent leaps in, a block, the fight;
// then both portraits, a closing block and the next stage. Stage k (from 0)
// has the steps 10k to 10k + 7.
struct StoryOpeningStage {
  int16_t before;     // the block before the opponent comes
  int16_t challenge;  // the block before the fight
  int8_t face;        // own face after the fight
  int16_t closing;    // the block after it
  uint8_t speaks = STORY_SELF;  // who speaks in the closing block
  float leap = 7.75f;           // the opponent's leap speed
  bool extraLife = false;       // the closing block gives a story life
  int16_t lifeSound = 0;        // and this system sound with it (0 none)
  StoryEntrance entrance = StoryEntrance::OwnJump;  // who the title brings in
  uint8_t slideOut = 0;         // portraits that slide out as the first block ends
  bool closeStays = false;      // the closing step stays put after its hand-back
};

inline constexpr std::size_t kStoryOpeningRows = 8;

// The endings, steps 70 to 97: the two short ones (one picture, one block
// each) and the full one (three pictures, a block each).
inline constexpr StoryStep kStoryEndingSteps[] = {
    {.step = 70, .kind = StoryStepKind::EndingStart, .next = 71, .block = 107},
    {.step = 71, .kind = StoryStepKind::PictureIn, .next = 72},
    {.step = 72, .kind = StoryStepKind::TalkStart, .next = 73, .block = 20},
    {.step = 73, .kind = StoryStepKind::EndingClose},
    {.step = 80, .kind = StoryStepKind::EndingStart, .next = 81, .block = 108},
    {.step = 81, .kind = StoryStepKind::PictureIn, .next = 82},
    {.step = 82, .kind = StoryStepKind::TalkStart, .next = 83, .block = 21},
    {.step = 83, .kind = StoryStepKind::EndingClose},
    {.step = 90, .kind = StoryStepKind::EndingStart, .next = 91, .block = 109},
    {.step = 91, .kind = StoryStepKind::PassOn, .next = 92},
    {.step = 92, .kind = StoryStepKind::TalkStart, .next = 93, .block = 22, .zeroTimer = true},
    {.step = 93, .kind = StoryStepKind::PageTurn, .next = 94, .from = 0, .to = 1},
    {.step = 94, .kind = StoryStepKind::TalkStart, .next = 95, .block = 23, .zeroTimer = true},
    {.step = 95, .kind = StoryStepKind::PageTurn, .next = 96, .from = 1, .to = 2},
    {.step = 96, .kind = StoryStepKind::TalkStart, .next = 97, .block = 24},
    {.step = 97, .kind = StoryStepKind::FinalEndingClose},
};
inline constexpr std::size_t kStoryEndingRows = std::size(kStoryEndingSteps);

// The rows of a run whose full ending steps its final block once more as
// the screen turns white (step 97).
template <std::size_t N>
constexpr std::array<StoryStep, N> WithFinalBlockSteppedTwice(std::array<StoryStep, N> rows) {
  for (StoryStep& step : rows)
    if (step.kind == StoryStepKind::FinalEndingClose) step.secondStep = true;
  return rows;
}

// The last battle stage as most runs play it (steps 60 to 64): its title
// with both in place, the camera down to them, a block, the fight, and the
// white-out after it.
inline constexpr StoryStep kStoryFinalStageSteps[] = {
    {.step = 60, .kind = StoryStepKind::FinalTitle, .next = 61, .block = 106},
    {.step = 61, .kind = StoryStepKind::Descent, .next = 62},
    {.step = 62, .kind = StoryStepKind::FinalTalkStart, .next = 63, .block = 17},
    {.step = 63, .kind = StoryStepKind::BattleClose, .next = 64, .wait = 120},
    {.step = 64, .kind = StoryStepKind::WhiteOut},
};
inline constexpr std::size_t kStoryFinalStageRows = std::size(kStoryFinalStageSteps);

// The same with the block before the fight `block`.
constexpr std::array<StoryStep, kStoryFinalStageRows> StoryFinalStageSteps(int16_t block) {
  std::array<StoryStep, kStoryFinalStageRows> rows{};
  std::copy(std::begin(kStoryFinalStageSteps), std::end(kStoryFinalStageSteps), rows.begin());
  for (StoryStep& step : rows)
    if (step.kind == StoryStepKind::FinalTalkStart) step.block = block;
  return rows;
}

// The steps of the opening stages, the rows of the `later` lists in turn,
// then the endings; M counts the later rows.
template <std::size_t N, std::size_t M>
constexpr std::array<StoryStep, N * kStoryOpeningRows + M + kStoryEndingRows> StoryCourseRows(
    const StoryOpeningStage (&openings)[N], std::initializer_list<std::span<const StoryStep>> later) {
  auto row = [](int step, StoryStepKind kind, int next = 0, int block = 0) {
    StoryStep r;
    r.step = static_cast<uint8_t>(step);
    r.kind = kind;
    r.next = static_cast<uint8_t>(next);
    r.block = static_cast<int16_t>(block);
    return r;
  };
  using K = StoryStepKind;
  std::array<StoryStep, N * kStoryOpeningRows + M + kStoryEndingRows> rows{};
  std::size_t n = 0;
  for (std::size_t k = 0; k < N; ++k) {
    const StoryOpeningStage& stage = openings[k];
    const int first = 10 * static_cast<int>(k);
    StoryStep title = row(first, K::Title, first + 1, 100 + static_cast<int>(k));
    title.entrance = stage.entrance;
    StoryStep firstTalk = row(first + 2, stage.slideOut != 0 ? K::TalkRunSlideOut : K::TalkRun, first + 3);
    firstTalk.portraits = stage.slideOut;
    StoryStep entry = row(first + 3, K::OpponentEntry, first + 4);
    entry.speed = stage.leap;
    StoryStep opening = row(first + 6, K::AfterBattleOpening, first + 7, stage.closing);
    opening.face = stage.face;
    opening.speaks = stage.speaks;
    StoryStep close = row(first + 7, K::AfterBattleClose, stage.closeStays ? first + 7 : first + 10);
    close.stage = static_cast<uint8_t>(k + 2);
    close.extraLife = stage.extraLife;
    close.lifeSound = stage.lifeSound;
    rows[n++] = title;
    rows[n++] = row(first + 1, K::TalkStart, first + 2, stage.before);
    rows[n++] = firstTalk;
    rows[n++] = entry;
    rows[n++] = row(first + 4, K::TalkStart, first + 5, stage.challenge);
    rows[n++] = row(first + 5, K::BattleClose, first + 6);
    rows[n++] = opening;
    rows[n++] = close;
  }
  for (std::span<const StoryStep> list : later)
    for (const StoryStep& step : list) rows[n++] = step;
  for (const StoryStep& step : kStoryEndingSteps) rows[n++] = step;
  return rows;
}

// The steps of the opening stages, the rows of `later`, then the endings.
template <std::size_t N, std::size_t M>
constexpr std::array<StoryStep, N * kStoryOpeningRows + M + kStoryEndingRows> StoryCourseSteps(
    const StoryOpeningStage (&openings)[N], const StoryStep (&later)[M]) {
  return StoryCourseRows<N, M>(openings, {later});
}

// The same with the shared last battle stage after `later`.
template <std::size_t N, std::size_t M>
constexpr std::array<StoryStep, N * kStoryOpeningRows + M + kStoryFinalStageRows + kStoryEndingRows>
StoryCourseStepsWithFinalStage(const StoryOpeningStage (&openings)[N], const StoryStep (&later)[M]) {
  return StoryCourseRows<N, M + kStoryFinalStageRows>(openings, {later, kStoryFinalStageSteps});
}

// The same with the shared last battle stage's block before the fight
// `block`.
template <std::size_t N, std::size_t M>
constexpr std::array<StoryStep, N * kStoryOpeningRows + M + kStoryFinalStageRows + kStoryEndingRows>
StoryCourseStepsWithFinalStage(const StoryOpeningStage (&openings)[N], const StoryStep (&later)[M], int16_t block) {
  const auto finalStage = StoryFinalStageSteps(block);
  return StoryCourseRows<N, M + kStoryFinalStageRows>(openings, {later, finalStage});
}

// A run written step by step from its first stage: its `battle` steps, the
// shared last battle stage with the block `block` before the fight, then the
// endings.
template <std::size_t M>
constexpr std::array<StoryStep, M + kStoryFinalStageRows + kStoryEndingRows> StoryStepsWithFinalStage(
    const StoryStep (&battle)[M], int16_t block) {
  std::array<StoryStep, M + kStoryFinalStageRows + kStoryEndingRows> rows{};
  const auto finalStage = StoryFinalStageSteps(block);
  std::size_t n = 0;
  for (const StoryStep& step : battle) rows[n++] = step;
  for (const StoryStep& step : finalStage) rows[n++] = step;
  for (const StoryStep& step : kStoryEndingSteps) rows[n++] = step;
  return rows;
}
