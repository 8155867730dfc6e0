#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"

// Between the choice of a match and the battle: one picture, and in a single
// update the match set-up, then the battle, or the story ending once a story
// has passed its last stage. The only scene without an input step, so
// Alt+Enter does nothing while it runs.
class LoadingScene : public Scene {
 public:
  LoadingScene();

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;  // one picture
  uint8_t loaded = 0;                // the match is set up
};
