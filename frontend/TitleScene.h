#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"

// The title picture and its menu of ten items: the game modes, the replays,
// music room, records, options and quit. After a minute on its own it leaves,
// in turn, for the attract demo and for the logo.
class TitleScene : public Scene {
 public:
  static constexpr int kItemCount = 10;

  TitleScene();
  ~TitleScene() override;

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;  // 4 pictures
  uint32_t elapsed = 0;              // milliseconds since construction, as of the last update
  uint32_t startTime = 0;
  int move = 0;                      // this frame's cursor request: +1 down, -1 up
  int escapeFrames = 0;
  uint8_t backgroundAlpha = 255;
  uint8_t logoAlpha = 5;
  uint8_t stripAlpha = 5;
  uint8_t menuAlpha = 5;
  uint8_t itemAlpha[kItemCount] = {};
  uint8_t itemOffsetX[kItemCount] = {0, 15, 30, 45, 60, 45, 60, 75, 90, 75};
  int8_t cursor = 0;

 private:
  // The item under the cursor chosen with A on controller `side`; the code to
  // leave with, or 0 when the item is not that controller's to choose.
  SceneCode Choose(int side);
  // B or Escape: on quit it quits, elsewhere the cursor goes to quit. The code
  // to leave with, or 0.
  SceneCode Cancel();
  // Sixty seconds alone: the attract demo or, every other time, the logo.
  SceneCode IdleTimeout();
};
