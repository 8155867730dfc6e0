// The select screen as drawn from the scene's fields: portraits that slide and
// cross-fade, name plates and strips, the choice panels that flip from the
// first to the second choice, the stage preview and the overlays.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Trig.h"
#include "frontend/SceneFrame.h"
#include "frontend/ScoreData.h"
#include "frontend/SelectScene.h"

namespace {

constexpr Colour kLockedGrey = GreyColour(255, 128);

// A character's two pictures in the character set.
int PortraitOf(int character) { return 2 * character; }
int SheetOf(int character) { return 2 * character + 1; }

// Parts of a character's sheet.
constexpr Rect kPlate{0, 192, 256, 448};
constexpr Rect kStrip1{0, 128, 256, 192};
constexpr Rect kStrip2{0, 0, 256, 64};
constexpr Rect kStrip3{0, 64, 256, 128};
constexpr Rect kBadge{256, 832, 512, 1024};
constexpr Rect kCardBack{256, 480, 384, 640};

// Opacity of something sliding in: none at the full slide, all at 0.
uint8_t RevealAlpha(float slide, float full) {
  const int part = std::clamp(static_cast<int>(std::floor(slide * 255 / full)), 0, 255);
  return static_cast<uint8_t>(255 - part);
}
// Opacity of what slides out at the same time.
uint8_t HideAlpha(float slide, float full) {
  return static_cast<uint8_t>(std::clamp(static_cast<int>(std::floor(slide * 255 / full)), 0, 255));
}

// Side 1 shows the mirror image of side 0's layout on the right half.
void MirrorToRightHalf(Quad& quad) { quad.RotateAbout(320, 0, 0, 0, 180, 0); }

// A side is dimmed while its overlay is open.
uint8_t BrightGrey(uint8_t overlayOpen) { return overlayOpen != 0 ? 127 : 255; }
uint8_t DimGrey(uint8_t overlayOpen) { return overlayOpen != 0 ? 64 : 128; }

}  // namespace

void SelectScene::Render() {
  if (!BeginFrame()) return;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  const bool story = g_gameMode == MODE_STORY;
  const bool arcade = g_gameMode == MODE_ARCADE;

  DrawWholeScreen(*images, 0, kWhite);
  DrawPortrait(0, cursor[0], portraitSlide[0], RevealAlpha(portraitFade[0], 100));
  if (ShowsPrevious(0))
    DrawPortrait(0, previousCursor[0], 100 - portraitSlide[0], HideAlpha(portraitFade[0], 100));
  if (!story) {
    DrawPortrait(1, cursor[1], portraitSlide[1], RevealAlpha(portraitFade[1], 100));
    DrawSheet(1);
    if (ShowsPrevious(1)) {
      DrawPortrait(1, previousCursor[1], 100 - portraitSlide[1], HideAlpha(portraitFade[1], 100));
      DrawPreviousStrips(1);
    }
  }
  DrawSheet(0);
  if (ShowsPrevious(0)) DrawPreviousStrips(0);

  DrawChoicePanels(0);
  if (!story && !arcade) DrawChoicePanels(1);
  DrawStage();

  const int strip = story ? 7 : 4;
  const int scroll = static_cast<int>(std::floor(scrollX));
  DrawInto(*images, strip, Rect{scroll, 0, scroll + 640, 16}, 0, 448, 640, 464, kWhite);

  if (arcade || (story && overlayOpen[0] == 0))
    DrawInto(*characterImages, SheetOf(cursor[0]), kBadge, 352, 128, 608, 320,
             WhiteColour(RevealAlpha(portraitFade[0], 100)));
  const int startStage = g_storyStartStage;
  if (g_storyStartedMidway != 0 && startStage >= 1)
    DrawInto(*images, 6, Rect{144, 32 * (startStage - 1), 224, 32 * startStage}, 530, 400, 610, 432,
             kWhite);

  if (story) {
    if (overlayOpen[0] != 0) DrawStartStagePanel();
  } else {
    for (int side = 0; side < 2; ++side)
      if (overlayOpen[side] != 0) DrawSettingsOverlay(side);
  }
  EndFrame();
}

