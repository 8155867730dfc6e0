/*
 * Plays the ending once a story run is over. The constructor prepares the message window and
 * player 1's stage picture, then records which ending was reached. Each Update steps input, draws
 * and advances the fighter's story scene until the fighter signals it is done, then picks the next
 * scene. Render draws the story overlay, the talk window while it is on, and a full-screen fade.
 */
#include "frontend/EndingScene.h"

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/text/MessageWindow.h"
#include "frontend/SceneFrame.h"
#include "frontend/ScoreData.h"

namespace {

constexpr SceneCode kStay = SCENE_ENDING;
constexpr SceneCode kToStaffRoll = 0x110B;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToTitle = 0x1102;
constexpr int kMusicFadeStep = -300;
constexpr uint8_t kFinalStage = 10;

// The endings by the stage the run ended at; any stage but 8 and 9 is the
// final one.
void RecordEnding(uint8_t stage) {
  const int character = g_selectedCharacter[0];
  switch (stage) {
    case 8:
      g_scoreData.SetFlag(static_cast<int16_t>(FLAG_ENDING_STAGE8 + character));
      g_replayOffered = 0;
      break;
    case 9:
      g_scoreData.SetFlag(static_cast<int16_t>(FLAG_ENDING_STAGE9 + character));
      g_replayOffered = 0;
      break;
    default:
      g_scoreData.SetFlag(static_cast<int16_t>(FLAG_ENDING_FINAL + character));
      // Only the final ending counts as a clear.
      g_scoreData.CountClear();
      g_replayOffered = 255;
      break;
  }
}

}  // namespace

EndingScene::EndingScene() {
  g_messageWindow->Init(35, 360, true);
  g_messageWindow->SetText("", 120, 120, 255, 16, 1, false);
  Fighter& player = *g_player1;
  player.talkWindowOn = 0;
  const auto stage = static_cast<uint8_t>(player.storyStage);
  // The stage is copied into the global before the fighter's setup, because Update and Render read
  // it from there.
  g_storyStage = stage;
  player.SetUpStoryStage();
  player.LoadStagePicture();
  // Written to "score.dat" by the next save (the name entry, or the exit).
  RecordEnding(stage);
}

SceneCode EndingScene::Update() {
  Fighter& player = *g_player1;
  RunSceneInputStep(1);
  player.ReadInput();  // the ending script waits for the confirm button
  Render();
  player.RunStoryScene();
  PresentFrame();
  if (player.storySceneDone == 0) return kStay;
  // Stage 10 goes straight to the staff roll, skipping the music fade and the ranking check that
  // every other stage gets.
  if (g_storyStage == kFinalStage) return kToStaffRoll;
  BringBackMenuMusic(kMusicFadeStep);
  return ScoreAbove(player.score, g_rankingThreshold) ? kToNameEntry : kToTitle;
}

void EndingScene::Render() {
  if (!BeginFrame()) return;
  Fighter& player = *g_player1;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  player.DrawStoryOverlay(g_storyStage);
  if (player.talkWindowOn) g_messageWindow->Draw();
  if (g_screenFadeAlpha > 0)
    DrawFilledRect(Rect{0, 0, 640, 480}, Colour{g_screenFadeAlpha} << 24 | (g_screenFadeColour & 0xFFFFFF));
  EndFrame();
}
