#include "game/SceneTable.h"

#include "battle/scene/BattleScene.h"
#include "engine/Scene.h"
#include "frontend/EndingScene.h"
#include "frontend/MusicRoomScene.h"
#include "frontend/NameEntryScene.h"
#include "frontend/OptionScene.h"
#include "frontend/ReplaySaveScene.h"
#include "frontend/ReplaySelectScene.h"
#include "frontend/ResultListScene.h"
#include "frontend/ResultScene.h"
#include "frontend/StaffRollScene.h"
#include "frontend/LoadingScene.h"
#include "frontend/LogoScene.h"
#include "frontend/OpeningScene.h"
#include "frontend/SelectScene.h"
#include "frontend/TitleScene.h"

// The scene classes by id, each made with its default constructor. The
// scenes of the front end and the battle join this table as they are written;
// until then their ids give no scene and the main loop only waits for frames.
Scene* CreateScene(int sceneId) {
  switch (sceneId) {
    case SCENE_BATTLE:
      return new BattleScene;
    case SCENE_OPTION:
      return new OptionScene;
    case SCENE_MUSIC_ROOM:
      return new MusicRoomScene;
    case SCENE_RESULT_LIST:
      return new ResultListScene;
    case SCENE_LOADING:
      return new LoadingScene;
    case SCENE_TITLE:
      return new TitleScene;
    case SCENE_SELECT:
      return new SelectScene;
    case SCENE_LOGO:
      return new LogoScene;
    case SCENE_OPENING:
      return new OpeningScene;
    case SCENE_RESULT:
      return new ResultScene;
    case SCENE_ENDING:
      return new EndingScene;
    case SCENE_STAFF_ROLL:
      return new StaffRollScene;
    case SCENE_NAME_ENTRY:
      return new NameEntryScene;
    case SCENE_REPLAY_SAVE:
      return new ReplaySaveScene;
    case SCENE_REPLAY_SELECT:
      return new ReplaySelectScene;
    default:
      return nullptr;
  }
}
