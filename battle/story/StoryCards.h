#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

class Fighter;

// The story opponent's card list of each battle stage: its rounds, highest
// index first, each a plain round (kind 0) or a card round (kind 1 or 2),
// with the life of the round. Card rounds are numbered through the run: the
// k-th card of the run has the statistics number 4k + difficulty, its
// behaviour counts the stage's cards from 0, its bonus is
// bonusBase + bonusStep * difficulty, lost over its time frame by frame.
struct StoryCardRound {
  int16_t life = 0;
  uint8_t kind = 0;
};

struct StoryCardStage {
  uint8_t count = 0;  // rounds; the first listed has index `count`
  std::array<StoryCardRound, 8> rounds{};
  int32_t bonusBase = 0;
  int32_t bonusStep = 0;
};

struct StoryCardLayout {
  std::array<StoryCardStage, 7> stages{};
  int32_t cardTime = 2400;
  int32_t lastCardTime = 4800;  // the last round of the last battle stage
};

// The layout most classes play; the others change a few lives or times.
inline constexpr StoryCardLayout kStoryCardLayout = {
    .stages = {{
        {3, {{{4000, 0}, {5000, 1}, {5000, 2}}}, 50000, 25000},
        {3, {{{4000, 0}, {5000, 1}, {5000, 2}}}, 100000, 50000},
        {5, {{{4000, 0}, {5000, 1}, {6000, 0}, {5000, 1}, {5000, 2}}}, 150000, 75000},
        {5, {{{4000, 0}, {5000, 1}, {6000, 0}, {5000, 1}, {5000, 2}}}, 200000, 100000},
        {6, {{{4000, 0}, {5000, 1}, {5000, 2}, {6000, 0}, {5000, 1}, {5000, 2}}}, 300000, 150000},
        {7, {{{4000, 0}, {5000, 1}, {5000, 2}, {6000, 0}, {5000, 1}, {5000, 2}, {5000, 2}}}, 400000, 200000},
        {8,
         {{{4000, 0}, {5000, 1}, {2500, 2}, {6000, 0}, {5000, 1}, {5000, 2}, {5000, 2}, {10000, 2}}},
         500000,
         250000},
    }},
};

// The layout with round `index` of battle stage `stage` (1..7) at `life`.
constexpr StoryCardLayout WithRoundLife(StoryCardLayout layout, int stage, int index, int16_t life) {
  StoryCardStage& entry = layout.stages[static_cast<std::size_t>(stage - 1)];
  entry.rounds[static_cast<std::size_t>(entry.count - index)].life = life;
  return layout;
}

// Defines the opponent's rounds of battle stage `stage` (1..7; others do
// nothing) through `player`'s DefineOpponentCard, highest index first.
void DefineStoryCards(Fighter& player, const StoryCardLayout& layout, int stage, int difficulty);
