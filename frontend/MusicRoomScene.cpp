/*
 * Runs the music room. The constructor loads the pictures and the track table and renders the
 * list, caption, comment and now-playing text into textures once; Render then only copies from
 * them. Update moves the cursor with wrap-around and re-renders the caption and comment for heard
 * tracks. Starting a heard track goes through a fade and sets a wait that blocks A and B for 60
 * updates. Leaving fades the music, and the destructor releases the textures and loads the title
 * music.
 */
#include "frontend/MusicRoomScene.h"

#include <cstdio>
#include <string>

#include "engine/input/Controller.h"
#include "engine/sound/Bgm.h"
#include "frontend/GlyphDrawing.h"
#include "frontend/SceneFrame.h"
#include "frontend/ScoreData.h"
#include "frontend/TextTexture.h"

namespace {

constexpr SceneCode kStay = SCENE_MUSIC_ROOM;
constexpr SceneCode kToTitle = 0x2202;
constexpr int kTitleMusic = 40;

constexpr const char* kLockedTitle = "？？？？？？？？";
constexpr TextStyle kListStyle{120, 120, 255, 560, 2, 1};
// The comment, caption and now-playing textures are 512 pixels wide.
constexpr TextStyle kTextStyle{120, 120, 255, 512, 2, 40};

// The row numbers: digit d of picture 1 at (15d, 0), 15 by 16 pixels.
constexpr DigitCells kTrackDigits{15, 16, 0, 14};

// Tests the given counter of both controllers through a member pointer; a value of 1 is the first
// frame of a press.
bool EitherController(int32_t Controller::*counter, int32_t value) {
  return g_controllers[0].*counter == value || g_controllers[1].*counter == value;
}

}  // namespace

MusicRoomScene::MusicRoomScene() : images(std::make_unique<ImageSet>()) {
  images->Create(2);
  images->Load("data\\system\\music.dat", "data");
  commentTexture = CreateTextTexture(512, 512);
  // One 18-pixel band for each of the 60 tracks.
  listTexture = CreateTextTexture(1024, kRowHeight * static_cast<int>(kMaxMusicTracks));
  nowPlayingTexture = CreateTextTexture(512, 32);
  captionTexture = CreateTextTexture(512, 32);
  tracks = LoadTrackTable();
  RenderTrackList();
  RenderNowPlaying(0);
  RenderTrackText(0);
  // The title's music keeps playing.
}

MusicRoomScene::~MusicRoomScene() {
  ReleaseTexture(commentTexture);
  ReleaseTexture(listTexture);
  ReleaseTexture(nowPlayingTexture);
  ReleaseTexture(captionTexture);
  // A track chosen just before leaving may still wait behind the fading one:
  // it goes too, or it would start in place of the title music.
  ClearBgm();
  LoadBgm(kTitleMusic);
  SwitchBgm();  // nothing plays now: the title music starts at once
}

bool MusicRoomScene::IsHeard(int track) const {
  // An index outside the table counts as unheard, so callers may pass any cursor value.
  if (track < 0 || track >= TrackCount()) return false;
  const int8_t number = tracks[track].number;
  // The flag is found by the track's music number, not its row. An unplayable track never reaches
  // the flag test.
  return number != kUnplayableTrack && g_scoreData.TestFlag(FLAG_BGM_HEARD + number) != 0;
}

void MusicRoomScene::RenderTrackList() {
  std::vector<std::string> lines;
  // Rendered once in table order, so band t of the texture always belongs to track t.
  for (int t = 0; t < TrackCount(); ++t) lines.push_back(IsHeard(t) ? tracks[t].title : kLockedTitle);
  RenderTextBands(listTexture, lines, kRowHeight, kListStyle);
}

void MusicRoomScene::RenderNowPlaying(int track) {
  const bool known = track >= 0 && track < TrackCount();
  // An index outside the table renders an empty title.
  RenderTextTexture(nowPlayingTexture, known ? tracks[track].title : std::string(), kTextStyle);
}

void MusicRoomScene::RenderTrackText(int track) {
  std::string comment;
  std::string caption;
  if (track >= 0 && track < TrackCount()) {
    const MusicTrack& shown = tracks[track];
    comment = shown.comment;
    char number[16];
    // Rows count from 1 in the caption: track 0 shows as "No.01 ".
    std::snprintf(number, sizeof(number), "No.%02d ", track + 1);
    caption = number + shown.title + " / " + shown.subtitle;
  }
  RenderTextTexture(commentTexture, comment, kTextStyle);
  RenderTextTexture(captionTexture, caption, kTextStyle);
}

