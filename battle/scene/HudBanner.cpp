#include "battle/scene/BattleScene.h"
#include "battle/scene/HudPieces.h"
#include "engine/data/ImageSet.h"

// The round banner: four scrolling strips close in on the middle and leave,
// while the title of kind 0 (round start) or kind 1 (round end) spins in,
// holds and stretches away, with a flash of light at its turn.

namespace {

// The seven motion values, by name.
enum : int {
  BANNER_STRIPS_ACROSS = 0,  // a: the two strips turned upright
  BANNER_STRIPS_ALONG = 1,   // b: the two lying strips
  BANNER_TITLE = 2,          // k: the title's spin, then its stretch
  BANNER_SECOND_TITLE = 3,   // d: kind 0's second title
  BANNER_GLOW = 4,           // e: kind 0's glow over the title
  BANNER_GLOW_SPEED = 5,     // f
  BANNER_FLASH = 6,          // g
};

// What one frame adds to a, b, k, d and g while the timer is in
// [first, last]; kind 0 lets its glow grow from 75 to 139.
struct BannerStep {
  int16_t first;
  int16_t last;
  float a, b, k, d, g;
  bool glowGrows;
};

constexpr BannerStep kBannerSteps[2][7] = {
    {
        {140, 149, -70.0f, -40.0f, -30.0f, 0.0f, 0.0f, false},
        {75, 139, -0.3f, -0.3f, -0.3f, 0.0f, 0.0f, true},
        {70, 74, -0.3f, -0.3f, -0.3f, 30.0f, 0.2f, false},
        {65, 69, -0.3f, -0.3f, -30.0f, 30.0f, 0.15f, false},
        {60, 64, -0.3f, -0.3f, -30.0f, 0.5f, 0.15f, false},
        {10, 59, -30.0f, -30.0f, -30.0f, 0.5f, 0.15f, false},
        {1, 9, -30.0f, -30.0f, -30.0f, 200.5f, 0.0f, false},
    },
    {
        {140, 149, -70.0f, -40.0f, -30.0f, 0.0f, 0.0f, false},
        {75, 139, -0.3f, -0.3f, -0.3f, 0.0f, 0.15f, false},
        {70, 74, -0.3f, -0.3f, -0.3f, 30.0f, 0.15f, false},
        {65, 69, -0.3f, -0.3f, -30.0f, 30.0f, 0.15f, false},
        {60, 64, -30.0f, -30.0f, -30.0f, 0.0f, 0.15f, false},
        {10, 59, -30.0f, -30.0f, -30.0f, 0.0f, 0.15f, false},
        {1, 9, -30.0f, -30.0f, -30.0f, 0.0f, 0.15f, false},
    },
};

constexpr int kFlashPicture = 2;
constexpr int kStripPicture = 3;
constexpr int kStartTitle = 4;
constexpr int kSecondTitle = 5;
constexpr int kStartGlow = 6;
constexpr int kEndTitle = 7;

// `offset` texels into a repeating texture, brought back within one width:
// the same picture, without the precision a long battle's offset would lose.
int32_t WrapOffset(int64_t offset, Texture* texture) {
  const int64_t width = texture ? TextureWidth(texture) : 0;
  if (width <= 0) return 0;
  return static_cast<int32_t>((offset % width + width) % width);
}

// The title's spin and stretch by k: turning while k is above 0, then
// widening (from t 70 on) while it flattens.
void SpinOrStretch(Quad& quad, float k, int32_t t) {
  if (k > 0.0f) {
    quad.RotateAbout(320.0f, 240.0f, 0.0f, 0.0f, 0.0f, k);
    const float scale = k / 20.0f + 1.2f;
    quad.ScaleAbout(320.0f, 240.0f, 0.0f, scale, scale, 1.0f);
  } else {
    quad.ScaleAbout(320.0f, 240.0f, 0.0f, k / (t <= 70 ? -200.0f : 200.0f) + 1.2f, k / 200.0f + 1.2f, 1.0f);
  }
}

Colour White(int alpha) { return HudColour(static_cast<uint32_t>(alpha)); }

}  // namespace

void BattleScene::StartBanner(int8_t kind) {
  bannerTimer = 150;
  bannerKind = kind;
}

