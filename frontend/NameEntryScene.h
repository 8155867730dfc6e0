#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"
#include "frontend/NameGrid.h"
#include "frontend/ScoreData.h"

// After a story run whose score beats the tenth of its ranking: the score is
// placed in the ranking of player 1's character and the difficulty at once,
// under the name entered last time, and the player spells the entry's name
// on the name grid. END saves "score.dat" and goes on to the replay save
// screen, or to the title when no replay is offered. No timeout, no way back.
class NameEntryScene : public Scene {
 public:
  NameEntryScene();
  ~NameEntryScene() override;

  SceneCode Update() override;
  void Render() override;

  // Whether the run's score has a place being named.
  bool Ranked() const { return rankPosition != kNotRanked; }

  std::unique_ptr<ImageSet> images;  // background, titles, glyphs and grid
  ScoreBlock* block = nullptr;       // the record block of the run
  NameGrid grid;
  uint8_t rankPosition = kNotRanked;  // place of the new entry, 0 to 9

 private:
  // The code the scene leaves with once the name is done.
  SceneCode Leave() const;
};
