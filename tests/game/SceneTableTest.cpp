/*
 * Checks that the scene table's CreateScene builds, for each front-end scene id, an object of
 * exactly the matching class, and that a new scene stays put on its first update with no key held.
 * The graphics fixture and temporary folder give the scenes what they open while they are built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "engine/Scene.h"
#include "game/SceneTable.h"
#include "frontend/LogoScene.h"
#include "frontend/MusicRoomScene.h"
#include "frontend/OpeningScene.h"
#include "frontend/ReplaySaveScene.h"
#include "frontend/ReplaySelectScene.h"
#include "frontend/SelectScene.h"
#include "frontend/TitleScene.h"
#include "frontend/OptionScene.h"
#include "frontend/ResultListScene.h"
#include "frontend/StaffRollScene.h"
#include "support/GraphicsFixture.h"
#include "support/TempFolder.h"

namespace {

class SceneTableTest : public testsupport::GraphicsTest {
 protected:
  testsupport::TempFolder folder_;
};

TEST_F(SceneTableTest, MakesTheFrontEndScenesByTheirIds) {
  struct Row {
    int id;
    const std::type_info& type;
  };
  // typeid compares the dynamic type exactly, so a row fails for a subclass of the listed class as
  // well as for a wrong one.
  const Row rows[] = {
      {SCENE_LOGO, typeid(LogoScene)},
      {SCENE_OPENING, typeid(OpeningScene)},
      {SCENE_TITLE, typeid(TitleScene)},
      {SCENE_SELECT, typeid(SelectScene)},
      {SCENE_REPLAY_SELECT, typeid(ReplaySelectScene)},
      {SCENE_REPLAY_SAVE, typeid(ReplaySaveScene)},
      {SCENE_OPTION, typeid(OptionScene)},
      {SCENE_MUSIC_ROOM, typeid(MusicRoomScene)},
      {SCENE_RESULT_LIST, typeid(ResultListScene)},
      {SCENE_STAFF_ROLL, typeid(StaffRollScene)},
  };
  for (const Row& row : rows) {
    std::unique_ptr<Scene> scene(CreateScene(row.id));
    ASSERT_NE(scene, nullptr) << row.id;
    EXPECT_EQ(typeid(*scene), row.type) << row.id;
    // The first Update returning the scene's own id is the stay code; any other value would
    // already be a transition away.
    EXPECT_EQ(scene->Update(), row.id) << "stays without input";
  }
}

}  // namespace