void BattleScene::UpdateBanner() {
  float* m = bannerMotion;
  const int32_t t = bannerTimer;
  if (t == 150) {
    const float start[7] = {430.0f, 350.0f, 300.0f, -300.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 7; ++i) m[i] = start[i];
  }
  for (const BannerStep& step : kBannerSteps[bannerKind == 1 ? 1 : 0]) {
    if (t < step.first || t > step.last) continue;
    m[BANNER_STRIPS_ACROSS] += step.a;
    m[BANNER_STRIPS_ALONG] += step.b;
    m[BANNER_TITLE] += step.k;
    m[BANNER_SECOND_TITLE] += step.d;
    m[BANNER_FLASH] += step.g;
    if (step.glowGrows) {
      m[BANNER_GLOW] += m[BANNER_GLOW_SPEED];
      m[BANNER_GLOW_SPEED] += 0.05f;
    }
  }
  bannerTimer = t - 1;
}

void BattleScene::DrawBanner() {
  if (!pictures) return;
  ImageSet& sheet = *pictures;
  const float* m = bannerMotion;
  const float a = m[BANNER_STRIPS_ACROSS];
  const float b = m[BANNER_STRIPS_ALONG];
  const float k = m[BANNER_TITLE];
  const float d = m[BANNER_SECOND_TITLE];
  const float e = m[BANNER_GLOW];
  const float g = m[BANNER_FLASH];
  const int32_t t = bannerTimer;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);

  // The strip picture repeats; each strip scrolls 5 texels a frame, the
  // pairs in opposite directions.
  Texture* strip = sheet.GetTexture(kStripPicture);
  const int32_t forward = WrapOffset(int64_t{5} * frameCounter, strip);
  const int32_t backward = WrapOffset(int64_t{-5} * frameCounter, strip);
  const Colour white = White(255);
  sheet.DrawQuad(kStripPicture, Quad::FromCoords(0, 208 - b, 640, 272 - b), Rect{forward, 0, forward + 640, 64},
                 white);
  sheet.DrawQuad(kStripPicture, Quad::FromCoords(0, 208 + b, 640, 272 + b), Rect{backward, 0, backward + 640, 64},
                 white);
  Quad upright = Quad::FromCoords(80, 208 - a, 560, 272 - a);
  upright.RotateAbout(320.0f, 240.0f, 0.0f, 0.0f, 0.0f, 90.0f);
  sheet.DrawQuad(kStripPicture, upright, Rect{forward, 0, forward + 480, 64}, white);
  upright = Quad::FromCoords(80, 208 + a, 560, 272 + a);
  upright.RotateAbout(320.0f, 240.0f, 0.0f, 0.0f, 0.0f, 90.0f);
  sheet.DrawQuad(kStripPicture, upright, Rect{backward, 0, backward + 480, 64}, white);

  int flashLimit = 0;
  if (bannerKind == 1) {
    flashLimit = 170;
    if (k >= -200.0f) {
      Quad title = Quad::FromCoords(64, 176, 576, 304);
      SpinOrStretch(title, k, t);
      sheet.DrawQuad(kEndTitle, title, Rect{0, 0, 512, 128}, white);
    }
  } else {
    flashLimit = 70;
    if (k >= -200.0f) {
      Quad title = Quad::FromCoords(64, 208, 576, 272);
      SpinOrStretch(title, k, t);
      sheet.DrawQuad(kStartTitle, title, Rect{0, 0, 512, 64}, white);
    }
    if (t < 140 && e * 40.0f < 255.0f) {
      Quad glow = Quad::FromCoords(64, 208, 576, 272);
      glow.ScaleAbout(320.0f, 240.0f, 0.0f, e + 1.2f, e + 1.2f, 1.0f);
      ImageSet::SetBlendMode(BLEND_ADD_ALPHA);
      sheet.DrawQuad(kStartGlow, glow, Rect{0, 0, 512, 64}, White(255 - static_cast<int>(e * 40.0f)));
    }
    if (t <= 75 && d > -300.0f) {
      Quad second = Quad::FromCoords(64, 176, 576, 304);
      if (t <= 10) second.RotateAbout(320.0f, 240.0f, 0.0f, 0.0f, 0.0f, d / 5.0f);
      const float scale = d / (t < 66 ? 100.0f : -15.0f) + 1.0f;
      second.ScaleAbout(320.0f, 240.0f, 0.0f, scale, scale, 1.0f);
      sheet.DrawQuad(kSecondTitle, second, Rect{0, 0, 512, 128}, white);
    }
  }

  if (t < flashLimit && g * 60.0f < 255.0f) {
    Quad flash = Quad::FromCoords(192, 112, 448, 368);
    flash.ScaleAbout(320.0f, 240.0f, 0.0f, g, g, 1.0f);
    ImageSet::SetBlendMode(BLEND_ADD_ALPHA);
    sheet.DrawQuad(kFlashPicture, flash, Rect{0, 0, 256, 256}, White(255 - static_cast<int>(g * 60.0f)));
    ImageSet::SetBlendMode(BLEND_ALPHA);
  }
}
