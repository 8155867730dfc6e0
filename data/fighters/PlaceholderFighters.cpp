// The fighters whose default data is written: each keeps its rows in its own
// folder (data/fighters/<key>/) and joins the set with a row here.
#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/berrit/BerritPattern.h"
#include "data/fighters/caspen/CaspenPattern.h"
#include "data/fighters/dranet/DranetPattern.h"
#include "data/fighters/fennar/FennarPattern.h"
#include "data/fighters/gaddo/GaddoPattern.h"
#include "data/fighters/lotrin/LotrinPattern.h"
#include "data/fighters/nolwen/NolwenPattern.h"
#include "data/fighters/pelka/PelkaPattern.h"
#include "data/fighters/quilla/QuillaPattern.h"
#include "data/fighters/tovan/TovanPattern.h"
#include "data/fighters/voska/VoskaPattern.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/caspen/FighterCaspen.h"
#include "fighters/dranet/FighterDranet.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/gaddo/FighterGaddo.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/pelka/FighterPelka.h"
#include "fighters/quilla/FighterQuilla.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/voska/FighterVoska.h"

namespace {

constexpr PlaceholderFighter kFighters[] = {
    // Stage 4 talks once more after the change of place; his records name his
    // story's cards.
    {.character = 0,
     .rows = &kTovanRows,
     .sounds = 16,
     .storyOpponents = &FighterTovan::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, 11, 12}, {13, 14, -1, 15},
                      {16, 17, -1, 18}, {19, -1, -1, -1}}},
     .storyCardList = true},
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
    // Her moves play sounds up to 24. Stages 2, 4 and 5 talk only once
    // before the fight, stage 6 also after knocking the opponent in and
    // after the change of place, stage 7 once; her records name her story's
    // cards.
    {.character = 4,
     .rows = &kQuillaRows,
     .sounds = 25,
     .storyOpponents = &FighterQuilla::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {-1, 3, -1, 4}, {5, 6, -1, 7}, {-1, 8, -1, 9}, {-1, 10, -1, 11},
                      {12, 13, 14, 15}, {16, -1, -1, -1}}},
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
    // Her moves play sounds up to 22. Stage 1 talks only after the
    // opponent's leap, stage 3 (without one) once, stage 6 after the leap
    // and after the change of place, stage 7 once before the fight; her
    // records name her story's cards.
    {.character = FighterCaspen::kCharacterId,
     .rows = &kCaspenRows,
     .sounds = 23,
     .storyOpponents = &FighterCaspen::kStoryOpponents,
     .storyBlocks = {{{-1, 0, -1, 1}, {2, 3, -1, 4}, {5, -1, -1, 6}, {7, 8, -1, 9}, {-1, 10, -1, 11},
                      {-1, 12, 13, 14}, {15, -1, -1, -1}}},
     .storyCardList = true,
     .portraits = FighterCaspen::kPortraitCount},
    // Her moves play sounds up to 14. Only stage 6 talks before its fight
    // in two places, around the change of ground; the others talk once, the
    // opponent already standing or just landed; stage 7 talks once under the
    // camera. Her records name her story's cards.
    {.character = 7,
     .rows = &kNolwenRows,
     .sounds = 15,
     .storyOpponents = &FighterNolwen::kStoryOpponents,
     .storyBlocks = {{{-1, 0, -1, 1}, {-1, 2, -1, 3}, {-1, 4, -1, 5}, {-1, 6, -1, 7}, {-1, 8, -1, 9},
                      {10, -1, 11, 12}, {13, -1, -1, -1}}},
     .storyCardList = true},
    // Its moves play sounds up to 23. Every stage talks before and after the
    // opponent's entrance, stage 7 once before the fight; its records name
    // its story's cards.
    {.character = 8,
     .rows = &kFennarRows,
     .sounds = 24,
     .storyOpponents = &FighterFennar::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, -1, 11}, {12, 13, -1, 14},
                      {15, 16, -1, 17}, {18, -1, -1, -1}}},
     .storyCardList = true,
     .portraits = 12},
    // His moves play sounds up to 33. Stages 1 to 4 talk once the opponent
    // has leapt in during the title, 5 and 6 before and after its entrance,
    // 7 once before the fight; his records name his story's cards.
    {.character = 9,
     .rows = &kGaddoRows,
     .sounds = 34,
     .storyOpponents = &FighterGaddo::kStoryOpponents,
     .storyBlocks = {{{-1, 0, -1, 1}, {-1, 2, -1, 3}, {-1, 4, -1, 5}, {-1, 6, -1, 7}, {8, 9, -1, 10},
                      {11, 12, -1, 13}, {14, -1, -1, -1}}},
     .storyCardList = true},
    // Its moves play sounds up to 21. Its stages talk as tovan's do; its
    // records name its story's cards.
    {.character = 10,
     .rows = &kLotrinRows,
     .sounds = 22,
     .storyOpponents = &FighterLotrin::kStoryOpponents,
     .storyBlocks = {{{0, 1, -1, 2}, {3, 4, -1, 5}, {6, 7, -1, 8}, {9, 10, 11, 12}, {13, 14, -1, 15},
                      {16, 17, -1, 18}, {19, -1, -1, -1}}},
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
