#include "frontend/OptionScene.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "frontend/ConfigSettings.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"
#include "frontend/TextTexture.h"

namespace {

constexpr SceneCode kStay = SCENE_OPTION;
constexpr SceneCode kToTitle = 0x2202;

enum : int {
  ITEM_DIFFICULTY = 0,
  ITEM_BACKGROUNDS = 1,
  ITEM_FRAME_RATE = 2,
  ITEM_JUGGLE_METER = 3,
  ITEM_BGM_VOLUME = 4,
  ITEM_SE_VOLUME = 5,
  ITEM_EXIT = 6,
};

// "\\n" keeps the renderer's new-line escape in the text.
constexpr const char* kHelpTexts[OptionScene::kItemCount] = {
    "難易度を選択します。\\n※StoryModeでのEasyはオートガードが有効になります。",
    "背景が一枚絵になります。かなり軽くなります。",
    "通常60fpsの描画を30fpsで描画するようにします。\\n少しカクカクしますが軽くなります。",
    "受け身不能ゲージを表示します。\\n空中で追撃がしやすくなるかもしれません。",
    "BGMのボリュームを調整します。",
    "SEのボリュームを調整します。",
    "オプションを終了してタイトルへ戻ります。",
};

constexpr TextStyle kHelpStyle{255, 255, 255, 560, 10, 40};
constexpr int kVolumeStep = 5;
constexpr int16_t kSampleInterval = 60;

// The four difficulty names side by side in picture 2, Easy to Extreme.
constexpr int kDifficultyEdges[5] = {0, 56, 128, 180, 256};

// The help line's shadow: under the text and three copies around its foot.
constexpr TextOffset kHelpShadow[] = {{0, 0}, {1, 1}, {0, 2}, {-1, 1}};

void Toggle(uint8_t& setting) { setting = setting == 0 ? 1 : 0; }

// A volume step: true when the level moved.
bool StepVolume(uint8_t& level, int direction) {
  if (direction == 0) return false;
  level = static_cast<uint8_t>(std::clamp(level + direction * kVolumeStep, 0, 100));
  return true;
}

}  // namespace

OptionScene::OptionScene() : images(std::make_unique<ImageSet>()) {
  images->Create(3);
  images->Load("data\\system\\option.dat", "data");
  helpTexture = CreateTextTexture(1024, 512);
  RenderHelpText(0);
}

OptionScene::~OptionScene() { ReleaseTexture(helpTexture); }

void OptionScene::RenderHelpText(int item) { RenderTextTexture(helpTexture, kHelpTexts[item], kHelpStyle); }

bool OptionScene::ApplyItem() {
  const int horizontal = presses.horizontal;
  const bool any = horizontal != 0 || presses.confirm != 0;
  switch (cursor) {
    case ITEM_DIFFICULTY:
      if (any) {
        // Right and confirm step forward, left back, round the four.
        g_difficulty = static_cast<uint8_t>((g_difficulty + horizontal + presses.confirm + 4) % 4);
        PlaySystemSound(SOUND_CURSOR);
      }
      return false;
    case ITEM_BACKGROUNDS:
    case ITEM_FRAME_RATE:
    case ITEM_JUGGLE_METER:
      if (any) {
        Toggle(cursor == ITEM_BACKGROUNDS  ? g_fullBackgrounds
               : cursor == ITEM_FRAME_RATE ? g_fullFrameRate
                                           : g_showJuggleMeter);
        PlaySystemSound(SOUND_CONFIRM);
      }
      return false;
    case ITEM_BGM_VOLUME:
      if (StepVolume(g_bgmVolume, horizontal)) {
        // The playing music follows at once.
        SetBgmVolume(g_bgmVolume);
        SetBgmFadeVolume(0);
      }
      if (presses.confirm) PlaySystemSound(SOUND_CONFIRM);
      return false;
    case ITEM_SE_VOLUME:
      if (StepVolume(g_seVolume, horizontal)) SetSoundEffectVolume(g_seVolume);
      if (presses.confirm) PlaySystemSound(SOUND_CONFIRM);
      // The sample plays on the first frame here, then once a second; the
      // count waits while another item is current.
      if (sampleTimer == 0) {
        PlaySystemSound(SOUND_CANCEL);
        sampleTimer = kSampleInterval;
      }
      --sampleTimer;
      return false;
    default:
      if (!presses.confirm) return false;
      PlaySystemSound(SOUND_CONFIRM);
      WriteConfig();
      return true;
  }
}