// A large portrait on the left half, slid left by `slide`; side 1's is the
// mirror image on the right half.
void SelectScene::DrawPortrait(int side, int character, float slide, uint8_t alpha) {
  Quad quad = Quad::FromCoords(-96 - slide, 0, 416 - slide, 512);
  if (side == 1) MirrorToRightHalf(quad);
  characterImages->DrawQuad(PortraitOf(character), quad, Rect{0, 0, 512, 512},
                            GreyColour(alpha, BrightGrey(overlayOpen[side])));
}

// The name plate grows out of nothing while it turns into place; the three
// strips slide in from above, the side and below.
void SelectScene::DrawSheet(int side) {
  const uint8_t grey = BrightGrey(overlayOpen[side]);
  const int sheet = SheetOf(cursor[side]);
  const float a = plateSlide[side];
  const float b = strip1Slide[side];
  const float c = strip2Slide[side];
  const float d = strip3Slide[side];
  Quad plate = Quad::FromCoords(20, 244, 276, 500);
  plate.ScaleAbout(160, 372, 0, 1 - a / 80, 1 - a / 80, 1);
  plate.RotateAbout(160, 372, 0, 0, 0, -2 * a);
  plate.Translate(320.0f * side + (side == 1 ? a : 0), 0, 0);
  characterImages->DrawQuad(sheet, plate, kPlate, GreyColour(RevealAlpha(a, 80), grey));
  DrawStrips(side, sheet, -b, c, d,
             {RevealAlpha(b, 40), RevealAlpha(c, 80), RevealAlpha(d, 40)});
}

// The strips of the character left behind move on the opposite way.
void SelectScene::DrawPreviousStrips(int side) {
  const float b = strip1Slide[side];
  const float c = strip2Slide[side];
  const float d = strip3Slide[side];
  DrawStrips(side, SheetOf(previousCursor[side]), 40 - b, -(80 - c), -(40 - d),
             {HideAlpha(b, 40), HideAlpha(c, 80), HideAlpha(d, 40)});
}

// The three strips of a sheet moved from their places: the first and third
// up or down, the second sideways (towards the middle of the screen when
// positive, so side 1's goes the other way).
void SelectScene::DrawStrips(int side, int sheet, float shift1, float shift2, float shift3,
                             const std::array<uint8_t, 3>& alphas) {
  ImageSet& set = *characterImages;
  const uint8_t grey = BrightGrey(overlayOpen[side]);
  const float dx = 320.0f * side;
  const float x2 = side == 0 ? 20 + shift2 : 20 - shift2;
  DrawInto(set, sheet, kStrip1, 20 + dx, 303 + shift1, 276 + dx, 367 + shift1, GreyColour(alphas[0], grey));
  DrawInto(set, sheet, kStrip2, x2 + dx, 333, x2 + 256 + dx, 397, GreyColour(alphas[1], grey));
  DrawInto(set, sheet, kStrip3, 20 + dx, 358 + shift3, 276 + dx, 422 + shift3, GreyColour(alphas[2], grey));
}

// Three option icons that turn about their upright axis, edge-on when the
// panel flips from the first choice to the second, and their labels.
void SelectScene::DrawChoicePanels(int side) {
  ImageSet& set = *characterImages;
  const int sheet = SheetOf(cursor[side]);
  const float t = choiceTimer[side];
  const int phase = t <= 15   ? static_cast<int>(t)
                    : t <= 45 ? static_cast<int>(std::floor((45 - t) / 2))
                              : static_cast<int>(std::floor((t - 45) / 2));
  const int second = t > 45 ? 1 : 0;
  const float dx = 320.0f * side;
  const uint8_t bright = BrightGrey(overlayOpen[side]);
  const uint8_t dim = DimGrey(overlayOpen[side]);
  // Up, sideways, down: where the stick picks each option.
  const float iconX[3] = {150, 30, 90};
  const float iconY[3] = {75, 195, 315};
  const float labelX[3] = {100, static_cast<float>(-5 - phase), 40};
  const float labelY[3] = {static_cast<float>(135 + phase), 270, static_cast<float>(405 - phase)};
  for (int k = 0; k < 3; ++k) {
    const uint8_t grey = k == choiceCursor[side] || dimOtherOptions[side] == 0 ? bright : dim;
    Quad icon = Quad::FromCoords(0, 0, 128, 160);
    icon.RotateAbout(64, 80, 0, 0, 90 - 6 * t, 0);
    icon.Translate(iconX[k] + dx, iconY[k], 0);
    const Rect source = t > 30 && t < 60
                            ? kCardBack
                            : Rect{256 + 128 * second, 160 * k, 384 + 128 * second, 160 * k + 160};
    set.DrawQuad(sheet, icon, source, GreyColour(255, grey));
    const int labelTop = 640 + 96 * second + 32 * k;
    DrawInto(set, sheet, Rect{256, labelTop, 512, labelTop + 32}, labelX[k] + dx, labelY[k],
             labelX[k] + dx + 256, labelY[k] + 32, GreyColour(static_cast<uint8_t>(17 * phase), grey));
  }
  if (showDescription[side] != 0 && (state[side] == STATE_FIRST_CHOICE || state[side] == STATE_SECOND_CHOICE)) {
    const int top = 640 + 192 * (state[side] - 1);
    for (int row = 0; row < 3; ++row)
      DrawInto(set, sheet, Rect{0, top + 64 * row, 256, top + 64 * row + 64}, 32 + dx,
               static_cast<float>(64 + 128 * row), 288 + dx, static_cast<float>(128 + 128 * row), kWhite);
  }
}

