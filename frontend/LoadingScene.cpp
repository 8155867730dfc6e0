#include "frontend/LoadingScene.h"

#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/SceneFrame.h"

namespace {

constexpr SceneCode kToBattle = 0x2000;
constexpr SceneCode kToEnding = 0x1108;
constexpr SceneCode kToReplayList = 0x2205;
constexpr SceneCode kToTitle = 0x2202;
constexpr int kTitleMusic = 40;
constexpr uint8_t kFirstEndingStage = 8;

// A match that cannot be set up: with the title music, as a battle ends, back
// to the replay list from a playback, else to the title.
SceneCode Refuse() {
  LoadBgm(kTitleMusic);
  FadeBgm(-10000, -160, true, true);
  return g_replayState == REPLAY_PLAYBACK ? kToReplayList : kToTitle;
}

}  // namespace

LoadingScene::LoadingScene() : images(std::make_unique<ImageSet>()) {
  images->Create(1);
  images->Load("data\\system\\load.dat", "data");
}

SceneCode LoadingScene::Update() {
  // Drawn but not presented: the picture the incoming transition showed stays
  // on screen while the match loads.
  Render();
  if (loaded == 1) return kToBattle;
  // A playback sets the difficulty and handicaps of its replay: the player's
  // own are kept aside until the title.
  if (g_replayState == REPLAY_PLAYBACK) KeepPlayerSettings();
  if (!LoadCharacter()) return Refuse();
  if (g_gameMode == MODE_STORY && g_storyStage >= kFirstEndingStage) {
    // A playback never reaches the ending, which would count a clear and
    // write flags and a ranking.
    if (g_replayState == REPLAY_PLAYBACK) return Refuse();
    return kToEnding;
  }
  if (!LoadStage()) return Refuse();
  loaded = 1;
  return kToBattle;
}

void LoadingScene::Render() { RenderWholeScreenPicture(*images); }
