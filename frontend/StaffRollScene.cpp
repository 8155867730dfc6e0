#include "frontend/StaffRollScene.h"

#include <cstdint>
#include <limits>
#include <span>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/input/Controller.h"
#include "engine/sound/Bgm.h"
#include "frontend/SceneFrame.h"
#include "frontend/ScoreData.h"
#include "platform/Clock.h"

namespace {

constexpr SceneCode kStay = SCENE_STAFF_ROLL;
constexpr SceneCode kToNameEntry = 0x110A;
constexpr SceneCode kToReplaySave = 0x1107;
constexpr SceneCode kToTitle = 0x1102;
constexpr int kStaffRollMusic = 41;
constexpr int kMusicFadeStep = -160;
// The last pictures have just appeared: a confirm in this window is taken
// for one meant for the credits.
constexpr uint32_t kDeafFrom = 80000;
constexpr uint32_t kDeafTo = 85000;
// The run offers its replay only when it needed fewer than three continues.
constexpr int8_t kContinuesWithoutReplay = 3;

constexpr uint32_t kForever = std::numeric_limits<uint32_t>::max();

enum class Tint : uint8_t { White, FadeIn, FadeOut };

// How a picture moves through its interval, in whole pixels: `times` × the
// milliseconds gone (or, `towardEnd`, left) / `per`, added in the picture's
// direction to x, or to y when `vertical`.
struct Motion {
  bool vertical;
  bool towardEnd;
  int64_t times;
  int64_t per;
};
constexpr Motion kStill{false, false, 0, 1};
constexpr Motion kApproach{false, true, 1, 100};
constexpr Motion kSlideIn{false, true, 320, 100};  // from 320 pixels aside in 100 ms
constexpr Motion kSlideOut{false, false, 320, 100};
constexpr Motion kSweep{true, false, 4096, 700};
constexpr Motion kRise20{true, false, 1, 20};  // a pixel every 20 ms
constexpr Motion kRise19{true, false, 1, 19};

// One picture drawn whole within [from, to).
struct RollDraw {
  uint32_t from;
  uint32_t to;
  int picture;
  float x;
  float y;
  float pivotX;
  float pivotY;
  float scale;
  Tint tint;
  Motion motion = kStill;
  int direction = 1;  // of the motion: +1 right or down, -1 left or up
};

// The dark cover under everything until the credits begin.
constexpr RollDraw kCover{0, 7900, 0, 320, 240, 320, 240, 10, Tint::White};

// The title, then the credits' backdrop.
constexpr RollDraw kTitle[] = {
    {1000, 5300, 6, 260, 220, 128, 32, 1, Tint::FadeIn, kApproach, -1},
    {1000, 5300, 7, 300, 350, 256, 128, 1, Tint::FadeIn, kApproach, 1},
    {5300, 6500, 6, 260, 220, 128, 32, 1, Tint::White},
    {5300, 6500, 7, 300, 350, 256, 128, 1, Tint::White},
    {6500, 7500, 6, 260, 220, 128, 32, 1, Tint::FadeOut},
    {6500, 7500, 7, 300, 350, 256, 128, 1, Tint::FadeOut},
    {7800, 61000, 1, 320, 240, 320, 240, 10, Tint::White},
};

// A wipe of four tall blocky pictures sweeping up over the screen, drawn
// unfiltered.
constexpr uint32_t kSweepFrom = 7800;
constexpr uint32_t kSweepTo = 8500;
constexpr RollDraw kSweepPictures[] = {
    {kSweepFrom, kSweepTo, 2, 320, 480, 512, 0, 16, Tint::White, kSweep, -1},
    {kSweepFrom, kSweepTo, 3, 320, 1504, 512, 0, 16, Tint::White, kSweep, -1},
    {kSweepFrom, kSweepTo, 4, 320, 2528, 512, 0, 16, Tint::White, kSweep, -1},
    {kSweepFrom, kSweepTo, 5, 320, 3552, 512, 0, 16, Tint::White, kSweep, -1},
};

constexpr RollDraw kCredits[] = {
    // Two headings slide in from both sides, stay and slide out again.
    {7900, 8000, 8, 320, 220, 192, 12, 1, Tint::White, kSlideIn, -1},
    {7900, 8000, 9, 320, 260, 32, 16, 1, Tint::White, kSlideIn, 1},
    {8000, 11700, 8, 320, 220, 192, 12, 1, Tint::White},
    {8000, 11700, 9, 320, 260, 32, 16, 1, Tint::White},
    {11700, 11800, 8, 320, 220, 192, 12, 1, Tint::White, kSlideOut, 1},
    {11700, 11800, 9, 320, 260, 32, 16, 1, Tint::White, kSlideOut, -1},
    {12100, 12200, 10, 320, 220, 128, 12, 1, Tint::White, kSlideIn, -1},
    {12100, 12200, 11, 320, 260, 96, 16, 1, Tint::White, kSlideIn, 1},
    {12200, 14900, 10, 320, 220, 128, 12, 1, Tint::White},
    {12200, 14900, 11, 320, 260, 96, 16, 1, Tint::White},
    {14900, 15000, 10, 320, 220, 128, 12, 1, Tint::White, kSlideOut, 1},
    {14900, 15000, 11, 320, 260, 96, 16, 1, Tint::White, kSlideOut, -1},
    // The scrolling credits; the first picture a little slower than the rest.
    {16000, 63000, 12, 320, 480, 256, 0, 1, Tint::White, kRise20, -1},
    {16000, 63000, 13, 320, 864, 256, 0, 1, Tint::White, kRise19, -1},
    {16000, 63000, 14, 320, 1376, 256, 0, 1, Tint::White, kRise19, -1},
    {16000, 63000, 15, 320, 1824, 256, 0, 1, Tint::White, kRise19, -1},
    {16000, 63000, 16, 320, 2112, 256, 0, 1, Tint::White, kRise19, -1},
    // The cover comes back and stays to the end.
    {60000, 63000, 0, 320, 240, 320, 240, 10, Tint::FadeIn},
    {63000, kForever, 0, 320, 240, 320, 240, 10, Tint::White},
    // A last picture, three closing lines, and the two that stay.
    {63000, 65000, 17, 320, 240, 320, 240, 1, Tint::FadeIn},
    {65000, 69000, 17, 320, 240, 320, 240, 1, Tint::White},
    {69000, 71000, 17, 320, 240, 320, 240, 1, Tint::FadeOut},
    {71400, 71500, 18, 320, 200, 64, 16, 1, Tint::White, kSlideIn, -1},
    {71400, 71500, 19, 320, 240, 160, 16, 1, Tint::White, kSlideIn, 1},
    {71400, 71500, 20, 320, 280, 160, 16, 1, Tint::White, kSlideIn, -1},
    {71500, 78700, 18, 320, 200, 64, 16, 1, Tint::White},
    {71500, 78700, 19, 320, 240, 160, 16, 1, Tint::White},
    {71500, 78700, 20, 320, 280, 160, 16, 1, Tint::White},
    {78700, 78800, 18, 320, 200, 64, 16, 1, Tint::White, kSlideOut, 1},
    {78700, 78800, 19, 320, 240, 160, 16, 1, Tint::White, kSlideOut, -1},
    {78700, 78800, 20, 320, 280, 160, 16, 1, Tint::White, kSlideOut, 1},
    {79400, 79500, 21, 320, 200, 128, 16, 1, Tint::White, kSlideIn, -1},
    {79500, kForever, 21, 320, 200, 128, 16, 1, Tint::White},
    {79900, 80000, 22, 320, 280, 32, 16, 1, Tint::FadeIn},
    {80000, kForever, 22, 320, 280, 32, 16, 1, Tint::White},
};

constexpr bool Within(uint32_t t, const RollDraw& row) { return t >= row.from && t < row.to; }

Colour TintAt(uint32_t t, const RollDraw& row) {
  if (row.tint == Tint::White) return kWhite;
  const uint32_t risen = static_cast<uint32_t>(uint64_t{255} * (t - row.from) / (row.to - row.from));
  return WhiteColour(static_cast<uint8_t>(row.tint == Tint::FadeIn ? risen : 255 - risen));
}

void DrawRows(ImageSet& set, uint32_t t, std::span<const RollDraw> rows) {
  for (const RollDraw& row : rows) {
    if (!Within(t, row)) continue;
    const Motion& motion = row.motion;
    const int64_t span = motion.towardEnd ? int64_t{row.to} - t : int64_t{t} - row.from;
    const auto offset = static_cast<float>(row.direction * (motion.times * span / motion.per));
    const float x = motion.vertical ? row.x : row.x + offset;
    const float y = motion.vertical ? row.y + offset : row.y;
    set.Draw(row.picture, x, y, TintAt(t, row), row.pivotX, row.pivotY, row.scale, 0, false);
  }
}

}  // namespace

