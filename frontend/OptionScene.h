#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"
#include "frontend/MenuInput.h"

// The options of the title menu: difficulty, simple backgrounds, half frame
// rate, the juggle gauge, the two volumes, and an exit item. Every change
// takes effect at once in the settings; leaving writes "config.ini" and
// returns to the title. A help line for the current item is drawn at the
// bottom of the screen.
class OptionScene : public Scene {
 public:
  static constexpr int kItemCount = 7;

  OptionScene();
  ~OptionScene() override;

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;
  Texture* helpTexture = nullptr;  // the help text of the current item
  int16_t cursor = 0;              // current item
  int16_t sampleTimer = 0;         // frames until the volume sample plays again
  uint8_t alpha = 5;               // fade-in of the items
  MenuPresses presses;

 private:
  void RenderHelpText(int item);
  // The current item's rule; true when the item leaves the scene.
  bool ApplyItem();
};
