#include "frontend/ReplaySelectScene.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>

#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/ReplayLine.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"
#include "platform/Files.h"

int16_t g_replayListCursor = 0;

namespace {

constexpr SceneCode kStay = SCENE_REPLAY_SELECT;
constexpr SceneCode kToLoading = 0x2201;
constexpr SceneCode kToTitle = 0x2202;

constexpr Rect kTitleSource{192, 96, 512, 128};
constexpr Rect kHeadingsSource{0, 0, 512, 20};
constexpr float kFirstLineY = 80;
constexpr float kLineHeight = 24;
constexpr uint8_t kFadeStep = 25;
constexpr uint8_t kOpponentGrey = 0xC0;
constexpr uint8_t kOtherMatches = 128;

// "replay\" and the name must fit the recorder's 260-byte path with its end.
constexpr size_t kLongestName = kReplayPathSize - 1 - (sizeof "replay\\" - 1);
constexpr uint8_t kLastCharacter = 10;

bool EndsWithRep(const std::string& name) {
  if (name.size() < 4) return false;
  const std::string_view end = std::string_view(name).substr(name.size() - 4);
  static constexpr char kRep[] = ".rep";
  for (size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(end[i])) != kRep[i]) return false;
  return true;
}

// What the list draws of a replay: its header and the first match's
// opponent, read where playback reads that match (the header's first offset),
// never merely from the bytes behind the header. False when either cannot
// be read whole.
bool ReadListedFields(const std::string& path, ReplayHeader& header, ReplayMatch& first) {
  auto file = platform::File::Open(path, platform::OpenMode::ReadExisting);
  if (!file) return false;
  uint8_t headerBytes[kReplayHeaderSize];
  if (file->Read(headerBytes, sizeof headerBytes) != sizeof headerBytes ||
      !DecodeReplayHeader(headerBytes, header))
    return false;
  uint8_t matchBytes[kReplayMatchFieldsSize];
  return file->ReadAt(ReplayMatchPosition(header, 0), matchBytes, sizeof matchBytes) == sizeof matchBytes &&
         DecodeReplayMatchFields(matchBytes, first);
}

// Label row of match j in the match list.
Rect MatchLabel(int match) { return Rect{100, 17 * match + 224, 200, 17 * match + 241}; }

}  // namespace

ReplaySelectScene::ReplaySelectScene() : images(std::make_unique<ImageSet>()) {
  images->Create(3);
  images->Load("data\\system\\replay.dat", "datab");
  DeleteFighters();
  ScanReplays();
  inMatchList = 0;
  // Replays may have gone since the last visit.
  cursor = static_cast<int16_t>(std::clamp<int>(g_replayListCursor, 0, std::max(Count() - 1, 0)));
  alpha = 5;
}

ReplaySelectScene::~ReplaySelectScene() { g_replayListCursor = cursor; }

// Only files whose header and first match can be read, with the values the
// list draws in range, are listed, sorted by name. Whether one can be played
// is checked when it is chosen.
void ReplaySelectScene::ScanReplays() {
  std::vector<std::string> names = platform::ListFiles(kReplayFolder);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (name.size() > kLongestName || !EndsWithRep(name)) continue;
    std::string path = std::string(kReplayFolder) + "\\" + name;
    ReplayHeader header;
    ReplayMatch first;
    if (!ReadListedFields(path, header, first)) continue;
    const uint8_t opponent = first.characterB;
    if (header.kind > kReplayKindLast || header.matchCount < 1 || header.matchCount > kReplayMaxMatches ||
        header.characterA > kLastCharacter || opponent > kLastCharacter)
      continue;
    paths.push_back(std::move(path));
    headers.push_back(header);
    opponents.push_back(opponent);
  }
}