void MusicRoomScene::DrawTrackNumber(float x, float y, Colour colour, int value, int digits) {
  DrawDigits(*images, 1, kTrackDigits, x, y, colour, value, digits);
}

SceneCode MusicRoomScene::Update() {
  RunSceneInputStep(2);
  Render();
  PresentFrame();

  // An empty table has nothing to move to or play.
  if (TrackCount() > 0) {
    int moved = 0;
    if (EitherController(&Controller::stickY, 1)) {
      moved = 1;
    } else if (EitherController(&Controller::stickY, -1)) {
      moved = -1;
    }
    if (moved != 0) {
      // Adding TrackCount before the modulo keeps the result non-negative. With 12 tracks, moving
      // up from 0 gives (0 - 1 + 12) % 12 = 11.
      cursor = static_cast<int8_t>((cursor + moved + TrackCount()) % TrackCount());
      // A locked track keeps the texts of the one before it.
      if (IsHeard(cursor)) RenderTrackText(cursor);
    }
    // Scrolls the ten-row window only as far as needed: cursor 12 with top 0 gives top 12 - 9 = 3,
    // which puts the cursor on the last row.
    if (cursor < top) top = cursor;
    if (cursor > top + kRows - 1) top = static_cast<int8_t>(cursor - (kRows - 1));

    // The wait stops a second press from starting another track while the first one's fade is
    // still running.
    if (EitherController(&Controller::buttonA, 1) && wait == 0 && IsHeard(cursor)) {
      RenderNowPlaying(cursor);
      LoadBgm(tracks[cursor].number);
      FadeBgm(-10000, -170, true, true);  // the new track starts when the old one has faded
      wait = kPlayWait;
    }
  }

  // Escape leaves even during the wait; B must wait for it to run out.
  if ((EitherController(&Controller::buttonB, 1) && wait == 0) ||
      IsEscapeHeld()) {
    FadeBgm(-10000, -160, true, false);
    return kToTitle;
  }
  // Counts down once per update, so kPlayWait lasts 60 updates.
  if (wait > 0) --wait;
  return kStay;
}

void MusicRoomScene::Render() {
  ImageSet& pictures = *images;
  if (!BeginPictureFrame(pictures)) return;
  DrawInto(pictures, 1, Rect{0, 34, 256, 98}, 10, 10, 266, 74, kWhite);

  // Stops early when fewer than ten tracks remain from top onward.
  for (int i = 0; i < kRows && top + i < TrackCount(); ++i) {
    const int t = top + i;
    const int y = 90 + kRowHeight * i;
    // The selected row is drawn opaque and the others half-transparent.
    const uint8_t a = t == cursor ? 255 : 128;
    DrawTrackNumber(80, static_cast<float>(y + 1), WhiteColour(a), t + 1, 2);
    DrawInto(pictures, 1, Rect{150, 10, 157, 16}, 80, y + 10.0f, 87, y + 16.0f, WhiteColour(a));
    DrawTextTexture(listTexture, Rect{0, kRowHeight * t, 512, kRowHeight * (t + 1)},
                    Rect{90, y, 602, y + kRowHeight}, kOutlineOffsets, BlackColour(a), WhiteColour(a));
  }

  // Uses the same start of 90 and pitch of 18 as the rows, so the arrow sits beside the cursor's
  // row.
  const float arrowY = 18.0f * (cursor - top) + 90;
  DrawInto(pictures, 1, Rect{165, 0, 180, 16}, 30, arrowY, 45, arrowY + 16, kWhite);

  DrawTextTexture(captionTexture, Rect{0, 0, 512, 32}, Rect{64, 320, 576, 352}, kOutlineOffsets,
                  kBlack, kWhite);
  DrawTextTexture(nowPlayingTexture, Rect{0, 0, 512, 32}, Rect{300, 40, 812, 72}, kOutlineOffsets,
                  kBlack, kWhite);
  DrawInto(pictures, 1, Rect{0, 16, 120, 32}, 300, 20, 420, 36, kWhite);
  DrawTextTexture(commentTexture, Rect{0, 0, 512, 512}, Rect{80, 340, 592, 852}, kOutlineOffsets,
                  kBlack, kWhite);
  EndFrame();
}
