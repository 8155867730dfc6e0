#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/replay/ReplayFile.h"
#include "engine/data/ImageSet.h"
#include "engine/Scene.h"
#include "frontend/MenuInput.h"

// The replays of the folder "replay", ten to a page, each with its name,
// date, character, opponent (versus) and match kind. Choosing one plays it
// back through the loading scene; a story or arcade replay of several matches
// first opens a list of its matches to start from. The folder is read once,
// when the scene opens; the cursor is remembered to the next visit.
class ReplaySelectScene : public Scene {
 public:
  static constexpr int kLinesPerPage = 10;

  ReplaySelectScene();
  ~ReplaySelectScene() override;

  SceneCode Update() override;
  void Render() override;

  int Count() const { return static_cast<int>(paths.size()); }

  std::unique_ptr<ImageSet> images;  // background, titles and labels, glyphs
  std::vector<std::string> paths;    // "replay\" and the file's name, by name
  std::vector<ReplayHeader> headers;
  std::vector<uint8_t> opponents;    // the first match's side B character
  int16_t cursor = 0;
  int16_t subCursor = 0;
  uint8_t alpha = 5;                 // the list's fade-in
  MenuPresses presses;
  int8_t inMatchList = 0;

 private:
  void ScanReplays();
  void Move();
  // The code to leave with, or 0 to stay.
  SceneCode Confirm();
  SceneCode StartPlayback();
};

// The replay list's cursor, kept from one visit to the next.
extern int16_t g_replayListCursor;
