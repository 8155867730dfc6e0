// The fighters whose default data is written: each keeps its rows in its own
// folder (data/fighters/<key>/) and joins the set with a row here.
#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/berrit/BerritPattern.h"
#include "data/fighters/dranet/DranetPattern.h"
#include "data/fighters/pelka/PelkaPattern.h"
#include "data/fighters/tovan/TovanPattern.h"
#include "data/fighters/voska/VoskaPattern.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/dranet/FighterDranet.h"
#include "fighters/pelka/FighterPelka.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/voska/FighterVoska.h"

namespace {

constexpr PlaceholderFighter kFighters[] = {
    // Stage 4 talks once more after the change of place.
    {.character = 0,
     .rows = &kTovanRows,
     .sounds = 16,
     .storyOpponents = &FighterTovan::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, 11, 12}, {13, 14, -1, 15},
                      {16, 17, -1, 18}, {19, -1, -1, -1}}}},
    // Her moves play sounds up to 20. Stage 5 talks only after the
    // opponent's entrance, stage 6 before the flash and after the change of
    // place, stage 7 once before the fight; her records name her story's cards.
    {.character = 1,
     .rows = &kPelkaRows,
     .sounds = 21,
     .storyOpponents = &FighterPelka::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, -1, 11}, {-1, 12, -1, 13},
                      {14, -1, 15, 16}, {17, -1, -1, -1}}},
     .storyCardList = true},
    // Her moves play sounds up to 11. Her stages talk as pelka's do.
    {.character = 2,
     .rows = &kDranetRows,
     .sounds = 12,
     .storyOpponents = &FighterDranet::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, -1, 11}, {-1, 12, -1, 13},
                      {14, -1, 15, 16}, {17, -1, -1, -1}}},
     .storyCardList = true},
    // Her moves play sounds up to 16. Stages 3 to 5 talk once before the
    // fight, stage 6 before the flash and after the change of place, stage 7
    // once before the fight; her records name her story's cards.
    {.character = 3,
     .rows = &kVoskaRows,
     .sounds = 17,
     .storyOpponents = &FighterVoska::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {-1, 6, -1, 7}, {-1, 8, -1, 9}, {-1, 10, -1, 11},
                      {12, -1, 13, 14}, {15, -1, -1, -1}}},
     .storyCardList = true},
    // Its moves play sounds up to 16. Stages 4 and 5 talk only after the
    // opponent's entrance, stage 6 before the flash and after the change of
    // place, stage 7 once before the fight; its records name its story's
    // cards.
    {.character = 5,
     .rows = &kBerritRows,
     .sounds = 17,
     .storyOpponents = &FighterBerrit::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {-1, 9, -1, 10}, {-1, 11, -1, 12},
                      {13, -1, 14, 15}, {16, -1, -1, -1}}},
     .storyCardList = true},
};

}  // namespace

std::span<const PlaceholderFighter> PlaceholderFighters() { return kFighters; }

const PlaceholderFighter* FindPlaceholderFighter(int character) {
  for (const PlaceholderFighter& fighter : kFighters)
    if (fighter.character == character) return &fighter;
  return nullptr;
}

void AddFighterEntries(DefaultDataSet& set) {
  for (const PlaceholderFighter& fighter : kFighters) AddPlaceholderFighterEntries(set, fighter);
}
