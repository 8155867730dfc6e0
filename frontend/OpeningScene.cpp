#include "frontend/OpeningScene.h"

#include <cmath>

#include "engine/input/Controller.h"
#include "engine/sound/Bgm.h"
#include "frontend/SceneFrame.h"
#include "platform/Clock.h"

namespace {

constexpr SceneCode kStay = SCENE_OPENING;
constexpr SceneCode kSkipToTitle = 0x2202;
constexpr SceneCode kEndToTitle = 0xFF02;
constexpr uint32_t kEnd = 49500;
constexpr int kOpeningMusic = 40;

constexpr Colour kTranslucent = WhiteColour(205);

// Is e inside [from, to)?
constexpr bool Within(uint32_t e, uint32_t from, uint32_t to) { return e >= from && e < to; }

// The three rows of ground tiles (picture 17), each scrolling at its own pace:
// the nearer, the larger and the faster.
struct TileRow {
  float travel;  // distance covered over the first scene
  float offsets[6];
  float y;
  Colour colour;
  float pivotX;
  float scale;
};
constexpr TileRow kTileRows[] = {
    {896, {-1664, -1152, -640, -128, 384, 896}, 140, kWhite, 512, 1.0f},
    {1408, {-1920, -1356.8f, -793.6f, -230.4f, 332.8f, 896}, 155, kTranslucent, 563.2f, 1.1f},
    {1920, {-2176, -1561.6f, -947.2f, -332.8f, 281.6f, 896}, 170, kTranslucent, 614.4f, 1.2f},
};

// The dark cover (picture 0) fading out of or into the scene changes.
struct Fade {
  uint32_t from;
  uint32_t to;
  bool rising;  // alpha grows from 0 (else falls to 0)
  uint32_t duration;
};
constexpr Fade kFades[] = {
    {0, 1400, false, 1400},         {19600, 21400, true, 1800}, {21400, 23200, false, 1800},
    {39600, 41400, true, 1800},     {41400, 43200, false, 1800},
};

constexpr uint32_t kFirstSceneEnd = 21400;
constexpr uint32_t kCaptionCount = 13;
constexpr uint32_t kCaptionSpacing = 4000;

// A caption's grey level at t milliseconds after its slot began, or -1 while
// it is not shown: it fades in, holds, and fades out.
int CaptionGrey(int64_t t) {
  if (t >= 1400 && t < 1800) return static_cast<int>((t - 1400) * 255 / 400);
  if (t >= 1800 && t < 5000) return 255;
  if (t >= 5000 && t < 5400) return static_cast<int>(255.0f - static_cast<float>(t - 5000) / 400.0f * 255.0f);
  return -1;
}

}  // namespace

OpeningScene::OpeningScene() : images(std::make_unique<ImageSet>()) {
  images->Create(24);
  images->Load("data\\system\\opening.dat", "data");
  LoadBgm(kOpeningMusic);
  SwitchBgm();
  startTime = platform::TimeGetTime();
  elapsed = platform::TimeGetTime() - startTime;
}

SceneCode OpeningScene::Update() {
  RunSceneInputStep(2);
  Render();
  PresentFrame();
  if (g_controllers[0].buttonA == 1 || g_controllers[1].buttonA == 1) return kSkipToTitle;
  if (elapsed > kEnd) return kEndToTitle;
  elapsed = platform::TimeGetTime() - startTime;
  return kStay;
}

void OpeningScene::Render() {
  if (!BeginFrame()) return;
  const uint32_t e = elapsed;
  const float ef = static_cast<float>(e);
  ImageSet& set = *images;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);

  // The backdrop under everything.
  if (e < 49400) set.Draw(0, 320, 240, kWhite, 320, 240, 10, 0, false);
  ImageSet::SetFilter(FILTER_LINEAR);

  // First scene: the sky and the hills scroll by, with three rows of ground.
  if (e < kFirstSceneEnd) {
    const float sky = ef * 896.0f / 21400.0f;
    set.Draw(15, sky / 8 + 384, 140, kWhite, 512, 256, 1, 0, false);
    set.Draw(16, sky / 8 + 896, 140, kWhite, 512, 256, 1, 0, false);
    const float hills = ef * 760.0f / 21400.0f;
    set.Draw(18, hills / 2 + 52, 140, kWhite, 512, 256, 1, 0, false);
    set.Draw(19, hills / 2 + 564, 140, kWhite, 512, 256, 1, 0, false);
    set.Draw(20, hills / 2 + 1076, 140, kWhite, 512, 256, 1, 0, false);
    for (const TileRow& row : kTileRows) {
      const float p = ef * row.travel / 21400.0f;
      for (float offset : row.offsets)
        set.Draw(17, p + offset, row.y, row.colour, row.pivotX, -128, row.scale, 0, false);
    }
  }

  // Second scene: two tall pictures rise; the first zooms out of view at its
  // start, the second zooms in and turns towards its end.
  if (Within(e, 21400, 41400)) {
    const float p = (ef - 21400) * 736.0f / 20000.0f;
    const float a = e < 27000 ? (27000 - ef) / 14400.0f : 0.0f;
    const float g = a * a;
    const float b = e >= 34000 ? (ef - 34000) / 7400.0f : 0.0f;
    const float h = b * b;
    set.Draw(21, 320, 480 - p, kWhite, (4 * g + 1) * 320, (2 * g + 1) * 384, 4 * g + 1, 0, false);
    set.Draw(22, 320, 992 - p, kWhite, (h / 3 + 1) * 320, (h / 8 + 1) * 384, h / 1.5f + 1, 10 * h,
             false);
  }

  // Last scene: the closing picture shrinks into place and stays.
  if (Within(e, 41400, 48200)) {
    const float s = std::sqrt((ef - 41400) / 6800.0f);
    set.Draw(14, 320, 480, kWhite, (2 - s) * 320, (2 - s) * 480, 2 - s, 0, false);
  }
  if (Within(e, 48200, 53400)) set.Draw(14, 320, 240, kWhite, 320, 240, 1, 0, false);

  for (const Fade& fade : kFades) {
    if (!Within(e, fade.from, fade.to)) continue;
    const uint32_t part = fade.rising ? e - fade.from : fade.to - e;
    set.Draw(0, 320, 240, WhiteColour(static_cast<uint8_t>(part * 255 / fade.duration)), 320, 240,
             10, 0, false);
  }

  // The letterbox bars.
  if (e < 49400) {
    set.Draw(13, 320, -32, kWhite, 512, 0, 32, 0, false);
    set.Draw(13, 320, 512, kWhite, 512, 128, 32, 0, false);
  }

  for (uint32_t i = 0; i < kCaptionCount; ++i) {
    const int grey = CaptionGrey(static_cast<int64_t>(e) - int64_t{kCaptionSpacing} * i);
    if (grey >= 0)
      set.Draw(static_cast<int>(1 + i), 320, 464, GreyColour(255, static_cast<uint8_t>(grey)), 256,
               64, 1, 0, false);
  }

  if (Within(e, 48000, 49400))
    set.Draw(23, 320, 240, WhiteColour(static_cast<uint8_t>((e - 48000) * 255 / 1400)), 320, 240,
             1, 0, false);
  if (Within(e, 49400, 51000)) set.Draw(23, 320, 240, kWhite, 320, 240, 1, 0, false);
  EndFrame();
}
