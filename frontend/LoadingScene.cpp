#include "frontend/LoadingScene.h"

#include "engine/GameState.h"
#include "frontend/SceneFrame.h"

namespace {

constexpr SceneCode kToBattle = 0x2000;
constexpr SceneCode kToEnding = 0x1108;
constexpr SceneCode kToReplayList = 0x2205;
constexpr uint8_t kFirstEndingStage = 8;

// Back to the replay list with the title music, as a battle ends.
SceneCode LeaveForReplayList() {
  BringBackMenuMusic(-160);
  return kToReplayList;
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
  if (g_gameMode == MODE_STORY && g_storyStage >= kFirstEndingStage) {
    // A playback never reaches the ending, which would count a clear and
    // write flags and a ranking.
    if (g_replayState == REPLAY_PLAYBACK) return LeaveForReplayList();
    return kToEnding;
  }
  loaded = 1;
  return kToBattle;
}

void LoadingScene::Render() { RenderWholeScreenPicture(*images); }
