#pragma once
#include "engine/Scene.h"

// The ending of player 1's character once a story run is over. The fighter's
// own story hooks play and draw the ending script; the scene records which of
// the three endings was reached and, at the fighter's signal, goes on to the
// staff roll (the final ending), the ranking name entry or the title.
class EndingScene : public Scene {
 public:
  EndingScene();

  SceneCode Update() override;
  void Render() override;
};
