#include "engine/graphics/Transitions.h"

#include "engine/Random.h"
#include "engine/Trig.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTile = 40;

constexpr Rect kScreen{0, 0, kWidth, kHeight};

Colour Grey(int level) {
  uint32_t g = static_cast<uint32_t>(level) & 0xFF;
  return 0xFF000000u | g << 16 | g << 8 | g;
}

Colour WhiteWithAlpha(int alpha) { return (static_cast<uint32_t>(alpha) & 0xFF) << 24 | 0xFFFFFFu; }

// The scene's picture, the top-left 640 by 480 of the render texture.
void DrawPicture(Texture* picture, Colour colour) {
  DrawQuad(Quad::FromCoords(0, 0, kWidth, kHeight), kScreen, colour, picture);
}

void WhiteFlash(Texture* picture, int alpha) {
  SetBlendMode(BLEND_COPY);
  DrawPicture(picture, 0xFFFFFFFFu);
  SetBlendMode(BLEND_ADD_ALPHA);
  DrawFilledRect(kScreen, WhiteWithAlpha(alpha));
}

// The picture in 40 by 40 tiles, column by column, each turned about its own
// centre.
void Tiles(Texture* picture, float angleY, float angleZ, int alpha) {
  SetBlendMode(BLEND_ALPHA);
  for (int x = 0; x < kWidth; x += kTile) {
    for (int y = 0; y < kHeight; y += kTile) {
      Quad quad = Quad::FromCoords(static_cast<float>(x), static_cast<float>(y),
                                   static_cast<float>(x + kTile), static_cast<float>(y + kTile));
      quad.RotateAbout(static_cast<float>(x + kTile / 2), static_cast<float>(y + kTile / 2), 0.0f,
                       0.0f, angleY, angleZ);
      DrawQuad(quad, {x, y, x + kTile, y + kTile}, WhiteWithAlpha(alpha), picture);
    }
  }
}

// How far each column of the falling-columns effect drops per frame, drawn
// once as the effect starts.
float g_columnFactors[kWidth];
// +1 or -1: which way the spin turns, drawn as it starts.
float g_spinDirection = 1.0f;

constexpr int kSpinPasses = 6;

// The whole picture turned about the screen's centre and shrunk; `progress`
// runs from 0 (the plain picture) to 1 (gone). Six passes trail behind the
// turn, the oldest faintest.
void Spin(Texture* picture, float progress) {
  SetBlendMode(BLEND_ALPHA);
  float scale = 1.0f - progress;
  if (scale <= 0.0f) return;
  for (int pass = kSpinPasses - 1; pass >= 0; --pass) {
    float angle = g_spinDirection * (360.0f * progress * progress - 8.0f * pass * progress);
    Quad quad = Quad::FromCoords(0, 0, kWidth, kHeight);
    quad.ScaleAbout(kWidth / 2, kHeight / 2, 0.0f, scale, scale, 1.0f);
    quad.RotateAbout(kWidth / 2, kHeight / 2, 0.0f, 0.0f, 0.0f, angle);
    DrawQuad(quad, kScreen, WhiteWithAlpha(255 * (kSpinPasses - pass) / kSpinPasses), picture);
  }
}

}  // namespace

void TransitionWhiteOut(Texture** renderTexture) {
  WhiteFlash(*renderTexture, 255 - 6 * g_transitionCounter);
}

void TransitionWhiteIn(Texture** renderTexture) {
  WhiteFlash(*renderTexture, 6 * g_transitionCounter);
}

void TransitionFadeOut(Texture** renderTexture) {
  SetBlendMode(BLEND_COPY);
  DrawPicture(*renderTexture, Grey(24 * g_transitionCounter));
}

void TransitionFadeIn(Texture** renderTexture) {
  SetBlendMode(BLEND_COPY);
  DrawPicture(*renderTexture, Grey(255 - 24 * g_transitionCounter));
}

void TransitionTilesOut(Texture** renderTexture) {
  float k = static_cast<float>(g_transitionCounter);
  Tiles(*renderTexture, 90.0f - 1.5f * k, 60.0f - k, 135 + 2 * g_transitionCounter);
}

void TransitionTilesIn(Texture** renderTexture) {
  float k = static_cast<float>(g_transitionCounter);
  Tiles(*renderTexture, -1.5f * k, -k, 255 - 2 * g_transitionCounter);
}

void TransitionFallingColumns(Texture** renderTexture) {
  int k = g_transitionCounter;
  if (k >= 40) {
    // 4 to 20 pixels a frame: by the end every column has left the top 160.
    for (float& factor : g_columnFactors) factor = 4.0f + static_cast<float>(Rand() % 1024) / 64.0f;
  }
  SetBlendMode(BLEND_COPY);
  for (int x = 0; x < kWidth; ++x) {
    float drop = static_cast<float>(40 - k) * g_columnFactors[x];
    DrawQuad(Quad::FromCoords(static_cast<float>(x), drop, static_cast<float>(x + 1), kHeight + drop),
             {x, 0, x + 1, kHeight}, 0xFFFFFFFFu, *renderTexture);
  }
}

void TransitionMosaic(Texture** renderTexture) {
  int block = 41 - g_transitionCounter;
  SetBlendMode(BLEND_COPY);
  if (block <= 1) {
    DrawPicture(*renderTexture, 0xFFFFFFFFu);
    return;
  }
  // Each block shows the texel at its top-left corner.
  for (int y = 0; y < kHeight; y += block) {
    for (int x = 0; x < kWidth; x += block) {
      DrawQuad(Quad::FromCoords(static_cast<float>(x), static_cast<float>(y),
                                static_cast<float>(x + block), static_cast<float>(y + block)),
               {x, y, x + 1, y + 1}, 0xFFFFFFFFu, *renderTexture);
    }
  }
}

void TransitionWave(Texture** renderTexture) {
  int k = g_transitionCounter;
  // The swing grows to 40 pixels as the counter runs out.
  float amplitude = static_cast<float>(40 - k);
  SetBlendMode(BLEND_COPY);
  for (int y = 0; y < kHeight; ++y) {
    float shift = amplitude * SinDegrees(static_cast<float>(y * 3 + k * 9));
    DrawQuad(Quad::FromCoords(shift, static_cast<float>(y), kWidth + shift, static_cast<float>(y + 1)),
             {0, y, kWidth, y + 1}, 0xFFFFFFFFu, *renderTexture);
  }
}

void TransitionSpinOut(Texture** renderTexture) {
  if (g_transitionCounter >= 60) g_spinDirection = (Rand() & 1) ? 1.0f : -1.0f;
  Spin(*renderTexture, static_cast<float>(60 - g_transitionCounter) / 60.0f);
}

void TransitionSpinIn(Texture** renderTexture) {
  if (g_transitionCounter >= 60) g_spinDirection = (Rand() & 1) ? 1.0f : -1.0f;
  Spin(*renderTexture, static_cast<float>(g_transitionCounter) / 60.0f);
}
