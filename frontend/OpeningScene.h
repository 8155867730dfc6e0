#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"

// The intro after the logo: a keyframed sequence of about fifty seconds over
// the opening music, timed by the millisecond clock so that a slow frame rate
// does not lengthen it. Either player's A skips it; the music plays on into
// the title.
class OpeningScene : public Scene {
 public:
  OpeningScene();

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;  // 24 pictures
  uint32_t elapsed = 0;              // milliseconds since the start, as of the last update
  uint32_t startTime = 0;
};