SceneCode OptionScene::Update() {
  presses = ReadMenuPresses();
  Render();
  PresentFrame();

  if (presses.vertical != 0) {
    PlaySystemSound(SOUND_CURSOR);
    cursor = static_cast<int16_t>((cursor + presses.vertical + kItemCount) % kItemCount);
    RenderHelpText(cursor);
  }
  if (ApplyItem()) return kToTitle;
  if (alpha < 255) alpha = static_cast<uint8_t>(alpha + 25);
  if (presses.cancel) {
    PlaySystemSound(SOUND_CANCEL);
    WriteConfig();
    return kToTitle;
  }
  return kStay;
}

void OptionScene::Render() {
  if (!BeginFrame()) return;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  const Colour faded = WhiteColour(alpha);
  ImageSet& pictures = *images;

  DrawWholeScreen(pictures, 0, kWhite);
  // Title bar: its left end, then a part stretched over the rest.
  DrawInto(pictures, 1, Rect{0, 224, 128, 256}, 0, 32, 128, 64, kWhite);
  DrawInto(pictures, 1, Rect{128, 224, 256, 256}, 128, 32, 640, 64, kWhite);
  DrawInto(pictures, 1, Rect{0, 0, 256, 224}, 144, 64, 400, 288, faded);

  // The four difficulties dark, the current one lit.
  DrawInto(pictures, 2, Rect{0, 0, 256, 32}, 240, 64, 496, 96, GreyColour(alpha, 0x40));
  const int left = kDifficultyEdges[g_difficulty & 3];
  const int right = kDifficultyEdges[(g_difficulty & 3) + 1];
  DrawInto(pictures, 2, Rect{left, 0, right, 32}, 240.0f + left, 64, 240.0f + right, 96, faded);

  // Switches: the first state picture shows for simple backgrounds, half
  // frame rate and a shown gauge.
  const struct {
    int state;
    float y;
  } switches[] = {
      {g_fullBackgrounds, 96}, {g_fullFrameRate, 128}, {1 - g_showJuggleMeter, 160}};
  for (const auto& item : switches) {
    const int top = 32 + 32 * item.state;
    Quad quad = Quad::FromCoords(0, 0, 64, 32);
    quad.Translate(432, item.y, 0);
    pictures.DrawQuad(2, quad, Rect{0, top, 64, top + 32}, faded);
  }

  // Volume area: a frame, then each bar empty and, over it, squeezed to the
  // level from its left end.
  auto volumeQuad = [](float x0, float y0, float x1, float y1) {
    Quad quad = Quad::FromCoords(x0, y0, x1, y1);
    quad.Translate(304, 192, 0);
    return quad;
  };
  pictures.DrawQuad(2, volumeQuad(0, 20, 192, 40), Rect{64, 52, 256, 72}, faded);
  const struct {
    float y;
    int filledTop;
    uint8_t level;
  } bars[] = {{13, 45, g_bgmVolume}, {45, 77, g_seVolume}};
  for (const auto& bar : bars) {
    pictures.DrawQuad(2, volumeQuad(15, bar.y, 177, bar.y + 6), Rect{79, 109, 241, 115}, faded);
    Quad filled = Quad::FromCoords(15, bar.y, 177, bar.y + 6);
    filled.ScaleAbout(15, bar.y, 0, bar.level / 100.0f, 1, 1);
    filled.Translate(304, 192, 0);
    pictures.DrawQuad(2, filled, Rect{79, bar.filledTop, 241, bar.filledTop + 6}, faded);
  }

  Quad cursorQuad = Quad::FromCoords(0, 0, 64, 32);
  cursorQuad.Translate(96, 32.0f * cursor + 64, 0);
  pictures.DrawQuad(2, cursorQuad, Rect{0, 96, 64, 128}, kWhite);

  DrawTextTexture(helpTexture, Rect{0, 0, 500, 64}, Rect{100, 400, 600, 464}, kHelpShadow,
                  BlackColour(alpha), faded);
  EndFrame();
}
