#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"

// The first scene of a run: one picture for 180 frames, then the opening.
// No button skips it.
class LogoScene : public Scene {
 public:
  LogoScene();

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;  // one picture
  uint16_t frames = 0;
};
