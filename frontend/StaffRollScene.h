#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"

// The credits after the final ending: 23 pictures on a timeline of the
// milliseconds since the scene began, over the staff-roll music played once.
// From 80 seconds on the last pictures stay until player 1 confirms; a
// confirm from 80 to 85 seconds is ignored, so that the end is not skipped by
// a press meant for the credits. It hands over to the ranking name entry or
// the replay save scene.
class StaffRollScene : public Scene {
 public:
  StaffRollScene();

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;  // 27 places, 0 to 22 drawn
  uint32_t elapsed = 0;              // milliseconds since the start, as of the last update
  uint32_t startTime = 0;
};
