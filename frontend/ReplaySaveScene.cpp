#include "frontend/ReplaySaveScene.h"

#include "engine/GameState.h"
#include "frontend/ReplayLine.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"

namespace {

constexpr SceneCode kStay = SCENE_REPLAY_SAVE;
constexpr SceneCode kToTitle = 0x2202;

constexpr int kGlyphPicture = 2;
constexpr Rect kTitleSource{192, 160, 512, 192};
constexpr Rect kHeadingsSource{0, 0, 512, 20};
constexpr Rect kQuestionSource{200, 20, 460, 60};
// The yes/no answer with the first (save) or the second answer highlighted.
constexpr Rect kAnswerSources[2] = {{320, 192, 448, 224}, {192, 192, 320, 224}};
constexpr float kLineY = 130;
constexpr float kNameX = 160;
constexpr Colour kOpponentColour = 0xFFB0B0B0;

}  // namespace

ReplaySaveScene::ReplaySaveScene() : images(std::make_unique<ImageSet>()) {
  images->Create(3);
  images->Load("data\\system\\replay.dat", "datab");
  // A run that ends on the replay offer asks first.
  asking = static_cast<int8_t>(g_replayOffered) < 0 ? 1 : 0;
  numberFree = ReplayRecorder::MakeFreeFileName(labelPath) < kReplayFileNumbers;
}

ReplaySaveScene::~ReplaySaveScene() = default;

SceneCode ReplaySaveScene::Update() {
  // With every number taken a save could only overwrite a replay: the offer
  // ends before it starts.
  if (!numberFree) {
    ReplayRecorder::ReportSaveFailure();
    g_replayRecorder.Discard();
    return kToTitle;
  }
  // Every step of the cursor sideways also moves the answer, in either mode.
  if (grid.ReadInput() % 2 != 0) choice = static_cast<int16_t>(1 - choice);
  uint8_t (&name)[kNamePlaces] = g_replayRecorder.header.name;
  if (asking == 0) {
    if (grid.action == NAME_ACTION_CONFIRM) {
      PlaySystemSound(SOUND_CONFIRM);
      if (grid.Glyph() == GLYPH_END) {
        // A failed save has shown its box; the scene leaves as after a save.
        if (IsReplayRecording()) g_replayRecorder.Save();
        return kToTitle;
      }
      grid.Enter(name);
    }
    if (grid.action == NAME_ACTION_DELETE) {
      PlaySystemSound(SOUND_CANCEL);
      // Deleting at the first place goes back to the question.
      if (grid.position == 0)
        asking = 1;
      else
        grid.Erase(name);
    }
  } else if (grid.action == NAME_ACTION_CONFIRM) {
    PlaySystemSound(SOUND_CONFIRM);
    if (choice != 0) {
      g_replayRecorder.Discard();  // the recording is not wanted
      return kToTitle;
    }
    asking = 0;
    grid.column = 0;
    grid.row = 0;
  }
  Render();
  PresentFrame();
  return kStay;
}

void ReplaySaveScene::Render() {
  ImageSet& pictures = *images;
  if (!BeginPictureFrame(pictures)) return;
  const float pulse = NamePulse();
  DrawInto(pictures, 1, kTitleSource, 160, 20, 480, 52, kWhite);
  if (asking == 0) {
    grid.Draw(pictures, kGlyphPicture, pulse);
    DrawInto(pictures, 1, kHeadingsSource, 64, 100, 576, 120, kWhite);
    const ReplayRecorder& recorder = g_replayRecorder;
    DrawReplayLine(pictures, kLineY, kWhite, kOpponentColour, labelPath, recorder.header,
                   recorder.match.characterB);
    grid.DrawPreview(pictures, kGlyphPicture, kNameX, kLineY, pulse);
  } else {
    DrawInto(pictures, 1, kQuestionSource, 190, 200, 450, 240, kWhite);
    DrawInto(pictures, 1, kAnswerSources[choice != 0 ? 1 : 0], 256, 280, 384, 312, kWhite);
  }
  EndFrame();
}
