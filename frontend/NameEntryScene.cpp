#include "frontend/NameEntryScene.h"

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "frontend/GlyphDrawing.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"

namespace {

constexpr SceneCode kStay = SCENE_NAME_ENTRY;
constexpr SceneCode kToReplaySave = 0x2207;
constexpr SceneCode kToTitle = 0x2202;

constexpr int kGlyphPicture = 2;
constexpr Rect kTitleSource{192, 128, 512, 160};
constexpr float kRankingTop = 80;
constexpr float kLineHeight = 20;
constexpr float kNameX = 160;
constexpr Colour kOtherLines = GreyColour(255, 128);

}  // namespace

NameEntryScene::NameEntryScene() : images(std::make_unique<ImageSet>()) {
  images->Create(3);
  images->Load("data\\system\\replay.dat", "data");
  g_scoreData.SelectBlock(static_cast<int8_t>(g_selectedCharacter[0]), static_cast<int8_t>(g_difficulty));
  block = &g_scoreData.CurrentBlock();
  // A playback shows a run that was ranked when it was played: it places
  // nothing and writes nothing.
  if (!IsReplayPlayback() && g_player1 != nullptr)
    rankPosition = block->InsertRanking(static_cast<uint32_t>(g_player1->score));
  if (Ranked()) g_scoreData.CopyLastNameToEntry(rankPosition);
}

NameEntryScene::~NameEntryScene() = default;

SceneCode NameEntryScene::Leave() const { return g_replayOffered != 0 ? kToReplaySave : kToTitle; }

SceneCode NameEntryScene::Update() {
  // Without a place there is no name to write.
  if (!Ranked()) return Leave();
  grid.ReadInput();
  uint8_t (&name)[kNamePlaces] = block->ranking[rankPosition].name;
  if (grid.action == NAME_ACTION_CONFIRM) {
    PlaySystemSound(SOUND_CONFIRM);
    if (grid.Glyph() == GLYPH_END) {
      // The record on disk gets the new last name with the next save.
      g_scoreData.Save();
      g_scoreData.CopyEntryNameToLast(rankPosition);
      return Leave();
    }
    grid.Enter(name);
  }
  if (grid.action == NAME_ACTION_DELETE) {
    PlaySystemSound(SOUND_CANCEL);
    grid.Erase(name);
  }
  Render();
  PresentFrame();
  return kStay;
}

void NameEntryScene::Render() {
  ImageSet& pictures = *images;
  if (!BeginPictureFrame(pictures)) return;
  const float pulse = NamePulse();
  DrawInto(pictures, 1, kTitleSource, 160, 10, 480, 42, kWhite);
  grid.Draw(pictures, kGlyphPicture, pulse);
  for (int i = 0; i < kRankingEntries; ++i)
    DrawRankingLine(pictures, kGlyphPicture, kRankingTop + kLineHeight * i,
                    i == rankPosition ? kWhite : kOtherLines, i, block->ranking[i]);
  // The glyph that A would enter pulses in its place in the new line.
  if (Ranked())
    grid.DrawPreview(pictures, kGlyphPicture, kNameX, kRankingTop + kLineHeight * rankPosition, pulse);
  EndFrame();
}
