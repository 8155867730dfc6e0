#include "game/SceneTable.h"

#include "engine/Scene.h"

// The scene classes by id, each made with its default constructor. The
// scenes of the front end and the battle join this table as they are written;
// until then their ids give no scene and the main loop only waits for frames.
Scene* CreateScene(int sceneId) {
  switch (sceneId) {
    default:
      return nullptr;
  }
}
