#pragma once
#include <cstdint>
#include <memory>

#include "battle/replay/ReplayRecorder.h"
#include "engine/data/ImageSet.h"
#include "engine/Scene.h"
#include "frontend/NameGrid.h"

// At the end of a recorded run: the player names the replay on the name grid
// and END writes it as the next free "replay\replayNNN.rep", or the player
// leaves without saving. The name being spelled is the recorder's header
// itself. A run that ends on the replay offer first asks whether to save;
// deleting at the first place of the name asks again.
class ReplaySaveScene : public Scene {
 public:
  ReplaySaveScene();
  ~ReplaySaveScene() override;

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;  // background, titles and labels, glyphs and grid
  int8_t asking = 0;                 // 1 while the question is shown
  NameGrid grid;
  int16_t choice = 0;                // the answer under the cursor: 0 save, 1 do not
  char labelPath[kReplayPathSize] = {};  // the name the replay will get
  bool numberFree = true;            // false when every replay number is taken
};
