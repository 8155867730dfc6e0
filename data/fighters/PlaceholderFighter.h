#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "battle/story/ScenarioScript.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"
#include "data/fighters/PlaceholderPatternRows.h"
#include "data/fighters/PlaceholderPoses.h"
#include "data/fighters/PlaceholderStoryBlocks.h"
#include "data/fighters/PlaceholderShots.h"

// The placeholder-fighter kit: what every fighter's files share. Each
// fighter's main pictures start with the figure in one set of poses (in the
// order of PlaceholderPose), then its shots, then the battle HUD's pictures;
// its portraits, its sound bank, its story stages' pictures and its
// animations are written the same way for all. A fighter differs by its
// colours, its shots, its animations' rows and its story: its folder
// (data/fighters/<key>/) holds its rows, and its row in the list of
// PlaceholderFighters() the rest.

// The figure's colours in one palette (0xAARRGGBB, alpha ignored).
struct FigureColours {
  uint32_t edge;
  uint32_t body;
  uint32_t shade;
  uint32_t skin;
  uint32_t strike;
};

// A picture of the main set far past the HUD's, at its own number; the
// numbers between are empty.
struct FarPicture {
  uint16_t number;
  Canvas (*draw)();
};

// What a fighter's folder holds: its figure's two palettes (the first, and a
// pale one for the second of a pair), its shots and objects (from POSE_END
// on), its far pictures, and its animations: its own actions (0..799),
// written after the ones every fighter shares, and those of its shots and
// objects (800..), after the HUD's.
struct FighterRows {
  std::array<FigureColours, 2> palettes;
  std::span<const ShotPicture> shots;
  std::span<const FarPicture> farPictures;
  std::span<const ActionRow> actions;
  std::span<const ActionRow> objects;
};

// A fighter's row in the list of those whose default data is written.
struct PlaceholderFighter {
  int character;  // its id: its key, its colour and the numbers of its files
  const FighterRows* rows;
  int sounds;  // tones of its own bank
  // The opponents of its story by stage as its class meets them, null while
  // its story is not written; and the dialogue blocks each battle stage plays.
  const std::array<uint8_t, 10>* storyOpponents = nullptr;
  std::array<StoryStageBlocks, 7> storyBlocks = {};
  // Its records list names the cards of its story's opponents.
  bool storyCardList = false;
  // Pictures of its portrait set: the nine expressions, then the figure in
  // white.
  int portraits = 10;
};

// The fighters whose default data is written, in the order of their entries.
std::span<const PlaceholderFighter> PlaceholderFighters();
// The one of a character id, or null.
const PlaceholderFighter* FindPlaceholderFighter(int character);

// The HUD's pictures follow the shots: the name plate under the life bar,
// the portrait in the corner and the names of the six cards of the select
// screen's two choices.
inline constexpr int kPlaceholderCardNames = 6;
struct FighterPictureNumbers {
  uint16_t shotEnd;
  uint16_t namePlate;
  uint16_t portrait;
  uint16_t firstCardName;
  uint16_t count;  // pictures up to the last card name
};
constexpr FighterPictureNumbers PictureNumbersOf(const FighterRows& rows) {
  const auto shotEnd = static_cast<uint16_t>(POSE_END + rows.shots.size());
  return {shotEnd, shotEnd, static_cast<uint16_t>(shotEnd + 1), static_cast<uint16_t>(shotEnd + 2),
          static_cast<uint16_t>(shotEnd + 2 + kPlaceholderCardNames)};
}

// The size of the animation table every fighter's file declares.
inline constexpr uint32_t kPlaceholderPatternTableSize = 1000;

// The fighter's animations: the shared rows, its own, the HUD's, its objects'.
std::vector<PatternFileAction> PlaceholderPatternActions(const FighterRows& rows);

// The fighter's files: main pictures, portraits, sound bank, story stage
// pictures and animations.
void AddPlaceholderFighterEntries(DefaultDataSet& set, const PlaceholderFighter& fighter);

// The fighter's own blocks of its scenario script: its story's dialogues,
// intros and endings, and a quote against each opponent.
std::vector<ScenarioSourceBlock> PlaceholderStoryBlocks(const PlaceholderFighter& fighter);

// The names of its story's opponents' cards, each in four difficulty
// versions at consecutive numbers, for its records list (Shift-JIS).
std::vector<std::string> PlaceholderStoryCardNames(const PlaceholderFighter& fighter);