void ReplaySelectScene::Move() {
  if (inMatchList == 0) {
    // Up and down first, then a page left or right; never off the list.
    const int last = std::max(Count() - 1, 0);
    int moved = cursor;
    if (presses.vertical != 0) {
      PlaySystemSound(SOUND_CURSOR);
      moved = std::clamp(moved + presses.vertical, 0, last);
    }
    if (presses.horizontal != 0) {
      PlaySystemSound(SOUND_CURSOR);
      moved = std::clamp(moved + kLinesPerPage * presses.horizontal, 0, last);
    }
    cursor = static_cast<int16_t>(moved);
  } else if (presses.vertical != 0) {
    PlaySystemSound(SOUND_CURSOR);
    const int matches = headers[cursor].matchCount;
    subCursor = static_cast<int16_t>((subCursor + presses.vertical + matches) % matches);
  }
}

SceneCode ReplaySelectScene::StartPlayback() {
  // The replay's header sets the difficulty and the handicaps; the player's
  // own come back at the title.
  KeepPlayerSettings();
  g_replayState = REPLAY_PLAYBACK;
  std::memset(g_replayRecorder.fileName, 0, sizeof g_replayRecorder.fileName);
  paths[cursor].copy(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName - 1);
  FadeBgm(-10000, -60, true, false);
  return kToLoading;
}

SceneCode ReplaySelectScene::Confirm() {
  if (!presses.confirm || Count() == 0) return 0;
  const ReplayHeader& header = headers[cursor];
  if (inMatchList != 0) {
    PlaySystemSound(SOUND_CONFIRM);
    g_replayMatchIndex = static_cast<int16_t>(subCursor + 1);
    return StartPlayback();
  }
  // A file that cannot be played is listed but refuses the confirm.
  if (!ReplayRecorder::Validate(paths[cursor].c_str())) {
    PlaySystemSound(SOUND_CANCEL);
    return 0;
  }
  PlaySystemSound(SOUND_CONFIRM);
  // A versus replay always plays its one match.
  if (header.kind == kReplayKindVersus) return StartPlayback();
  if (header.matchCount > 1) {
    inMatchList = 1;
    subCursor = 0;
    return 0;
  }
  g_replayMatchIndex = 1;
  return StartPlayback();
}

SceneCode ReplaySelectScene::Update() {
  presses = ReadMenuPresses();
  Render();
  PresentFrame();
  Move();
  if (alpha < 255) alpha = static_cast<uint8_t>(alpha + kFadeStep);
  if (const SceneCode code = Confirm()) return code;
  if (presses.cancel) {
    PlaySystemSound(SOUND_CANCEL);
    if (inMatchList == 0) return kToTitle;
    inMatchList = 0;
  }
  return kStay;
}

void ReplaySelectScene::Render() {
  ImageSet& pictures = *images;
  if (!BeginPictureFrame(pictures)) return;
  DrawInto(pictures, 1, kTitleSource, 160, 10, 480, 42, kWhite);
  DrawInto(pictures, 1, kHeadingsSource, 64, 50, 576, 70, kWhite);

  const int count = Count();
  const int page = cursor / kLinesPerPage;
  const int first = page * kLinesPerPage;
  const int lines = page == count / kLinesPerPage ? count % kLinesPerPage : kLinesPerPage;
  for (int r = 0; r < lines; ++r) {
    const int i = first + r;
    const uint8_t lineAlpha = i == cursor ? alpha : static_cast<uint8_t>(alpha / 2);
    DrawReplayLine(pictures, kFirstLineY + kLineHeight * r, WhiteColour(lineAlpha),
                   GreyColour(lineAlpha, kOpponentGrey), paths[i], headers[i], opponents[i]);
  }

  if (inMatchList != 0)
    for (int j = 0; j < headers[cursor].matchCount; ++j) {
      // Five to a column; the second column starts at the top of the first.
      const float dx = j >= 5 ? 120.0f : 0.0f;
      const float dy = j >= 5 ? -100.0f : 0.0f;
      DrawInto(pictures, 1, MatchLabel(j), 40 + dx, 20.0f * j + 320 + dy, 140 + dx, 20.0f * j + 337 + dy,
               WhiteColour(j == subCursor ? 255 : kOtherMatches));
    }
  EndFrame();
}