StaffRollScene::StaffRollScene() : images(std::make_unique<ImageSet>()) {
  StopBgm();
  LoadBgm(kStaffRollMusic);
  images->Create(27);
  images->Load("data\\system\\staffroll.dat", "data");
  startTime = platform::TimeGetTime();
  elapsed = platform::TimeGetTime() - startTime;
  StartBgm();
}

SceneCode StaffRollScene::Update() {
  RunSceneInputStep(1);
  Render();
  PresentFrame();
  if (g_controllers[0].buttonA == 1 && (elapsed < kDeafFrom || elapsed > kDeafTo)) {
    BringBackMenuMusic(kMusicFadeStep);
    if (g_player1 == nullptr) return kToTitle;
    g_replayOffered = g_storyContinues < kContinuesWithoutReplay ? 0 : 255;
    return ScoreAbove(g_player1->score, g_rankingThreshold) ? kToNameEntry : kToReplaySave;
  }
  // Unsigned, so the clock's wrap costs nothing.
  elapsed = platform::TimeGetTime() - startTime;
  return kStay;
}

void StaffRollScene::Render() {
  if (!BeginFrame()) return;
  const uint32_t t = elapsed;
  ImageSet& set = *images;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  DrawRows(set, t, {&kCover, 1});
  ImageSet::SetFilter(FILTER_LINEAR);
  DrawRows(set, t, kTitle);
  if (t >= kSweepFrom && t < kSweepTo) {
    ImageSet::SetFilter(FILTER_POINT);
    DrawRows(set, t, kSweepPictures);
    ImageSet::SetFilter(FILTER_LINEAR);
  }
  DrawRows(set, t, kCredits);
  ImageSet::SetFilter(FILTER_POINT);
  EndFrame();
}
