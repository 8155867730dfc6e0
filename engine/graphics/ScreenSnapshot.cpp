#include "engine/graphics/ScreenSnapshot.h"

#include "platform/Graphics.h"

ScreenSnapshot* g_screenSnapshot = nullptr;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

}  // namespace

ScreenSnapshot::ScreenSnapshot() {
  if (!CreateTextureOfDepth(kWidth, kHeight, &texture, 32)) return;
  // Written when the texture is first used: most games end no battle for a
  // long while after the start-up that makes the snapshot.
  texture->Fill({0, 0, kWidth, kHeight}, 0xFF000000u);
  valid = false;
}

ScreenSnapshot::~ScreenSnapshot() { Release(); }

void ScreenSnapshot::Release() {
  if (texture) ReleaseTexture(texture);
}

void ScreenSnapshot::BeginCapture() {
  SetOverlayCallback(PassThroughOverlay);
  valid = false;
}

void ScreenSnapshot::EndCapture() {
  SetOverlayCallback(nullptr);
  valid = true;
}

void ScreenSnapshot::Capture() {
  Rect rect{0, 0, kWidth, kHeight};
  CopyTextureRect(texture, GetRenderTexture(), &rect);
}

void ScreenSnapshot::Draw(const Quad& quad, const Rect& source, Colour colour) {
  if (valid) DrawQuad(quad, source, colour, texture);
}

void PassThroughOverlay(Texture** renderTexture) {
  SetBlendMode(BLEND_ALPHA);
  DrawQuad(Quad::FromCoords(0, 0, kWidth, kHeight), {0, 0, kWidth, kHeight}, 0xFFFFFFFFu,
           *renderTexture);
}