// The stage preview, its name and the bouncing banner fade in once both sides
// are on the stage choice; the banner of the character choice fades out.
void SelectScene::DrawStage() {
  const int preview = PreviewOfSlot(stageColumn, stagePage);
  DrawInto(*stageImages, preview, Rect{0, 0, 256, 480}, 192, 0, 448, 480, WhiteColour(stageFade));
  DrawInto(*images, 2, Rect{0, 57 * preview, 512, 57 * preview + 57}, 64, 300, 576, 357,
           WhiteColour(stageFade));
  const float bounce = SinRadians(bannerPhase) * bannerAmplitude;
  DrawInto(*images, 3, Rect{0, 0, 512, 64}, 64, 10 + bounce, 576, 74 + bounce, WhiteColour(stageFade));
  DrawInto(*images, 1, Rect{0, 0, 512, 64}, 64, 10 + bounce, 576, 74 + bounce,
           WhiteColour(static_cast<uint8_t>(255 - stageFade)));
}

// Auto-guard and handicap of one side, over its half of the screen.
void SelectScene::DrawSettingsOverlay(int side) {
  const float ox = 32.0f + 320.0f * side;
  const float oy = 120.0f;
  auto panel = [&](const Rect& source, float x0, float y0, float x1, float y1) {
    DrawInto(*images, 5, source, x0 + ox, y0 + oy, x1 + ox, y1 + oy, kWhite);
  };
  panel(Rect{0, 0, 256, 112}, 0, 0, 256, 112);
  const int guard = g_autoGuard[side] != 0 ? 1 : 0;
  panel(Rect{208, 144 - 32 * guard, 256, 176 - 32 * guard}, 208, 0, 256, 32);
  panel(Rect{77, 144, 202, 176}, 77, 56, 202, 88);
  const int steps = g_damageScaleIndex[side];
  panel(Rect{77, 112, 102 + 25 * steps, 144}, 77, 56, static_cast<float>(102 + 25 * steps), 88);
  const float row = 32.0f * overlayRow[side];
  panel(Rect{0, 112, 64, 144}, 0, row, 64, row + 32);
  if (g_gameMode != MODE_ARCADE)
    DrawInto(*characterImages, SheetOf(cursor[side]), kBadge, ox, 160 + oy, 256 + ox, 352 + oy, kWhite);
}

// The stages story mode may start from: 1 to the best stage reached, the
// others greyed.
void SelectScene::DrawStartStagePanel() {
  ImageSet& set = *images;
  const int best = StartStageCount();
  DrawInto(set, 6, Rect{0, 0, 144, 224}, 408, 120, 552, 344, kWhite);
  DrawInto(set, 6, Rect{144, 0, 224, 32 * best}, 472, 120, 552, static_cast<float>(120 + 32 * best), kWhite);
  DrawInto(set, 6, Rect{144, 32 * best, 224, 224}, 472, static_cast<float>(120 + 32 * best), 552, 344,
           kLockedGrey);
  const float row = 32.0f * overlayRow[0];
  DrawInto(set, 6, Rect{0, 224, 64, 256}, 408, 120 + row, 472, 152 + row, kWhite);
}
